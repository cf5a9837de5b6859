// Leftovers of a save that was killed between writing its temporary file and renaming it
// over the settings file.
#pragma once

#include <QDateTime>
#include <QString>

// A temporary file of a save older than this is stale: a running copy of the program
// (another user session, or a second window) finishes its save well within it.
inline constexpr qint64 StaleSaveFileSeconds = 60;

// Removes the stale temporary files of saves to path: regular files beside it named as
// the save names them (the file's name, a dot and six letters or digits) and last written
// more than StaleSaveFileSeconds before now. Any other file is left alone.
void RemoveStaleSaveFiles(const QString& path,
                          const QDateTime& now = QDateTime::currentDateTimeUtc());
