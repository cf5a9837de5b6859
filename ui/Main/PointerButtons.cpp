#include "PointerButtons.h"

#include <QGuiApplication>

// TARNWICK_HAVE_XCB first: QT_CONFIG(xcb) is an error where Qt has no such feature.
#if defined(TARNWICK_HAVE_XCB)
#if QT_CONFIG(xcb)
#define TARNWICK_ASK_X11_POINTER 1
#endif
#endif

#if defined(TARNWICK_ASK_X11_POINTER)
#include <xcb/xcb.h>

#include <optional>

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
#endif

bool PointerButtonHeld() {
#if defined(TARNWICK_ASK_X11_POINTER)
    if (const std::optional<bool> held = X11ButtonHeld()) {
        return *held;
    }
#endif
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}
