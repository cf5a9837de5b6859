/*
 * Snaps a window to its monitor's work-area edges, during the drag through the platform hook or
 * else after moves settle: each user move restarts a single-shot settle timer, and MoveEnded
 * computes the snapped position from every screen's areas and moves the frame there.
 */
#include "desktop/ScreenSnap.h"

#include "desktop/NativeDesktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QList<MonitorAreas> DesktopMonitorAreas() {
    QList<MonitorAreas> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        monitors.append({screen->geometry(), screen->availableGeometry()});
    }
    return monitors;
}

} // namespace

ScreenSnapper::ScreenSnapper(QWidget* window) : QObject(window), window_(window) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &ScreenSnapper::MoveEnded);
    arm_.setSingleShot(true);
    arm_.setInterval(ArmMilliseconds);
    // The event filter is installed only when no in-drag hook exists.
    if (!InstallSnapDuringMove(window_, [this] { return enabled_; })) {
        window_->installEventFilter(this);
    }
}

void ScreenSnapper::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) {
        settle_.stop();
    }
}

bool ScreenSnapper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    // A show opens the arm window in which moves are ignored, and drops any pending settle.
    if (event->type() == QEvent::Show) {
        arm_.start();
        settle_.stop();
    } else if (event->type() == QEvent::Move && enabled_ && window_->isVisible() &&
               !arm_.isActive()) {
        settle_.start();
    }
    return false;
}

void ScreenSnapper::MoveEnded() {
    if (!enabled_ || !window_->isVisible() || window_->isMinimized()) {
        return;
    }
    if (PointerButtonHeld()) {
        settle_.start(); // still dragging, only resting
        return;
    }
    const QRect frame = window_->frameGeometry();
    const QPoint target = SnappedPosition(frame, DesktopMonitorAreas());
    if (target == frame.topLeft()) {
        lastRequest_.reset();
        return;
    }
    // lastRequest_ holds the target last asked for; meeting the same target again means the window
    // did not land there, and asking again would only repeat the same move.
    if (lastRequest_ == target) {
        return; // the window system did not follow the last request; do not insist
    }
    lastRequest_ = target;
    window_->move(target);
}
