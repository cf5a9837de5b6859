/*
 * Platform questions are answered by feeding Qt's platform name into functions that take the name
 * as a parameter, so each decision can also be checked with any name. Wayland-family names get no
 * placing and no keeping above, xcb defers to the window manager's answer, and any other name is
 * taken to comply.
 */
#include "desktop/WindowSystem.h"

#include "desktop/NativeDesktop.h"

#include <QGuiApplication>

bool PlatformPlacesWindows(QStringView platformName) {
    // "wayland", "wayland-egl", "wayland-brcm" and so on.
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

bool WindowSystemIsWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

bool WindowSystemPlacesWindows() {
    return PlatformPlacesWindows(QGuiApplication::platformName());
}

bool DesktopKeepsWindowsAbove(QStringView platformName,
                              std::optional<bool> windowManagerListsAbove) {
    if (!PlatformPlacesWindows(platformName)) {
        return false;
    }
    // The comparison is of the whole name, so a name that only starts with "xcb" falls through to
    // the final true.
    if (platformName.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
        return windowManagerListsAbove.value_or(true);
    }
    return true;
}

bool WindowSystemKeepsWindowsAbove() {
    return DesktopKeepsWindowsAbove(QGuiApplication::platformName(), WindowManagerKeepsAbove());
}
