/*
 * Removes temporary files left beside the settings file by interrupted QSaveFile saves. A wildcard
 * listing finds candidates, an exact pattern filters them, and their age decides which go.
 */
#include "settings/StaleSaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void RemoveStaleSaveFiles(const QString& path, const QDateTime& now) {
    const QFileInfo target(path);
    const QString name = target.fileName();
    // QSaveFile names its temporary file after the target with a six-character suffix.
    const QRegularExpression ownPattern(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(name)));
    const QFileInfoList candidates = target.dir().entryInfoList(
        {name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        // The wildcard "?" also matches punctuation, so the regular expression narrows it to
        // letters and digits. A file written 60 seconds ago or less may belong to a save still in
        // progress.
        if (ownPattern.match(candidate.fileName()).hasMatch() &&
            candidate.lastModified().secsTo(now) > StaleSaveFileSeconds) {
            QFile::remove(candidate.absoluteFilePath());
        }
    }
}
