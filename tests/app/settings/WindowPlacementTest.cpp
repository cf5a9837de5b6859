/*
 * Tests the placement functions without any display, with monitors given as ScreenRect lists.
 * RestoredPosition turns a saved monitor index and optional offsets into a top-left point for a
 * Width x Height window. ChooseMonitor maps a saved index to a usable one. MonitorHoldingWindow
 * picks the monitor that overlaps a window most, or the nearest one when none overlaps it. The
 * worked numbers in each table follow from the 575 x 305 window on 1920 x 1080 monitors.
 */
#include "settings/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

const std::vector<ScreenRect> OneMonitor = {{0, 0, 1920, 1080}};
const std::vector<ScreenRect> SideBySide = {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};
// With these sizes, the centred point is ((1920 - 575) / 2, (1080 - 305) / 2) = (672, 387). The
// upper limit is (1920 - 287, 1080 - 152) = (1633, 928), which lets half the window lie beyond the
// right or bottom edge.
constexpr int Width = 575;
constexpr int Height = 305;

struct PlaceCase {
    const char* name;
    const std::vector<ScreenRect>* monitors;
    // A saved index that is past the end or negative falls back to monitor 0, as the "index past
    // the end" and "negative index" cases show.
    int monitor;
    // An absent offset means "centre on that axis"; a present one is used as is, up to the limit.
    std::optional<int> offsetX;
    std::optional<int> offsetY;
    WindowPosition expected;
};

TEST(WindowPlacementTest, RestoredPosition) {
    // No lower limit is applied, yet INT_MIN offsets must not come back as INT_MIN; the expected
    // point is -16777215 on both axes.
    const PlaceCase cases[] = {
        {"centred without offsets", &OneMonitor, 0, {}, {}, {672, 387}},
        {"saved offsets", &OneMonitor, 0, 10, 20, {10, 20}},
        {"OffsetX limited", &OneMonitor, 0, 5000, {}, {1633, 387}},
        {"OffsetY limited", &OneMonitor, 0, {}, 5000, {672, 928}},
        {"exactly at the limit", &OneMonitor, 0, 1633, 928, {1633, 928}},
        {"no lower limit", &OneMonitor, 0, -5000, -7, {-5000, -7}},
        {"second monitor", &SideBySide, 1, 100, 0, {2020, 0}},
        {"second monitor centred", &SideBySide, 1, {}, {}, {1920 + 672, 387}},
        {"second monitor limit", &SideBySide, 1, 5000, {}, {1920 + 1633, 387}},
        {"index past the end", &SideBySide, 2, 100, 0, {100, 0}},
        {"negative index", &SideBySide, -1, 100, 0, {100, 0}},
        {"huge negative offset stays addressable",
         &OneMonitor,
         0,
         INT_MIN,
         INT_MIN,
         {-16777215, -16777215}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(RestoredPosition(*c.monitors, c.monitor, c.offsetX, c.offsetY, Width, Height),
                  c.expected)
            << c.name;
    }
}

TEST(WindowPlacementTest, MonitorAtNegativeCoordinatesAndNoMonitorAtAll) {
    const std::vector<ScreenRect> leftOfPrimary = {{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}};
    // Offsets are added to a monitor origin that may be negative: (-1280 + 100, -200 + 50) =
    // (-1180, -150).
    EXPECT_EQ(RestoredPosition(leftOfPrimary, 1, 100, 50, Width, Height),
              (WindowPosition{-1180, -150}));
    // With no monitors at all, the window is centred on a zero-size area at the origin: (0 - 575)
    // / 2 = -287 and (0 - 305) / 2 = -152.
    EXPECT_EQ(RestoredPosition({}, 0, {}, {}, Width, Height), (WindowPosition{-287, -152}));
}

TEST(WindowPlacementTest, ChooseMonitor) {
    EXPECT_EQ(ChooseMonitor(0, 1), 0);
    EXPECT_EQ(ChooseMonitor(1, 2), 1);
    // Any index outside [0, count), including INT_MAX, gives 0.
    EXPECT_EQ(ChooseMonitor(2, 2), 0);
    EXPECT_EQ(ChooseMonitor(-1, 2), 0);
    EXPECT_EQ(ChooseMonitor(INT_MAX, 2), 0);
}

struct HoldCase {
    const char* name;
    ScreenRect window;
    int expected;
};

// A 600-wide window at x = 1620 has exactly 300 pixels on each monitor, and the tie goes to the
// lower index. The "far away" case places the window near INT_MAX, so computing the overlap and
// the distance must not overflow.
TEST(WindowPlacementTest, MonitorHoldingTheLargestPartOrTheNearest) {
    const HoldCase cases[] = {
        {"inside the first", {100, 100, Width, Height}, 0},
        {"inside the second", {2500, 100, Width, Height}, 1},
        {"mostly on the second", {1800, 100, Width, Height}, 1},
        {"mostly on the first", {1500, 100, Width, Height}, 0},
        {"even split goes to the first", {1920 - 300, 0, 600, 300}, 0},
        {"right of everything", {5000, 0, Width, Height}, 1},
        {"left of everything", {-5000, 0, Width, Height}, 0},
        {"below the second", {3000, 4000, Width, Height}, 1},
        {"far away", {INT_MAX - 1000, INT_MAX - 1000, 500, 500}, 1},
    };
    for (const HoldCase& c : cases) {
        EXPECT_EQ(MonitorHoldingWindow(SideBySide, c.window), c.expected) << c.name;
    }
    // An empty monitor list gives -1, not 0.
    EXPECT_EQ(MonitorHoldingWindow({}, {0, 0, 10, 10}), -1);
}

} // namespace
