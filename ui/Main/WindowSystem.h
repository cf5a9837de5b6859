// What the window system lets the program do with its own window.
#pragma once

#include <QStringView>

// Whether a platform lets a program place its top-level windows and keep them above
// others. Wayland compositors decide both themselves and ignore such requests.
bool PlatformPlacesWindows(QStringView platformName);

// The same for the platform the application runs on.
bool WindowSystemPlacesWindows();
