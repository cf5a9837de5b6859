// Saving the window's place, its view choices, the registers and the entry flags, and
// restoring them at start-up. Neither ever reports an error.
#pragma once

#include "settings/SettingsPath.h"

#include <string>
#include <vector>

#include "settings/WindowPlacement.h"

class TfrmMain;

// Restores the state from location.readPath. Stops silently at the first failure; what was
// applied before stays.
void LoadSettings(TfrmMain& window, const SettingsLocation& location);

// Writes every key into the text read from location.readPath and replaces the file at
// location.writePath in one atomic step; when that file already holds exactly this text it
// is not touched. A failure leaves the old file as it was and gives false.
bool SaveSettings(TfrmMain& window, const SettingsLocation& location);

// The Language key, read before the window is made; empty where the file has none.
QString ReadLanguageSetting(const SettingsLocation& location);

// The keys a save would write now, as text: equal texts mean nothing worth saving changed.
std::string SettingsSnapshot(const TfrmMain& window);

// The monitors of the desktop, whole areas, in the window system's order.
std::vector<ScreenRect> DesktopMonitors();
