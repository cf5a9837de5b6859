// The Windows habits of the window, through real window messages: the snap while a drag is
// in progress, the top-most layer and the place saved for the window. Runs under Wine with
// an X server.
#include "desktop/NativeDesktop.h"
#include "desktop/ScreenSnap.h"
#include "settings/SavedPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <windows.h>

class WindowsDesktopTest : public QObject {
    Q_OBJECT

private:
    static HWND Handle(const QWidget& window) { return reinterpret_cast<HWND>(window.winId()); }

    static QPoint Corner(const ScreenRect& place) { return {place.left, place.top}; }

    static RECT WorkArea(HWND hwnd) {
        MONITORINFO info = {};
        info.cbSize = sizeof info;
        GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &info);
        return info.rcWork;
    }

    // One step of a drag: inside the move loop each new position passes through
    // WM_WINDOWPOSCHANGING, where the window may change it before it takes effect.
    static QPoint MoveTo(HWND hwnd, int left, int top) {
        WINDOWPOS position = {hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER};
        SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
        return {position.x, position.y};
    }

private slots:
    void snapsDuringTheMove() {
        QWidget window;
        window.setFixedSize(300, 200);
        auto* snapper = new ScreenSnapper(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HWND hwnd = Handle(window);
        const RECT work = WorkArea(hwnd);
        RECT frame;
        GetWindowRect(hwnd, &frame);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;

        // A move outside a drag (the restored place) is left alone.
        QCOMPARE(MoveTo(hwnd, work.left + 3, work.top + 200),
                 QPoint(work.left + 3, work.top + 200));

        SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
        // 9 pixels off an edge snaps flush; 10 stays.
        QCOMPARE(MoveTo(hwnd, work.left + 9, work.top + 200), QPoint(work.left, work.top + 200));
        QCOMPARE(MoveTo(hwnd, work.left + 200, work.top + 9), QPoint(work.left + 200, work.top));
        QCOMPARE(MoveTo(hwnd, work.right - width - 9, work.top + 200),
                 QPoint(work.right - width, work.top + 200));
        QCOMPARE(MoveTo(hwnd, work.left + 200, work.bottom - height + 5),
                 QPoint(work.left + 200, work.bottom - height));
        QCOMPARE(MoveTo(hwnd, work.left + 10, work.top + 200),
                 QPoint(work.left + 10, work.top + 200));

        // Where the window system decides the place, nothing snaps.
        snapper->SetEnabled(false);
        QCOMPARE(MoveTo(hwnd, work.left + 3, work.top + 3), QPoint(work.left + 3, work.top + 3));
        snapper->SetEnabled(true);
        SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
        QCOMPARE(MoveTo(hwnd, work.left + 3, work.top + 3), QPoint(work.left + 3, work.top + 3));
    }

    void stayOnTopIsReasserted() {
        QWidget window;
        window.setWindowFlag(Qt::WindowStaysOnTopHint);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HWND hwnd = Handle(window);
        QVERIFY(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);

        // Another program (or a shell) may take the window out of the top-most band.
        SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        QVERIFY(!(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST));
        const QPoint place = window.pos();
        ReassertStayOnTop(&window);
        QVERIFY(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
        QCOMPARE(window.pos(), place);
    }

    // Qt puts a new window whose corner lies off every monitor a border's width away from
    // where it then reports the frame: untouched, the window still saves the place it was
    // given; moved, it saves its frame.
    void untouchedWindowSavesThePlaceItWasGiven_data() {
        QTest::addColumn<QPoint>("given");
        QTest::newRow("above the screen") << QPoint(100, -10);
        QTest::newRow("above and left of the screen") << QPoint(-300, -100);
        QTest::newRow("on the screen") << QPoint(100, 50);
    }
    void untouchedWindowSavesThePlaceItWasGiven() {
        QFETCH(QPoint, given);
        const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft() + given;
        QWidget window;
        window.setFixedSize(300, 200);
        window.move(corner);
        NoteGivenPlace(window, {corner.x(), corner.y()});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Past the placement: the moves until then are the system's, not the user's.
        QTest::qWait(2 * ScreenSnapper::ArmMilliseconds);
        QCOMPARE(Corner(PlaceToSave(window)), corner);

        // Moved, as a drag moves it: the frame is saved where Qt reports it.
        const HWND hwnd = Handle(window);
        RECT native;
        GetWindowRect(hwnd, &native);
        const QPoint frameBefore = window.frameGeometry().topLeft();
        SetWindowPos(hwnd, nullptr, native.left + 40, native.top + 30, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        QTRY_COMPARE(window.frameGeometry().topLeft(), frameBefore + QPoint(40, 30));
        QCOMPARE(Corner(PlaceToSave(window)), frameBefore + QPoint(40, 30));
    }
};

QTEST_MAIN(WindowsDesktopTest)
#include "WindowsDesktopTest.moc"
