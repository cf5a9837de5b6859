// Keyboard commands of the main window.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"

#include "DigitEntry.h"
#include "input/KeyPreview.h"
#include "keys/KeyTable.h"
#include "window/UndoRecorder.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

// The keyboard's commands run the design's handlers, which are the window's own.
struct KeyboardCommands {
    // Inverts a check box without its own signals, so its handler runs exactly once.
    static void InvertQuietly(QCheckBox* box) {
        const QSignalBlocker blocker(box);
        box->setChecked(!box->isChecked());
    }

    static void CopyInKeyboardBase(TfrmMain& w) {
        switch (CalcState.KeyboardBase) {
        case BaseBin:
            w.mni_CopyBinPureClick();
            break;
        case BaseOct:
            w.mni_CopyOctPureClick();
            break;
        case BaseDec:
            w.mni_CopyDecClick();
            break;
        case BaseHex:
            w.mni_CopyHexPureClick();
            break;
        case BaseChar:
            w.mni_CopyAsciiClick();
            break;
        case BaseIp:
            w.mni_CopyBinIPClick();
            break;
        default:
            break;
        }
    }

    static void PasteInKeyboardBase(TfrmMain& w) {
        switch (CalcState.KeyboardBase) {
        case BaseBin:
        case BaseIp: // the binary panel's paste reads what that panel shows
            w.mni_BinPasteClick();
            break;
        case BaseOct:
            w.mni_OctPasteClick();
            break;
        case BaseDec:
            w.mni_DecPasteClick();
            break;
        case BaseHex:
            w.mni_HexPasteClick();
            break;
        case BaseChar:
            w.mni_AsciiPasteClick();
            break;
        default:
            break;
        }
    }

    static void BackspaceInKeyboardBase(TfrmMain& w) {
        switch (CalcState.KeyboardBase) {
        case BaseBin:
            BackspaceBin();
            break;
        case BaseOct:
            w.btn_oct_delClick();
            break;
        case BaseDec:
            w.btn_dec_delClick();
            break;
        case BaseHex:
            w.btn_hex_delClick();
            break;
        case BaseChar:
            BackspaceChar();
            break;
        case BaseIp:
            BackspaceIp();
            break;
        default:
            break;
        }
    }

    static void ToggleCheckBox(QCheckBox* box, void (TfrmMain::*handler)(), TfrmMain& w) {
        InvertQuietly(box);
        (w.*handler)();
    }

    // The commands on X that a key runs; false for one that is no command on X.
    static bool RunValueCommand(TfrmMain& w, KeyCommand command) {
        switch (command) {
        case KeyCommand::Enter:
            w.btn_enterClick();
            break;
        case KeyCommand::ClearX:
            w.btn_clrClick();
            break;
        case KeyCommand::Backspace:
            w.NoteTyping();
            BackspaceInKeyboardBase(w);
            break;
        case KeyCommand::ClearAll:
            w.btn_acClick();
            break;
        case KeyCommand::ShiftLeft:
            w.btn_shl0Click();
            break;
        case KeyCommand::ShiftRight:
            w.btn_shr0Click();
            break;
        case KeyCommand::RollUp:
            w.btn_upClick();
            break;
        case KeyCommand::RollDown:
            w.btn_downClick();
            break;
        case KeyCommand::Add:
            w.btn_addClick();
            break;
        case KeyCommand::Subtract:
            w.btn_subClick();
            break;
        case KeyCommand::Multiply:
            w.btn_mulClick();
            break;
        case KeyCommand::Divide:
            w.btn_divClick();
            break;
        case KeyCommand::Modulo:
            w.btn_modClick();
            break;
        case KeyCommand::And:
            w.btn_andClick();
            break;
        case KeyCommand::Or:
            w.btn_orClick();
            break;
        case KeyCommand::Xor:
            w.btn_xorClick();
            break;
        case KeyCommand::ShiftLeftByX:
            w.btn_shlnClick();
            break;
        case KeyCommand::ShiftRightByX:
            w.btn_shrnClick();
            break;
        case KeyCommand::Invert:
            w.btn_not0Click();
            break;
        case KeyCommand::ChangeSign:
            w.btn_dec_signClick();
            break;
        case KeyCommand::Undo:
            w.Undo();
            break;
        case KeyCommand::Redo:
            w.Redo();
            break;
        default:
            return false;
        }
        return true;
    }

