/*
 * Splits a 32-bit word into the fields of an IEEE single and names its class, writes those fields
 * as notes for the window, and turns typed float text into bits. FloatFieldsOf fills a FloatFields
 * once, and FloatClassName, FloatClassNote and FloatFieldsText only read it. ReadFloatEntry strips
 * the extras a person may type, hands the rest to ReadFloatText and turns its fault into a note.
 */
#include "FloatFields.h"

#include "AsciiText.h"
#include "FloatText.h"
#include "Phrases.h"

#include <cstdio>

namespace {

// Sign is bit 31, the fraction bits 22 to 0, and the quiet bit the fraction's top bit.
constexpr Word SignBit = 0x80000000u;
constexpr Word FractionBits = 0x007FFFFFu;
constexpr Word QuietBit = 0x00400000u;
constexpr Word MaxRawExponent = 0xFFu;

// The "f" of "1.5f", but not the last letter of "inf" or "-inf".
bool EndsWithFloatSuffix(std::string_view text) {
    if (!EndsWithNoCase(text, "f")) {
        return false;
    }
    const std::string_view before = text.substr(0, text.size() - 1);
    return !before.empty() &&
           (before.back() == '.' || (before.back() >= '0' && before.back() <= '9'));
}

std::string HexText(Word value, int digits) {
    char text[16];
    // The width pads with zeros: 6 gives "0x000000" for a whole fraction, 1 gives the shortest
    // form such as "0x2A".
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

} // namespace

FloatFields FloatFieldsOf(Word bits) {
    FloatFields fields;
    fields.Text = FormatFloatBits(bits);
    fields.Negative = (bits & SignBit) != 0;
    fields.RawExponent = (bits >> 23) & MaxRawExponent;
    fields.Fraction = bits & FractionBits;
    if (fields.RawExponent == MaxRawExponent) {
        fields.Exponent = 128;
        if (fields.Fraction == 0) {
            fields.Class = FloatClass::Infinity;
        } else {
            fields.Class = (fields.Fraction & QuietBit) != 0 ? FloatClass::QuietNan
                                                             : FloatClass::SignallingNan;
            // Fraction 0x400001 is a quiet NaN with payload 0x1, and 0x000001 a signalling NaN
            // with the same payload.
            fields.Payload = fields.Fraction & ~QuietBit;
        }
    } else if (fields.RawExponent == 0) {
        fields.Exponent = -126;
        fields.Class = fields.Fraction == 0 ? FloatClass::Zero : FloatClass::Subnormal;
    } else {
        fields.Exponent = static_cast<int>(fields.RawExponent) - 127;
        fields.Class = FloatClass::Normal;
    }
    return fields;
}

std::string FloatClassName(FloatClass floatClass) {
    switch (floatClass) {
    case FloatClass::Zero:
        return Phrase("FloatFields", "zero");
    case FloatClass::Subnormal:
        return Phrase("FloatFields", "subnormal");
    case FloatClass::Normal:
        return Phrase("FloatFields", "normal");
    case FloatClass::Infinity:
        return Phrase("FloatFields", "infinity");
    case FloatClass::QuietNan:
        return Phrase("FloatFields", "quiet NaN");
    case FloatClass::SignallingNan:
        return Phrase("FloatFields", "signalling NaN");
    }
    return "";
}

std::string FloatClassNote(const FloatFields& fields) {
    switch (fields.Class) {
    case FloatClass::Zero:
    case FloatClass::Normal:
        // Zero and normal numbers are fully told by their text; subnormal and infinity take the
        // default branch and give just their names.
        return {};
    case FloatClass::QuietNan:
    case FloatClass::SignallingNan:
        if (fields.Payload == 0) {
            return FloatClassName(fields.Class);
        }
        return Filled(Phrase("FloatFields", "%1, payload %2"),
                      {FloatClassName(fields.Class), HexText(fields.Payload, 1)});
    default:
        return FloatClassName(fields.Class);
    }
}

std::string FloatFieldsText(const FloatFields& fields) {
    std::string exponent = std::to_string(fields.RawExponent);
    // Raw 127 gives "127 (2^0)"; raw 255 has no power to show.
    if (fields.RawExponent != MaxRawExponent) {
        exponent += " (2^" + std::to_string(fields.Exponent) + ")";
    }
    return Filled(Phrase("FloatFields", "sign %1, exponent %2, fraction %3"),
                  {fields.Negative ? "1" : "0", exponent, HexText(fields.Fraction, 6)});
}

FloatEntry ReadFloatEntry(std::string_view text) {
    FloatEntry entry;
    text = Trim(text, IsControlOrSpace);
    // A leading "+" goes only when something other than a sign follows, so "+-1" and "++1" stay as
    // typed and are refused, and "+" alone stays too.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    if (EndsWithFloatSuffix(text)) {
        text.remove_suffix(1);
    }
    const FloatReading reading = ReadFloatText(text);
    switch (reading.Fault) {
    case FloatTextFault::None:
        entry.Accepted = true;
        entry.Bits = reading.Bits;
        break;
    case FloatTextFault::TooLarge:
        entry.Refusal = Phrase("FloatFields", "Too large for a float");
        break;
    case FloatTextFault::TooSmall:
        entry.Refusal = Phrase("FloatFields", "Too small for a float: it would read as 0");
        break;
    // A text left empty after trimming gets the "No float" note; any other fault gets the "Not a
    // float" one.
    default:
        entry.Refusal =
            text.empty()
                ? Phrase("FloatFields", "No float: type a number such as 1.5, inf or nan")
                : Phrase("FloatFields", "Not a float: type a number such as 1.5, inf or nan");
        break;
    }
    return entry;
}
