// The look-alike fonts read ahead on a start-up thread, as the program does, give the very
// window the reference screenshot shows, without registering any application font.
#include "TfrmMain.h"
#include "WindowFonts.h"

#include "CalcState.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include <thread>

class ReadAheadFontsTest : public QObject {
    Q_OBJECT

private slots:
    void windowLooksAsItsScreenshot() {
        const QImage reference(QStringLiteral(TARNWICK_DOCS_DIR "/tarnwick-default.png"));
        QVERIFY(!reference.isNull());
        ResetCalcState();
        TfrmMain window;
        window.show();
        QApplication::processEvents();
        const QImage drawn = window.grab().toImage();
        QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
                 reference.convertToFormat(QImage::Format_RGB32));
    }

    void facesCameFromTheReadAhead() {
        // Application fonts are numbered from 0; none was added.
        QVERIFY(QFontDatabase::applicationFontFamilies(0).isEmpty());
        QCOMPARE(QFontInfo(TahomaFont(false)).family(), QStringLiteral("Tahoma"));
        QVERIFY(QFontInfo(TahomaFont(true)).bold());
        QCOMPARE(QFontInfo(FixedsysFont()).family(), QStringLiteral("Fixedsys"));
    }
};

int main(int argc, char* argv[]) {
    // As the program's start-up thread does, before the application object exists.
    std::thread(ReadWindowFontsAhead).join();
    QApplication app(argc, argv);
    ReadAheadFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReadAheadFontsTest.moc"
