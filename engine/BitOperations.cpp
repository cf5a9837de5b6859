#include "BitOperations.h"

#include <bit>

Word RotateLeft(Word value, Word count) {
    return std::rotl(value, static_cast<int>(count % 32u));
}

Word RotateRight(Word value, Word count) {
    return std::rotr(value, static_cast<int>(count % 32u));
}

Word CountOnes(Word value) {
    return static_cast<Word>(std::popcount(value));
}

// Halves, then quarters, ... swapped in place: five steps instead of 32.
Word ReverseBits(Word value) {
    value = ((value >> 1) & 0x55555555u) | ((value & 0x55555555u) << 1);
    value = ((value >> 2) & 0x33333333u) | ((value & 0x33333333u) << 2);
    value = ((value >> 4) & 0x0F0F0F0Fu) | ((value & 0x0F0F0F0Fu) << 4);
    value = ((value >> 8) & 0x00FF00FFu) | ((value & 0x00FF00FFu) << 8);
    return (value >> 16) | (value << 16);
}

// A shift by 32 is undefined for a 32-bit word: the full mask is its own case.
Word MaskRight(Word width) {
    return width >= 32u ? 0xFFFFFFFFu : (Word{1} << width) - 1u;
}

Word MaskLeft(Word width) {
    return ~MaskRight(32u - (width >= 32u ? 32u : width));
}

BitCounts CountBits(Word value) {
    BitCounts counts;
    counts.Ones = std::popcount(value);
    counts.LeadingZeros = std::countl_zero(value);
    counts.TrailingZeros = std::countr_zero(value);
    counts.OddParity = (counts.Ones & 1) != 0;
    counts.PowerOfTwo = std::has_single_bit(value);
    return counts;
}
