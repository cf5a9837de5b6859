/*
 * Holds the table of keys: each row gives a group and a place (main window, inspector, tape, bit
 * cursor, help), the text of the keys and of what they do, and the bindings that turn a key into a
 * command. Lookups keep the rows of one place and return the first fitting binding. Key codes,
 * pressed or released, go through CommandOfKey, which tries bindings compared as they arrive
 * before those compared lower-cased. Typed characters go through CommandOfCharacter, which sees
 * only bindings without a key code. Rows without bindings only describe keys handled elsewhere.
 * The table is built on first use and then stays constant.
 */
#include "keys/KeyTable.h"

#include <QCoreApplication>

namespace {

using C = KeyCommand;

// A key pressed alone.
KeyBinding Plain(int key, KeyCommand command) {
    // Every builder below starts from Plain; the fields it does not set (the Held states,
    // onRelease, lowerCased, character) keep KeyBinding's defaults.
    KeyBinding b;
    b.key = key;
    b.command = command;
    return b;
}

// A key pressed with Ctrl and nothing else: the arrows' and letters' later commands, which
// leave the design's Ctrl letters and the keypad keys that share their codes alone.
KeyBinding CtrlOnly(int key, KeyCommand command) {
    KeyBinding b = Plain(key, command);
    b.ctrl = Held::Yes;
    return b;
}

KeyBinding CtrlShift(int key, KeyCommand command) {
    // CtrlOnly with Shift required as well; the by-X rotations and MaskLeft use it beside the
    // CtrlOnly binding of the same key.
    KeyBinding b = CtrlOnly(key, command);
    b.shift = Held::Yes;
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
    // lowerCased puts the binding in CommandOfKey's second pass, where the key code is lower-cased
    // before comparing: Ctrl+B arrives as 'B' (66), becomes 98 and meets DesignCtrl('b'). A code
    // that already is 98, keypad 2 (Vk::Numpad0 + 2), meets it too. Codes outside A..Z stay as
    // they are, so DesignCtrl(Vk::Back) fits Backspace, 8.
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
    // Stored upper-case and not lower-cased, it fits only in the first pass: Ctrl+E gives 69 and
    // matches, while keypad 5 with Ctrl gives 101, the code of 'e', and finds no binding in either
    // pass.
    KeyBinding b = Plain(upper, command);
    b.ctrl = Held::Yes;
    return b;
}

// Sets no key code; Matches rejects bindings whose key is 0 and CommandOfCharacter accepts only
// those, so a Typed binding is found only through typed characters.
KeyBinding Typed(char character, KeyCommand command) {
    KeyBinding b;
    b.character = character;
    b.command = command;
    return b;
}

// The ctrl state picks the menu: Menu or Shift+F10 without Ctrl gives the keyboard base's menu,
// with Ctrl the bit numbering menu. Both F10 bindings ask for Shift held, so F10 alone fits
// neither.
KeyBinding MenuKey(int key, Held ctrl, Held shift, KeyCommand command) {
    KeyBinding b = Plain(key, command);
    b.ctrl = ctrl;
    b.shift = shift;
    return b;
}

// onRelease makes these bindings reachable only through CommandOfKeyUp. With the three bindings in
// their order, Tab alone gives NextBase; Shift+Tab (Backtab reports Shift) fits the second;
// Ctrl+Tab fails the first two and fits the third; Alt+Tab fails all three and gives None.
KeyBinding TabRelease(Held ctrl, Held shift, Held alt, KeyCommand command) {
    KeyBinding b = Plain(Vk::Tab, command);
    b.ctrl = ctrl;
    b.shift = shift;
    b.alt = alt;
    b.onRelease = true;
    return b;
}

// Each row is group, place, keys text, description and bindings. QT_TRANSLATE_NOOP only registers
// the two texts for the translation tools; the rows keep the untranslated text, so whoever shows
// them translates with the KeyTable context. Because lookups stop at the first fit, row order
// decides between bindings that both fit a key.
std::vector<KeyRow> MakeTable() {
    // Short names for the Held states keep the binding lists readable: E either, Y held, N not
    // held.
    const auto E = Held::Either;
    const auto Y = Held::Yes;
    const auto N = Held::No;
    const auto W = KeyPlace::Window;
    return {
        // The main window's keys, in the order of the README's table.
        {KeyGroup::Entry,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "digits of the keyboard base"),
         QT_TRANSLATE_NOOP("KeyTable", "enter into X"),
         {}},
        {KeyGroup::Operations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "+ - * / %"),
         QT_TRANSLATE_NOOP("KeyTable", "add, subtract, multiply, divide, modulo (Y op X)"),
         {Typed('+', C::Add), Typed('-', C::Subtract), Typed('*', C::Multiply),
          Typed('/', C::Divide), Typed('%', C::Modulo)}},
        {KeyGroup::Operations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "& | ^ < >"),
         QT_TRANSLATE_NOOP("KeyTable", "and, or, xor, shift Y left / right by X"),
         {Typed('&', C::And), Typed('|', C::Or), Typed('^', C::Xor), Typed('<', C::ShiftLeftByX),
          Typed('>', C::ShiftRightByX)}},
        {KeyGroup::Operations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "~"),
         QT_TRANSLATE_NOOP("KeyTable", "invert X"),
         {Typed('~', C::Invert)}},
        {KeyGroup::Entry,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Enter, Escape, Backspace"),
         QT_TRANSLATE_NOOP("KeyTable", "ENTER, clear X, delete the last digit"),
         {Plain(Vk::Return, C::Enter), Plain(Vk::Escape, C::ClearX),
          Plain(Vk::Back, C::Backspace)}},
        {KeyGroup::Operations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Left / Right"),
         QT_TRANSLATE_NOOP("KeyTable", "shift X left / right by one"),
         {Plain(Vk::Left, C::ShiftLeft), Plain(Vk::Right, C::ShiftRight)}},
        {KeyGroup::Stack,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Up / Down"),
         QT_TRANSLATE_NOOP("KeyTable", "roll the stack up / down"),
         {Plain(Vk::Up, C::RollUp), Plain(Vk::Down, C::RollDown)}},
        {KeyGroup::Stack,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Backspace"),
         QT_TRANSLATE_NOOP("KeyTable", "clear all registers"),
         {DesignCtrl(Vk::Back, C::ClearAll)}},
        {KeyGroup::Bases,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+B / O / D / H / A / I"),
         QT_TRANSLATE_NOOP("KeyTable",
                           "keyboard base binary, octal, decimal, hexadecimal, ASCII, IP"),
         {DesignCtrl('b', C::InBinary), DesignCtrl('o', C::InOctal), DesignCtrl('d', C::InDecimal),
          DesignCtrl('h', C::InHexadecimal), DesignCtrl('a', C::InAscii),
          DesignCtrl('i', C::InIp)}},
        // Shift or Ctrl steps backward; Alt alone does nothing.
        {KeyGroup::Bases,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Tab; Shift+Tab or Ctrl+Tab"),
         QT_TRANSLATE_NOOP("KeyTable", "next / previous keyboard base"),
         {TabRelease(N, N, N, C::NextBase), TabRelease(E, Y, E, C::PreviousBase),
          TabRelease(Y, E, E, C::PreviousBase)}},
        {KeyGroup::Clipboard,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+C or Ctrl+X, Ctrl+V"),
         QT_TRANSLATE_NOOP("KeyTable", "copy X / paste into X in the keyboard base"),
         {DesignCtrl('c', C::Copy), DesignCtrl('x', C::Copy), DesignCtrl('v', C::Paste)}},
        // A function key: the design gives Ctrl with any modifier to its letters, and a
        // typed letter is a digit in ASCII entry, whatever Alt does.
        {KeyGroup::Clipboard,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "F9"),
         QT_TRANSLATE_NOOP("KeyTable", "paste a C expression into X, such as (1u << 31) | 0x7F"),
         {Plain(Vk::F9, C::PasteExpression)}},
        {KeyGroup::Bases,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+R, Ctrl+S, Ctrl+T"),
         QT_TRANSLATE_NOOP("KeyTable", "toggle \"Hex View\", \"Signed\", \"Stay On Top\""),
         {DesignCtrl('r', C::ToggleHexView), DesignCtrl('s', C::ToggleSigned),
          DesignCtrl('t', C::ToggleStayOnTop)}},
        {KeyGroup::Operations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+minus"),
         QT_TRANSLATE_NOOP("KeyTable", "change the sign of X"),
         {DesignCtrl(Vk::OemMinus, C::ChangeSign)}},
        {KeyGroup::BitOperations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Left / Ctrl+Right"),
         QT_TRANSLATE_NOOP("KeyTable", "rotate X left / right by one"),
         {CtrlOnly(Vk::Left, C::RotateLeft), CtrlOnly(Vk::Right, C::RotateRight)}},
        {KeyGroup::BitOperations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Shift+Left / Ctrl+Shift+Right"),
         QT_TRANSLATE_NOOP("KeyTable", "rotate Y left / right by X"),
         {CtrlShift(Vk::Left, C::RotateLeftByX), CtrlShift(Vk::Right, C::RotateRightByX)}},
        {KeyGroup::BitOperations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "#"),
         QT_TRANSLATE_NOOP("KeyTable", "count the ones of X"),
         {Typed('#', C::CountOnes)}},
        {KeyGroup::BitOperations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+U; Ctrl+J"),
         QT_TRANSLATE_NOOP("KeyTable", "reverse the bits of X; swap its bytes"),
         {CtrlOnly('U', C::ReverseBits), CtrlOnly('J', C::SwapBytes)}},
        {KeyGroup::BitOperations,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+M; Ctrl+Shift+M"),
         QT_TRANSLATE_NOOP("KeyTable", "X ones at the right end; at the left end (X 0 to 32)"),
         {CtrlOnly('M', C::MaskRight), CtrlShift('M', C::MaskLeft)}},
        {KeyGroup::Clipboard,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "F2"),
         QT_TRANSLATE_NOOP("KeyTable", "copy X in every notation at once"),
         {Plain(Vk::F2, C::CopyAll)}},
        {KeyGroup::Undo, W, QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Z"),
         QT_TRANSLATE_NOOP("KeyTable", "undo the last change of the registers"),
         [] {
             // Shift narrowed to No: Ctrl+Shift+Z fails this binding and goes on to the Redo row
             // below, while Alt stays Either.
             KeyBinding b = DesignCtrl('z', C::Undo);
             b.shift = Held::No;
             return std::vector<KeyBinding>{b};
         }()},
        {KeyGroup::Undo, W, QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Shift+Z or Ctrl+Y"),
         QT_TRANSLATE_NOOP("KeyTable", "redo it"),
         [] {
             // The same lower-cased 'z' with Shift required; Ctrl+Y, the second binding, keeps
             // DesignCtrl's Either for Shift.
             KeyBinding b = DesignCtrl('z', C::Redo);
             b.shift = Held::Yes;
             return std::vector<KeyBinding>{b, DesignCtrl('y', C::Redo)};
         }()},
        {KeyGroup::Clipboard,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Menu or Shift+F10"),
         QT_TRANSLATE_NOOP("KeyTable", "popup menu of the keyboard base's view (copy, paste)"),
         {MenuKey(Vk::Apps, N, E, C::KeyboardBaseMenu),
          MenuKey(Vk::F10, N, Y, C::KeyboardBaseMenu)}},
        {KeyGroup::Bases,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Menu or Ctrl+Shift+F10"),
         QT_TRANSLATE_NOOP("KeyTable", "bit numbering menu"),
         {MenuKey(Vk::Apps, Y, E, C::BitNumberingMenu),
          MenuKey(Vk::F10, Y, Y, C::BitNumberingMenu)}},
        {KeyGroup::Inspector,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+E"),
         QT_TRANSLATE_NOOP("KeyTable", "show or hide the inspector"),
         {CtrlLetter('E', C::ToggleInspector)}},
        {KeyGroup::Inspector,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "F6; Shift+F6"),
         QT_TRANSLATE_NOOP(
             "KeyTable", "into the inspector, at its first line / its last button (and back to X)"),
         {Plain(Vk::F6, C::InspectorFirst), Shifted(Vk::F6, C::InspectorLast)}},
        {KeyGroup::Inspector,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+F; Ctrl+L"),
         QT_TRANSLATE_NOOP("KeyTable", "into its Float entry; into its Field bounds"),
         {CtrlLetter('F', C::InspectorFloat), CtrlLetter('L', C::InspectorField)}},
        {KeyGroup::Inspector,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+G; Ctrl+P"),
         QT_TRANSLATE_NOOP("KeyTable", "extract the field into X; deposit X into the field of Y"),
         {CtrlLetter('G', C::ExtractField), CtrlLetter('P', C::DepositField)}},
        {KeyGroup::Tape,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+K"),
         QT_TRANSLATE_NOOP("KeyTable", "show or hide the tape, the record of every step"),
         {CtrlLetter('K', C::ToggleTape)}},
        {KeyGroup::Tape,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "F8"),
         QT_TRANSLATE_NOOP("KeyTable",
                           "into the tape (Enter picks a line up into X, Escape or F8 back to X)"),
         {Plain(Vk::F8, C::EnterTape)}},
        {KeyGroup::BitCells,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "F7"),
         QT_TRANSLATE_NOOP("KeyTable",
                           "keyboard cursor on the bit cells (F7, Enter or Escape: back to X)"),
         {Plain(Vk::F7, C::ToggleBitCursor)}},
        {KeyGroup::Help,
         W,
         QT_TRANSLATE_NOOP("KeyTable", "F1"),
         QT_TRANSLATE_NOOP("KeyTable",
                           "help: every key, the notations, About (F1 or Escape closes it)"),
         {Plain(Vk::F1, C::ToggleHelp)}},

        // Inside the inspector: its lines take these keys themselves (strip/WordStrip).
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         QT_TRANSLATE_NOOP("KeyTable", "Tab; Shift+Tab"),
         QT_TRANSLATE_NOOP("KeyTable", "in the inspector: next / previous line or button"),
         {}},
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         QT_TRANSLATE_NOOP("KeyTable", "Up / Down"),
         QT_TRANSLATE_NOOP("KeyTable", "in the inspector: previous / next line"),
         {}},
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+C; Ctrl+Shift+C"),
         QT_TRANSLATE_NOOP("KeyTable", "in the inspector: copy the line's value; the whole line"),
         {}},
        {KeyGroup::Inspector,
         KeyPlace::Inspector,
         QT_TRANSLATE_NOOP("KeyTable", "Enter; Escape"),
         QT_TRANSLATE_NOOP("KeyTable",
                           "in the inspector: enter what was typed; drop it (both back to X)"),
         {}},

        // Inside the tape: its list takes these keys itself (tape/TapeView).
        {KeyGroup::Tape,
         KeyPlace::Tape,
         QT_TRANSLATE_NOOP("KeyTable", "Up / Down"),
         QT_TRANSLATE_NOOP("KeyTable", "in the tape: previous / next line"),
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         QT_TRANSLATE_NOOP("KeyTable", "Enter or double click"),
         QT_TRANSLATE_NOOP("KeyTable", "in the tape: pick the line's result up into X"),
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         QT_TRANSLATE_NOOP("KeyTable", "Ctrl+C; Ctrl+Shift+C"),
         QT_TRANSLATE_NOOP("KeyTable", "in the tape: copy the line; the whole tape"),
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         QT_TRANSLATE_NOOP("KeyTable", "Menu or Shift+F10"),
         QT_TRANSLATE_NOOP("KeyTable",
                           "in the tape: its menu (copy the result, clear, keep between runs)"),
         {}},
        {KeyGroup::Tape,
         KeyPlace::Tape,
         QT_TRANSLATE_NOOP("KeyTable", "Escape or F8; Ctrl+K"),
         QT_TRANSLATE_NOOP("KeyTable", "in the tape: back to X; hide the tape"),
         {}},

        // On the bit cells, while the keyboard cursor shows.
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         QT_TRANSLATE_NOOP("KeyTable", "Left / Right"),
         QT_TRANSLATE_NOOP(
             "KeyTable",
             "cursor one cell left / right (on to the permission cells when octal shows)"),
         {Plain(Vk::Left, C::CursorLeft), Plain(Vk::Right, C::CursorRight)}},
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         QT_TRANSLATE_NOOP("KeyTable", "Home / End"),
         QT_TRANSLATE_NOOP("KeyTable", "cursor to the first / last cell of its row"),
         {Plain(Vk::Home, C::CursorFirst), Plain(Vk::End, C::CursorLast)}},
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         QT_TRANSLATE_NOOP("KeyTable", "Space"),
         QT_TRANSLATE_NOOP("KeyTable", "toggle the bit under the cursor (digits do nothing here)"),
         {Plain(Vk::Space, C::CursorToggle)}},
        {KeyGroup::BitCells,
         KeyPlace::BitCursor,
         QT_TRANSLATE_NOOP("KeyTable", "F7, Enter or Escape"),
         QT_TRANSLATE_NOOP("KeyTable", "cursor off, typing back to X"),
         {Plain(Vk::F7, C::CursorLeave), Plain(Vk::Return, C::CursorLeave),
          Plain(Vk::Escape, C::CursorLeave)}},

        // In the help window.
        {KeyGroup::Help,
         KeyPlace::Help,
         QT_TRANSLATE_NOOP("KeyTable", "F1 or Escape"),
         QT_TRANSLATE_NOOP("KeyTable", "close this window, typing back to X"),
         {Plain(Vk::F1, C::CloseHelp), Plain(Vk::Escape, C::CloseHelp)}},
        {KeyGroup::Help, KeyPlace::Help, QT_TRANSLATE_NOOP("KeyTable", "Ctrl+Tab; Ctrl+Shift+Tab"),
         QT_TRANSLATE_NOOP("KeyTable", "next / previous page: Keys, Notations, About Tarnwick"),
         [] {
             // back copies next, then requires Shift and swaps in HelpPreviousPage, so the pair
             // differs only in those two fields.
             KeyBinding next = Plain(Vk::Tab, C::HelpNextPage);
             next.ctrl = Held::Yes;
             KeyBinding back = next;
             back.shift = Held::Yes;
             back.command = C::HelpPreviousPage;
             return std::vector<KeyBinding>{next, back};
         }()},
        {KeyGroup::Help,
         KeyPlace::Help,
         QT_TRANSLATE_NOOP("KeyTable", "Down"),
         QT_TRANSLATE_NOOP("KeyTable", "from the filter into the list"),
         {Plain(Vk::Down, C::HelpIntoList)}},
    };
}

