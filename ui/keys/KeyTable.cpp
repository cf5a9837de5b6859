#include "keys/KeyTable.h"

namespace {

using C = KeyCommand;

// A key pressed alone.
KeyBinding Plain(int key, KeyCommand command) {
    KeyBinding b;
    b.key = key;
    b.command = command;
    return b;
}

// A key pressed with Shift and nothing else.
KeyBinding Shifted(int key, KeyCommand command) {
    KeyBinding b = Plain(key, command);
    b.shift = Held::Yes;
    return b;
}

// The design's Ctrl commands: Ctrl held, Shift and Alt as they are, the key lower-cased.
KeyBinding DesignCtrl(int lowerCode, KeyCommand command) {
    KeyBinding b = Plain(lowerCode, command);
    b.ctrl = Held::Yes;
    b.shift = Held::Either;
    b.alt = Held::Either;
    b.lowerCased = true;
    return b;
}

// The later Ctrl letters match the letter's own code with Ctrl alone, so that the keypad
// keys that share a lower-case letter's code do nothing here.
KeyBinding CtrlLetter(char upper, KeyCommand command) {
    KeyBinding b = Plain(upper, command);
    b.ctrl = Held::Yes;
    return b;
}

KeyBinding Typed(char character, KeyCommand command) {
    KeyBinding b;
    b.character = character;
    b.command = command;
    return b;
}

KeyBinding MenuKey(int key, Held ctrl, Held shift, KeyCommand command) {
    KeyBinding b = Plain(key, command);
    b.ctrl = ctrl;
    b.shift = shift;
    return b;
}

KeyBinding TabRelease(Held ctrl, Held shift, Held alt, KeyCommand command) {
    KeyBinding b = Plain(Vk::Tab, command);
    b.ctrl = ctrl;
    b.shift = shift;
    b.alt = alt;
    b.onRelease = true;
    return b;
}

std::vector<KeyRow> MakeTable() {
    const auto E = Held::Either;
    const auto Y = Held::Yes;
    const auto N = Held::No;
    const auto W = KeyPlace::Window;
    return {
        // The main window's keys, in the order of the README's table.
        {KeyGroup::Entry, W, "digits of the keyboard base", "enter into X", {}},
        {KeyGroup::Operations,
         W,
         "+ - * / %",
         "add, subtract, multiply, divide, modulo (Y op X)",
         {Typed('+', C::Add), Typed('-', C::Subtract), Typed('*', C::Multiply),
          Typed('/', C::Divide), Typed('%', C::Modulo)}},
        {KeyGroup::Operations,
         W,
         "& | ^ < >",
         "and, or, xor, shift Y left / right by X",
         {Typed('&', C::And), Typed('|', C::Or), Typed('^', C::Xor), Typed('<', C::ShiftLeftByX),
          Typed('>', C::ShiftRightByX)}},
        {KeyGroup::Operations, W, "~", "invert X", {Typed('~', C::Invert)}},
        {KeyGroup::Entry,
         W,
         "Enter, Escape, Backspace",
         "ENTER, clear X, delete the last digit",
         {Plain(Vk::Return, C::Enter), Plain(Vk::Escape, C::ClearX),
          Plain(Vk::Back, C::Backspace)}},
        {KeyGroup::Operations,
         W,
         "Left / Right",
         "shift X left / right by one",
         {Plain(Vk::Left, C::ShiftLeft), Plain(Vk::Right, C::ShiftRight)}},
        {KeyGroup::Stack,
         W,
         "Up / Down",
         "roll the stack up / down",
         {Plain(Vk::Up, C::RollUp), Plain(Vk::Down, C::RollDown)}},
        {KeyGroup::Stack,
         W,
         "Ctrl+Backspace",
         "clear all registers",
         {DesignCtrl(Vk::Back, C::ClearAll)}},
        {KeyGroup::Bases,
         W,
         "Ctrl+B / O / D / H / A / I",
         "keyboard base binary, octal, decimal, hexadecimal, ASCII, IP",
         {DesignCtrl('b', C::InBinary), DesignCtrl('o', C::InOctal), DesignCtrl('d', C::InDecimal),
          DesignCtrl('h', C::InHexadecimal), DesignCtrl('a', C::InAscii),
          DesignCtrl('i', C::InIp)}},
        // Shift or Ctrl steps backward; Alt alone does nothing.
        {KeyGroup::Bases,
         W,
         "Tab; Shift+Tab or Ctrl+Tab",
         "next / previous keyboard base",
         {TabRelease(N, N, N, C::NextBase), TabRelease(E, Y, E, C::PreviousBase),
          TabRelease(Y, E, E, C::PreviousBase)}},
        {KeyGroup::Clipboard,
         W,
         "Ctrl+C or Ctrl+X, Ctrl+V",
         "copy X / paste into X in the keyboard base",
         {DesignCtrl('c', C::Copy), DesignCtrl('x', C::Copy), DesignCtrl('v', C::Paste)}},
        {KeyGroup::Bases,
         W,
         "Ctrl+R, Ctrl+S, Ctrl+T",
         "toggle \"Hex View\", \"Signed\", \"Stay On Top\"",
         {DesignCtrl('r', C::ToggleHexView), DesignCtrl('s', C::ToggleSigned),
          DesignCtrl('t', C::ToggleStayOnTop)}},
        {KeyGroup::Operations,
         W,
         "Ctrl+minus",
         "change the sign of X",
         {DesignCtrl(Vk::OemMinus, C::ChangeSign)}},
        {KeyGroup::Undo, W, "Ctrl+Z", "undo the last change of the registers",
         [] {
             KeyBinding b = DesignCtrl('z', C::Undo);
             b.shift = Held::No;
             return std::vector<KeyBinding>{b};
         }()},
        {KeyGroup::Undo, W, "Ctrl+Shift+Z or Ctrl+Y", "redo it",
         [] {
             KeyBinding b = DesignCtrl('z', C::Redo);
             b.shift = Held::Yes;
             return std::vector<KeyBinding>{b, DesignCtrl('y', C::Redo)};
         }()},
        {KeyGroup::Clipboard,
         W,
         "Menu or Shift+F10",
         "popup menu of the keyboard base's view (copy, paste)",
         {MenuKey(Vk::Apps, N, E, C::KeyboardBaseMenu),
          MenuKey(Vk::F10, N, Y, C::KeyboardBaseMenu)}},
        {KeyGroup::Bases,
         W,
         "Ctrl+Menu or Ctrl+Shift+F10",
         "bit numbering menu",
         {MenuKey(Vk::Apps, Y, E, C::BitNumberingMenu),
          MenuKey(Vk::F10, Y, Y, C::BitNumberingMenu)}},
        {KeyGroup::Inspector,
         W,
         "Ctrl+E",
         "show or hide the inspector",
         {CtrlLetter('E', C::ToggleInspector)}},
        {KeyGroup::Inspector,
         W,
         "F6; Shift+F6",
         "into the inspector, at its first line / its last button (and back to X)",
         {Plain(Vk::F6, C::InspectorFirst), Shifted(Vk::F6, C::InspectorLast)}},
        {KeyGroup::Inspector,
         W,
         "Ctrl+F; Ctrl+L",
         "into its Float entry; into its Field bounds",
         {CtrlLetter('F', C::InspectorFloat), CtrlLetter('L', C::InspectorField)}},
        {KeyGroup::Inspector,
         W,
         "Ctrl+G; Ctrl+P",
         "extract the field into X; deposit X into the field of Y",
         {CtrlLetter('G', C::ExtractField), CtrlLetter('P', C::DepositField)}},
        {KeyGroup::Tape,
         W,
         "Ctrl+K",
         "show or hide the tape, the record of every step",
         {CtrlLetter('K', C::ToggleTape)}},
        {KeyGroup::Tape,
         W,
         "F8",
         "into the tape (Enter picks a line up into X, Escape or F8 back to X)",
         {Plain(Vk::F8, C::EnterTape)}},
        {KeyGroup::BitCells,
         W,
         "F7",
         "keyboard cursor on the bit cells (F7, Enter or Escape: back to X)",
         {Plain(Vk::F7, C::ToggleBitCursor)}},
        {KeyGroup::Help,
         W,
         "F1",
         "help: every key, the notations, About (F1 or Escape closes it)",
         {Plain(Vk::F1, C::ToggleHelp)}},

        // Inside the inspector: its lines take these keys themselves (strip/WordStrip).
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         "Tab; Shift+Tab",
         "in the inspector: next / previous line or button",
         {}},
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         "Up / Down",
         "in the inspector: previous / next line",
         {}},
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         "Ctrl+C; Ctrl+Shift+C",
         "in the inspector: copy the line's value; the whole line",
         {}},
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         "Enter; Escape",
         "in the inspector: enter what was typed; drop it (both back to X)",
         {}},

        // Inside the tape: its list takes these keys itself (tape/TapeView).
        {KeyGroup::Tape, KeyPlace::Tape, "Up / Down", "in the tape: previous / next line", {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         "Enter or double click",
         "in the tape: pick the line's result up into X",
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         "Ctrl+C; Ctrl+Shift+C",
         "in the tape: copy the line; the whole tape",
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         "Menu or Shift+F10",
         "in the tape: its menu (copy the result, clear, keep between runs)",
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         "Escape or F8; Ctrl+K",
         "in the tape: back to X; hide the tape",
         {}},

        // On the bit cells, while the keyboard cursor shows.
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         "Left / Right",
         "cursor one cell left / right (on to the permission cells when octal shows)",
         {Plain(Vk::Left, C::CursorLeft), Plain(Vk::Right, C::CursorRight)}},
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         "Home / End",
         "cursor to the first / last cell of its row",
         {Plain(Vk::Home, C::CursorFirst), Plain(Vk::End, C::CursorLast)}},
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         "Space",
         "toggle the bit under the cursor (digits do nothing here)",
         {Plain(Vk::Space, C::CursorToggle)}},
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         "F7, Enter or Escape",
         "cursor off, typing back to X",
         {Plain(Vk::F7, C::CursorLeave), Plain(Vk::Return, C::CursorLeave),
          Plain(Vk::Escape, C::CursorLeave)}},

        // In the help window.
        {KeyGroup::Help,
         KeyPlace::Help,
         "F1 or Escape",
         "close this window, typing back to X",
         {Plain(Vk::F1, C::CloseHelp), Plain(Vk::Escape, C::CloseHelp)}},
        {KeyGroup::Help, KeyPlace::Help, "Ctrl+Tab; Ctrl+Shift+Tab",
         "next / previous page: Keys, Notations, About Tarnwick",
         [] {
             KeyBinding next = Plain(Vk::Tab, C::HelpNextPage);
             next.ctrl = Held::Yes;
             KeyBinding back = next;
             back.shift = Held::Yes;
             back.command = C::HelpPreviousPage;
             return std::vector<KeyBinding>{next, back};
         }()},
        {KeyGroup::Help,
         KeyPlace::Help,
         "Down",
         "from the filter into the list",
         {Plain(Vk::Down, C::HelpIntoList)}},
    };
}

