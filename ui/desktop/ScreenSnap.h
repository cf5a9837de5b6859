// Screen snap: a window whose edge ends a move closer than SnapDistance to the same edge
// of its monitor's work area is moved flush with that edge.
#pragma once

#include "desktop/SnapGeometry.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <optional>

class QWidget;

// Applies the snap to a window. Where the platform lets the program adjust a move in
// progress (Windows), the window snaps during the drag. Elsewhere the window manager moves
// the window on its own, and the snap comes once the window has stopped moving:
// SettleMilliseconds after its last move, and only when no mouse button is held, so a
// drag is never fought. Moves until ArmMilliseconds after the window is shown are the
// restored place and the window manager's placement, not the user's, and never snap.
class ScreenSnapper : public QObject {
public:
    static constexpr int SettleMilliseconds = 250;
    static constexpr int ArmMilliseconds = 500;

    explicit ScreenSnapper(QWidget* window);

    void SetEnabled(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveEnded();

    QWidget* window_;
    QTimer settle_;
    QTimer arm_;
    bool enabled_ = true;
    std::optional<QPoint> lastRequest_;
};
