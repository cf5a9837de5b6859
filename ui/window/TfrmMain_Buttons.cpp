// The digit, backspace and operation buttons and the bit and permission cells: each
// handler is one call into the engine; digits and backspaces also mark themselves as
// typing for the undo history.
#include "window/TfrmMain.h"

#include "DigitEntry.h"

#include <QPushButton>

namespace {

// Yields -1 for a null sender, otherwise ControlNumber of the sender's object name. Every caller
// treats a negative result as no number and does nothing after the check.
int NumberInName(const QObject* sender) {
    return sender == nullptr ? -1 : ControlNumber(sender->objectName().toStdString());
}

} // namespace

// Connects each named push button on each call. Qt keeps duplicate connections, so a second call
// would make every click run its handler twice.
void TfrmMain::ConnectButtonHandlers() {
    using Handler = void (TfrmMain::*)();
    // Maps object names to parameterless handlers. btn_not and btn_not0, btn_shl and btn_shl0, and
    // btn_shr and btn_shr0 share a handler, so both buttons of each pair run the same command on
    // X.
    const std::pair<const char*, Handler> buttons[] = {
        {"btn_enter", &TfrmMain::btn_enterClick},
        {"btn_up", &TfrmMain::btn_upClick},
        {"btn_down", &TfrmMain::btn_downClick},
        {"btn_swap", &TfrmMain::btn_swapClick},
        {"btn_clr", &TfrmMain::btn_clrClick},
        {"btn_ac", &TfrmMain::btn_acClick},
        {"btn_add", &TfrmMain::btn_addClick},
        {"btn_sub", &TfrmMain::btn_subClick},
        {"btn_mul", &TfrmMain::btn_mulClick},
        {"btn_div", &TfrmMain::btn_divClick},
        {"btn_mod", &TfrmMain::btn_modClick},
        {"btn_and", &TfrmMain::btn_andClick},
        {"btn_or", &TfrmMain::btn_orClick},
        {"btn_xor", &TfrmMain::btn_xorClick},
        {"btn_shln", &TfrmMain::btn_shlnClick},
        {"btn_shrn", &TfrmMain::btn_shrnClick},
        {"btn_not0", &TfrmMain::btn_not0Click},
        {"btn_not", &TfrmMain::btn_not0Click},
        {"btn_shl0", &TfrmMain::btn_shl0Click},
        {"btn_shl", &TfrmMain::btn_shl0Click},
        {"btn_shr0", &TfrmMain::btn_shr0Click},
        {"btn_shr", &TfrmMain::btn_shr0Click},
        {"btn_not1", &TfrmMain::btn_not1Click},
        {"btn_not2", &TfrmMain::btn_not2Click},
        {"btn_not3", &TfrmMain::btn_not3Click},
        {"btn_shl1", &TfrmMain::btn_shl1Click},
        {"btn_shl2", &TfrmMain::btn_shl2Click},
        {"btn_shl3", &TfrmMain::btn_shl3Click},
        {"btn_sh1", &TfrmMain::btn_sh1Click},
        {"btn_shr2", &TfrmMain::btn_shr2Click},
        {"btn_shr3", &TfrmMain::btn_shr3Click},
        {"btn_dec_sign", &TfrmMain::btn_dec_signClick},
        {"btn_hex_del", &TfrmMain::btn_hex_delClick},
        {"btn_dec_del", &TfrmMain::btn_dec_delClick},
        {"btn_oct_del", &TfrmMain::btn_oct_delClick},
    };
    for (const auto& [name, handler] : buttons) {
        auto* button = Named<QPushButton>(name);
        connect(button, &QPushButton::clicked, this, handler);
    }

    using DigitHandler = void (TfrmMain::*)(QObject*);
    // Each group connects count buttons named by prefix and digit: btn_hex0 to btn_hex15, btn_dec0
    // to btn_dec9 and btn_oct0 to btn_oct7, 34 buttons in all. All the buttons of a group share
    // that group's handler.
    const struct {
        const char* prefix;
        int count;
        DigitHandler handler;
    } digitGroups[] = {
        {"btn_hex", 16, &TfrmMain::btn_hexClick},
        {"btn_dec", 10, &TfrmMain::btn_decClick},
        {"btn_oct", 8, &TfrmMain::btn_octClick},
    };
    for (const auto& group : digitGroups) {
        for (int digit = 0; digit < group.count; ++digit) {
            // The pointer from qPrintable lives only until the end of this full expression, which
            // is long enough for the lookup.
            auto* button = Named<QPushButton>(
                qPrintable(QString::fromLatin1(group.prefix) + QString::number(digit)));
            // The lambda captures the button and the handler by value, so it still works after
            // this function and its local table are gone. It passes the button on as the sender
            // whose name gives the digit.
            connect(button, &QPushButton::clicked, this,
                    [this, button, handler = group.handler] { (this->*handler)(button); });
        }
    }
}

