/*
 * Builds the spoken form of X. SpeakValue picks the base word through Phrase and takes a digit
 * text from the formatting functions, dropping leading zeros. Decimal, binary and characters go
 * through helpers that spell out the sign, space the bits or name the bytes one by one.
 */
#include "SpokenForm.h"

#include "Formatting.h"
#include "Phrases.h"

#include <cstdint>

namespace {

std::string WithoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    // All zeros leave nothing after the cut, so a single "0" is kept.
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

std::string SpacedBinary(Word v) {
    std::string spaced;
    const std::string digits = WithoutLeadingZeros(FormatBinary(v, ""));
    for (const char digit : digits) {
        if (!spaced.empty()) {
            spaced += ' ';
        }
        spaced += digit;
    }
    return spaced;
}

std::string SpokenDecimal(Word v) {
    // The magnitude is negated in 64 bits, so 0x80000000 gives "minus 2147483648" without
    // overflowing a 32-bit negation.
    if (CalcState.Signed && static_cast<std::int32_t>(v) < 0) {
        // Written out: punctuation settings may drop a bare "-".
        const auto magnitude =
            static_cast<std::uint32_t>(-static_cast<std::int64_t>(static_cast<std::int32_t>(v)));
        return Filled(Phrase("SpokenForm", "minus %1"), {std::to_string(magnitude)});
    }
    return std::to_string(v);
}

std::string SpokenByte(unsigned byte) {
    if (byte == ' ') {
        return Phrase("SpokenForm", "space");
    }
    if (byte == '.') {
        return Phrase("SpokenForm", "dot");
    }
    const std::string shown = CharOfByte(byte);
    // The ' ' and '.' bytes are named before this point, so a "." from CharOfByte here is its
    // placeholder for a byte it cannot show.
    return shown == "." ? Phrase("SpokenForm", "none") : shown;
}

std::string SpokenCharacters(Word v) {
    std::string spoken;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned byte = (v >> shift) & 0xFFU;
        // Zero bytes are skipped only before the first spoken byte, and never in the last place:
        // 0x00004142 speaks two bytes, and 0 speaks one.
        if (spoken.empty() && byte == 0 && shift > 0) {
            continue;
        }
        if (!spoken.empty()) {
            spoken += ' ';
        }
        spoken += SpokenByte(byte);
    }
    return spoken;
}

} // namespace

SpokenValue SpeakValue(Word v, int base) {
    switch (base) {
    case BaseHex:
        return {Phrase("SpokenForm", "hex"), WithoutLeadingZeros(FormatHex8(v))};
    case BaseOct:
        return {Phrase("SpokenForm", "octal"), WithoutLeadingZeros(FormatOctal(v))};
    case BaseBin:
        return {Phrase("SpokenForm", "binary"), SpacedBinary(v)};
    case BaseIp:
        return {Phrase("SpokenForm", "IP"), FormatIpDotted(v)};
    case BaseChar:
        return {Phrase("SpokenForm", "characters"), SpokenCharacters(v)};
    default:
        return {Phrase("SpokenForm", "decimal"), SpokenDecimal(v)};
    }
}
