// The bit operations on a word that programmers reach for beside the shifts: rotation,
// counting, reversal and masks. Pure arithmetic; the stack operations in CalcState.cpp
// apply them to X and Y.
#pragma once

#include "Word.h"

// Rotation by count mod 32: the bits pushed out at one end come back in at the other.
Word RotateLeft(Word value, Word count);
Word RotateRight(Word value, Word count);

// The number of set bits, 0 to 32.
Word CountOnes(Word value);

// Bit 31 swapped with bit 0, 30 with 1, and so on.
Word ReverseBits(Word value);

// The widest mask a word holds; a wider one is refused.
inline constexpr Word MaxMaskWidth = 32;
// width ones at the least significant end (0x000000FF for 8) / at the most significant
// end (0xFF000000 for 8); width 0 to 32.
Word MaskRight(Word width);
Word MaskLeft(Word width);

// What the inspector reads of a word's bits.
struct BitCounts {
    int Ones = 0;
    int LeadingZeros = 0;  // 32 for 0
    int TrailingZeros = 0; // 32 for 0
    bool OddParity = false;
    bool PowerOfTwo = false;
};

BitCounts CountBits(Word value);