// The locale's lower-casing maps the letter keys only.
int LowerCased(int key) {
    // Each of 'A'..'Z' moves by 32: 'Z' (90) becomes 122; any code outside 65..90 comes back
    // unchanged.
    return key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key;
}

// Either accepts both states; Yes wants the modifier held, No wants it up: HeldAsWanted(No, true)
// is false because (No == Yes) is false and differs from true.
bool HeldAsWanted(Held wanted, bool held) {
    return wanted == Held::Either || (wanted == Held::Yes) == held;
}

// A binding fits only in the pass whose lowerCased flag it shares, in the phase (press or release)
// it names, and when all three modifiers fit. Key 0 marks a typed-character binding, which no key
// code may match. Example: Ctrl+Backspace, key 8 with Ctrl, fails the first pass for
// DesignCtrl(Vk::Back) because lowerCased differs, and fits in the second.
bool Matches(const KeyBinding& b, int key, ShiftState shift, bool release, bool lowerCased) {
    if (b.key == 0 || b.onRelease != release || b.lowerCased != lowerCased) {
        return false;
    }
    const int code = lowerCased ? LowerCased(key) : key;
    return code == b.key && HeldAsWanted(b.ctrl, shift.Ctrl) &&
           HeldAsWanted(b.shift, shift.Shift) && HeldAsWanted(b.alt, shift.Alt);
}

