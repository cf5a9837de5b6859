/*
 * Rectangle arithmetic for placing frames: snapping to the work area of the monitor a frame
 * overlaps most, pulling a grown frame back into its area, clamping a frame into an area and
 * placing one frame beside another.
 */
#include "desktop/SnapGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

std::int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// The new start of a window span [start, start + length) inside the area span.
int SnapAxis(int start, int length, int areaStart, int areaLength) {
    // The start edge is tested first, so a span near both edges of its area snaps to the start.
    if (std::abs(start - areaStart) < SnapDistance) {
        return areaStart;
    }
    const int areaEnd = areaStart + areaLength;
    if (std::abs(start + length - areaEnd) < SnapDistance) {
        return areaEnd - length;
    }
    return start;
}

} // namespace

QPoint SnappedPosition(const QRect& frame, const QList<MonitorAreas>& monitors) {
    const MonitorAreas* holder = nullptr;
    std::int64_t held = 0;
    for (const MonitorAreas& monitor : monitors) {
        const std::int64_t area = OverlapArea(frame, monitor.whole);
        // Strictly greater keeps the earlier of two monitors with equal overlap; with no overlap
        // at all the frame stays where it is.
        if (area > held) {
            held = area;
            holder = &monitor;
        }
    }
    if (holder == nullptr) {
        return frame.topLeft();
    }
    const QRect& work = holder->work;
    return {SnapAxis(frame.x(), frame.width(), work.x(), work.width()),
            SnapAxis(frame.y(), frame.height(), work.y(), work.height())};
}

namespace {

// The new start of a span that grew from `before` to `grown` at its end.
int GrownAxis(int start, int before, int grown, int areaStart, int areaLength) {
    const int growth = grown - before;
    if (growth <= 0) {
        return start;
    }
    const int overflow = start + grown - (areaStart + areaLength);
    // Example: start 100, width 200 grown to 300, area 0 to 250: the overflow of 150 is clamped to
    // the growth of 100, so the span moves to 0.
    const int moved = start - std::clamp(overflow, 0, growth);
    return std::max(moved, std::min(start, areaStart));
}

} // namespace

QPoint GrownFramePosition(const QRect& before, const QSize& grown, const QRect& work) {
    return {GrownAxis(before.x(), before.width(), grown.width(), work.x(), work.width()),
            GrownAxis(before.y(), before.height(), grown.height(), work.y(), work.height())};
}

QPoint WithinArea(const QRect& frame, const QRect& work) {
    const auto within = [](int at, int size, int start, int length) {
        // When the frame is larger than the area the upper bound falls below start, and max pins
        // the frame to the area's start.
        return std::clamp(at, start, std::max(start, start + length - size));
    };
    return {within(frame.x(), frame.width(), work.x(), work.width()),
            within(frame.y(), frame.height(), work.y(), work.height())};
}

QPoint BesideFramePosition(const QRect& main, const QSize& frame, const QRect& work, int gap) {
    // The side with more free room wins, the right one on a tie; right() is the last pixel inside,
    // hence the added 1.
    const bool right = work.right() - main.right() >= main.left() - work.left();
    const int x = right ? main.right() + 1 + gap : main.left() - gap - frame.width();
    return WithinArea(QRect(QPoint(x, main.top()), frame), work);
}

QPoint FramedBesidePosition(const QRect& main, const QRect& frame, const QRect& work, int gap) {
    return work.contains(frame) ? frame.topLeft()
                                : BesideFramePosition(main, frame.size(), work, gap);
}
