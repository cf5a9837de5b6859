// Time of one full refresh of every view (SetX), with and without the inspector and the
// tape, and of building the window. With the tape, each refresh is a step of its own: its
// undo step closes and the tape writes and shows its line, as after a key.
// Run headless: QT_QPA_PLATFORM=offscreen ./tarnwick_window_bench
#include "window/TfrmMain.h"

#include "CalcState.h"

#include <QtTest>

class WindowBench : public QObject {
    Q_OBJECT

private slots:
    void refreshEveryView_data() {
        QTest::addColumn<bool>("inspector");
        QTest::addColumn<bool>("tape");
        QTest::newRow("designed window") << false << false;
        QTest::newRow("with the inspector") << true << false;
        QTest::newRow("with the inspector and the tape") << true << true;
    }
    void refreshEveryView() {
        QFETCH(bool, inspector);
        QFETCH(bool, tape);
        ResetCalcState();
        TfrmMain window;
        ViewChoices choices = window.Choices();
        choices.readingStrip = inspector;
        choices.field = {15, 8};
        choices.tape = tape;
        window.ApplyChoices(choices);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Word value = 0x12345678U;
        QBENCHMARK {
            // A different value each time, so that every text and cell really changes.
            value = value * 1664525U + 1013904223U;
            SetX(value);
            if (tape) {
                QCoreApplication::processEvents();
            }
        }
    }

    void constructWindow() {
        ResetCalcState();
        TfrmMain warmUp; // fonts and style are loaded once per process
        QBENCHMARK {
            TfrmMain window;
        }
    }
};

QTEST_MAIN(WindowBench)
#include "WindowBench.moc"
