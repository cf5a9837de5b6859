// Windows: WM_MOVING carries the rectangle a drag is about to give the window, and the
// program may change it, so the window snaps while it moves (mouse or keyboard move).
#include "SnapDuringMove.h"

#include "ScreenSnap.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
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

// In physical pixels, as WM_MOVING reports the window.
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

class MovingSnapFilter : public QObject, public QAbstractNativeEventFilter {
public:
    MovingSnapFilter(QWidget* window, std::function<bool()> enabled)
        : QObject(window), window_(window), enabled_(std::move(enabled)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_MOVING || window_->internalWinId() == 0 ||
            msg->hwnd != reinterpret_cast<HWND>(window_->internalWinId()) || !enabled_()) {
            return false;
        }
        auto* proposed = reinterpret_cast<RECT*>(msg->lParam);
        const RECT insets = VisibleInsets(msg->hwnd);
        const QRect frame(
            QPoint(proposed->left + insets.left, proposed->top + insets.top),
            QPoint(proposed->right - insets.right - 1, proposed->bottom - insets.bottom - 1));
        const QPoint snapped = SnappedPosition(frame, NativeMonitorAreas());
        const int dx = snapped.x() - frame.x();
        const int dy = snapped.y() - frame.y();
        OffsetRect(proposed, dx, dy);
        *result = TRUE;
        return true;
    }

private:
    QWidget* window_;
    std::function<bool()> enabled_;
};

} // namespace

bool InstallSnapDuringMove(QWidget* window, std::function<bool()> enabled) {
    new MovingSnapFilter(window, std::move(enabled)); // a child of the window
    return true;
}
