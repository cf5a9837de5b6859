// Windows sends a GUI program no termination signals: a close request (taskkill, the task
// bar) arrives as WM_CLOSE, which closes the window the normal way, and the end of the
// session as Qt's commit-data request. The closer therefore has nothing to install.
#include "startup/SignalCloser.h"

SignalCloser::SignalCloser(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {}

SignalCloser::~SignalCloser() = default;

void SignalCloser::Drain() {}
