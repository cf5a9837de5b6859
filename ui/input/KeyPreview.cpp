#include "input/KeyPreview.h"

#include "desktop/NativeDesktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

KeyPreview::KeyPreview(QWidget* window, KeyHandlers handlers)
    : QObject(window), window_(window), handlers_(std::move(handlers)) {
    // On the application, the filter sees a key before the focused control and before
    // focus navigation or shortcut handling can act on it.
    qApp->installEventFilter(this);
    // A round trip to the X server, which the window need not wait for: done once the event
    // loop runs, while the window manager maps the window, long before a key held down
    // could repeat.
    QMetaObject::invokeMethod(qApp, &EnableDetectableAutoRepeat, Qt::QueuedConnection);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::IsOwnWidget(QObject* object) const {
    // Key events also pass the filter addressed to the native QWindow before Qt hands
    // them on to the focus widget; taking only widgets sees each key once.
    const auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || widget->window() != window_) {
        return false;
    }
    // A key a widget that takes its own keys leaves unused goes on to its parents, the
    // window among them: it is still that widget's key.
    const QWidget* focused = QApplication::focusWidget();
    return !(handlers_.TakesOwnKeys && (handlers_.TakesOwnKeys(widget) ||
                                        (focused != nullptr && handlers_.TakesOwnKeys(focused))));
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