void TfrmMain::btn_enterClick() {
    OpEnter();
}
void TfrmMain::btn_upClick() {
    OpRollUp();
}
void TfrmMain::btn_downClick() {
    OpRollDown();
}
void TfrmMain::btn_swapClick() {
    OpSwapXY();
}
void TfrmMain::btn_clrClick() {
    OpClearX();
}
void TfrmMain::btn_acClick() {
    ClearAll();
}
void TfrmMain::btn_addClick() {
    OpAdd();
}
void TfrmMain::btn_subClick() {
    OpSubtract();
}
void TfrmMain::btn_mulClick() {
    OpMultiply();
}
void TfrmMain::btn_divClick() {
    OpDivide();
}
void TfrmMain::btn_modClick() {
    OpModulo();
}
void TfrmMain::btn_andClick() {
    OpAnd();
}
void TfrmMain::btn_orClick() {
    OpOr();
}
void TfrmMain::btn_xorClick() {
    OpXor();
}
void TfrmMain::btn_shlnClick() {
    OpShiftLeftN();
}
void TfrmMain::btn_shrnClick() {
    OpShiftRightN();
}
void TfrmMain::btn_not0Click() {
    OpNotX();
}
void TfrmMain::btn_shl0Click() {
    OpShiftLeftX();
}
void TfrmMain::btn_shr0Click() {
    OpShiftRightX();
}
void TfrmMain::btn_dec_signClick() {
    OpChangeSign();
}
// The numbers 1, 2 and 3 in these handler names stand for Y, Z and T; btn_sh1Click is the shift
// right of Y.
void TfrmMain::btn_not1Click() {
    OpNotRegister(RegY);
}
void TfrmMain::btn_not2Click() {
    OpNotRegister(RegZ);
}
void TfrmMain::btn_not3Click() {
    OpNotRegister(RegT);
}
void TfrmMain::btn_shl1Click() {
    OpShiftLeftRegister(RegY);
}
void TfrmMain::btn_shl2Click() {
    OpShiftLeftRegister(RegZ);
}
void TfrmMain::btn_shl3Click() {
    OpShiftLeftRegister(RegT);
}
void TfrmMain::btn_sh1Click() {
    OpShiftRightRegister(RegY);
}
void TfrmMain::btn_shr2Click() {
    OpShiftRightRegister(RegZ);
}
void TfrmMain::btn_shr3Click() {
    OpShiftRightRegister(RegT);
}

void TfrmMain::btn_hexClick(QObject* sender) {
    // Typing is noted before the digit is read, so a click whose sender gives no digit is still
    // marked as typing for the undo history.
    NoteTyping();
    const int digit = NumberInName(sender);
    if (digit >= 0) {
        EnterHexDigit(digit);
    }
}

void TfrmMain::btn_decClick(QObject* sender) {
    NoteTyping();
    const int digit = NumberInName(sender);
    if (digit >= 0) {
        EnterDecDigit(digit);
    }
}

void TfrmMain::btn_octClick(QObject* sender) {
    NoteTyping();
    const int digit = NumberInName(sender);
    if (digit >= 0) {
        EnterOctDigit(digit);
    }
}

// Backspaces are noted as typing just like digits, before the engine's backspace for that base
// runs.
void TfrmMain::btn_hex_delClick() {
    NoteTyping();
    BackspaceHex();
}
void TfrmMain::btn_dec_delClick() {
    NoteTyping();
    BackspaceDec();
}
void TfrmMain::btn_oct_delClick() {
    NoteTyping();
    BackspaceOct();
}

// Cell shpk shows bit 32 - k.
void TfrmMain::shpMouseUp(QObject* sender) {
    // Cells 1 to 32 run from the highest bit down: shp1 toggles bit 31, shp16 bit 16 and shp32 bit
    // 0. Any other number, -1 included, is ignored.
    const int cell = NumberInName(sender);
    if (cell >= 1 && cell <= 32) {
        ToggleBit(32 - cell);
    }
}

// Cell shp_octn shows bit n.
void TfrmMain::shpOctMouseUp(QObject* sender) {
    // Accepts 0 to 8, nine cells, and toggles that bit number as it stands, with no reversal as
    // for the 32 cells.
    const int bit = NumberInName(sender);
    if (bit >= 0 && bit <= 8) {
        ToggleBit(bit);
    }
}
