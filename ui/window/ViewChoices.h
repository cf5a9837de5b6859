// What the user chose to see, as the settings file keeps it and the command line sets it.
#pragma once

#include "BitField.h"
#include "CalcState.h"

struct ViewChoices {
    bool stayOnTop = false;
    bool isSigned = true;
    bool hexStack = false;   // "Hex View": the stack in hexadecimal
    bool octalPanel = false; // the octal panel in place of the hexadecimal one
    bool ipAddress = false;  // the dotted IP address in place of the binary view
    int keyboardBase = BaseDec;
    int bitNumbering = 0;      // 0 to 7, in the order of SetBitNumScheme
    bool readingStrip = false; // the strip of float, bytes, field and flags below
    BitField field;            // the strip's field, positions from the least significant bit
    bool tape = false;         // the tape beside the window
    bool keepTape = true;      // the tape's lines kept between runs

    bool operator==(const ViewChoices&) const = default;
};
