// X11: the server reports a held key as press/release pairs unless asked otherwise.
#include "DetectableAutoRepeat.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <dlfcn.h>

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
