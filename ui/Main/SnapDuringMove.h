// Screen snap while the window is being dragged, where the window system lets the program
// change the rectangle of a move in progress.
#pragma once

#include <functional>

class QWidget;

// Snaps the window at each step of a move while enabled() answers true. False where the
// platform has no such hook; the caller then snaps once the move has ended.
bool InstallSnapDuringMove(QWidget* window, std::function<bool()> enabled);
