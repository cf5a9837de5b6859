// What the start-up asks of the operating system before Qt exists: whether a display can
// be opened, which Qt platform to request, and where --help and --version print to. One
// file per platform (Platform_unix.cpp, Platform_windows.cpp).
#pragma once

#include "startup/GraphicalSession.h"

// The display facts of this process. On X11 and Wayland the displays named by the
// environment are tried, unless the user chose a platform; Windows has no display server
// to try.
DisplayFacts CurrentDisplayFacts(bool platformChosen);

// Requests the platform ChoosePlatform picks; must run before the application object is
// created. Elsewhere than X11 and Wayland there is nothing to choose.
void ApplyPlatformChoice(int argc, char** argv);

// Makes standard output reach the terminal the program was started from. A Windows GUI
// program gets no console of its own, so without this its replies would be lost unless
// redirected to a file or pipe. Elsewhere standard output already is the terminal.
void AttachParentConsole();
