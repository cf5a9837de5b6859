// Windows: a window that has not moved since it was shown saves the place it was given.
//
// This works around Qt 6.4's Windows platform plugin (WindowCreationData::create in
// qwindowswindow.cpp). When it creates a window whose frame position was set, it asks the
// monitor under the requested top-left corner (MonitorFromPoint, MONITOR_DEFAULTTONULL) for
// the width of the resize borders Windows draws invisible; when that corner lies on no
// monitor (a window parked half off the top of the screen) it finds none and places the
// window as if there were none, yet it subtracts the real borders when it reports the frame
// afterwards. Such a window reports its frame one border width (4 px under Wine, more on
// Windows 10 and 11) right of the place it was given, and saving that made the window creep
// right at every start.
//
// To tell whether a newer Qt still needs this: let PlaceToSave return Frame(window) alone
// and run make windows-test. When the off-screen rows of WindowsDesktopTest and the
// off-screen starts of scripts/windows/smoke-test.sh still pass, Qt places such a window
// right and this file can save the frame as SavedPlace_unix.cpp does.
#include "settings/SavedPlace.h"

#include "desktop/ScreenSnap.h"

#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>

#include <windows.h>

namespace {

const char* const WatchName = "tarnwickGivenPlace";

ScreenRect Frame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// The native window's restored corner: it changes only when the window really moves (by
// the user, the system or the program), whatever Qt's own bookkeeping of the frame says at
// that moment, and stays when the window is minimised or maximised.
std::optional<QPoint> NativeCorner(const QWidget& window) {
    const WId id = window.internalWinId();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (id == 0 || !GetWindowPlacement(reinterpret_cast<HWND>(id), &placement)) {
        return std::nullopt;
    }
    return QPoint(placement.rcNormalPosition.left, placement.rcNormalPosition.top);
}

class GivenPlace : public QObject {
public:
    GivenPlace(QWidget& window, WindowPosition given)
        : QObject(&window), window_(window), given_(given) {
        setObjectName(QLatin1String(WatchName));
        window.installEventFilter(this);
    }

    void SetGiven(WindowPosition given) { given_ = given; }

    ScreenRect Place() const {
        ScreenRect place = Frame(window_);
        // Before the show the frame is still the place given or a later move's; from the
        // show until the corner is noted, only the placement has moved the window.
        const bool unmoved = shown_ && (!noted_ || NativeCorner(window_) == shownAt_);
        if (unmoved) {
            place.left = given_.left;
            place.top = given_.top;
        }
        return place;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            // Noted once the window has settled where it was put: after the Show event Qt may
            // still set the native window's place (QWidgetPrivate::show_sys), and a window
            // manager (or Wine's) may still shift a window whose frame lies off the screen.
            // Those are not the user's moves; as for the screen snap, the moves of the first
            // ArmMilliseconds after the show are the placement's. Only the native corner is
            // compared, never Qt's Move events.
            QTimer::singleShot(ScreenSnapper::ArmMilliseconds, this, [this] {
                shownAt_ = NativeCorner(window_);
                noted_ = true;
            });
        }
        return false;
    }

private:
    const QWidget& window_;
    WindowPosition given_;
    bool shown_ = false;
    bool noted_ = false;
    std::optional<QPoint> shownAt_;
};

GivenPlace* Watch(const QWidget& window) {
    return dynamic_cast<GivenPlace*>(
        window.findChild<QObject*>(QLatin1String(WatchName), Qt::FindDirectChildrenOnly));
}

} // namespace

void NoteGivenPlace(QWidget& window, WindowPosition given) {
    if (GivenPlace* watch = Watch(window)) {
        watch->SetGiven(given);
    } else {
        new GivenPlace(window, given);
    }
}

ScreenRect PlaceToSave(const QWidget& window) {
    const GivenPlace* watch = Watch(window);
    return watch != nullptr ? watch->Place() : Frame(window);
}
