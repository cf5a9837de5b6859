// Paints the application icon's PNG sizes with the same shapes as tarnwick.svg (Qt here
// has no SVG renderer), and the window's copies of the sizes it offers at every start as
// raw pixels, which need no decoding (see WindowIcon.cpp).
// Run: tarnwick_paint_icons <hicolor directory> <window icon directory>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QtEndian>

#include <cstdio>

namespace {

void Box(QPainter& p, QRectF r, qreal radius, QColor fill, QColor stroke = {}, qreal width = 0) {
    p.setBrush(fill);
    p.setPen(stroke.isValid() ? QPen(stroke, width) : QPen(Qt::NoPen));
    p.drawRoundedRect(r, radius, radius);
}

QImage PaintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    const QColor dark("#1b3a3d");
    Box(p, {6, 2, 36, 44}, 5, QColor("#2f5d62"), dark, 2);
    Box(p, {10, 7, 28, 11}, 1.5, QColor("#c0dcc0"), dark, 1);
    // The display: a row of eight bit cells, 10110100.
    const bool bits[8] = {true, false, true, true, false, true, false, false};
    for (int i = 0; i < 8; ++i) {
        Box(p, {12.0 + 3 * i, 10, 2, 5}, 0, bits[i] ? Qt::black : Qt::white);
    }
    for (const QRectF r : {QRectF(10, 22, 7, 6), QRectF(20.5, 22, 7, 6), QRectF(10, 31, 7, 6),
                           QRectF(20.5, 31, 7, 6)}) {
        Box(p, r, 1, QColor("#f5f6be"));
    }
    Box(p, {31, 22, 7, 15}, 1, QColor("#87ceeb"));
    Box(p, {10, 39.5, 28, 3}, 1, dark);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <hicolor directory> <window icon directory>\n", argv[0]);
        return 2;
    }
    QDir().mkpath(argv[2]);
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(argv[1]).arg(size);
        QDir().mkpath(dir);
        const QString png = dir + "/tarnwick.png";
        if (!PaintIcon(size).save(png)) {
            return 1;
        }
        if (size == 256) {
            continue; // offered on scaled screens only, from the PNG
        }
        // From the saved PNG, so that the raw copy holds exactly the pixels the PNG does:
        // 0xAARRGGBB words with straight alpha, little-endian whatever the machine.
        const QImage pixels = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QByteArray words(pixels.sizeInBytes(), Qt::Uninitialized);
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                qToLittleEndian(line[x], words.data() + (y * size + x) * 4);
            }
        }
        QFile raw(QStringLiteral("%1/tarnwick-%2.argb32").arg(argv[2]).arg(size));
        if (!raw.open(QIODevice::WriteOnly) || raw.write(words) != words.size()) {
            return 1;
        }
    }
    return 0;
}
