// A word taken apart by bytes: swapped, and read as two halves and four bytes.
#pragma once

#include "Word.h"

#include <array>
#include <cstdint>

// The word with its four bytes in the opposite order.
Word SwapBytes(Word value);

// The two 16-bit halves, the most significant first, as the word is written in
// hexadecimal; each read signed (two's complement within its 16 bits) or unsigned.
std::array<std::int32_t, 2> HalvesOf(Word value, bool isSigned);

// The four bytes, the most significant first; each signed or unsigned within its 8 bits.
std::array<std::int32_t, 4> BytesOf(Word value, bool isSigned);