// The locale's lower-casing maps the letter keys only.
int LowerCased(int key) {
    return key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key;
}

bool HeldAsWanted(Held wanted, bool held) {
    return wanted == Held::Either || (wanted == Held::Yes) == held;
}

bool Matches(const KeyBinding& b, int key, ShiftState shift, bool release, bool lowerCased) {
    if (b.key == 0 || b.onRelease != release || b.lowerCased != lowerCased) {
        return false;
    }
    const int code = lowerCased ? LowerCased(key) : key;
    return code == b.key && HeldAsWanted(b.ctrl, shift.Ctrl) &&
           HeldAsWanted(b.shift, shift.Shift) && HeldAsWanted(b.alt, shift.Alt);
}

KeyCommand CommandOfKey(KeyPlace place, int key, ShiftState shift, bool release) {
    for (const bool lowerCased : {false, true}) {
        for (const KeyRow& row : KeyTable()) {
            if (row.place != place) {
                continue;
            }
            for (const KeyBinding& b : row.bindings) {
                if (Matches(b, key, shift, release, lowerCased)) {
                    return b.command;
                }
            }
        }
    }
    return KeyCommand::None;
}

} // namespace

const std::vector<KeyRow>& KeyTable() {
    static const std::vector<KeyRow> table = MakeTable();
    return table;
}