// Every binding of the place compared as the key arrives is tried before any lower-cased one,
// whatever the row order; within a pass the first fitting binding in row order gives the command.
// None when nothing fits, as for keys only described by rows without bindings.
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

// Built on the first call and kept for the program's lifetime; the language makes this local
// static's initialisation happen once even with concurrent first calls, and each call returns the
// same rows.
const std::vector<KeyRow>& KeyTable() {
    static const std::vector<KeyRow> table = MakeTable();
    return table;
}

// A press, so bindings marked onRelease are skipped.
KeyCommand CommandOfKeyDown(KeyPlace place, int key, ShiftState shift) {
    return CommandOfKey(place, key, shift, false);
}

// A release: only bindings marked onRelease can fit, and the only builder that sets it is
// TabRelease.
KeyCommand CommandOfKeyUp(KeyPlace place, int key, ShiftState shift) {
    return CommandOfKey(place, key, shift, true);
}

// Looks at the typed-character bindings (key 0) of one place in row order and ignores modifiers;
// in the main window '+' gives Add and '#' CountOnes, while a letter or digit finds nothing here.
KeyCommand CommandOfCharacter(KeyPlace place, unsigned char c) {
    for (const KeyRow& row : KeyTable()) {
        if (row.place != place) {
            continue;
        }
        for (const KeyBinding& b : row.bindings) {
            // character is a char, which may be signed; the cast makes a character above 127
            // compare equal to the same byte in c.
            if (b.key == 0 && static_cast<unsigned char>(b.character) == c) {
                return b.command;
            }
        }
    }
    return KeyCommand::None;
}

