// Screen snap, and the window where the window system decides the place itself.
#include "ScreenSnap.h"
#include "TfrmMain.h"
#include "WindowSystem.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

// Tests of the main window's desktop behaviour, each on a fresh window from init. It covers the
// snap to work-area edges once a move settles, and holding that snap back while a mouse button is
// down. It also covers which platforms place windows, and the stay-on-top, maximise and snap
// handling where the window system places them.
class DesktopHabitsTest : public QObject {
    Q_OBJECT

private:
    // Made by init and destroyed by cleanup, so no position, flag or check state carries from one
    // test function to the next.
    std::unique_ptr<TfrmMain> window_;

    QWindow* Native() const { return window_->windowHandle(); }
    // Frame geometry, not client geometry, because the snap works on the whole frame, as the 575 x
    // 305 frames in the snap table do.
    QPoint Place() const { return window_->frameGeometry().topLeft(); }

    // Long enough for the snap to have happened had it been due.
    static void WaitPastSettling() { QTest::qWait(3 * ScreenSnapper::SettleMilliseconds); }

    // A point on the bare window, below the group boxes.
    static constexpr QPoint Background{300, 274};

private slots:
    void init() {
        ResetCalcState();
        window_ = std::make_unique<TfrmMain>();
        window_->show();
        // The window must be active because later tests send keys and mouse presses to its native
        // handle.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { window_.reset(); }

    // Worked values: right is 1920 - 575 = 1345, where a frame's right side meets the left
    // monitor's edge; bottom is 1080 - 305 = 775. The rows show 9 px snapping and 10 px staying,
    // on either side of an edge.
    void snappedPosition_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("snapped");
        // 575 x 305 frames. Left: 1920 x 1080 with a 27 px bar on top; right of it:
        // 1280 x 1024 with a 40 px panel at the bottom.
        const QPoint right(1920 - 575, 0);
        const int bottom = 1080 - 305;
        QTest::newRow("left edge 6 px inside") << QPoint(6, 300) << QPoint(0, 300);
        QTest::newRow("left edge 6 px outside") << QPoint(-6, 300) << QPoint(0, 300);
        QTest::newRow("left edge 9 px") << QPoint(9, 300) << QPoint(0, 300);
        QTest::newRow("left edge 10 px stays") << QPoint(10, 300) << QPoint(10, 300);
        QTest::newRow("right edge 7 px") << QPoint(right.x() - 7, 300) << QPoint(right.x(), 300);
        QTest::newRow("right edge 10 px stays")
            << QPoint(right.x() - 10, 300) << QPoint(right.x() - 10, 300);
        // The left monitor's work area starts at y 27 under the bar, so a frame top at 32 snaps up
        // to 27; y 0 is outside the work area and does not attract.
        QTest::newRow("top edge under the bar") << QPoint(500, 27 + 5) << QPoint(500, 27);
        QTest::newRow("top of the monitor is no work-area edge")
            << QPoint(500, 0) << QPoint(500, 0);
        QTest::newRow("bottom edge 4 px") << QPoint(500, bottom - 4) << QPoint(500, bottom);
        // Both axes snap together: x 3 goes to 0 and y 777 goes to 775.
        QTest::newRow("corner") << QPoint(3, bottom + 2) << QPoint(0, bottom);
        QTest::newRow("middle stays") << QPoint(600, 400) << QPoint(600, 400);
        // A frame at x 1915 spans 1915 to 2490, so most of it is on the right monitor, whose left
        // edge at 1920 is 5 px away.
        QTest::newRow("mostly on the right monitor: its left edge")
            << QPoint(1915, 300) << QPoint(1920, 300);
        // At x 1353 the frame spans 1353 to 1928, mostly on the left monitor, so it is pulled back
        // to 1345 rather than to the right monitor.
        QTest::newRow("mostly on the left monitor: its right edge")
            << QPoint(right.x() + 8, 300) << QPoint(right.x(), 300);
        // The right monitor's work area ends at 1024 - 40 = 984, so a frame top of 679 sits flush;
        // 676 is 3 px short.
        QTest::newRow("right monitor's panel")
            << QPoint(2200, 1024 - 40 - 305 - 3) << QPoint(2200, 1024 - 40 - 305);
        QTest::newRow("on no monitor stays") << QPoint(5000, 5000) << QPoint(5000, 5000);
    }

