// The view choices and the registers as the settings and the command line hand them over.
#include "window/TfrmMain.h"

#include "strip/StripRoom.h"
#include "tape/TapeRoom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>

namespace {

// Ticks a box without its toggled signal; the box's handler, called next, applies the
// state exactly once.
void TickQuietly(QCheckBox* box, bool ticked) {
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
}

} // namespace

ViewChoices TfrmMain::Choices() const {
    ViewChoices choices;
    choices.stayOnTop = chk_top->isChecked();
    choices.isSigned = chk_signed->isChecked();
    choices.hexStack = chk_hex->isChecked();
    choices.octalPanel = !grp_oct->isHidden();
    choices.ipAddress = !IsBinaryView();
    choices.keyboardBase = CalcState.KeyboardBase;
    choices.bitNumbering = CalcState.BitNumScheme;
    choices.readingStrip = strip_->IsShown();
    choices.field = strip_->Field();
    choices.tape = tape_->IsShown();
    choices.keepTape = tape_->KeepsBetweenRuns();
    return choices;
}

// Only what differs from the present choices is applied, as the user would change it, in
// the order the handlers depend on each other: the keyboard base may bring its panel into
// view, and a panel switch moves the base to the panel's notation.
void TfrmMain::ApplyChoices(const ViewChoices& choices) {
    const ViewChoices present = Choices();
    if (choices.stayOnTop != present.stayOnTop) {
        TickQuietly(chk_top, choices.stayOnTop);
        chk_topClick();
    }
    if (choices.keyboardBase != present.keyboardBase) {
        SelectKeyboardBase(choices.keyboardBase);
    }
    if (choices.bitNumbering != present.bitNumbering) {
        SetBitNumScheme(choices.bitNumbering);
    }
    if (choices.isSigned != present.isSigned) {
        TickQuietly(chk_signed, choices.isSigned);
        chk_signedClick();
    }
    if (choices.octalPanel != present.octalPanel && choices.octalPanel == IsHexPanel()) {
        btn_to_octClick();
    }
    if (choices.ipAddress != present.ipAddress && choices.ipAddress == IsBinaryView()) {
        btn_to_ipClick();
    }
    if (choices.hexStack != present.hexStack) {
        TickQuietly(chk_hex, choices.hexStack);
        chk_hexClick();
    }
    if (choices.field != present.field && IsValidField(choices.field)) {
        strip_->ChooseField(choices.field);
    }
    if (choices.readingStrip != present.readingStrip) {
        strip_->Show(choices.readingStrip);
    }
    tape_->SetKeepBetweenRuns(choices.keepTape);
    if (choices.tape != present.tape) {
        tape_->Show(choices.tape);
    }
}

void TfrmMain::RestoreRegisters(Word t, Word z, Word y, Word x) {
    ClearAll();
    SetX(t);
    btn_enterClick();
    SetX(z);
    btn_enterClick();
    SetX(y);
    btn_enterClick();
    SetX(x);
}
