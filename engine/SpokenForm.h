// X as a screen reader should speak it: short, without leading zeros or group blanks,
// with the base named, so that a value is heard in a second rather than digit by digit.
#pragma once

#include "CalcState.h"

#include <string>

struct SpokenValue {
    std::string BaseWord; // "decimal", "hex", "octal", "binary", "IP", "characters"
    std::string Digits;   // "7F", "1 0 1", "minus 5", "A none B"

    std::string Full() const { return BaseWord + " " + Digits; }
};

// v in the keyboard base `base` (a Base* code; an unknown code reads as decimal). Decimal
// follows CalcState.Signed. Binary digits are spaced, so that "1 0 1" is not read as a
// hundred and one. In characters, a byte the view shows as a placeholder dot is "none",
// a real dot is "dot", a blank is "space"; leading zero bytes are left out like leading
// zeros.
SpokenValue SpeakValue(Word v, int base);
