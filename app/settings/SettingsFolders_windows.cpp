// Windows: a program keeps its INI file beside the executable, wherever it was unpacked.
// Under Program Files that folder is the administrators' and the file goes to the
// roaming application data, %APPDATA%\Tarnwick.
#include "settings/SettingsFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

// File attributes do not tell: a folder's read-only flag means nothing, and its access
// list is only known by trying. The probe file is removed again at once.
bool FolderWritable(const QString& dir) {
    if (!QFileInfo(dir).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("Tarnwick-XXXXXX.tmp")));
    return probe.open();
}

// Opening for writing without truncating leaves the file as it was.
bool FileWritable(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

QString UserSettingsFolder() {
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    return QDir::fromNativeSeparators(base) + QStringLiteral("/Tarnwick");
}

// No prefix layout and no package manager's tree: only writability decides.
QString UserStateFolder() {
    return UserSettingsFolder();
}

InstallationFacts InstallationFactsOf(const QString&) {
    return {};
}
