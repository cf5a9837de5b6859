#include "desktop/X11WindowManagerHints.h"

#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr ? screen->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, std::string_view name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t question) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, question, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct HintAtoms {
    xcb_atom_t supported;
    xcb_atom_t above;
};

// Asked once per process, both names in one round trip to the server: the window waits for
// these before it can show. The cache binds to the first connection it is given; Qt keeps
// one display connection for the life of the application, and atoms stay valid for as
// long as the server runs.
const HintAtoms& Atoms(xcb_connection_t* connection) {
    static const HintAtoms atoms = [connection] {
        const xcb_intern_atom_cookie_t supported = AskAtom(connection, "_NET_SUPPORTED");
        const xcb_intern_atom_cookie_t above = AskAtom(connection, "_NET_WM_STATE_ABOVE");
        return HintAtoms{AtomOf(connection, supported), AtomOf(connection, above)};
    }();
    return atoms;
}

} // namespace

std::optional<bool> X11WindowManagerKeepsAbove() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t root = RootWindow(connection);
    const auto [supported, above] = Atoms(connection);
    if (root == XCB_WINDOW_NONE || supported == XCB_ATOM_NONE || above == XCB_ATOM_NONE) {
        return false;
    }
    // The list runs to a few hundred atoms; read it in pieces until none is left.
    constexpr std::uint32_t PieceLength = 256; // in 32-bit units
    for (std::uint32_t offset = 0;; offset += PieceLength) {
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM,
                                                    offset, PieceLength),
                                   nullptr),
            &std::free);
        if (!reply || reply->format != 32) {
            return false;
        }
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i) {
            if (atoms[i] == above) {
                return true;
            }
        }
        if (reply->bytes_after == 0) {
            return false;
        }
    }
}

X11WindowManagerHintsWatch::X11WindowManagerHintsWatch(QObject* parent,
                                                       std::function<void()> changed)
    : QObject(parent), changed_(std::move(changed)) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    root_ = RootWindow(connection);
    supportedAtom_ = Atoms(connection).supported;
    // Qt already listens to the root window's property changes; this only looks at them.
    qGuiApp->installNativeEventFilter(this);
}

X11WindowManagerHintsWatch::~X11WindowManagerHintsWatch() {
    if (qGuiApp != nullptr) {
        qGuiApp->removeNativeEventFilter(this);
    }
}

bool X11WindowManagerHintsWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                                   qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->window == root_ && property->atom == supportedAtom_) {
        // Asked again once this event is through, not from inside Qt's event dispatch.
        QTimer::singleShot(0, this, [this] { changed_(); });
    }
    return false;
}
