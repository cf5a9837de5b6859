// The main window's habits on a desktop: screen snap, what it does where the window
// system decides the place or the stacking itself, and middle-click paste of the primary
// selection.
#include "window/TfrmMain.h"

#include "desktop/NativeDesktop.h"
#include "desktop/ScreenSnap.h"
#include "desktop/WindowSystem.h"
#include "input/MiddleClicks.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// One text for Wayland and for an X11 window manager that cannot keep a window above.
const char* const StayOnTopUnavailableHint = QT_TRANSLATE_NOOP(
    "TfrmMain", "Not available here: this desktop decides itself which windows stay on top");

// The window has a fixed size and asks for no maximise button, but a title bar drawn by
// Qt itself on Wayland shows one whatever the window asks, and some window managers
// maximise on a double click of the title: either way the window returns to its normal
// state at once.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            window_->isMaximized()) {
            QTimer::singleShot(0, window_, [window = window_] {
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void TfrmMain::InstallDesktopHabits() {
    snapper_ = new ScreenSnapper(this);
    new MaximiseRefusal(this);
    stayOnTopHint_ = chk_top->toolTip();

    InstallSelectionPaste();
    AdaptToWindowSystem(WindowSystemPlacesWindows(), WindowSystemKeepsWindowsAbove());
    // A window manager started after the window, or replaced, may answer otherwise.
    WatchWindowManager(
        this, [this] { AdaptToWindowSystem(placesItself_, WindowSystemKeepsWindowsAbove()); });
}

// Only desktops with a primary selection (X11) paste it on a middle click; elsewhere a
// middle click does what it does in any edit.
void TfrmMain::InstallSelectionPaste() {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        return;
    }
    auto* middleClicks = new MiddleClicks(this);
    const std::pair<QLineEdit*, void (TfrmMain::*)()> views[] = {
        {edt_hex, &TfrmMain::mni_HexPasteClick},   {edt_dec, &TfrmMain::mni_DecPasteClick},
        {edt_bin, &TfrmMain::mni_BinPasteClick},   {edt_oct, &TfrmMain::mni_OctPasteClick},
        {edt_ch0, &TfrmMain::mni_AsciiPasteClick}, {edt_ch1, &TfrmMain::mni_AsciiPasteClick},
        {edt_ch2, &TfrmMain::mni_AsciiPasteClick}, {edt_ch3, &TfrmMain::mni_AsciiPasteClick},
    };
    for (const auto& [view, pasteItem] : views) {
        middleClicks->On(view, [this, pasteItem = pasteItem] { PasteSelectionWith(pasteItem); });
    }
}

void TfrmMain::AdaptToWindowSystem(bool placesWindows, bool keepsAbove) {
    placesItself_ = placesWindows;
    snapper_->SetEnabled(placesWindows);
    if (keepsAbove_ && !keepsAbove) {
        stayOnTopWanted_ = chk_top->isChecked();
    } else if (!keepsAbove_ && keepsAbove) {
        const QSignalBlocker quiet(chk_top);
        chk_top->setChecked(stayOnTopWanted_);
    }
    keepsAbove_ = keepsAbove;
    chk_top->setEnabled(keepsAbove);
    chk_top->setToolTip(keepsAbove ? stayOnTopHint_ : tr(StayOnTopUnavailableHint));
    chk_topClick(); // applies the box: unticked and no flag where it cannot be kept
}

void TfrmMain::PasteSelectionWith(void (TfrmMain::*pasteItem)()) {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        return; // no primary selection on this platform: a middle click is no paste
    }
    const QScopedValueRollback<bool> fromSelection(pasteFromSelection_, true);
    (this->*pasteItem)();
}
