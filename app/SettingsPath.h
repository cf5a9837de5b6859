// Where the settings file is read from and written to.
#pragma once

#include <QString>

// The file lives beside the executable, as a portable program expects. An installed
// program whose directory (or file) cannot be written keeps its settings per user; it
// still starts from a file shipped beside it until it has saved its own.
enum class SettingsPlace { BesideExecutable, UserConfig };

struct SettingsFacts {
    bool executableDirWritable = false;
    bool besideFileExists = false;
    bool besideFileWritable = false;
    bool userFileExists = false;
};

struct SettingsChoice {
    SettingsPlace read = SettingsPlace::BesideExecutable;
    SettingsPlace write = SettingsPlace::BesideExecutable;
    bool operator==(const SettingsChoice&) const = default;
};

SettingsChoice ChooseSettingsPlaces(const SettingsFacts& facts);

struct SettingsLocation {
    QString readPath;
    QString writePath;
};

// The choice above for a given executable directory and per-user directory.
SettingsLocation LocateSettings(const QString& executableDir, const QString& userDir);

// For the running program: its own directory, and "Tarnwick" in the user's configuration
// directory ($XDG_CONFIG_HOME or ~/.config).
SettingsLocation DefaultSettingsLocation();
