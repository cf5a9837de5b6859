// X11 and Wayland: the window manager drags the window and tells the program only where it
// went, so there is no move in progress to adjust.
#include "SnapDuringMove.h"

bool InstallSnapDuringMove(QWidget*, std::function<bool()>) {
    return false;
}
