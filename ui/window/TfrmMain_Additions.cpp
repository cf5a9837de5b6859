// The additions to the designed window: the bit cursor on its cells, the inspector below
// it, the tape beside it, the help window, "Paste Expression", the bit operations and "Copy
// All". Each is a room of its own (cursor/, strip/, tape/, help/, expression/, bitops/,
// copyall/); the window hands them its keys, its state and its size.
#include "window/TfrmMain.h"

#include "bitops/BitOpsRoom.h"
#include "copyall/CopyAllRoom.h"
#include "cursor/CursorRoom.h"
#include "desktop/SnapGeometry.h"
#include "expression/ExpressionPasteRoom.h"
#include "help/HelpRoom.h"
#include "strip/StripRoom.h"
#include "tape/TapeRoom.h"
#include "window/UndoRecorder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

namespace {

constexpr int DesignedWidth = 559;
constexpr int DesignedHeight = 277;

} // namespace

void TfrmMain::InstallAdditions() {
    const QList<QMenu*> valueMenus = {pm_hex, pm_dec, pm_bin, pm_label, pm_oct, pm_ascii};
    const auto focusX = [this] { edt_null->setFocus(Qt::OtherFocusReason); };
    strip_ = new StripRoom(this, *announcer_, valueMenus, bitCells_, focusX);
    tape_ = new TapeRoom(this, *announcer_, valueMenus, focusX);
    help_ = new HelpRoom(this, focusX);
    // The cursor first: while it shows, its keys are its own.
    // Paste Expression goes in after each menu's paste, "Copy All" at the end of it.
    auto* expression = new ExpressionPasteRoom(this, *announcer_, valueMenus, *tape_);
    additions_ = {new CursorRoom(this, *announcer_, bitCells_, permissionCells_),
                  strip_,
                  tape_,
                  help_,
                  expression,
                  new BitOpsRoom(this, grp_rpn),
                  new CopyAllRoom(this, *announcer_, valueMenus)};
    undoRecorder_->SetListener(tape_);
    const auto shownChanged = [this] {
        FitToAdditions();
        emit ChoicesChanged();
    };
    connect(strip_, &StripRoom::ShownChanged, this, shownChanged);
    connect(strip_, &StripRoom::FieldChanged, this, &TfrmMain::ChoicesChanged);
    connect(tape_, &TapeRoom::ShownChanged, this, shownChanged);
    connect(tape_, &TapeRoom::KeepChanged, this, &TfrmMain::ChoicesChanged);
}

void TfrmMain::SetSettingsPath(const QString& path) {
    help_->SetSettingsPath(path);
}

// The window grows to the right and downwards and keeps its place, unless what it grew
// by would leave its monitor: then it moves back as far as it must.
void TfrmMain::FitToAdditions() {
    QSize size(DesignedWidth, DesignedHeight);
    for (const WindowAddition* addition : additions_) {
        size += addition->AddedSpace();
    }
    const QRect frameBefore = frameGeometry();
    const QSize frameGrown = frameBefore.size() + (size - this->size());
    setFixedSize(size);
    if (isVisible() && placesItself_ && screen() != nullptr) {
        move(GrownFramePosition(frameBefore, frameGrown, screen()->availableGeometry()));
    }
    for (WindowAddition* addition : additions_) {
        addition->Place(size);
    }
}
