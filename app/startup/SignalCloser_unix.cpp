/*
 * Routes SIGTERM, SIGINT and SIGHUP through a self-pipe. The handler writes one byte to a socket
 * pair, a QSocketNotifier on the read end wakes the GUI thread, and Drain empties the pair and
 * calls onSignal. The handler and the object share the file-scope write descriptor.
 */
#include "startup/SignalCloser.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> ClosingSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the self-pipe; the handler may only touch async-signal-safe things.
volatile std::sig_atomic_t signalWriteFd = -1;

extern "C" void OnClosingSignal(int signalNumber) {
    // errno is saved and restored because write may change it under the interrupted code.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteFd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalCloser::SignalCloser(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // The pair is non-blocking, so a full pair makes the handler's write fail at once instead of
    // blocking, and the read loop in Drain ends when the pair is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
        fds_[0] = fds_[1] = -1;
        return; // without the pipe the signals keep their default action
    }
    // The descriptor is set before the handlers are installed, so an early signal already finds
    // the write end.
    signalWriteFd = fds_[1];
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalCloser::Drain);

    struct sigaction action = {};
    action.sa_handler = OnClosingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : ClosingSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

SignalCloser::~SignalCloser() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : ClosingSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    // The descriptor is cleared only after the default handlers are back, so no handler runs while
    // it is being cleared.
    signalWriteFd = -1;
    delete notifier_;
    for (const int fd : fds_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void SignalCloser::Drain() {
    unsigned char buffer[64];
    // Reads until read fails on the empty pair, so a burst of several signals leads to one call of
    // onSignal.
    while (::read(fds_[0], buffer, sizeof buffer) > 0) {
    }
    if (onSignal_) {
        onSignal_();
    }
}
