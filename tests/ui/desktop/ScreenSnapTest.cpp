// The screen snap rule: where a window's frame goes when a move ends.
#include "desktop/ScreenSnap.h"

#include <QtTest>

// Table-driven checks of the four pure position functions, each given rectangles only, with no
// window shown.
class ScreenSnapTest : public QObject {
    Q_OBJECT

private slots:
    // The rows show the rule: within 9 px of a work-area edge, inside or outside it, the frame
    // goes flush, and at 10 px it stays.
    void snappedPosition_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("snapped");
        // 575 x 305 frames. Left: 1920 x 1080 with a 27 px bar on top; right of it:
        // 1280 x 1024 with a 40 px panel at the bottom.
        const QPoint right(1920 - 575, 0);
        // 775 is the y at which a 305 px frame's lower edge meets 1080, the bottom of the left
        // work area (27 + 1053).
        const int bottom = 1080 - 305;
        QTest::newRow("left edge 6 px inside") << QPoint(6, 300) << QPoint(0, 300);
        QTest::newRow("left edge 6 px outside") << QPoint(-6, 300) << QPoint(0, 300);
        QTest::newRow("left edge 9 px") << QPoint(9, 300) << QPoint(0, 300);
        QTest::newRow("left edge 10 px stays") << QPoint(10, 300) << QPoint(10, 300);
        QTest::newRow("right edge 7 px") << QPoint(right.x() - 7, 300) << QPoint(right.x(), 300);
        QTest::newRow("right edge 10 px stays")
            << QPoint(right.x() - 10, 300) << QPoint(right.x() - 10, 300);
        QTest::newRow("top edge under the bar") << QPoint(500, 27 + 5) << QPoint(500, 27);
        // y 0 is 27 px from the work area's top at 27, too far to snap, although it is the
        // monitor's own edge.
        QTest::newRow("top of the monitor is no work-area edge")
            << QPoint(500, 0) << QPoint(500, 0);
        QTest::newRow("bottom edge 4 px") << QPoint(500, bottom - 4) << QPoint(500, bottom);
        // Both axes snap independently: x 3 goes to 0, and y 777 goes to 775.
        QTest::newRow("corner") << QPoint(3, bottom + 2) << QPoint(0, bottom);
        QTest::newRow("middle stays") << QPoint(600, 400) << QPoint(600, 400);
        // The frame spans 1915 to 2490: 5 px are on the left monitor and 570 on the right one, so
        // the right monitor's edges count.
        QTest::newRow("mostly on the right monitor: its left edge")
            << QPoint(1915, 300) << QPoint(1920, 300);
        // The frame spans 1353 to 1928, only 8 px on the right monitor, so it goes flush with the
        // left monitor's right edge at 1345.
        QTest::newRow("mostly on the left monitor: its right edge")
            << QPoint(right.x() + 8, 300) << QPoint(right.x(), 300);
        // The right work area ends at 984, so its flush y is 984 - 305 = 679; a frame at 676 is 3
        // px from it and snaps.
        QTest::newRow("right monitor's panel")
            << QPoint(2200, 1024 - 40 - 305 - 3) << QPoint(2200, 1024 - 40 - 305);
        QTest::newRow("on no monitor stays") << QPoint(5000, 5000) << QPoint(5000, 5000);
    }

    void snappedPosition() {
        QFETCH(QPoint, at);
        QFETCH(QPoint, snapped);
        // Each entry pairs a monitor's full geometry with its work area; the work area is what the
        // snap uses.
        const QList<MonitorAreas> monitors = {
            {QRect(0, 0, 1920, 1080), QRect(0, 27, 1920, 1053)},
            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984)},
        };
        QCOMPARE(SnappedPosition(QRect(at, QSize(575, 305)), monitors), snapped);
    }

    // A 575 x 305 frame growing by the tape (300 wide) and the inspector (100 high) on a
    // 1920 x 1080 monitor with a 27 px bar on top.
    void grownFramePosition_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("grown");
        QTest::addColumn<QPoint>("placed");
        const QSize both(875, 405);
        QTest::newRow("room enough stays") << QPoint(100, 100) << both << QPoint(100, 100);
        // Growing to 875 wide puts the right edge at 1345 + 875 = 2220, 300 px past 1920, so x
        // becomes 1045.
        QTest::newRow("at the right edge moves left by the growth")
            << QPoint(1920 - 575, 100) << QSize(875, 305) << QPoint(1920 - 875, 100);
        // 1200 + 875 = 2075 is 155 px over, so the frame moves left by exactly 155, to 1045.
        QTest::newRow("near the right edge moves left just enough")
            << QPoint(1200, 100) << QSize(875, 305) << QPoint(1920 - 875, 100);
        QTest::newRow("at the bottom moves up")
            << QPoint(100, 1080 - 305) << QSize(575, 405) << QPoint(100, 1080 - 405);
        QTest::newRow("corner: both axes")
            << QPoint(1920 - 575, 1080 - 305) << both << QPoint(1920 - 875, 1080 - 405);
        // At 1800 the grown frame overshoots by 755 px, but it moves back only by the 300 px of
        // growth, to 1500, and stays past the edge.
        QTest::newRow("already past the edge: only the growth comes back")
            << QPoint(1800, 100) << QSize(875, 305) << QPoint(1500, 100);
        // 2100 px cannot fit; moving left by the growth would give x -180, so x is held at the
        // area's left edge.
        QTest::newRow("never past the left edge")
            << QPoint(0, 100) << QSize(2100, 305) << QPoint(0, 100);
        QTest::newRow("never above the bar")
            << QPoint(100, 27) << QSize(575, 1200) << QPoint(100, 27);
        // A frame already left of the area is not pushed right.
        QTest::newRow("already left of the area stays")
            << QPoint(-50, 100) << QSize(2100, 305) << QPoint(-50, 100);
        // A smaller frame never moves.
        QTest::newRow("shrinking stays")
            << QPoint(1500, 900) << QSize(300, 200) << QPoint(1500, 900);
    }

    void grownFramePosition() {
        QFETCH(QPoint, at);
        QFETCH(QSize, grown);
        QFETCH(QPoint, placed);
        const QRect before(at, QSize(575, 305));
        // The before frame always has the 575 x 305 size, in the left monitor's work area.
        QCOMPARE(GrownFramePosition(before, grown, QRect(0, 27, 1920, 1053)), placed);
    }

    // A 720 x 560 tool window opening beside a 575 x 305 main window, with a gap of 8, on
    // a 1920 x 1080 monitor with a 27 px bar on top, on a 1280 x 1024 one right of it with
    // a 40 px panel at the bottom, and on a 1024 x 600 one below the first.
    void besideFramePosition_data() {
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QPoint>("placed");
        const QRect big(0, 27, 1920, 1053);
        const QRect right(1920, 0, 1280, 984);
        const QRect small(0, 1080, 1024, 600);
        // The main window spans 100 to 675, so the tool window goes at 675 + 8 = 683, level with
        // it.
        QTest::newRow("room on the right") << big << QPoint(100, 100) << QPoint(683, 100);
        // Right of the main window only 37 px are left (1920 - 1883), so the tool window goes left
        // of it instead: 1300 - 8 - 720 = 572.
        QTest::newRow("more room on the left") << big << QPoint(1300, 100) << QPoint(572, 100);
        // 700 + 560 = 1260 passes 1080, so y rises to 520 and x keeps the right-hand place at 883.
        QTest::newRow("near the bottom: up until wholly on")
            << big << QPoint(300, 700) << QPoint(883, 1080 - 560);
        QTest::newRow("near the bottom-right corner")
            << big << QPoint(1920 - 575, 1080 - 305) << QPoint(1920 - 575 - 8 - 720, 1080 - 560);
        // A main window above the bar gives a tool window y clamped to the area's top, 27.
        QTest::newRow("main window above the bar: below it")
            << big << QPoint(300, 0) << QPoint(883, 27);
        // Neither side fits (2533 + 720 passes 3200, and 1222 is left of 1920), so x is clamped to
        // 3200 - 720; y rises to 984 - 560.
        QTest::newRow("second monitor: its right edge, above its panel")
            << right << QPoint(1950, 900) << QPoint(3200 - 720, 984 - 560);
        // In a 1024 px wide area neither side fits, so the tool window sits flush right at 304 and
        // covers part of the main window.
        QTest::newRow("too narrow for both: overlaps the main window")
            << small << QPoint(100, 1100) << QPoint(1024 - 720, 1100);
        // The area is only 500 px high, less than 560, so the tool window's top goes to the area's
        // top.
        QTest::newRow("lower than the window: top edge")
            << QRect(0, 1080, 1024, 500) << QPoint(100, 1100) << QPoint(1024 - 720, 1080);
    }

    void besideFramePosition() {
        QFETCH(QRect, work);
        QFETCH(QPoint, main);
        QFETCH(QPoint, placed);
        QCOMPARE(BesideFramePosition(QRect(main, QSize(575, 305)), QSize(720, 560), work, 8),
                 placed);
    }

    // The same tool window once the desktop has drawn its real frame, 722 x 585 where it was
    // placed by a guess 4 px thinner below and 2 px narrower.
    void framedBesidePosition_data() {
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("placed");
        const QRect big(0, 27, 1920, 1053);
        // 572 + 722 = 1294 leaves a 6 px gap to the main window at 1300; the frame is wholly on,
        // so it is not moved.
        QTest::newRow("wholly on stays, though 2 px nearer the main window")
            << big << QPoint(1300, 100) << QPoint(572, 100) << QPoint(572, 100);
        QTest::newRow("wholly on away from the main window stays")
            << big << QPoint(100, 100) << QPoint(1000, 200) << QPoint(1000, 200);
        // 499 + 585 = 1084 passes 1080, so y moves up by 4 to 495, and x is kept.
        QTest::newRow("lower edge below the area: up until wholly on")
            << big << QPoint(300, 700) << QPoint(883, 1080 - 581) << QPoint(883, 1080 - 585);
        // 1200 + 722 = 1922 is 2 px past the area, so x moves to 1198.
        QTest::newRow("right edge past the area: left until wholly on")
            << big << QPoint(617, 100) << QPoint(1200, 100) << QPoint(1920 - 722, 100);
        // Here the frame must move anyway, and it is also placed beside the main window again with
        // the full gap: 1345 - 8 - 722 = 615.
        QTest::newRow("near the bottom-right corner: up, beside on the left")
            << big << QPoint(1920 - 575, 1080 - 305) << QPoint(1920 - 575 - 8 - 720, 1080 - 581)
            << QPoint(1920 - 575 - 8 - 722, 1080 - 585);
        // The 500 px area is lower than the 585 px frame, so the frame's top goes to the area's
        // top.
        QTest::newRow("area lower than the frame: its top edge")
            << QRect(0, 1080, 1024, 500) << QPoint(100, 1100) << QPoint(1024 - 722, 1100)
            << QPoint(1024 - 722, 1080);
    }

    void framedBesidePosition() {
        QFETCH(QRect, work);
        QFETCH(QPoint, main);
        QFETCH(QPoint, at);
        QFETCH(QPoint, placed);
        // The main window is 575 x 305, and the frame at the given point has the real 722 x 585
        // size.
        QCOMPARE(
            FramedBesidePosition(QRect(main, QSize(575, 305)), QRect(at, QSize(722, 585)), work, 8),
            placed);
    }
};

// Runs every private slot of this class as one test program.
QTEST_MAIN(ScreenSnapTest)
#include "ScreenSnapTest.moc"
