#include "cursor/CursorRoom.h"

#include "CalcState.h"
#include "DigitEntry.h"
#include "accessibility/Announcer.h"
#include "cursor/BitCursor.h"
#include "widgets/ShapeCell.h"

#include <QWidget>

#include <algorithm>

CursorRoom::CursorRoom(QWidget* window, Announcer& announcer,
                       const std::array<ShapeCell*, 32>& bits,
                       const std::array<ShapeCell*, 9>& permissionsByBitNumber)
    : QObject(window), announcer_(announcer), bits_(bits), permissions_(permissionsByBitNumber) {
    std::reverse(permissions_.begin(), permissions_.end());
}

bool CursorRoom::IsShown() const {
    return cursor_ != nullptr && cursor_->IsShown();
}

bool CursorRoom::RunCommand(KeyCommand command) {
    if (command != KeyCommand::ToggleBitCursor) {
        return false;
    }
    Show();
    return true;
}

void CursorRoom::Show() {
    if (cursor_ == nullptr) {
        cursor_ = new BitCursor(this, bits_, permissions_);
    }
    if (!cursor_->Show()) {
        announcer_.AnnounceLater(tr("No bit cells shown"));
        return;
    }
    AnnounceCell();
}

void CursorRoom::AnnounceCell() {
    announcer_.SayAloneLater(cursor_->SpokenCell());
}

void CursorRoom::Move(KeyCommand command) {
    switch (command) {
    case KeyCommand::CursorLeft:
        cursor_->Step(-1);
        break;
    case KeyCommand::CursorRight:
        cursor_->Step(1);
        break;
    case KeyCommand::CursorFirst:
        cursor_->ToRowStart();
        break;
    case KeyCommand::CursorLast:
        cursor_->ToRowEnd();
        break;
    default:
        return;
    }
    AnnounceCell(); // at an end, the same cell again
}

// The cursor's keys; every other key acts on X as without the cursor. A cursor left on
// the permission cells when the panel switched to hexadecimal goes off at its next key,
// which does nothing else.
bool CursorRoom::TakesKeyFirst(int key, ShiftState shift) {
    if (!IsShown()) {
        return false;
    }
    const KeyCommand command = CommandOfKeyDown(KeyPlace::BitCursor, key, shift);
    if (!cursor_->OnShownCell() || command == KeyCommand::CursorLeave) {
        cursor_->Hide();
        announcer_.AnnounceLater(tr("Typing into X"));
        return command != KeyCommand::None;
    }
    switch (command) {
    case KeyCommand::CursorToggle:
        cursor_->Cell()->Click();
        return true;
    case KeyCommand::None:
        return false;
    default:
        Move(command);
        return true;
    }
}

// The cursor's cells take no digits.
bool CursorRoom::TakesCharacter(unsigned char c) {
    return IsShown() && IsKeyboardDigit(CalcState.KeyboardBase, c);
}
