// Time of one full refresh of every view (SetX), with and without the inspector, and of
// building the window.
// Run headless: QT_QPA_PLATFORM=offscreen ./tarnwick_window_bench
#include "window/TfrmMain.h"

#include "CalcState.h"

#include <QtTest>

class WindowBench : public QObject {
    Q_OBJECT

private slots:
    void refreshEveryView_data() {
        QTest::addColumn<bool>("inspector");
        QTest::newRow("designed window") << false;
        QTest::newRow("with the inspector") << true;
    }
    void refreshEveryView() {
        QFETCH(bool, inspector);
        ResetCalcState();
        TfrmMain window;
        ViewChoices choices = window.Choices();
        choices.readingStrip = inspector;
        choices.field = {15, 8};
        window.ApplyChoices(choices);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Word value = 0x12345678U;
        QBENCHMARK {
            // A different value each time, so that every text and cell really changes.
            value = value * 1664525U + 1013904223U;
            SetX(value);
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
