#include "startup/WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include <bit>

namespace {

// A stored size: 0xAARRGGBB words with straight alpha, little-endian. On a little-endian
// machine that is the very format the X11 platform sends as the window's icon, so the
// pixmap keeps the stored bytes as they lie and nothing is converted on the way. Every
// machine the program is built for is little-endian; a big-endian one would need the
// bytes swapped here.
static_assert(std::endian::native == std::endian::little,
              "the stored window icon is little-endian ARGB32");

QImage StoredImage(const QByteArray& bytes, int size) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    return QImage(data, size, size, size * 4, QImage::Format_ARGB32);
}

} // namespace

// The X11 platform hands every size to the window manager when the window is created, so
// each one is needed before the window can appear. The sizes offered at every start are
// stored raw and uncompressed, and used where they lie in the program: decoding their
// PNGs cost more than a tenth of the start-up work above the bare window's. The
// 256-pixel image is only decoded on scaled screens.
QIcon WindowIcon(bool scaledScreen) {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QResource pixels(QStringLiteral(":/icons/window/tarnwick-%1.argb32").arg(size));
        const QByteArray bytes = pixels.uncompressedData();
        if (bytes.size() != qsizetype{size} * size * 4) {
            continue;
        }
        // Kept in the stored format: a pixmap converted to the painting format would be
        // converted back for the window's icon.
        icon.addPixmap(QPixmap::fromImage(StoredImage(bytes, size), Qt::NoFormatConversion));
    }
    if (scaledScreen) {
        icon.addFile(QStringLiteral(":/icons/256x256/apps/tarnwick.png"), QSize(256, 256));
    }
    return icon;
}