KeyCommand CommandOfKeyDown(KeyPlace place, int key, ShiftState shift) {
    return CommandOfKey(place, key, shift, false);
}

KeyCommand CommandOfKeyUp(KeyPlace place, int key, ShiftState shift) {
    return CommandOfKey(place, key, shift, true);
}

KeyCommand CommandOfCharacter(KeyPlace place, unsigned char c) {
    for (const KeyRow& row : KeyTable()) {
        if (row.place != place) {
            continue;
        }
        for (const KeyBinding& b : row.bindings) {
            if (b.key == 0 && static_cast<unsigned char>(b.character) == c) {
                return b.command;
            }
        }
    }
    return KeyCommand::None;
}

QString KeyGroupTitle(KeyGroup group) {
    switch (group) {
    case KeyGroup::Entry:
        return QStringLiteral("Entry");
    case KeyGroup::Operations:
        return QStringLiteral("Operations");
    case KeyGroup::Stack:
        return QStringLiteral("Stack");
    case KeyGroup::Bases:
        return QStringLiteral("Views and bases");
    case KeyGroup::Clipboard:
        return QStringLiteral("Clipboard");
    case KeyGroup::Undo:
        return QStringLiteral("Undo");
    case KeyGroup::Inspector:
        return QStringLiteral("Inspector");
    case KeyGroup::Tape:
        return QStringLiteral("Tape");
    case KeyGroup::BitCells:
        return QStringLiteral("Bit cells");
    case KeyGroup::Help:
        return QStringLiteral("Help");
    }
    return {};
}