    void snappedPosition() {
        QFETCH(QPoint, at);
        QFETCH(QPoint, snapped);
        // Each entry pairs a monitor's full rectangle with its work area: the first leaves out the
        // 27 px bar on top, the second the 40 px panel at the bottom (1024 - 984).
        const QList<MonitorAreas> monitors = {
            {QRect(0, 0, 1920, 1080), QRect(0, 27, 1920, 1053)},
            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984)},
        };
        QCOMPARE(SnappedPosition(QRect(at, QSize(575, 305)), monitors), snapped);
    }

    void moveThatEndsNearAnEdgeEndsFlush() {
        const QRect work = window_->screen()->availableGeometry();
        window_->move(work.left() + 6, work.top() + 150);
        // QTRY_COMPARE polls, because the snap comes only after the move has settled.
        QTRY_COMPARE(Place(), QPoint(work.left(), work.top() + 150));
    }

    void heldMouseButtonMeansTheDragGoesOn() {
        const QRect work = window_->screen()->availableGeometry();
        // A press held on the bare window makes the following move count as a drag still going on.
        QTest::mousePress(Native(), Qt::LeftButton, Qt::NoModifier, Background);
        window_->move(work.left() + 6, work.top() + 150);
        WaitPastSettling();
        // Even after three settle periods the window stays 6 px inside while the button is down;
        // the release alone lets the snap follow.
        QCOMPARE(Place(), QPoint(work.left() + 6, work.top() + 150));
        QTest::mouseRelease(Native(), Qt::LeftButton, Qt::NoModifier, Background);
        QTRY_COMPARE(Place(), QPoint(work.left(), work.top() + 150));
    }

    void platformsThatPlaceWindows() {
        // Platform names are checked directly; only the Wayland names report that the window
        // system places windows.
        QVERIFY(PlatformPlacesWindows(u"xcb"));
        QVERIFY(PlatformPlacesWindows(u"windows"));
        QVERIFY(PlatformPlacesWindows(u"offscreen"));
        QVERIFY(!PlatformPlacesWindows(u"wayland"));
        QVERIFY(!PlatformPlacesWindows(u"wayland-egl"));
        // The window's own answer must match the running platform, compared against "wayland"
        // here.
        QCOMPARE(window_->PlacesItself(), QGuiApplication::platformName() != "wayland");
    }

    // Where the window system decides the place (Wayland; offscreen stands in for it).
    void stayOnTopWhereTheWindowSystemDecides() {
        // Kept so the tooltip can be checked as restored once the window places itself again.
        const QString designHint = window_->chk_top->toolTip();
        window_->chk_top->setChecked(true);
        window_->chk_topClick();
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // With placement left to the window system, the option is disabled and cleared, the
        // tooltip names Wayland, and both the stay-on-top and maximise hints are dropped.
        window_->AdaptToWindowSystem(false);
        QVERIFY(!window_->PlacesItself());
        QVERIFY(!window_->chk_top->isEnabled());
        QVERIFY(!window_->chk_top->isChecked());
        QVERIFY(window_->chk_top->toolTip().contains("Wayland"));
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        // Shortcuts and a programmatic tick are tried while disabled; chk_topClick itself must
        // undo the tick, as checked below.
        QTest::keyClick(Native(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(Native(), Qt::Key_F5, Qt::ControlModifier);
        window_->chk_top->setChecked(true); // as loading a file with StayOnTop=1 does
        window_->chk_topClick();
        QVERIFY(!window_->chk_top->isChecked());
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Back on a placing platform the option is enabled, the design tooltip returns, and Ctrl+T
        // ticks it again.
        window_->AdaptToWindowSystem(true);
        QVERIFY(window_->chk_top->isEnabled());
        QCOMPARE(window_->chk_top->toolTip(), designHint);
        QTest::keyClick(Native(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(window_->chk_top->isChecked());
    }

    void maximisingIsUndone() {
        const QSize size = window_->size();
        window_->setWindowState(Qt::WindowMaximized);
        // The maximise is reverted without the test's help, leaving the size as it was before.
        QTRY_VERIFY(!window_->isMaximized());
        QCOMPARE(window_->size(), size);
    }

    void noSnapWhereTheWindowSystemDecides() {
        window_->AdaptToWindowSystem(false);
        const QRect work = window_->screen()->availableGeometry();
        window_->move(work.left() + 6, work.top() + 150);
        WaitPastSettling();
        // Where the window system places windows, a move 6 px inside an edge stays there after
        // three settle periods.
        QCOMPARE(Place(), QPoint(work.left() + 6, work.top() + 150));
    }
};

QTEST_MAIN(DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
