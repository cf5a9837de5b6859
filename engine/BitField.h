// A field of bits of a word, from bit High down to bit Low, and how each of the window's
// eight bit numberings names it. Positions here always count from the least significant
// bit, 0 to 31; only labels and typed texts are in a numbering.
#pragma once

#include "Word.h"

#include <cstdint>
#include <string>
#include <string_view>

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

// ---------------------------------------------------------------------------------------
// Numberings, as CalcState.BitNumScheme holds them (an unknown one reads as 0):
// 0 "31 - 0", 1 "0 - 31" (MSB 0), 2 "15 - 0", 3 "0 - 15", 4 "7 - 0", 5 "0 - 7",
// 6 "63 - 32", 7 "32 - 63". Schemes 2 to 5 repeat their numbers in every half or byte,
// so a label there also names the group: "1.3" is bit 3 of byte 1. Groups are counted
// the way the scheme counts its bits: from the least significant in "15 - 0" and "7 - 0",
// from the most significant in "0 - 15" and "0 - 7".

// The bits in one group of the numbering: 16, 8, or 0 when it does not repeat.
int NumberingGroupBits(int scheme);

struct BitLabel {
    int Group = -1; // -1 when the numbering does not repeat
    int Number = 0; // as the bit cell shows it
};

BitLabel LabelOfBit(int scheme, int position);

// The field as the bit cells name it, the left cell first: bits 11..8 read "[11:8]" in
// "31 - 0", "[20:23]" in "0 - 31", "[1.3:1.0]" in "7 - 0"; one bit reads "[5]".
std::string FieldLabel(int scheme, BitField field);

// The same for a screen reader: "11 to 8", "bit 5", "byte 1 bits 3 to 0",
// "half 1 bit 0 to half 0 bit 15".
std::string FieldSpokenLabel(int scheme, BitField field);

struct FieldReading {
    bool Accepted = false;
    BitField Field;
    std::string Refusal; // a short note for the window when not accepted
};

// A field typed in the numbering: two bounds in either order parted by ":", ".." or "-"
// ("11:8", "8..11", "11 - 8"), or one bound for a single bit; blanks around them and
// brackets around the whole ("[11:8]", as FieldLabel writes it) are allowed. In a
// repeating numbering a bound may name its group ("1.3:0.4"); a bound without one is in
// the other bound's group, or in group 0 when neither names one ("3:0" in "7 - 0" is
// bits 3..0 of the word).
FieldReading ReadFieldText(int scheme, std::string_view text);
