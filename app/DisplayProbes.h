// Tries a display server once, the way Qt's platform plugins will connect to it.
#pragma once

#include <string>

// True when the X server named like DISPLAY accepts a connection (authorisation included).
bool X11DisplayOpens(const std::string& displayName);

// True when the Wayland compositor's socket accepts a connection: an absolute name, or
// one inside the runtime directory.
bool WaylandDisplayOpens(const std::string& displayName, const std::string& runtimeDir);
