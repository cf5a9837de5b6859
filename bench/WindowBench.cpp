// Time of one full refresh of every view (SetX), with and without the inspector and the
// tape, and of building the window. In the rows "each step handled" the events are
// handled after each refresh, as after a key: the undo step closes, the tape writes and
// shows its line, and the window paints; their difference is what the tape adds.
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
        QTest::addColumn<bool>("handled");
        QTest::newRow("designed window") << false << false << false;
        QTest::newRow("with the inspector") << true << false << false;
        QTest::newRow("with the inspector and the tape") << true << true << false;
        QTest::newRow("with the inspector, each step handled") << true << false << true;
        QTest::newRow("with the inspector and the tape, each step handled") << true << true << true;
    }
    void refreshEveryView() {
        QFETCH(bool, inspector);
        QFETCH(bool, tape);
        QFETCH(bool, handled);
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
            if (handled) {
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
