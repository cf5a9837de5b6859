/*
 * Picks which settings file is read and which is written. LocateSettings gathers file-system facts
 * about the file beside the executable and the per-user file. ChooseSettingsPlaces turns those
 * facts into a pair of places, and DefaultSettingsLocation applies this to the running program.
 */
#include "SettingsPath.h"

#include "SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SettingsChoice ChooseSettingsPlaces(const SettingsFacts& facts) {
    // An atomic save writes a temporary file beside the target, so the directory itself
    // must be writable, not only the file.
    const bool besideUsable =
        facts.executableDirWritable && (!facts.besideFileExists || facts.besideFileWritable);
    if (besideUsable) {
        return {SettingsPlace::BesideExecutable, SettingsPlace::BesideExecutable};
    }
    // Writing then goes to the user's file. Reading stays beside the executable only while a
    // shipped file exists there and no user file does yet. Example: a read-only directory with a
    // shipped file reads beside and writes per user; after the first save, both are per user.
    const SettingsPlace read = facts.userFileExists || !facts.besideFileExists
                                   ? SettingsPlace::UserConfig
                                   : SettingsPlace::BesideExecutable;
    return {read, SettingsPlace::UserConfig};
}

SettingsLocation LocateSettings(const QString& executableDir, const QString& userDir) {
    const QString besidePath = QDir(executableDir).filePath(SettingsKeys::FileName);
    const QString userPath = QDir(userDir).filePath(SettingsKeys::FileName);
    const QFileInfo dir(executableDir);
    const QFileInfo beside(besidePath);
    SettingsFacts facts;
    facts.executableDirWritable = dir.isDir() && dir.isWritable();
    facts.besideFileExists = beside.exists();
    // isFile rather than exists, so a directory carrying the file's name counts as existing but
    // not writable.
    facts.besideFileWritable = beside.isFile() && beside.isWritable();
    facts.userFileExists = QFileInfo(userPath).isFile();
    const SettingsChoice choice = ChooseSettingsPlaces(facts);
    const auto pathOf = [&](SettingsPlace place) {
        return place == SettingsPlace::BesideExecutable ? besidePath : userPath;
    };
    return {pathOf(choice.read), pathOf(choice.write)};
}

SettingsLocation DefaultSettingsLocation() {
    const QString userDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tarnwick";
    return LocateSettings(QCoreApplication::applicationDirPath(), userDir);
}
