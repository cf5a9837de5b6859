// The texts of the help window that depend on the state or on the engine: the digits of
// a keyboard base, and the notations a value on the command line is read in.
#pragma once

#include <QString>

#include <vector>

// The keys that type digits in a keyboard base: "0 to 9, A to F".
QString DigitKeys(int keyboardBase);
// A note above the key list in that base; empty where the keys need none.
QString KeyboardBaseNote(int keyboardBase);

struct NotationRow {
    QString notation; // "0x..."
    QString example;  // "0x1F"
    QString reading;  // "hexadecimal, 31", read by the command line's own reader
};

std::vector<NotationRow> NotationRows();
// What "Paste Expression" takes: each example read by the engine's expression reader.
std::vector<NotationRow> ExpressionRows();
