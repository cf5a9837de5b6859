// X11 and Wayland. The X11 answers come from the X server through Qt's XCB connection;
// on Wayland (and offscreen) there is no such connection and Qt's own view stands.
#include "desktop/NativeDesktop.h"

#include "desktop/X11WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace {

// The button state of the core pointer, or nothing when the program does not run on X11.
std::optional<bool> X11ButtonHeld() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr),
        &std::free);
    if (!reply) {
        return std::nullopt;
    }
    constexpr unsigned anyButton = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                   XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    return (reply->mask & anyButton) != 0;
}

} // namespace

// X11 reports a held key as press/release pairs unless asked otherwise.
void EnableDetectableAutoRepeat() {
    // Only the X11 platform has this interface; elsewhere there is nothing to ask.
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
}

// The window manager keeps a window with the above state on top; raising it asks the
// window manager to put it first again among those.
void ReassertStayOnTop(QWidget* window) {
    window->raise();
}

// The window manager drags the window and tells the program only where it went, so there
// is no move in progress to adjust.
bool InstallSnapDuringMove(QWidget*, std::function<bool()>) {
    return false;
}

bool PointerButtonHeld() {
    if (const std::optional<bool> held = X11ButtonHeld()) {
        return *held;
    }
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

std::optional<bool> WindowManagerKeepsAbove() {
    return X11WindowManagerKeepsAbove();
}

void WatchWindowManager(QObject* owner, std::function<void()> changed) {
    new X11WindowManagerHintsWatch(owner, std::move(changed));
}
