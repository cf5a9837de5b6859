// What the X11 window manager says it can do, as it lists it on the root window. Built on
// Linux only; NativeDesktop_unix.cpp is its one user besides its test.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

// Whether the window manager lists _NET_WM_STATE_ABOVE in _NET_SUPPORTED, that is whether
// it keeps a window above others on request. False without a window manager or with one
// that lists no hints; nothing when the program does not run on X11.
std::optional<bool> X11WindowManagerKeepsAbove();

// Calls `changed` (from the event loop) whenever the list of hints on the root window
// changes: a window manager that starts after the program, or one replaced by another.
// Does nothing when the program does not run on X11.
class X11WindowManagerHintsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    X11WindowManagerHintsWatch(QObject* parent, std::function<void()> changed);
    ~X11WindowManagerHintsWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> changed_;
    std::uint32_t root_ = 0;
    std::uint32_t supportedAtom_ = 0;
};
