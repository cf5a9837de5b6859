// A field of bits of a word, from bit High down to bit Low, and the bit operations on it.
// Positions count from the least significant bit, 0 to 31; how the window's numberings
// name a field is in FieldNumbering.h. Needs nothing but the word.
#pragma once

#include "Word.h"

#include <cstdint>
#include <string>

struct BitField {
    int High = 7;
    int Low = 0;

    bool operator==(const BitField&) const = default;
};

// 0 <= Low <= High <= 31. The functions below expect a valid field.
bool IsValidField(BitField field);
int FieldWidth(BitField field); // 1 to 32
Word FieldMask(BitField field); // the field's bits set in place: 0x00000F00 for 11..8

// The field's bits shifted down: 0xA for bits 11..8 of 0x00000A00.
Word ExtractField(Word value, BitField field);
// The same, read as a two's complement number of the field's width.
std::int32_t ExtractFieldSigned(Word value, BitField field);
// The target with the field replaced by the low bits of `bits`; other bits of it are
// dropped, as a deposit from X into Y does.
Word DepositField(Word target, BitField field, Word bits);

struct FieldDeposit {
    bool Accepted = false;
    Word Result = 0;
    std::string Refusal; // a short note for the window when not accepted
};

// A typed value put into the field: it must fit the field's width, unsigned (0 to 15 for
// 4 bits), or when read signed also as a negative two's complement number (-8 to -1).
// Nothing is cut off silently.
FieldDeposit DepositFieldValue(Word target, BitField field, Word value, bool isSigned);