// Uses the KeyTable context, the same as the table's QT_TRANSLATE_NOOP texts, so group titles and
// key texts share one translation context.
QString KeyGroupTitle(KeyGroup group) {
    switch (group) {
    case KeyGroup::Entry:
        return QCoreApplication::translate("KeyTable", "Entry");
    case KeyGroup::Operations:
        return QCoreApplication::translate("KeyTable", "Operations");
    case KeyGroup::BitOperations:
        return QCoreApplication::translate("KeyTable", "Bit operations");
    case KeyGroup::Stack:
        return QCoreApplication::translate("KeyTable", "Stack");
    case KeyGroup::Bases:
        return QCoreApplication::translate("KeyTable", "Views and bases");
    case KeyGroup::Clipboard:
        return QCoreApplication::translate("KeyTable", "Clipboard");
    case KeyGroup::Undo:
        return QCoreApplication::translate("KeyTable", "Undo");
    case KeyGroup::Inspector:
        return QCoreApplication::translate("KeyTable", "Inspector");
    case KeyGroup::Tape:
        return QCoreApplication::translate("KeyTable", "Tape");
    case KeyGroup::BitCells:
        return QCoreApplication::translate("KeyTable", "Bit cells");
    case KeyGroup::Help:
        return QCoreApplication::translate("KeyTable", "Help");
    }
    // Reached only for a value no case above names; the title is then empty.
    return {};
}
