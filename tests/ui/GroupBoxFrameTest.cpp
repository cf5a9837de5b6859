// Group box frames drawn from the stored pixels look exactly as Fusion draws them from its
// PNG: the pixels are Qt's image, the frame sits where Fusion puts it (with and without a
// title, checkable or not, on whole and doubled pixels), and other styles keep their own.
#include "GroupBoxFrame.h"
#include "WindowFonts.h"
#include "WindowStyle.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// The group box as drawn in the given style on a plain background.
QImage Drawn(QStyle* style, const QString& title, bool checkable, bool bold, qreal ratio) {
    // The parent carries the plain Tahoma font while the group gets the bold or plain one, so the
    // title font depends only on the row.
    QWidget parent;
    parent.setFont(TahomaFont(false));
    parent.resize(200, 80);
    auto* group = new QGroupBox(&parent);
    group->setStyle(style);
    group->setFont(TahomaFont(bold));
    group->setTitle(title);
    group->setCheckable(checkable);
    group->setGeometry(0, 0, 185, 66);
    // Multiplying the size by the ratio rounds each side: at 1.5 the image is 278 x 99. The device
    // pixel ratio makes render draw at that scale.
    QImage image(group->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A QImage's pixels start uninitialised, so a white fill gives both drawings the same known
    // background.
    image.fill(Qt::white);
    group->render(&image);
    return image;
}

} // namespace

// Checks that WindowStyle draws group box frames from the stored pixels exactly as Fusion draws
// them. It also checks that the stored pixels match Qt's own image and that other styles keep
// their own drawing.
class GroupBoxFrameTest : public QObject {
    Q_OBJECT

private slots:
    // The window fonts are loaded once for the whole run, before any group box is drawn.
    void initTestCase() { LoadWindowFonts(); }

    void storedPixelsAreQtsImage() {
        // Qt's PNG is turned into premultiplied RGBA, the byte layout the stored resource holds.
        const QImage qtImage = QImage(QString::fromLatin1(FusionGroupBoxImagePath()))
                                   .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QVERIFY(!qtImage.isNull());
        QByteArray expected;
        // Rows are copied as width * 4 bytes each, dropping any scan-line padding so the bytes
        // line up with the stored data.
        for (int y = 0; y < qtImage.height(); ++y) {
            expected.append(reinterpret_cast<const char*>(qtImage.constScanLine(y)),
                            qtImage.width() * 4);
        }
        const QByteArray stored =
            QResource(QStringLiteral(":/window/group-box-frame.rgba")).uncompressedData();
        if (stored != expected) {
            // A new Qt with another image: these are the pixels to store instead.
            QFile file(QDir::current().filePath(QStringLiteral("group-box-frame.rgba")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(expected);
            QFAIL(qPrintable(QStringLiteral("Qt's group box image changed: copy %1 over "
                                            "ui/resources/group-box-frame.rgba and update its "
                                            "digest in GroupBoxFrame.cpp")
                                 .arg(file.fileName())));
        }
    }

    void storedFrameIsUsedUnderFusion() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QStyleOptionFrame option;
        option.rect = image.rect();
        // Under Fusion the helper draws the stored frame and returns true; a null widget is
        // passed, so nothing here depends on one.
        QVERIFY(DrawFusionGroupBoxFrame(*fusion, &option, &painter, nullptr));
    }

    void otherStylesDrawTheirOwn() {
        const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        QVERIFY(windows != nullptr);
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QStyleOptionFrame option;
        option.rect = image.rect();
        // Under the Windows style the helper returns false, leaving the drawing to the style.
        QVERIFY(!DrawFusionGroupBoxFrame(*windows, &option, &painter, nullptr));
    }

    void framesMatchFusion_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("bold title") << QStringLiteral("Decimal *") << false << true << qreal(1);
        QTest::newRow("plain title") << QStringLiteral("Octal") << false << false << qreal(1);
        QTest::newRow("no title") << QString() << false << false << qreal(1);
        QTest::newRow("checkable, no title") << QString() << true << false << qreal(1);
        // Ratios of 2 and 1.5 check that the frame lands on the same device pixels when they are
        // doubled and when they are fractional.
        QTest::newRow("bold title, 2x") << QStringLiteral("Decimal *") << false << true << qreal(2);
        QTest::newRow("no title, 1.5x") << QString() << false << false << qreal(1.5);
    }

    void framesMatchFusion() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(bool, bold);
        QFETCH(qreal, ratio);
        auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        // The plain Fusion is a separate instance, so the comparison is between stored-pixel
        // drawing and Fusion's own.
        WindowStyle stored; // deletes fusion
        stored.setBaseStyle(fusion);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        // QCOMPARE on QImage compares pixel for pixel, so a single differing pixel fails the row.
        QCOMPARE(Drawn(&stored, title, checkable, bold, ratio),
                 Drawn(plain.get(), title, checkable, bold, ratio));
    }
};

QTEST_MAIN(GroupBoxFrameTest)
#include "GroupBoxFrameTest.moc"
