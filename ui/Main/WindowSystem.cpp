/*
 * Decides from the Qt platform plugin's name whether the program may place its own windows.
 */
#include "WindowSystem.h"

#include <QGuiApplication>

// Any name starting with "wayland", in any letter case, means no.
bool PlatformPlacesWindows(QStringView platformName) {
    // "wayland", "wayland-egl", "wayland-brcm" and so on.
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

bool WindowSystemPlacesWindows() {
    return PlatformPlacesWindows(QGuiApplication::platformName());
}
