// Whether the calculator can open its window at all, decided before Qt is asked: without
// a reachable display Qt aborts with a message about reinstalling the program.
#pragma once

#include <optional>
#include <string>

struct DisplayFacts {
    bool displayServer = true;   // windows go through X11 or Wayland (not Windows, macOS)
    bool platformChosen = false; // QT_QPA_PLATFORM or -platform: the user's choice stands
    std::string xDisplay;        // DISPLAY, empty when unset
    std::string waylandDisplay;  // WAYLAND_DISPLAY, empty when unset
    bool xDisplayOpens = false;
    bool waylandDisplayOpens = false;
};

// What to print on standard error instead of starting, or nothing when a window can open.
// The facts of this process come from CurrentDisplayFacts (startup/Platform.h).
std::optional<std::string> NoDisplayMessage(const DisplayFacts& facts);