    // The commands on the views, the clipboard and the places beside X.
    static void RunViewCommand(TfrmMain& w, KeyCommand command) {
        switch (command) {
        case KeyCommand::InBinary:
            w.SelectKeyboardBase(BaseBin);
            break;
        case KeyCommand::InOctal:
            w.SelectKeyboardBase(BaseOct);
            break;
        case KeyCommand::InDecimal:
            w.SelectKeyboardBase(BaseDec);
            break;
        case KeyCommand::InHexadecimal:
            w.SelectKeyboardBase(BaseHex);
            break;
        case KeyCommand::InAscii:
            w.SelectKeyboardBase(BaseChar);
            break;
        case KeyCommand::InIp:
            w.SelectKeyboardBase(BaseIp);
            break;
        case KeyCommand::NextBase:
        case KeyCommand::PreviousBase:
            w.StepKeyboardBase(command == KeyCommand::NextBase);
            break;
        case KeyCommand::ToggleHexView:
            ToggleCheckBox(w.chk_hex, &TfrmMain::chk_hexClick, w);
            break;
        case KeyCommand::ToggleSigned:
            ToggleCheckBox(w.chk_signed, &TfrmMain::chk_signedClick, w);
            break;
        case KeyCommand::ToggleStayOnTop:
            if (w.chk_top->isEnabled()) { // as a click: not where the box is disabled
                ToggleCheckBox(w.chk_top, &TfrmMain::chk_topClick, w);
            }
            break;
        case KeyCommand::Copy: // X keeps its value: cut is a copy here
            CopyInKeyboardBase(w);
            break;
        case KeyCommand::Paste:
            PasteInKeyboardBase(w);
            break;
        case KeyCommand::KeyboardBaseMenu:
            w.OpenKeyboardBaseMenu();
            break;
        case KeyCommand::BitNumberingMenu:
            w.OpenBitNumberingMenu();
            break;
        default:
            break;
        }
    }

    static void Run(TfrmMain& w, KeyCommand command) {
        if (!RunValueCommand(w, command)) {
            RunViewCommand(w, command);
        }
    }

    // A command of a key or a typed character: the additions' own first, then the window's.
    static void RunAnywhere(TfrmMain& w, KeyCommand command) {
        for (WindowAddition* addition : w.additions_) {
            if (addition->RunCommand(command)) {
                return;
            }
        }
        Run(w, command);
    }
};

namespace {

// The base Tab selects: the panels in the order binary (or IP), characters, decimal,
// hexadecimal (or octal), each panel in the notation it shows. 0 for an unknown base.
int NextTabBase(int base, bool forward, bool hexPanel, bool binaryView) {
    const int binaryPanel = binaryView ? BaseBin : BaseIp;
    const int hexOrOct = hexPanel ? BaseHex : BaseOct;
    switch (base) {
    case BaseBin:
    case BaseIp:
        return forward ? BaseChar : hexOrOct;
    case BaseChar:
        return forward ? BaseDec : binaryPanel;
    case BaseDec:
        return forward ? hexOrOct : BaseChar;
    case BaseOct:
    case BaseHex:
        return forward ? binaryPanel : BaseDec;
    default:
        return 0;
    }
}

} // namespace

void TfrmMain::InstallKeyPreview() {
    KeyHandlers handlers;
    handlers.KeyDown = [this](int key, ShiftState shift) { FormKeyDown(key, shift); };
    handlers.KeyPress = [this](unsigned char key) { FormKeyPress(static_cast<char>(key)); };
    handlers.KeyUp = [this](int key, ShiftState shift) { FormKeyUp(key, shift); };
    // The entries and lines of the inspector and the tape take their own keys.
    handlers.TakesOwnKeys = [this](const QWidget* widget) {
        return std::any_of(additions_.begin(), additions_.end(),
                           [widget](const WindowAddition* a) { return a->TakesOwnKeys(widget); });
    };
    new KeyPreview(this, std::move(handlers)); // owned by the window
}

void TfrmMain::FormKeyDown(int key, ShiftState shift) {
    undoRecorder_->CloseStep(); // every key is an action of its own
    for (WindowAddition* addition : additions_) {
        if (addition->TakesKeyFirst(key, shift)) {
            return;
        }
    }
    KeyboardCommands::RunAnywhere(*this, CommandOfKeyDown(KeyPlace::Window, key, shift));
}

void TfrmMain::FormKeyPress(char key) {
    const auto c = static_cast<unsigned char>(key);
    for (WindowAddition* addition : additions_) {
        if (addition->TakesCharacter(c)) {
            return;
        }
    }
    const int refreshesBefore = announcer_->ValueRefreshes();
    if (!EnterKeyboardDigit(CalcState.KeyboardBase, c)) {
        KeyboardCommands::RunAnywhere(*this, CommandOfCharacter(KeyPlace::Window, c));
        return;
    }
    NoteTyping();
    // A digit that does not fit leaves X alone, without a refresh; it is not passed over
    // in silence.
    if (announcer_->ValueRefreshes() == refreshesBefore) {
        announcer_->AnnounceLater(tr("Does not fit"));
    } else {
        announcer_->EchoedDigitLater();
    }
}

void TfrmMain::FormKeyUp(int key, ShiftState shift) {
    KeyboardCommands::Run(*this, CommandOfKeyUp(KeyPlace::Window, key, shift));
}

void TfrmMain::StepKeyboardBase(bool forward) {
    const int next = NextTabBase(CalcState.KeyboardBase, forward, IsHexPanel(), IsBinaryView());
    if (next != 0) {
        SelectKeyboardBase(next);
    }
}
