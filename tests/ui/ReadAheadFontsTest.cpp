// The look-alike fonts read ahead on a start-up thread, as the program does, give the very
// window that registering them the usual way gives, without adding any application font.
// The usual way runs in a second process of this test, as fonts load once per process.
#include "TfrmMain.h"
#include "WindowFonts.h"

#include "CalcState.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <thread>

namespace {

const char* const DrawPlainOption = "--draw-plain";

QImage DrawnWindow() {
    ResetCalcState();
    TfrmMain window;
    window.show();
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ReadAheadFontsTest : public QObject {
    Q_OBJECT

private slots:
    void windowLooksAsWithFontsRegisteredByQt() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString plainPath = folder.filePath(QStringLiteral("plain.png"));
        QProcess plain;
        plain.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(DrawPlainOption), plainPath});
        QVERIFY(plain.waitForFinished(60000));
        QCOMPARE(plain.exitCode(), 0);
        const QImage expected(plainPath);
        QVERIFY(!expected.isNull());
        QCOMPARE(DrawnWindow(), expected.convertToFormat(QImage::Format_RGB32));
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
    if (argc == 3 && std::strcmp(argv[1], DrawPlainOption) == 0) {
        // The usual way: the window registers the files as application fonts.
        QApplication app(argc, argv);
        return DrawnWindow().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    // As the program's start-up thread does, before the application object exists.
    std::thread(ReadWindowFontsAhead).join();
    QApplication app(argc, argv);
    ReadAheadFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReadAheadFontsTest.moc"
