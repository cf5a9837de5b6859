// The digits of one whole number text, read strictly: every character must be a digit
// of the base or a group separator in its place.
#pragma once

#include <cstdint>
#include <string_view>

enum class DigitRunFault {
    None,
    NoDigits,          // nothing to read
    NotADigit,         // Offender is the first character that is neither digit nor separator
    MisplacedGrouping, // a separator at an end, doubled, or groups not of three
};

struct DigitRun {
    DigitRunFault Fault = DigitRunFault::None;
    std::size_t Offender = 0; // the index of the character that is not a digit
    // The number, up to 2^40; above that it stays at Saturated, which fits no 32-bit value
    // and cannot overflow while the scan goes on to check the rest of the text.
    std::uint64_t Value = 0;
    static constexpr std::uint64_t Saturated = std::uint64_t{1} << 40;
};

// The value of a hexadecimal digit of either case (so of any base up to 16), or -1.
int DigitValue(char c);

// Reads text as digits of base 2, 8, 10 or 16 (either case). "_" and "'" may stand
// singly between two digits anywhere; groupSeparator, when not empty, may part the
// digits in groups of three counted from the right, as a grouped decimal is printed.
DigitRun ReadDigitRun(std::string_view text, int base, std::string_view groupSeparator = {});
