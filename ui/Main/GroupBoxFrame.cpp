#include "GroupBoxFrame.h"

#include <QCryptographicHash>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

const int FrameWidth = 98;
const int FrameHeight = 38;
const char* const StoredPixels = ":/window/group-box-frame.rgba";
// The SHA-256 of the PNG the stored pixels were decoded from.
const char* const ImageDigest = "93e84c1c9fe28c8740aa2ceb8ee08a92e579e6acfd89432142905fa8f149a4e8";
// Fusion's room between the title's line and the frame's top edge.
const int TopMarginBelowTitle = 3;

bool QtImageIsTheStoredOne() {
    const QByteArray png =
        QResource(QString::fromLatin1(FusionGroupBoxImagePath())).uncompressedData();
    return !png.isEmpty() &&
           QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex() == ImageDigest;
}

// Null when the stored pixels cannot stand in for Qt's image.
const QPixmap& FramePixmap() {
    static const QPixmap pixmap = [] {
        const QByteArray bytes = QResource(QString::fromLatin1(StoredPixels)).uncompressedData();
        if (bytes.size() != qsizetype{FrameWidth} * FrameHeight * 4 || !QtImageIsTheStoredOne()) {
            return QPixmap();
        }
        const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), FrameWidth,
                           FrameHeight, FrameWidth * 4, QImage::Format_RGBA8888_Premultiplied);
        return QPixmap::fromImage(image);
    }();
    return pixmap;
}

} // namespace

const char* FusionGroupBoxImagePath() {
    return ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
}

bool DrawFusionGroupBoxFrame(const QStyle& baseStyle, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) {
    if (option == nullptr ||
        baseStyle.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        return false;
    }
    const QPixmap& pixmap = FramePixmap();
    if (pixmap.isNull()) {
        return false;
    }
    // Below the title's line, which is as high as a radio button where that is higher.
    int topMargin = TopMarginBelowTitle;
    const auto* group = qobject_cast<const QGroupBox*>(widget);
    if (group == nullptr || group->isCheckable() || !group->title().isEmpty()) {
        topMargin += qMax(baseStyle.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                          option->fontMetrics.height());
    }
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6),
                      pixmap);
    return true;
}
