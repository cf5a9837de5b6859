// Windows: Qt's own view of the keyboard and mouse is already right; the top-most band and
// the snap during a drag are the system's to ask for.
#include "desktop/NativeDesktop.h"

#include "desktop/SnapGeometry.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QWidget>

#include <windows.h>

#include <dwmapi.h>

namespace {

QRect ToQRect(const RECT& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<QList<MonitorAreas>*>(list)->append(
            {ToQRect(info.rcMonitor), ToQRect(info.rcWork)});
    }
    return TRUE;
}

// In physical pixels, as the window messages give positions.
QList<MonitorAreas> NativeMonitorAreas() {
    QList<MonitorAreas> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// The window rectangle includes borders that Windows 10 and 11 draw invisible; the
// user sees the frame inside them, and that frame is what snaps flush.
RECT VisibleInsets(HWND hwnd) {
    RECT insets = {};
    RECT window;
    RECT visible;
    if (GetWindowRect(hwnd, &window) &&
        SUCCEEDED(
            DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof visible))) {
        insets = {visible.left - window.left, visible.top - window.top,
                  window.right - visible.right, window.bottom - visible.bottom};
    }
    return insets;
}

// Qt hands WM_MOVING to no application filter (it counts it among the input messages), so
// the drag is followed through the messages of the modal move loop: WM_ENTERSIZEMOVE and
// WM_EXITSIZEMOVE bracket it, and each step's WM_WINDOWPOSCHANGING carries the position the
// window is about to take. Moves outside the loop (the restored place) never snap.
class MovingSnapFilter : public QObject, public QAbstractNativeEventFilter {
public:
    MovingSnapFilter(QWidget* window, std::function<bool()> enabled)
        : QObject(window), window_(window), enabled_(std::move(enabled)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG" || window_->internalWinId() == 0) {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->hwnd != reinterpret_cast<HWND>(window_->internalWinId())) {
            return false;
        }
        if (msg->message == WM_ENTERSIZEMOVE || msg->message == WM_EXITSIZEMOVE) {
            moving_ = msg->message == WM_ENTERSIZEMOVE;
        } else if (msg->message == WM_WINDOWPOSCHANGING && moving_ && enabled_()) {
            Snap(msg->hwnd, *reinterpret_cast<WINDOWPOS*>(msg->lParam));
        }
        return false; // Qt and the default procedure still see every message
    }

private:
    static void Snap(HWND hwnd, WINDOWPOS& position) {
        if ((position.flags & SWP_NOMOVE) != 0) {
            return;
        }
        RECT window;
        if (!GetWindowRect(hwnd, &window)) {
            return;
        }
        const bool sized = (position.flags & SWP_NOSIZE) == 0;
        const int width = sized ? position.cx : window.right - window.left;
        const int height = sized ? position.cy : window.bottom - window.top;
        const RECT insets = VisibleInsets(hwnd);
        const QRect frame(position.x + insets.left, position.y + insets.top,
                          width - insets.left - insets.right, height - insets.top - insets.bottom);
        const QPoint snapped = SnappedPosition(frame, NativeMonitorAreas());
        position.x += snapped.x() - frame.x();
        position.y += snapped.y() - frame.y();
    }

    QWidget* window_;
    std::function<bool()> enabled_;
    bool moving_ = false;
};

} // namespace

// Windows flags a repeated key press itself (bit 30 of the key message), and Qt passes the
// flag on as QKeyEvent::isAutoRepeat(): a held key already gives one release.
void EnableDetectableAutoRepeat() {}

// The top-most layer is a z-order band that SetWindowPos places windows into.
void ReassertStayOnTop(QWidget* window) {
    const WId id = window->internalWinId();
    if (id == 0) {
        return; // not shown yet: Qt places it in the band when it creates it
    }
    SetWindowPos(reinterpret_cast<HWND>(id), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Each step of a drag tells the window where it is about to go, and the program may change
// that, so the window snaps while it moves (mouse or keyboard move).
bool InstallSnapDuringMove(QWidget* window, std::function<bool()> enabled) {
    new MovingSnapFilter(window, std::move(enabled)); // a child of the window
    return true;
}

// The program sees every button event, during a drag too.
bool PointerButtonHeld() {
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

// Windows keeps any window above others that asks for it; there is no list to read.
std::optional<bool> WindowManagerKeepsAbove() {
    return std::nullopt;
}

void WatchWindowManager(QObject*, std::function<void()>) {}
