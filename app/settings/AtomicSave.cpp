/*
 * Saves text by first removing stale temporaries of earlier saves, then skipping the write when
 * the file already holds the text, writing through a QSaveFile, and syncing the folder after the
 * commit's rename.
 */
#include "settings/AtomicSave.h"

#include "settings/DurableReplace.h"
#include "settings/StaleSaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string_view>

namespace {

bool FileHolds(const QString& path, const std::string& text) {
    QFile file(path);
    // The size check answers false without reading a file of another length; a missing file fails
    // the open.
    if (file.size() != static_cast<qint64>(text.size()) || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError &&
           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())) == text;
}

} // namespace

bool SaveTextAtomically(const QString& path, const std::string& text) {
    RemoveStaleSaveFiles(path);
    if (FileHolds(path, text)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    // QSaveFile may not write the target in place, so failing to create the temporary file fails
    // the save.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        // Drops the temporary file; the target stays untouched.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        return false;
    }
    // Runs only after commit's rename succeeded.
    MakeReplacementDurable(path);
    return true;
}
