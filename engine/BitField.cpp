#include "BitField.h"

#include <string>
#include <utility>

bool IsValidField(BitField field) {
    return field.Low >= 0 && field.Low <= field.High && field.High <= 31;
}

int FieldWidth(BitField field) {
    return field.High - field.Low + 1;
}

Word FieldMask(BitField field) {
    const Word lowBits = 0xFFFFFFFFu >> (32 - FieldWidth(field));
    return lowBits << field.Low;
}

Word ExtractField(Word value, BitField field) {
    return (value & FieldMask(field)) >> field.Low;
}

std::int32_t ExtractFieldSigned(Word value, BitField field) {
    // Up to the top, then back down with the sign copied.
    const auto up = static_cast<unsigned>(31 - field.High);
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
    const bool fits = value <= largest || (isSigned && value >= mostNegative);
    if (!fits) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal
        // joined to a temporary string in an optimised build.
        std::string refusal = "Too wide for ";
        refusal += std::to_string(width);
        refusal += width == 1 ? " bit: " : " bits: ";
        if (isSigned && width < 32) {
            refusal += '-';
            refusal += std::to_string(Word{0} - mostNegative);
            refusal += " to ";
        } else {
            refusal += "0 to ";
        }
        refusal += std::to_string(largest);
        deposit.Refusal = std::move(refusal);
        return deposit;
    }
    deposit.Accepted = true;
    deposit.Result = DepositField(target, field, value);
    return deposit;
}
