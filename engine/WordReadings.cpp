/*
 * Builds every text of the reading strip for one word from the float, bit-field, flag and
 * bit-count helpers. Each piece is worded by Phrase under the "WordReadings" group, and its
 * numbers are put in with Filled. ReadingsOf fills all the texts in one pass, and the spoken
 * functions reuse the same pieces.
 */
#include "WordReadings.h"

#include "BitOperations.h"
#include "FieldNumbering.h"
#include "FloatFields.h"
#include "Formatting.h"
#include "Phrases.h"
#include "WordParts.h"

#include <cstdio>

namespace {

std::string Hex8(Word value) {
    return "0x" + FormatHex8(value);
}

// Unlike Hex8, this has no prefix and no leading zeros, so 0x100 gives "100". The 16 characters
// hold the 8 digits at most.
std::string HexDigits(Word value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

// Numbers are separated by single spaces, as in "192 168 1 45"; an empty list gives an empty text.
template <typename Numbers> std::string Joined(const Numbers& numbers) {
    std::string text;
    for (const auto number : numbers) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(number);
    }
    return text;
}

// Empty when neither flag is set; the caller decides what stands for that.
std::string FlagWords(const OperationFlags& flags) {
    std::string words;
    if (flags.Carry) {
        words = Phrase("WordReadings", "carry");
    }
    if (flags.Overflow) {
        words += (words.empty() ? "" : ", ") + Phrase("WordReadings", "overflow");
    }
    return words;
}

// The singular phrase is used only for exactly 1, so a width of 0 takes the plural.
std::string BitCount(int width) {
    return Filled(width == 1 ? Phrase("WordReadings", "%1 bit") : Phrase("WordReadings", "%1 bits"),
                  {std::to_string(width)});
}

std::string OnesText(int ones) {
    return Filled(ones == 1 ? Phrase("WordReadings", "%1 one") : Phrase("WordReadings", "%1 ones"),
                  {std::to_string(ones)});
}

std::string BitsDetailsText(const BitCounts& counts) {
    return Filled(Phrase("WordReadings", "zeros: %1 leading, %2 trailing; %3; %4"),
                  {std::to_string(counts.LeadingZeros), std::to_string(counts.TrailingZeros),
                   counts.OddParity ? Phrase("WordReadings", "parity odd")
                                    : Phrase("WordReadings", "parity even"),
                   counts.PowerOfTwo ? Phrase("WordReadings", "a power of two")
                                     : Phrase("WordReadings", "no power of two")});
}

} // namespace

WordReadings ReadingsOf(Word value, bool isSigned, int scheme, BitField field,
                        const OperationFlags& flags) {
    WordReadings readings;
    const FloatFields fields = FloatFieldsOf(value);
    readings.FloatValue = fields.Text;
    readings.FloatDetails = FloatClassName(fields.Class) + "; " + FloatFieldsText(fields);
    readings.Swapped = Hex8(SwapBytes(value));
    readings.Parts = Filled(Phrase("WordReadings", "halves %1, bytes %2"),
                            {Joined(HalvesOf(value, isSigned)), Joined(BytesOf(value, isSigned))});

    // An invalid field is replaced by a default BitField before any width, label or extraction is
    // taken from it.
    if (!IsValidField(field)) {
        field = BitField{};
    }
    const int width = FieldWidth(field);
    readings.Field = FieldLabel(scheme, field);
    readings.FieldValue = "0x" + HexDigits(ExtractField(value, field));
    // The same field bits as FieldValue, in decimal, taken through ExtractFieldSigned in the
    // signed reading.
    const std::string decimal = isSigned ? std::to_string(ExtractFieldSigned(value, field))
                                         : std::to_string(ExtractField(value, field));
    readings.FieldDetails = Filled(Phrase("WordReadings", "%1, %2, mask %3"),
                                   {BitCount(width), decimal, Hex8(FieldMask(field))});

    const std::string flagWords = FlagWords(flags);
    readings.Flags = flagWords.empty() ? Phrase("WordReadings", "none") : flagWords;
    // FlagsExact stays empty unless ExactIn gives an exact result for this signedness.
    if (const auto& exact = ExactIn(flags, isSigned)) {
        readings.FlagsExact =
            Filled(Phrase("WordReadings", "exact %1"), {FormatExactResult(*exact)});
    }

    const BitCounts counts = CountBits(value);
    readings.Ones = OnesText(counts.Ones);
    readings.BitsDetails = BitsDetailsText(counts);
    return readings;
}

std::string SpokenFieldChoice(Word value, int scheme, BitField field) {
    // Shares BitCount and HexDigits with the strip, so the spoken width and hex digits match what
    // ReadingsOf shows.
    const int width = FieldWidth(field);
    return Filled(
        Phrase("WordReadings", "Field %1, %2, hex %3"),
        {FieldSpokenLabel(scheme, field), BitCount(width), HexDigits(ExtractField(value, field))});
}

// The same words as the Flags reading, but empty instead of "none" when neither flag is set.
std::string SpokenFlags(const OperationFlags& flags) {
    return FlagWords(flags);
}
