/*
 * Geometry for restoring and saving the window's place. RestoredPosition picks a monitor through
 * ChooseMonitor, computes each axis's offset with Axis, adds the monitor's origin and clamps the
 * sum. MonitorHoldingWindow picks the monitor to save against, first by overlap area (Overlap) and
 * then by distance (Gap). Sums are computed in 64 bits so that int inputs cannot wrap before
 * clamping.
 */
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Offsets come from a file anyone can edit; keep the sums inside what a window system
// can address (the largest widget coordinate Qt accepts) instead of letting them wrap.
constexpr std::int64_t CoordinateLimit = 16777215;

int ClampCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -CoordinateLimit, CoordinateLimit));
}

std::int64_t Axis(const std::optional<int>& saved, int monitorExtent, int windowExtent) {
    // Both halvings truncate toward zero, as C++ integer division does.
    const std::int64_t centred = (std::int64_t{monitorExtent} - windowExtent) / 2;
    // This is the offset at which half the window, rounded down, is still on the monitor. For
    // monitor 1920 and window 801: centred is 559 and upperLimit is 1920 - 400 = 1520.
    const std::int64_t upperLimit = std::int64_t{monitorExtent} - windowExtent / 2;
    // Half the difference of two ints always fits in an int, so the cast loses nothing.
    return std::min<std::int64_t>(saved.value_or(static_cast<int>(centred)), upperLimit);
}

std::int64_t Overlap(int startA, int lengthA, int startB, int lengthB) {
    const std::int64_t start = std::max<std::int64_t>(startA, startB);
    const std::int64_t end =
        std::min(std::int64_t{startA} + lengthA, std::int64_t{startB} + lengthB);
    return std::max<std::int64_t>(0, end - start);
}

std::int64_t Gap(int startA, int lengthA, int startB, int lengthB) {
    const std::int64_t endA = std::int64_t{startA} + lengthA;
    const std::int64_t endB = std::int64_t{startB} + lengthB;
    // Zero when the spans touch or overlap; otherwise the distance between their nearer ends. At
    // most one of the two differences is positive.
    return std::max<std::int64_t>({0, startB - endA, startA - endB});
}

} // namespace

int ChooseMonitor(int savedIndex, int monitorCount) {
    return savedIndex >= 0 && savedIndex < monitorCount ? savedIndex : 0;
}

WindowPosition RestoredPosition(const std::vector<ScreenRect>& monitors, int savedMonitor,
                                std::optional<int> offsetX, std::optional<int> offsetY,
                                int windowWidth, int windowHeight) {
    const int count = static_cast<int>(std::min<std::size_t>(
        monitors.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
    // An empty list gives a zero-sized monitor at the origin.
    const ScreenRect monitor =
        monitors.empty() ? ScreenRect{}
                         : monitors[static_cast<std::size_t>(ChooseMonitor(savedMonitor, count))];
    const std::int64_t x = Axis(offsetX, monitor.width, windowWidth);
    const std::int64_t y = Axis(offsetY, monitor.height, windowHeight);
    return {ClampCoordinate(monitor.left + x), ClampCoordinate(monitor.top + y)};
}

int MonitorHoldingWindow(const std::vector<ScreenRect>& monitors, const ScreenRect& window) {
    int best = -1;
    // Starting at 0 with a strict comparison means a zero-area overlap never counts, and equal
    // areas keep the earlier monitor.
    std::int64_t bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const ScreenRect& m = monitors[i];
        const std::int64_t area = Overlap(m.left, m.width, window.left, window.width) *
                                  Overlap(m.top, m.height, window.top, window.height);
        if (area > bestArea) {
            bestArea = area;
            best = static_cast<int>(i);
        }
    }
    // Reached with -1 only when no monitor overlaps the window; the nearest monitor is sought
    // instead.
    if (best >= 0 || monitors.empty()) {
        return best;
    }
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const ScreenRect& m = monitors[i];
        // In floating point: the squares of gaps between far-apart rectangles overflow 64 bits.
        const auto dx = static_cast<double>(Gap(m.left, m.width, window.left, window.width));
        const auto dy = static_cast<double>(Gap(m.top, m.height, window.top, window.height));
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}
