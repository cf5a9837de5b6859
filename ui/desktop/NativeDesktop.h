// The few desktop habits whose code differs between X11/Wayland and Windows: one header,
// one file per platform (NativeDesktop_unix.cpp, NativeDesktop_windows.cpp).
#pragma once

#include <functional>
#include <optional>

class QObject;
class QWidget;

// Makes a held key arrive as repeated presses and one release, so a held key never looks
// like several separate releases (Tab would step the keyboard base each time). Safe to
// call often.
void EnableDetectableAutoRepeat();

// Puts a window that asks to stay on top back at the top of the top-most layer, without
// moving, resizing or activating it. Called when the application becomes active, because
// another top-most window may have come above it meanwhile.
void ReassertStayOnTop(QWidget* window);

// Snaps the window at each step of a move while enabled() answers true. False where the
// platform has no such hook; the caller then snaps once the move has ended.
bool InstallSnapDuringMove(QWidget* window, std::function<bool()> enabled);

// True while any mouse button is held. On X11 the server is asked: while the window
// manager drags a window, the program itself sees no button events.
bool PointerButtonHeld();

// Whether the window manager says it keeps a window above others on request (on X11: it
// lists _NET_WM_STATE_ABOVE among its supported hints); nothing where the platform has no
// such list to ask.
std::optional<bool> WindowManagerKeepsAbove();

// Calls `changed` (from the event loop) whenever WindowManagerKeepsAbove may answer
// otherwise: on X11 a window manager that starts after the program, or one replaced by
// another. The watch lives as long as `owner`.
void WatchWindowManager(QObject* owner, std::function<void()> changed);
