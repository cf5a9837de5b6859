// Every key of the program in one table: the key handlers look their commands up in it,
// the help window lists it, and a test holds the README's key table to it. A row is one
// line of that list (its keys as a person reads them, and what they do); its bindings
// are the key presses the handlers match. A new key is a new row.
#pragma once

#include "input/VirtualKeys.h"

#include <QString>

#include <vector>

// The headings of the list, in the order it shows them.
enum class KeyGroup {
    Entry,
    Operations,
    BitOperations,
    Stack,
    Bases,
    Clipboard,
    Undo,
    Inspector,
    Tape,
    BitCells,
    Help
};

// Where a key acts: on X in the main window, on the bit cells' keyboard cursor, in the
// inspector's lines or the tape's list (which take their own keys and are only described
// here), or in the help window.
enum class KeyPlace { Window, BitCursor, Inspector, Tape, Help };

enum class KeyCommand {
    None,
    Digit, // a digit of the keyboard base, typed
    Enter,
    ClearX,
    Backspace,
    ClearAll,
    ShiftLeft,
    ShiftRight,
    RollUp,
    RollDown,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    And,
    Or,
    Xor,
    ShiftLeftByX,
    ShiftRightByX,
    Invert,
    ChangeSign,
    RotateLeft,
    RotateRight,
    RotateLeftByX,
    RotateRightByX,
    CountOnes,
    ReverseBits,
    SwapBytes,
    MaskRight,
    MaskLeft,
    CopyAll,
    InBinary,
    InOctal,
    InDecimal,
    InHexadecimal,
    InAscii,
    InIp,
    NextBase,
    PreviousBase,
    ToggleHexView,
    ToggleSigned,
    ToggleStayOnTop,
    Copy,
    Paste,
    PasteExpression,
    KeyboardBaseMenu,
    BitNumberingMenu,
    Undo,
    Redo,
    ToggleInspector,
    InspectorFirst,
    InspectorLast,
    InspectorFloat,
    InspectorField,
    ExtractField,
    DepositField,
    ToggleTape,
    EnterTape,
    ToggleHelp,
    ToggleBitCursor,
    CursorLeft,
    CursorRight,
    CursorFirst,
    CursorLast,
    CursorToggle,
    CursorLeave,
    CloseHelp,
    HelpNextPage,
    HelpPreviousPage,
    HelpIntoList,
};

// A modifier a binding wants held, not held, or either.
enum class Held { No, Yes, Either };

struct KeyBinding {
    int key = 0;        // the virtual-key code; 0 for a typed character
    char character = 0; // the character typed, for the operators
    Held ctrl = Held::No;
    Held shift = Held::No;
    Held alt = Held::No;
    // Matched after the locale's lower-casing, as the design's Ctrl commands are: keys
    // whose own code equals a lower-case letter act as that letter (keypad 1 as A).
    bool lowerCased = false;
    bool onRelease = false; // acts when the key is released (Tab)
    KeyCommand command = KeyCommand::None;
};

struct KeyRow {
    KeyGroup group;
    KeyPlace place;
    QString keys; // as the README's key table names them
    QString does;
    std::vector<KeyBinding> bindings;
};

const std::vector<KeyRow>& KeyTable();

// The command of a key pressed or released in a place; None when the key has none there.
// A key's own code wins over a lower-cased match (Ctrl+Shift+F10 opens a menu, it does
// not redo as Ctrl+Y).
KeyCommand CommandOfKeyDown(KeyPlace place, int key, ShiftState shift);
KeyCommand CommandOfKeyUp(KeyPlace place, int key, ShiftState shift);
// The command of a typed character that is no digit of the keyboard base.
KeyCommand CommandOfCharacter(KeyPlace place, unsigned char c);

QString KeyGroupTitle(KeyGroup group);
