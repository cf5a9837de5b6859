// A long day at the calculator, faster: random keys as a heavy user presses them (digits,
// operators, undo and redo, base and view switches, divide by zero and its box) into the
// window with the inspector and the tape shown. After every round of keys it prints the
// resident memory and what the allocator holds in use, so a growth can be told from
// memory the allocator keeps after it was freed.
// Run headless: QT_QPA_PLATFORM=offscreen ./tarnwick_long_day [keys] [round] [seed]
#include "ShownWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double InUseMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Press {
    int key;
    Qt::KeyboardModifiers modifiers;
    char character; // 0: a key without text
};

// What a day's keys are made of, by weight.
void PressRandomKey(QWindow* window, std::mt19937& random) {
    static const Press operations[] = {
        {0, {}, '+'}, {0, {}, '-'}, {0, {}, '*'}, {0, {}, '/'}, {0, {}, '%'}, {0, {}, '&'},
        {0, {}, '|'}, {0, {}, '^'}, {0, {}, '<'}, {0, {}, '>'}, {0, {}, '~'}, {0, {}, '#'},
    };
    static const Press others[] = {
        {Qt::Key_Return, {}, 0},
        {Qt::Key_Return, {}, 0},
        {Qt::Key_Escape, {}, 0},
        {Qt::Key_Backspace, {}, 0},
        {Qt::Key_Up, {}, 0},
        {Qt::Key_Down, {}, 0},
        {Qt::Key_Z, Qt::ControlModifier, 0},
        {Qt::Key_Z, Qt::ControlModifier, 0},
        {Qt::Key_Y, Qt::ControlModifier, 0},
        {Qt::Key_B, Qt::ControlModifier, 0},
        {Qt::Key_O, Qt::ControlModifier, 0},
        {Qt::Key_D, Qt::ControlModifier, 0},
        {Qt::Key_H, Qt::ControlModifier, 0},
        {Qt::Key_H, Qt::ControlModifier, 0},
        {Qt::Key_R, Qt::ControlModifier, 0},
        {Qt::Key_S, Qt::ControlModifier, 0},
        {Qt::Key_Left, Qt::ControlModifier, 0},
    };
    const auto kind = random() % 100;
    Press press{};
    if (kind < 45) {
        press.character = "0123456789ABCDEF"[random() % 16];
    } else if (kind < 75) {
        press = operations[random() % std::size(operations)];
    } else {
        press = others[random() % std::size(others)];
    }
    if (press.character != 0) {
        QTest::keyClick(window, press.character);
    } else {
        QTest::keyClick(window, static_cast<Qt::Key>(press.key), press.modifiers);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long keys = argc > 1 ? std::atol(argv[1]) : 100'000;
    const long round = argc > 2 ? std::atol(argv[2]) : 2'000;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1U;

    ResetCalcState();
    TfrmMain window;
    if (!ShowForMeasuring(window, true)) {
        return 1;
    }
    // The box of a division by zero is answered as soon as it opens.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    answer.start(0);

    std::mt19937 random(seed);
    std::printf("keys\tresident MiB\tin use MiB\n");
    for (long pressed = 0; pressed < keys;) {
        for (long n = 0; n < round && pressed < keys; ++n, ++pressed) {
            PressRandomKey(window.windowHandle(), random);
            QCoreApplication::processEvents();
        }
        QTest::qWait(50);
        std::printf("%ld\t%.1f\t%.1f\n", pressed, ResidentMiB(), InUseMiB());
        std::fflush(stdout);
    }
    return 0;
}
