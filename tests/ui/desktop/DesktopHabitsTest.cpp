// Screen snap, and the window where the window system decides the place or the stacking
// itself.
#include "WindowUnderTest.h"
#include "desktop/ScreenSnap.h"
#include "desktop/WindowSystem.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

// Tests screen snapping and how the window adapts to the window system, all on one window under
// test that init opens before each test and cleanup closes after it.
class DesktopHabitsTest : public QObject {
    Q_OBJECT

private:
    // The window under test: Open reports success as a bool, Close ends it, Control finds a child
    // by object name, and the arrow operator reaches the window itself.
    WindowUnderTest window_;

    // QTest's mouse and key events go to this native window, not to the widget.
    QWindow* Native() const { return window_->windowHandle(); }
    // The frame's corner, the desktop's frame included, because work-area edges are compared with
    // the frame rather than the client area.
    QPoint Place() const { return window_->frameGeometry().topLeft(); }

    // Long enough for the snap to have happened had it been due.
    static void WaitPastSettling() { QTest::qWait(3 * ScreenSnapper::SettleMilliseconds); }

    // A point on the bare window, below the group boxes.
    static constexpr QPoint Background{300, 274};

private slots:
    // Every test starts from a freshly opened, active window; if it cannot be opened, the test
    // fails here.
    void init() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        // Past the start-up placement, with room for a late timer on a loaded machine.
        QTest::qWait(2 * ScreenSnapper::ArmMilliseconds);
    }

    // Closing after each test lets a test reopen the window in another state, as
    // restoredPlaceNearAnEdgeStays does.
    void cleanup() { window_.Close(); }

    // A frame 6 px inside the left edge of the work area is pulled flush: x goes from left + 6 to
    // left, and y stays 150 below the top. QTRY_COMPARE polls because the snap comes only after
    // the move settles.
    void moveThatEndsNearAnEdgeEndsFlush() {
        const QRect work = window_->screen()->availableGeometry();
        window_->move(work.left() + 6, work.top() + 150);
        QTRY_COMPARE(Place(), QPoint(work.left(), work.top() + 150));
    }

    // The settings put the window back where it was; that is no move of the user's.
    void restoredPlaceNearAnEdgeStays() {
        // Reopened hidden, so the move happens before the window is shown and counts as a restored
        // place.
        window_.Open(WindowUnderTest::Shown::No);
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        window_->move(work.left() + 6, work.top() + 150);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        WaitPastSettling();
        // After the settling time the place is still 6 px from the edge, so no snap was applied.
        QCOMPARE(Place(), QPoint(work.left() + 6, work.top() + 150));
    }

    // A held button means the move has not ended: no snap while pressed, and the snap follows the
    // release.
    void heldMouseButtonMeansTheDragGoesOn() {
        const QRect work = window_->screen()->availableGeometry();
        // Pressed on the bare background so that no control takes the press.
        QTest::mousePress(Native(), Qt::LeftButton, Qt::NoModifier, Background);
        window_->move(work.left() + 6, work.top() + 150);
        WaitPastSettling();
        QCOMPARE(Place(), QPoint(work.left() + 6, work.top() + 150));
        QTest::mouseRelease(Native(), Qt::LeftButton, Qt::NoModifier, Background);
        QTRY_COMPARE(Place(), QPoint(work.left(), work.top() + 150));
    }

    void platformsThatPlaceWindows() {
        // Of these names only the two Wayland ones count as a platform where the window does not
        // place itself.
        QVERIFY(PlatformPlacesWindows(u"xcb"));
        QVERIFY(PlatformPlacesWindows(u"windows"));
        QVERIFY(PlatformPlacesWindows(u"offscreen"));
        QVERIFY(!PlatformPlacesWindows(u"wayland"));
        QVERIFY(!PlatformPlacesWindows(u"wayland-egl"));
        QCOMPARE(window_->PlacesItself(), QGuiApplication::platformName() != "wayland");
    }

    // On X11 the window manager's list of hints decides, and no answer at all counts as keeping
    // above; on Wayland the answer is always no, even when one is given; Windows and offscreen
    // always keep above.
    void desktopsThatKeepWindowsAbove_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<std::optional<bool>>("windowManagerListsAbove");
        QTest::addColumn<bool>("keepsAbove");
        using Lists = std::optional<bool>;
        QTest::newRow("X11, the hint listed") << "xcb" << Lists(true) << true;
        QTest::newRow("X11, the hint not listed") << "xcb" << Lists(false) << false;
        QTest::newRow("X11, not asked") << "xcb" << Lists() << true;
        QTest::newRow("Wayland") << "wayland" << Lists() << false;
        QTest::newRow("Wayland, an answer from elsewhere") << "wayland" << Lists(true) << false;
        QTest::newRow("Wayland EGL") << "wayland-egl" << Lists() << false;
        QTest::newRow("Windows") << "windows" << Lists() << true;
        QTest::newRow("offscreen") << "offscreen" << Lists() << true;
    }

    void desktopsThatKeepWindowsAbove() {
        QFETCH(QString, platform);
        QFETCH(std::optional<bool>, windowManagerListsAbove);
        QFETCH(bool, keepsAbove);
        QCOMPARE(DesktopKeepsWindowsAbove(platform, windowManagerListsAbove), keepsAbove);
    }

    // Where the desktop cannot keep a window above (Wayland, an X11 window manager without
    // the hint; offscreen stands in for them).
    void stayOnTopWhereTheDesktopCannotKeepItAbove() {
        // The box's own tooltip is kept so the test can see it come back once the capability
        // returns.
        const QString ownHint = window_.Control<QCheckBox>(QStringLiteral("chk_top"))->toolTip();
        window_.Control<QCheckBox>(QStringLiteral("chk_top"))->setChecked(true);
        // Ticking the box sets the stay-on-top flag at once.
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // The first argument sets PlacesItself and the second sets CanStayOnTop, as the next two
        // checks show.
        window_->AdaptToWindowSystem(true, false);
        QVERIFY(window_->PlacesItself());
        QVERIFY(!window_->CanStayOnTop());
        QVERIFY(!window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isEnabled());
        QVERIFY(!window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked());
        QCOMPARE(window_.Control<QCheckBox>(QStringLiteral("chk_top"))->toolTip(),
                 "Not available here: this desktop decides itself which windows stay on top");
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The maximise button hint is cleared as well.
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        // While the box is disabled, neither shortcut ticks it, and setChecked from code is undone
        // too.
        QTest::keyClick(Native(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(Native(), Qt::Key_F5, Qt::ControlModifier);
        QVERIFY(!window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked());
        window_.Control<QCheckBox>(QStringLiteral("chk_top"))
            ->setChecked(true); // as loading a file with StayOnTop=1 does
        QVERIFY(!window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked());
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // A window manager that can (one started after the window): the choice comes back.
        window_->AdaptToWindowSystem(true, true);
        // The box is enabled again, its own tooltip is back, and the earlier tick returns along
        // with the flag.
        QVERIFY(window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isEnabled());
        QCOMPARE(window_.Control<QCheckBox>(QStringLiteral("chk_top"))->toolTip(), ownHint);
        QVERIFY(window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked());
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Ctrl+T toggles the box once it is enabled again, here from ticked to unticked.
        QTest::keyClick(Native(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked());

        // An unticked box stays unticked through a window manager that cannot.
        window_->AdaptToWindowSystem(true, false);
        // Losing and regaining the capability keeps the unticked choice.
        window_->AdaptToWindowSystem(true, true);
        QVERIFY(!window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked());
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // A maximise request is reverted asynchronously, so the test polls, and the size is the size
    // from before.
    void maximisingIsUndone() {
        const QSize size = window_->size();
        window_->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!window_->isMaximized());
        QCOMPARE(window_->size(), size);
    }

    // With both arguments false the window does not place itself, and a move near an edge stays
    // where it ends.
    void noSnapWhereTheWindowSystemDecides() {
        window_->AdaptToWindowSystem(false, false);
        const QRect work = window_->screen()->availableGeometry();
        window_->move(work.left() + 6, work.top() + 150);
        WaitPastSettling();
        QCOMPARE(Place(), QPoint(work.left() + 6, work.top() + 150));
    }
};

// QTEST_MAIN runs every private slot in turn; the moc include is needed for a Q_OBJECT class
// defined in a .cpp file.
QTEST_MAIN(DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
