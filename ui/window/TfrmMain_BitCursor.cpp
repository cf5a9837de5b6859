// The keyboard's cursor on the bit and permission cells: F7 shows it, its keys move it
// and Space toggles the bit under it as a click on that cell does.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"
#include "cursor/BitCursor.h"
#include "widgets/ShapeCell.h"

#include <algorithm>

bool TfrmMain::IsBitCursorShown() const {
    return bitCursor_ != nullptr && bitCursor_->IsShown();
}

void TfrmMain::ShowBitCursor() {
    if (bitCursor_ == nullptr) {
        std::array<ShapeCell*, 9> permissions = permissionCells_; // by bit number
        std::reverse(permissions.begin(), permissions.end());     // owner read first
        bitCursor_ = new BitCursor(this, bitCells_, permissions);
    }
    if (!bitCursor_->Show()) {
        announcer_->AnnounceLater(tr("No bit cells shown"));
        return;
    }
    AnnounceCursorCell();
}

void TfrmMain::AnnounceCursorCell() {
    announcer_->SayAloneLater(bitCursor_->SpokenCell());
}

void TfrmMain::MoveBitCursor(KeyCommand command) {
    switch (command) {
    case KeyCommand::CursorLeft:
        bitCursor_->Step(-1);
        break;
    case KeyCommand::CursorRight:
        bitCursor_->Step(1);
        break;
    case KeyCommand::CursorFirst:
        bitCursor_->ToRowStart();
        break;
    case KeyCommand::CursorLast:
        bitCursor_->ToRowEnd();
        break;
    default:
        return;
    }
    AnnounceCursorCell(); // at an end, the same cell again
}

// The cursor's keys; every other key acts on X as without the cursor. A cursor left on
// the permission cells when the panel switched to hexadecimal goes off at its next key,
// which does nothing else.
bool TfrmMain::RunBitCursorKey(int key, ShiftState shift) {
    if (!IsBitCursorShown()) {
        return false;
    }
    const KeyCommand command = CommandOfKeyDown(KeyPlace::BitCursor, key, shift);
    if (!bitCursor_->OnShownCell() || command == KeyCommand::CursorLeave) {
        bitCursor_->Hide();
        announcer_->AnnounceLater(tr("Typing into X"));
        return command != KeyCommand::None;
    }
    switch (command) {
    case KeyCommand::CursorToggle:
        bitCursor_->Cell()->Click();
        return true;
    case KeyCommand::None:
        return false;
    default:
        MoveBitCursor(command);
        return true;
    }
}
