#include "startup/WindowIcon.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <gtest/gtest.h>

namespace {

QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage InstalledPng(int size) {
    return QImage(QStringLiteral(TARNWICK_ICON_DIR "/%1x%1/apps/tarnwick.png").arg(size));
}

// The window's raw copies are drawn from the installed PNGs: after a change to the drawing
// both must be painted again (tarnwick_paint_icons), or the window and the launcher differ.
// They are offered with straight alpha, the format the X11 platform sends the window
// manager, so that no size is converted at start-up.
TEST(WindowIconTest, EverySizeShowsThePixelsOfItsInstalledPng) {
    const QIcon icon = WindowIcon(false);
    for (const int size : {16, 32, 48, 64, 128}) {
        const QImage png = InstalledPng(size);
        ASSERT_EQ(png.size(), QSize(size, size)) << size;
        const QImage offered = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(offered.size(), QSize(size, size)) << size;
        EXPECT_EQ(offered.format(), QImage::Format_ARGB32) << size;
        EXPECT_EQ(offered, png.convertToFormat(QImage::Format_ARGB32)) << size;
    }
}

TEST(WindowIconTest, The256PixelImageOnlyOnScaledScreens) {
    const QList<QSize> small = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                                QSize(128, 128)};
    EXPECT_EQ(WindowIcon(false).availableSizes(), small);

    const QIcon scaled = WindowIcon(true);
    EXPECT_EQ(scaled.availableSizes(), small + QList<QSize>{QSize(256, 256)});
    EXPECT_EQ(Premultiplied(scaled.pixmap(QSize(256, 256)).toImage()),
              Premultiplied(InstalledPng(256)));
}

} // namespace
