// Linux and other Unix desktops: permissions are what access(2) says, the per-user folder
// follows the XDG base directories, and an installed copy lives in PREFIX/bin.
#include "settings/SettingsFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool FolderWritable(const QString& dir) {
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

bool FileWritable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isWritable();
}

QString UserSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarnwick");
}

QString UserStateFolder() {
    // Qt 6.4 knows no state location: the XDG rule, a relative path counting as unset.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/Tarnwick");
}

InstallationFacts InstallationFactsOf(const QString& executableDir) {
    const QFileInfo dir(executableDir);
    InstallationFacts facts;
    facts.installedPrefixBin =
        dir.fileName() == QLatin1String("bin") && QFileInfo(dir.path() + "/share").isDir();
    facts.underUsr =
        executableDir == QLatin1String("/usr") || executableDir.startsWith(QLatin1String("/usr/"));
    return facts;
}
