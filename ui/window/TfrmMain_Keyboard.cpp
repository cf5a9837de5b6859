// Keyboard commands of the main window.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"

#include "DigitEntry.h"
#include "input/KeyPreview.h"
#include "strip/StripRoom.h"
#include "tape/TapeRoom.h"
#include "window/UndoRecorder.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <utility>

namespace {

// The Ctrl commands compare codes after the locale's lower-casing, which maps only the
// letter keys; keys whose own codes equal a lower-case letter act as that letter
// (keypad 1 as A, F5 as T).
int LowerCased(int key) {
    return key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key;
}

// The value of a digit character of the keyboard base, -1 when it is none.
int DigitOfBase(int base, unsigned char c) {
    if (c >= '0' && c <= '9') {
        const int d = c - '0';
        return d < base ? d : -1;
    }
    if (base == BaseHex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == BaseHex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Enters c as a digit of the keyboard base; false when c is no digit of it.
bool EnterDigitOfBase(int base, unsigned char c) {
    switch (base) {
    case BaseBin:
    case BaseOct:
    case BaseDec:
    case BaseHex: {
        const int d = DigitOfBase(base, c);
        if (d < 0) {
            return false;
        }
        if (base == BaseBin) {
            EnterBinDigit(d);
        } else if (base == BaseOct) {
            EnterOctDigit(d);
        } else if (base == BaseDec) {
            EnterDecDigit(d);
        } else {
            EnterHexDigit(d);
        }
        return true;
    }
    case BaseChar:
        if (c < 32 || c > 126) {
            return false;
        }
        EnterChar(c);
        return true;
    case BaseIp:
        if (c == '.') {
            EnterIpDigit(IpDot);
            return true;
        }
        if (c >= '0' && c <= '9') {
            EnterIpDigit(c - '0');
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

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

    // code is the key code after lower-casing.
    static void RunCtrlCommand(TfrmMain& w, int code, bool shifted) {
        switch (code) {
        case Vk::Back:
            w.btn_acClick();
            break;
        case 'a':
            w.SelectKeyboardBase(BaseChar);
            break;
        case 'b':
            w.SelectKeyboardBase(BaseBin);
            break;
        case 'c':
        case 'x': // X keeps its value: cut is a copy here
            CopyInKeyboardBase(w);
            break;
        case 'd':
            w.SelectKeyboardBase(BaseDec);
            break;
        case 'h':
            w.SelectKeyboardBase(BaseHex);
            break;
        case 'i':
            w.SelectKeyboardBase(BaseIp);
            break;
        case 'o':
            w.SelectKeyboardBase(BaseOct);
            break;
        case 'r':
            InvertQuietly(w.chk_hex);
            w.chk_hexClick();
            break;
        case 's':
            InvertQuietly(w.chk_signed);
            w.chk_signedClick();
            break;
        case 't':
            if (w.chk_top->isEnabled()) { // as a click: not where the box is disabled
                InvertQuietly(w.chk_top);
                w.chk_topClick();
            }
            break;
        case 'v':
            PasteInKeyboardBase(w);
            break;
        case 'y':
            w.Redo();
            break;
        case 'z':
            if (shifted) {
                w.Redo();
            } else {
                w.Undo();
            }
            break;
        case Vk::OemMinus:
            w.btn_dec_signClick();
            break;
        default:
            break;
        }
    }

    static void RunPlainCommand(TfrmMain& w, int key) {
        switch (key) {
        case Vk::Back:
            w.NoteTyping();
            BackspaceInKeyboardBase(w);
            break;
        case Vk::Return:
            w.btn_enterClick();
            break;
        case Vk::Escape:
            w.btn_clrClick();
            break;
        case Vk::Left:
            w.btn_shl0Click();
            break;
        case Vk::Up:
            w.btn_upClick();
            break;
        case Vk::Right:
            w.btn_shr0Click();
            break;
        case Vk::Down:
            w.btn_downClick();
            break;
        default:
            break;
        }
    }

    static void RunOperatorCharacter(TfrmMain& w, unsigned char c) {
        switch (c) {
        case '%':
            w.btn_modClick();
            break;
        case '&':
            w.btn_andClick();
            break;
        case '*':
            w.btn_mulClick();
            break;
        case '+':
            w.btn_addClick();
            break;
        case '-':
            w.btn_subClick();
            break;
        case '/':
            w.btn_divClick();
            break;
        case '<':
            w.btn_shlnClick();
            break;
        case '>':
            w.btn_shrnClick();
            break;
        case '^':
            w.btn_xorClick();
            break;
        case '|':
            w.btn_orClick();
            break;
        case '~':
            w.btn_not0Click();
            break;
        default:
            break;
        }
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
        return strip_->TakesOwnKeys(widget) || tape_->TakesOwnKeys(widget);
    };
    new KeyPreview(this, std::move(handlers)); // owned by the window
}

void TfrmMain::FormKeyDown(int key, ShiftState shift) {
    undoRecorder_->CloseStep(); // every key is an action of its own
    if (OpenPopupMenuByKey(key, shift) || strip_->RunKey(key, shift) || tape_->RunKey(key, shift)) {
        return;
    }
    if (shift.Ctrl) {
        KeyboardCommands::RunCtrlCommand(*this, LowerCased(key), shift.Shift);
    } else if (shift.None()) {
        KeyboardCommands::RunPlainCommand(*this, key);
    }
    // Shift or Alt without Ctrl: no command.
}

void TfrmMain::FormKeyPress(char key) {
    const auto c = static_cast<unsigned char>(key);
    const int refreshesBefore = announcer_->ValueRefreshes();
    if (!EnterDigitOfBase(CalcState.KeyboardBase, c)) {
        KeyboardCommands::RunOperatorCharacter(*this, c);
        return;
    }
    NoteTyping();
    // A digit that does not fit leaves X alone, without a refresh; it is not passed over
    // in silence.
    if (announcer_->ValueRefreshes() == refreshesBefore) {
        announcer_->AnnounceLater(QStringLiteral("Does not fit"));
    } else {
        announcer_->EchoedDigitLater();
    }
}

void TfrmMain::FormKeyUp(int key, ShiftState shift) {
    if (key != Vk::Tab) {
        return;
    }
    // No modifier steps forward; Shift or Ctrl backward; Alt alone does nothing.
    if (!shift.None() && !shift.Shift && !shift.Ctrl) {
        return;
    }
    const int next =
        NextTabBase(CalcState.KeyboardBase, shift.None(), IsHexPanel(), IsBinaryView());
    if (next != 0) {
        SelectKeyboardBase(next);
    }
}
