// Reading text back into a value, and choosing the notation of a command-line value.
#pragma once

#include "CalcState.h"

#include <optional>
#include <string>
#include <string_view>

// Trims codes 0x00..0x20 from both ends and lower-cases A..Z.
std::string PrepareText(std::string_view text);

Word ParseBinary(std::string_view text);
Word ParseOctal(std::string_view text);
Word ParseDecimal(std::string_view text); // reads CalcState.Signed
// The same in the signedness given, for readers that keep none of their own.
Word ParseDecimal(std::string_view text, bool isSigned);
Word ParseHex(std::string_view text);
Word ParseIp(std::string_view text);
Word ParseChars(std::string_view text);

bool HasIpDots(std::string_view text);
bool AppendDecDigitParse(bool negative, Word& v, int d);

enum class Signedness { Unchanged, Signed, Unsigned };

struct Notation {
    int Base = BaseDec; // 2, 8, 10, 16 or 256
    Signedness Sign = Signedness::Unchanged;
    bool operator==(const Notation&) const = default;
};

// No notation when the switch text is given and is none of the six switches.
std::optional<Notation> DetectNotation(std::string_view valueText, std::string_view switchText,
                                       bool currentSigned);

// The parser of a KeyboardBase code (2, 8, 10, 16, 128, 256); others read decimal.
Word ParseInBase(int base, std::string_view text);

// True when the text holds a digit of the base (2, 8, 10, 16, 256), that is when its
// parser reads more than "no digits, so 0"; 128 asks for a printable character.
bool HasDigitOfBase(int base, std::string_view text);
