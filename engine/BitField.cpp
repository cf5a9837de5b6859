/*
 * Bit-field arithmetic on 32-bit words: masks, unsigned and signed extraction, and deposits into a
 * target. DepositFieldValue checks that a typed value fits the field before calling DepositField,
 * and otherwise builds the refusal text from phrases.
 */
#include "BitField.h"

#include "Phrases.h"

#include <string>
#include <utility>

bool IsValidField(BitField field) {
    return field.Low >= 0 && field.Low <= field.High && field.High <= 31;
}

int FieldWidth(BitField field) {
    return field.High - field.Low + 1;
}

Word FieldMask(BitField field) {
    // Width 1 to 32 keeps the shift between 31 and 0: width 4 gives 0xF, and width 32 gives all
    // ones.
    const Word lowBits = 0xFFFFFFFFu >> (32 - FieldWidth(field));
    return lowBits << field.Low;
}

Word ExtractField(Word value, BitField field) {
    return (value & FieldMask(field)) >> field.Low;
}

std::int32_t ExtractFieldSigned(Word value, BitField field) {
    // Up to the top, then back down with the sign copied.
    const auto up = static_cast<unsigned>(31 - field.High);
    // Example for bits 11..8 of 0x00000A00: up is 20, so 0xA0000000 is negative, and shifting
    // right by 28 copies the sign, giving -6.
    const auto topAligned = static_cast<std::int32_t>(value << up);
    return topAligned >> (up + static_cast<unsigned>(field.Low));
}

Word DepositField(Word target, BitField field, Word bits) {
    const Word mask = FieldMask(field);
    return (target & ~mask) | ((bits << field.Low) & mask);
}

FieldDeposit DepositFieldValue(Word target, BitField field, Word value, bool isSigned) {
    FieldDeposit deposit;
    const int width = FieldWidth(field);
    const Word largest = FieldMask(field) >> field.Low;
    // The most negative number of the width, as a word: 0xFFFFFFF8 for 4 bits.
    const Word mostNegative = ~(largest >> 1);
    // -3 read signed arrives as 0xFFFFFFFD, which is at least 0xFFFFFFF8, so it fits 4 bits; 16
    // does not fit either way.
    const bool fits = value <= largest || (isSigned && value >= mostNegative);
    if (!fits) {
        const std::string range =
            isSigned && width < 32
                ? Filled(Phrase("BitField", "-%1 to %2"),
                         {std::to_string(Word{0} - mostNegative), std::to_string(largest)})
                : Filled(Phrase("BitField", "0 to %1"), {std::to_string(largest)});
        std::string refusal = Filled(width == 1 ? Phrase("BitField", "Too wide for %1 bit: %2")
                                                : Phrase("BitField", "Too wide for %1 bits: %2"),
                                     {std::to_string(width), range});
        deposit.Refusal = std::move(refusal);
        return deposit;
    }
    deposit.Accepted = true;
    // A negative value keeps only its low bits: 0xFFFFFFFD put into 4 bits stores 0xD.
    deposit.Result = DepositField(target, field, value);
    return deposit;
}
