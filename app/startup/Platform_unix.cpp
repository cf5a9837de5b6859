// X11 and Wayland: the displays are tried the way Qt's platform plugins will connect.
#include "startup/Platform.h"

#include "startup/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Variable(const char* name) {
    return qgetenv(name).toStdString();
}

// A real connection, so that a server that refuses us (authorisation) counts as
// unreachable, as it does for Qt.
bool X11DisplayOpens(const std::string& displayName) {
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

// A connection to the compositor's socket, found as libwayland finds it: an absolute
// name, or one inside the runtime directory.
bool WaylandDisplayOpens(const std::string& displayName, const std::string& runtimeDir) {
    if (displayName.empty() || (displayName.front() != '/' && runtimeDir.empty())) {
        return false; // libwayland has nowhere to look either
    }
    const std::string path =
        displayName.front() == '/' ? displayName : runtimeDir + "/" + displayName;
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return false;
    }
    const bool opens =
        ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socketFd);
    return opens;
}

} // namespace

DisplayFacts CurrentDisplayFacts(bool platformChosen) {
    DisplayFacts facts;
    facts.platformChosen = platformChosen;
    facts.xDisplay = Variable("DISPLAY");
    facts.waylandDisplay = Variable("WAYLAND_DISPLAY");
    if (platformChosen) {
        return facts;
    }
    facts.xDisplayOpens = !facts.xDisplay.empty() && X11DisplayOpens(facts.xDisplay);
    // A compositor that hands its socket over (WAYLAND_SOCKET) is taken at its word: the
    // socket can be used only once.
    facts.waylandDisplayOpens =
        qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        (!facts.waylandDisplay.empty() &&
         WaylandDisplayOpens(facts.waylandDisplay, Variable("XDG_RUNTIME_DIR")));
    return facts;
}

void ApplyPlatformChoice(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::string platform = ChoosePlatform(CurrentPlatformFacts(arguments));
    if (!platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    }
}

// A program started from a terminal writes to it directly.
void AttachParentConsole() {}
