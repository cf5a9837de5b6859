#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

// The X11 platform hands every size to the window manager when the window is created, so
// each one is needed before the window can appear. The sizes offered at every start are
// stored as raw premultiplied RGBA bytes, uncompressed, and used where they lie in the
// program: decoding their PNGs cost more than a tenth of the start-up work above the
// bare window's. The 256-pixel image is only decoded on scaled screens.
QIcon WindowIcon(bool scaledScreen) {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QResource pixels(QStringLiteral(":/icons/window/tarnwick-%1.rgba").arg(size));
        const QByteArray bytes = pixels.uncompressedData();
        if (bytes.size() != qsizetype{size} * size * 4) {
            continue;
        }
        const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (scaledScreen) {
        icon.addFile(QStringLiteral(":/icons/256x256/apps/tarnwick.png"), QSize(256, 256));
    }
    return icon;
}
