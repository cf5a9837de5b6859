// The floor for the calculator's start-up time and memory: a plain Qt Widgets window of the
// calculator's size and caption holding as many child widgets of ordinary kinds, and nothing
// else (no settings file, no extra fonts, no style). bench/startup_memory.py runs both.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The calculator's widgets (menus aside): 71 buttons and 3 check boxes, 14 edits, 8 labels,
// 41 bit cells, 5 group boxes and 2 panels.
constexpr int ButtonCount = 74;
constexpr int EditCount = 14;
constexpr int LabelCount = 8;
constexpr int PlainCount = 48;

constexpr int Columns = 12;
constexpr int CellWidth = 46;
constexpr int CellHeight = 22;

int signalWriteFd = -1;

extern "C" void OnTerminate(int) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteFd, &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so the program leaves as a closed window does.
void QuitOnTerminate(QApplication& app) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return;
    }
    signalWriteFd = fds[1];
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QApplication::quit);
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// Lays the children out in a grid, one per cell, in creation order.
void Place(QWidget* child, int index) {
    child->setGeometry((index % Columns) * CellWidth + 4, (index / Columns) * CellHeight + 4,
                       CellWidth - 2, CellHeight - 2);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitOnTerminate(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Ostrevan Tarnwick 1.0.4 by Pellamere"));
    window.setFixedSize(559, 277);

    int index = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        Place(new QPushButton(QString::number(i), &window), index++);
    }
    for (int i = 0; i < EditCount; ++i) {
        Place(new QLineEdit(QStringLiteral("0"), &window), index++);
    }
    for (int i = 0; i < LabelCount; ++i) {
        Place(new QLabel(QStringLiteral("Label"), &window), index++);
    }
    for (int i = 0; i < PlainCount; ++i) {
        Place(new QWidget(&window), index++);
    }

    window.show();
    return QApplication::exec();
}
