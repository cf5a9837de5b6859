// Where the settings file is read from and written to.
#pragma once

#include <QString>

// The file lives beside the executable for a portable copy: one that is not in the bin/
// folder of an installed prefix, or that already has its file beside it (on Windows every
// copy is portable). An installed copy, a copy under /usr (even run by root: that tree
// belongs to the package manager), and one whose directory (or file) cannot be written
// keep their settings per user; they still start from a file found beside them until
// they have saved their own.
enum class SettingsPlace { BesideExecutable, UserConfig };

struct SettingsFacts {
    bool executableDirWritable = false;
    bool besideFileExists = false;
    bool besideFileWritable = false;
    bool userFileExists = false;
    bool installedPrefixBin = false; // the directory is PREFIX/bin with a PREFIX/share beside it
    bool underUsr = false;           // the directory is /usr or lies below it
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
// directory ($XDG_CONFIG_HOME or ~/.config; %APPDATA% on Windows).
SettingsLocation DefaultSettingsLocation();
