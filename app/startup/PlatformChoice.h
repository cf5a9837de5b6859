// Which Qt platform plugin to ask for, decided before the application object exists.
#pragma once

#include <string>
#include <vector>

// What the environment and the command line say about the desktop.
struct PlatformFacts {
    bool platformChosen = false; // QT_QPA_PLATFORM set, or -platform among the arguments
    bool xServer = false;        // DISPLAY set
    bool waylandSession = false; // XDG_SESSION_TYPE=wayland or WAYLAND_DISPLAY set
};

// The platform list to request, or an empty text to leave the choice to Qt. In a Wayland
// session with a reachable X server the window goes through X11, where it can be placed
// and kept on top; Wayland is the fallback when X11 cannot connect. A platform the user
// chose always wins.
std::string ChoosePlatform(const PlatformFacts& facts);

// The facts of this process: its environment and its arguments (argv[0] included).
PlatformFacts CurrentPlatformFacts(const std::vector<std::string>& arguments);
