// A word by bytes: swapped, and its halves and bytes in either reading.
#include "WordParts.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// SwapBytes reverses the byte order, so 0xC0A8012D gives 0x2D01A8C0; applied twice it must return
// each listed value unchanged.
TEST(WordPartsTest, SwapReversesTheBytesAndUndoesItself) {
    EXPECT_EQ(SwapBytes(0xC0A8012Du), 0x2D01A8C0u);
    EXPECT_EQ(SwapBytes(0x000000FFu), 0xFF000000u);
    EXPECT_EQ(SwapBytes(0x12345678u), 0x78563412u);
    for (const Word v : {0u, 0xFFFFFFFFu, 0x80000001u, 0x00FF00FFu, 0xC0A8012Du}) {
        EXPECT_EQ(SwapBytes(SwapBytes(v)), v);
    }
}

// Parts run most significant first; the signed reading sign-extends each one, so half 0xC0A8 reads
// -16216 (49320 - 65536) and byte 0xA8 reads -88 (168 - 256).
TEST(WordPartsTest, HalvesAndBytesMostSignificantFirstInEitherReading) {
    const struct {
        Word value;
        bool isSigned;
        std::array<std::int32_t, 2> halves;
        std::array<std::int32_t, 4> bytes;
    } cases[] = {
        {0xC0A8012Du, false, {0xC0A8, 0x012D}, {192, 168, 1, 45}},
        {0xC0A8012Du, true, {-16216, 301}, {-64, -88, 1, 45}},
        {0x7FFF8000u, false, {32767, 32768}, {127, 255, 128, 0}},
        {0x7FFF8000u, true, {32767, -32768}, {127, -1, -128, 0}},
        {0xFFFFFFFFu, true, {-1, -1}, {-1, -1, -1, -1}},
        {0x00000000u, true, {0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The hex value and the sign flag are streamed on failure to tell the rows apart.
        EXPECT_EQ(HalvesOf(c.value, c.isSigned), c.halves) << std::hex << c.value << c.isSigned;
        EXPECT_EQ(BytesOf(c.value, c.isSigned), c.bytes) << std::hex << c.value << c.isSigned;
    }
}

} // namespace
