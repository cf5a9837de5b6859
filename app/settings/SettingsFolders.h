// The platform's rules for the folders the settings file may live in.
#pragma once

#include <QString>

// Whether the program may create and replace files in the folder: an atomic save writes a
// temporary file there and renames it over the settings file.
bool FolderWritable(const QString& dir);

// Whether an existing file may be replaced by the program.
bool FileWritable(const QString& path);

// The per-user folder for a copy that cannot keep its file beside itself.
QString UserSettingsFolder();

// The per-user folder for what such a copy keeps of its runs (the tape): the XDG state
// folder on Unix ($XDG_STATE_HOME, ~/.local/state), the settings folder on Windows.
QString UserStateFolder();

// A folder that belongs to an installation rather than a portable copy.
struct InstallationFacts {
    bool installedPrefixBin = false; // PREFIX/bin with a PREFIX/share beside it
    bool underUsr = false;           // /usr or below: the package manager's tree
};
InstallationFacts InstallationFactsOf(const QString& executableDir);
