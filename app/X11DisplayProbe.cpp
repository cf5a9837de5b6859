// The X11 half of DisplayProbes.h: a real connection, so that a server that refuses us
// (authorisation) counts as unreachable, as it does for Qt.
#include "DisplayProbes.h"

#if defined(TARNWICK_HAVE_XCB)
#include <xcb/xcb.h>

bool X11DisplayOpens(const std::string& displayName) {
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}
#else
// Built without the XCB headers: Qt gets to try, as before.
bool X11DisplayOpens(const std::string&) {
    return true;
}
#endif
