/*
 * Splits a word into bytes and 16-bit halves and reverses its byte order, using only shifts and
 * masks, so the results do not depend on the machine's byte order.
 */
#include "WordParts.h"

namespace {

// The `bits` wide part at `shift`, sign-extended when read signed.
std::int32_t PartOf(Word value, unsigned shift, unsigned bits, bool isSigned) {
    // The callers pass 8 or 16 bits, so the shift stays below 32.
    const Word mask = (Word{1} << bits) - 1;
    const Word part = (value >> shift) & mask;
    const Word signBit = Word{1} << (bits - 1);
    if (isSigned && (part & signBit) != 0) {
        // Two's complement within the part: a byte of 0xFF gives 255 - 255 - 1 = -1.
        return static_cast<std::int32_t>(part) - static_cast<std::int32_t>(mask) - 1;
    }
    return static_cast<std::int32_t>(part);
}

} // namespace

Word SwapBytes(Word value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) |
           (value << 24);
}

std::array<std::int32_t, 2> HalvesOf(Word value, bool isSigned) {
    return {PartOf(value, 16, 16, isSigned), PartOf(value, 0, 16, isSigned)};
}

std::array<std::int32_t, 4> BytesOf(Word value, bool isSigned) {
    return {PartOf(value, 24, 8, isSigned), PartOf(value, 16, 8, isSigned),
            PartOf(value, 8, 8, isSigned), PartOf(value, 0, 8, isSigned)};
}
