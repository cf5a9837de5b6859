// What the window system lets the program do with its own window.
#pragma once

#include <QStringView>

#include <optional>

// Whether the application runs on the Windows platform. This file is the one place that
// asks Qt for the platform's name.
bool WindowSystemIsWindows();

// Whether a platform lets a program place its top-level windows and keep them above
// others. Wayland compositors decide both themselves and ignore such requests.
bool PlatformPlacesWindows(QStringView platformName);

// The same for the platform the application runs on.
bool WindowSystemPlacesWindows();

// Whether the desktop keeps a window above others when asked. Wayland compositors decide
// themselves. An X11 window manager does it where it lists _NET_WM_STATE_ABOVE among its
// supported hints (windowManagerListsAbove; nothing when that could not be asked, and then
// the request is made anyway). Other platforms (Windows, offscreen) always do.
bool DesktopKeepsWindowsAbove(QStringView platformName,
                              std::optional<bool> windowManagerListsAbove);

// The same for the platform the application runs on, asking its window manager now.
bool WindowSystemKeepsWindowsAbove();
