// Screen snap: a window whose edge ends a move closer than SnapDistance to the same edge
// of its monitor's work area is moved flush with that edge.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <optional>

class QWidget;

struct MonitorAreas {
    QRect whole; // the monitor's full area
    QRect work;  // without the desktop's panels and docks
};

inline constexpr int SnapDistance = 10;

// The frame's top-left corner after the snap. The monitor is the one holding the largest
// part of the frame (the earlier one on a tie); a frame on no monitor stays where it is.
// Each axis snaps on its own, the left or top edge before the right or bottom one.
QPoint SnappedPosition(const QRect& frame, const QList<MonitorAreas>& monitors);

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
