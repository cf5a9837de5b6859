#include "KeyPreview.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <dlfcn.h>

#include <utility>

KeyPreview::KeyPreview(QWidget* window, KeyHandlers handlers)
    : QObject(window), window_(window), handlers_(std::move(handlers)) {
    // On the application, the filter sees a key before the focused control and before
    // focus navigation or shortcut handling can act on it.
    qApp->installEventFilter(this);
    EnableDetectableAutoRepeat();
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::IsOwnWidget(QObject* object) const {
    // Key events also pass the filter addressed to the native QWindow before Qt hands
    // them on to the focus widget; taking only widgets sees each key once.
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && widget->window() == window_;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    if (!IsOwnWidget(watched)) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as a plain press, so no
        // shortcut can take a Ctrl command away from the window.
        keyEvent->accept();
        return true;
    }
    Dispatch(*keyEvent);
    return true;
}

void KeyPreview::Dispatch(const QKeyEvent& event) const {
    if (event.type() == QEvent::KeyPress) {
        if (handlers_.KeyDown) {
            handlers_.KeyDown(VirtualKeyOf(event), ShiftStateOf(event));
        }
        const unsigned char typed = TypedCharacterOf(event);
        if (typed != 0 && handlers_.KeyPress) {
            handlers_.KeyPress(typed);
        }
        return;
    }
    // A held key repeats presses; only the real release counts (Tab steps once).
    if (!event.isAutoRepeat() && handlers_.KeyUp) {
        handlers_.KeyUp(VirtualKeyOf(event), ShiftStateOf(event));
    }
}

void EnableDetectableAutoRepeat() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return;
    }
    // Looked up at run time from the libX11 that Qt's xcb plugin has already loaded, so
    // building needs no X11 development files and other platforms need no libX11 at all.
    void* libX11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (libX11 == nullptr) {
        return;
    }
    using SetDetectableAutoRepeat = int (*)(Display*, int, int*);
    const auto setDetectable =
        reinterpret_cast<SetDetectableAutoRepeat>(dlsym(libX11, "XkbSetDetectableAutoRepeat"));
    if (setDetectable != nullptr) {
        setDetectable(display, 1, nullptr);
    }
    dlclose(libX11);
#endif
}
