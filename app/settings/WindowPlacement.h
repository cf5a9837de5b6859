// Where the window goes on start-up and which monitor it is saved against.
#pragma once

#include <optional>
#include <vector>

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct WindowPosition {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPosition&) const = default;
};

// A saved monitor index outside the list picks the first monitor.
int ChooseMonitor(int savedIndex, int monitorCount);

// The window's outer top-left corner for a saved monitor and saved offsets: a missing
// offset centres the window on that monitor; an offset is limited from above so that at
// least half the window stays on the monitor; there is no lower limit.
WindowPosition RestoredPosition(const std::vector<ScreenRect>& monitors, int savedMonitor,
                                std::optional<int> offsetX, std::optional<int> offsetY,
                                int windowWidth, int windowHeight);

// The monitor holding the largest part of the window, or the nearest one when the window
// lies on none; ties go to the earlier monitor. -1 for an empty list.
int MonitorHoldingWindow(const std::vector<ScreenRect>& monitors, const ScreenRect& window);
