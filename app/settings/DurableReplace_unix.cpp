/*
 * Opens the file's folder read-only and fsyncs it so the rename recorded in that folder reaches
 * the disk.
 */
#include "settings/DurableReplace.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

void MakeReplacementDurable(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // An unopenable folder is skipped unreported.
    if (descriptor < 0) {
        return;
    }
    ::fsync(descriptor);
    ::close(descriptor);
}
