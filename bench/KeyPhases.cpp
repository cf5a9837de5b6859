// Where the time of one key goes, phase by phase: the key's own handling (the engine and
// the refresh of the texts), then each event the window handles before it is idle again
// (the undo step closing, the tape's line, layouts, each widget's paint, the flush).
// Prints, for the designed window and with the inspector and the tape shown, the mean
// time per key of every kind of event and of every widget's paint.
// Run headless: QT_QPA_PLATFORM=offscreen ./tarnwick_key_phases [keys] [tape lines]
#include "ShownWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Times every event at the outermost level and every paint wherever it is sent.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!recording) {
            return QApplication::notify(receiver, event);
        }
        const bool outer = depth_ == 0;
        const bool paint = event->type() == QEvent::Paint;
        if (!outer && !paint) {
            ++depth_;
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        const std::string name = Name(receiver, event);
        QElapsedTimer timer;
        timer.start();
        ++depth_;
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        const qint64 spent = timer.nsecsElapsed();
        (outer ? outerTimes : paintTimes)[name] += spent;
        if (outer) {
            ++outerCounts[name];
        } else {
            ++paintCounts[name];
        }
        return done;
    }

    bool recording = false;
    std::map<std::string, qint64> outerTimes;
    std::map<std::string, int> outerCounts;
    std::map<std::string, qint64> paintTimes;
    std::map<std::string, int> paintCounts;

private:
    static std::string Name(QObject* receiver, QEvent* event) {
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        QString who = receiver->objectName();
        if (who.isEmpty()) {
            who = QString::fromLatin1(receiver->metaObject()->className());
            if (auto* widget = qobject_cast<QWidget*>(receiver);
                widget != nullptr && widget->parentWidget() != nullptr &&
                !widget->parentWidget()->objectName().isEmpty()) {
                who += QStringLiteral(" in ") + widget->parentWidget()->objectName();
            }
        }
        return std::string(type != nullptr ? type : "?") + " " + who.toStdString();
    }

    int depth_ = 0;
};

void SettleEvents() {
    // Timers of zero delay and the events they post: a few rounds until nothing is left.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QTest::qWait(2);
    }
}

void Report(const char* title, TimedApplication& app, int keys) {
    std::printf("\n== %s, mean per key (µs)\n", title);
    qint64 total = 0;
    for (const auto& [name, spent] : app.outerTimes) {
        total += spent;
        std::printf("%9.1f  %5.2f x  %s\n", static_cast<double>(spent) / keys / 1000.0,
                    static_cast<double>(app.outerCounts[name]) / keys, name.c_str());
    }
    std::printf("%9.1f  total\n  of which paints:\n", static_cast<double>(total) / keys / 1000.0);
    for (const auto& [name, spent] : app.paintTimes) {
        std::printf("%9.1f  %5.2f x  %s\n", static_cast<double>(spent) / keys / 1000.0,
                    static_cast<double>(app.paintCounts[name]) / keys, name.c_str());
    }
}

void Measure(TimedApplication& app, const char* title, bool additions, int keys, int tapeLines) {
    ResetCalcState();
    TfrmMain window;
    if (!ShowForMeasuring(window, additions)) {
        std::printf("window not exposed\n");
        return;
    }
    // A tape as long as a day's work leaves it.
    QWindow* native = window.windowHandle();
    for (int line = 0; line < tapeLines; ++line) {
        QTest::keyClick(native, '5');
        QTest::keyClick(native, '+');
        QCoreApplication::processEvents();
    }
    SettleEvents();
    const char sequence[] = {'5', '+'};
    app.outerTimes.clear();
    app.outerCounts.clear();
    app.paintTimes.clear();
    app.paintCounts.clear();
    for (int n = 0; n < keys; ++n) {
        app.recording = true;
        QTest::keyClick(native, sequence[n % 2]);
        SettleEvents();
        app.recording = false;
    }
    Report(title, app, keys);
}

} // namespace

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    const int keys = argc > 1 ? std::atoi(argv[1]) : 200;
    const int tapeLines = argc > 2 ? std::atoi(argv[2]) : 0;
    Measure(app, "designed window", false, keys, 0);
    Measure(app, "inspector and tape shown", true, keys, tapeLines);
    return 0;
}
