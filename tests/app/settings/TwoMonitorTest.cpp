// Runs with two 1920x1080 monitors side by side (offscreen platform configuration).
#include "WindowFixture.h"
#include "settings/IniFile.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Adds nothing to WindowFixture; it gives these cases their own suite name under the two-monitor
// configuration.
class TwoMonitorTest : public WindowFixture {};

TEST_F(TwoMonitorTest, TheTestRunsOnTwoMonitors) {
    // An ASSERT rather than an EXPECT, so the index [1] below is never reached with fewer than two
    // screens.
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::screens()[1]->geometry(), QRect(1920, 0, 1920, 1080));
}

TEST_F(TwoMonitorTest, SavedMonitorAndOffsetsPlaceTheWindow) {
    // The frame size is taken once from a first start, because the centred and limited positions
    // below depend on the window's own width and height.
    const QSize size = Start().frameGeometry().size();
    const struct {
        const char* tarnwick;
        // Worked cases: Monitor=1 with OffsetX=5000 is limited to 1920 + 1920 - width/2, so half
        // the window may hang past the right edge. Monitor=2 and Monitor=-1 fall back to the first
        // monitor. "0x1" is still read as monitor 1, so OffsetX=-100 gives 1920 - 100 = 1820.
        QPoint expected;
    } cases[] = {
        {"Monitor=1\nOffsetX=100\nOffsetY=0\n", {2020, 0}},
        {"Monitor=1\n", {1920 + (1920 - size.width()) / 2, (1080 - size.height()) / 2}},
        {"Monitor=1\nOffsetX=5000\nOffsetY=0\n", {3840 - size.width() / 2, 0}},
        {"Monitor=2\nOffsetX=100\nOffsetY=0\n", {100, 0}},
        {"Monitor=-1\nOffsetX=100\nOffsetY=0\n", {100, 0}},
        {"Monitor=0x1\nOffsetX=-100\nOffsetY=0\n", {1820, 0}},
    };
    for (const auto& c : cases) {
        // A fresh settings text is written before every Start, so the restored place comes from
        // this case's section alone.
        WriteIni(QByteArray("[Tarnwick]\n") + c.tarnwick);
        EXPECT_EQ(Start().frameGeometry().topLeft(), c.expected) << c.tarnwick;
    }
}

// Offsets are saved relative to the chosen monitor's origin and are not limited. For example, 2500
// on the right-hand monitor is saved as 2500 - 1920 = 580, and 5000 is saved as 3080.
TEST_F(TwoMonitorTest, SavedMonitorIsTheOneHoldingMostOfTheWindow) {
    const struct {
        QPoint place;
        int monitor;
        QPoint offset;
    } cases[] = {
        {{100, 50}, 0, {100, 50}},
        {{2500, 100}, 1, {580, 100}},
        {{1800, 100}, 1, {-120, 100}}, // mostly on the right-hand monitor
        {{1500, 100}, 0, {1500, 100}},
        {{5000, 2000}, 1, {3080, 2000}}, // on no monitor: the nearest
        {{-900, -700}, 0, {-900, -700}},
    };
    for (const auto& c : cases) {
        Start().move(c.place);
        Save();
        // The saved file is read back directly through location_.readPath, not through the window.
        const IniFile ini(location_.readPath);
        // The default of -1 tells a missing key apart from a saved 0.
        EXPECT_EQ(ini.ReadInteger("Tarnwick", "Monitor", -1), c.monitor) << c.place.x();
        EXPECT_EQ(ini.ReadInteger("Tarnwick", "OffsetX", -1), c.offset.x()) << c.place.x();
        EXPECT_EQ(ini.ReadInteger("Tarnwick", "OffsetY", -1), c.offset.y()) << c.place.x();
    }
}

// The round trip goes through the real settings file: a place saved on the second monitor comes
// back unchanged at the next Start.
TEST_F(TwoMonitorTest, APlaceOnTheSecondMonitorSurvivesARestart) {
    Start().move(2100, 300);
    Save();
    EXPECT_EQ(Start().frameGeometry().topLeft(), QPoint(2100, 300));
}

} // namespace
