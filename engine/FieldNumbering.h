// How each of the window's eight bit numberings names a field of bits, and reading a
// field typed in a numbering. Positions always count from the least significant bit;
// only labels and typed texts are in a numbering.
#pragma once

#include "BitField.h"

#include <string>
#include <string_view>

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
