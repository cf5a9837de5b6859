/*
 * Decides where the settings file is read from and where it is written. LocateSettings gathers
 * file-system facts about the executable's directory and the per-user folder, and passes them to
 * ChooseSettingsPlaces, which decides from those facts alone. It then maps the two chosen places
 * back to full paths. DefaultSettingsLocation supplies the running program's directory.
 */
#include "settings/SettingsPath.h"

#include "settings/SettingsFolders.h"
#include "settings/ini/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

SettingsChoice ChooseSettingsPlaces(const SettingsFacts& facts) {
    // A copy is portable when it is not in an installed prefix's bin, or when it already holds its
    // file beside it.
    const bool portable = !facts.installedPrefixBin || facts.besideFileExists;
    // An atomic save writes a temporary file beside the target, so the directory itself
    // must be writable, not only the file.
    const bool besideUsable = portable && !facts.underUsr && facts.executableDirWritable &&
                              (!facts.besideFileExists || facts.besideFileWritable);
    if (besideUsable) {
        return {SettingsPlace::BesideExecutable, SettingsPlace::BesideExecutable};
    }
    // Writes go to the user folder, and reads come from there too unless only the beside file
    // exists. For example, an installed copy with a beside file and no user file reads beside and
    // writes to the user folder, so its first save moves the settings over.
    const SettingsPlace read = facts.userFileExists || !facts.besideFileExists
                                   ? SettingsPlace::UserConfig
                                   : SettingsPlace::BesideExecutable;
    return {read, SettingsPlace::UserConfig};
}

namespace {

// The directory with its links resolved (/bin may be a link to /usr/bin), or as given
// when it does not exist.
QString ResolvedDir(const QString& dir) {
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(dir) : canonical;
}

} // namespace

SettingsLocation LocateSettings(const QString& executableDir, const QString& userDir) {
    // Resolving first lets the installation facts and the writability probe see the real directory
    // rather than a link to it.
    const QString exeDir = ResolvedDir(executableDir);
    const QString besidePath = QDir(exeDir).filePath(SettingsKeys::FileName);
    const QString userPath = QDir(userDir).filePath(SettingsKeys::FileName);
    const InstallationFacts installation = InstallationFactsOf(exeDir);
    SettingsFacts facts;
    facts.executableDirWritable = FolderWritable(exeDir);
    facts.besideFileExists = QFileInfo::exists(besidePath);
    // False for a missing file; ChooseSettingsPlaces only looks at this fact when the beside file
    // exists.
    facts.besideFileWritable = FileWritable(besidePath);
    facts.userFileExists = QFileInfo(userPath).isFile();
    facts.installedPrefixBin = installation.installedPrefixBin;
    facts.underUsr = installation.underUsr;
    const SettingsChoice choice = ChooseSettingsPlaces(facts);
    const auto pathOf = [&](SettingsPlace place) {
        return place == SettingsPlace::BesideExecutable ? besidePath : userPath;
    };
    return {pathOf(choice.read), pathOf(choice.write)};
}

SettingsLocation DefaultSettingsLocation() {
    return LocateSettings(QCoreApplication::applicationDirPath(), UserSettingsFolder());
}
