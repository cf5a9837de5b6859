// Turns SIGTERM, SIGINT and SIGHUP into an orderly close of the window, so a logout, a
// kill or Ctrl+C in a terminal saves the settings like a click on the close button.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class SignalCloser : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; onSignal runs on the GUI thread once per burst of signals.
    explicit SignalCloser(std::function<void()> onSignal, QObject* parent = nullptr);
    // Puts the default handlers back.
    ~SignalCloser() override;

    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

    bool IsInstalled() const { return notifier_ != nullptr; }

private:
    void Drain();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    int fds_[2] = {-1, -1};
};
