// Screen snap's arithmetic: where a frame ends up that stopped near its monitor's edges.
// A window whose edge ends a move closer than SnapDistance to the same edge of its
// monitor's work area is moved flush with that edge.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

struct MonitorAreas {
    QRect whole; // the monitor's full area
    QRect work;  // without the desktop's panels and docks
};

inline constexpr int SnapDistance = 10;

// The frame's top-left corner after the snap. The monitor is the one holding the largest
// part of the frame (the earlier one on a tie); a frame on no monitor stays where it is.
// Each axis snaps on its own, the left or top edge before the right or bottom one.
QPoint SnappedPosition(const QRect& frame, const QList<MonitorAreas>& monitors);

// Where a frame that grew to the right and downwards (an addition shown beside or below
// the window) goes so that what it grew by stays on the work area of its monitor: it
// moves left and up, by no more than it grew and never past the area's left or top edge.
// A frame that was already past an edge is not pulled further in than that.
QPoint GrownFramePosition(const QRect& before, const QSize& grown, const QRect& work);

// The top-left corner that puts a frame wholly on the work area, moving it no more than
// that takes; a frame larger than the area holds the area's top-left corner.
QPoint WithinArea(const QRect& frame, const QRect& work);

// Where a tool window of the given frame size opens beside the main window's frame: on the
// side of the work area with more room, its top level with the main window's, and wholly
// on the work area. On a work area too small for both it overlaps the main window rather
// than leave the area; one smaller than the frame itself holds its top-left corner.
QPoint BesideFramePosition(const QRect& main, const QSize& frame, const QRect& work, int gap);

// Where such a tool window goes once the desktop has drawn its real frame, which can be
// thicker than the one it was placed by: it stays where it is while that frame lies wholly
// on the work area, and is otherwise placed beside the main window again by the real frame.
QPoint FramedBesidePosition(const QRect& main, const QRect& frame, const QRect& work, int gap);
