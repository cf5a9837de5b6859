// The Wayland half of DisplayProbes.h: a connection to the compositor's socket, found as
// libwayland finds it.
#include "DisplayProbes.h"

#if defined(__unix__)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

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
#else
bool WaylandDisplayOpens(const std::string&, const std::string&) {
    return false;
}
#endif
