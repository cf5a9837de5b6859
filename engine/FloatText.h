// The 32 bits of a value read as an IEEE-754 single-precision float, and back.
#pragma once

#include "CalcState.h"

#include <string>
#include <string_view>

// The shortest text that reads back to the same bits: "1.5", "-0.1", "1e-45", "1e+10",
// "-0", "inf", "-inf", "nan". A NaN other than the default quiet one (0x7FC00000 with
// either sign) shows its 23 fraction bits, as "nan(0x1)", so that it reads back too.
std::string FormatFloatBits(Word bits);

enum class FloatTextFault { None, NotAFloat, TooLarge, TooSmall };

struct FloatReading {
    FloatTextFault Fault = FloatTextFault::None;
    Word Bits = 0;
};

// Reads a float text without suffix: an optional "-", then digits with an optional
// fraction and exponent ("1", "1.5", ".5", "1.", "1e-45", "2.5E+3"), where "_" or "'"
// may stand singly between two digits ("1_000.5"), or "inf",
// "infinity", "nan", "nan(0x...)" in either case. A number that rounds to infinity is
// TooLarge; one that is not zero but rounds to zero is TooSmall.
FloatReading ReadFloatText(std::string_view text);

// True when the text is a decimal number with a fraction or an exponent (the part
// before a float's "f" suffix), with an optional leading "-".
bool HasFloatShape(std::string_view text);
