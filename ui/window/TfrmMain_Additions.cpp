// The additions to the designed window: the inspector below it and the tape beside it.
// Each is a room of its own (strip/StripRoom.h, tape/TapeRoom.h); the window hands them
// its keys and its size.
#include "window/TfrmMain.h"

#include "strip/StripRoom.h"
#include "tape/TapeRoom.h"
#include "window/UndoRecorder.h"

#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int DesignedWidth = 559;
constexpr int DesignedHeight = 277;

} // namespace

void TfrmMain::InstallAdditions() {
    const QList<QMenu*> valueMenus = {pm_hex, pm_dec, pm_bin, pm_label, pm_oct, pm_ascii};
    const auto focusX = [this] { edt_null->setFocus(Qt::OtherFocusReason); };
    strip_ = new StripRoom(this, *announcer_, valueMenus, bitCells_, focusX);
    tape_ = new TapeRoom(this, *announcer_, valueMenus, focusX);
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

// The window grows to the right and downwards and keeps its place.
void TfrmMain::FitToAdditions() {
    const QSize below = strip_->AddedSpace();
    const QSize beside = tape_->AddedSpace();
    const QSize size(DesignedWidth + below.width() + beside.width(),
                     DesignedHeight + below.height() + beside.height());
    setFixedSize(size);
    strip_->Place(size);
    tape_->Place(size);
}
