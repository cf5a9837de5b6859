// A word read as an IEEE-754 single: its text, class and fields; and a typed float text
// turned into the word, with a note the window can show when it is refused.
#pragma once

#include "Word.h"

#include <string>
#include <string_view>

enum class FloatClass { Zero, Subnormal, Normal, Infinity, QuietNan, SignallingNan };

struct FloatFields {
    std::string Text; // the shortest text that reads back, as FormatFloatBits makes it
    FloatClass Class = FloatClass::Zero;
    bool Negative = false;
    Word RawExponent = 0; // the 8 exponent bits, 0 to 255
    // The power of two the significand is scaled by: raw - 127 for a normal number, -126
    // for zero and subnormals (which share the smallest normal's scale), and 128 for
    // infinity and NaN, which have none.
    int Exponent = -126;
    Word Fraction = 0; // the 23 fraction bits
    Word Payload = 0;  // a NaN's fraction without its quiet bit; 0 for any other class
};

FloatFields FloatFieldsOf(Word bits);

// "zero", "subnormal", "normal", "infinity", "quiet NaN", "signalling NaN".
std::string FloatClassName(FloatClass floatClass);

// What the text alone does not say, or empty: "subnormal", "infinity", "quiet NaN",
// "signalling NaN, payload 0x1", "quiet NaN, payload 0x2A". A normal number, zero and the
// default NaN's text say all there is.
std::string FloatClassNote(const FloatFields& fields);

// "sign 0, exponent 127 (2^0), fraction 0x400000"; for infinity and NaN the exponent has
// no power: "sign 1, exponent 255, fraction 0x000000".
std::string FloatFieldsText(const FloatFields& fields);

struct FloatEntry {
    bool Accepted = false;
    Word Bits = 0;
    std::string Refusal; // a short note for the window when not accepted
};

// A float typed by a person: blanks at either end are dropped, a leading "+" and a
// trailing "f" are allowed ("+1.5f" reads as 1.5), and then it is what ReadFloatText
// reads. A number is rounded to the nearest single. One that rounds to infinity is
// refused as too large; one that is not zero but rounds to zero is refused as too small,
// rather than silently becoming 0: who types 1e-46 did not mean zero, and "0" is there for
// that. A number that rounds to a subnormal is accepted (7.1e-46 gives 0x00000001).
FloatEntry ReadFloatEntry(std::string_view text);
