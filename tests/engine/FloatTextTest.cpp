// The float reading of 32 bits: the shortest text, and the text read back to the bits.
#include "FloatText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct FloatCase {
    Word bits;
    const char* text;
};

const FloatCase FloatCases[] = {
    {0x3FC00000u, "1.5"},
    {0xBDCCCCCDu, "-0.1"},
    {0x3F800000u, "1"},
    {0x00000000u, "0"},
    {0x80000000u, "-0"},
    {0x00000001u, "1e-45"},         // the smallest subnormal
    {0x007FFFFFu, "1.1754942e-38"}, // the largest subnormal
    {0x00800000u, "1.1754944e-38"}, // the smallest normal
    {0x7F7FFFFFu, "3.4028235e+38"},
    {0x501502F9u, "1e+10"},
    {0x4B189680u, "1e+07"},
    {0x47F12000u, "123456"},
    {0x3EAAAAABu, "0.33333334"},
    {0x7F800000u, "inf"},
    {0xFF800000u, "-inf"},
    {0x7FC00000u, "nan"},
    {0xFFC00000u, "-nan"},
    {0x7F800001u, "nan(0x1)"}, // signalling, with its payload
    {0xFFFFFFFFu, "-nan(0x7FFFFF)"},
};

// Formatting is checked first, and a wrong text is reported with the hex bits that produced it.
// The text must then read back with no fault and give the identical Word. This holds even for
// "-0", "-nan" and payload NaNs, whose sign or payload the numeric value alone would not keep.
TEST(FloatTextTest, BitsPrintAsTheShortestTextAndReadBack) {
    for (const FloatCase& c : FloatCases) {
        EXPECT_EQ(FormatFloatBits(c.bits), c.text) << std::hex << c.bits;
        const FloatReading reading = ReadFloatText(c.text);
        EXPECT_EQ(reading.Fault, FloatTextFault::None) << c.text;
        EXPECT_EQ(reading.Bits, c.bits) << c.text;
    }
}

// Runs the round trip over 200000 pseudo-random words. The fixed seed 7 makes any failure repeat
// on every run. ASSERT stops at the first mismatch and prints the text that failed to read back.
// Random patterns include NaNs with arbitrary payloads, so these go through the "nan(0x...)" form
// too.
TEST(FloatTextTest, EveryPatternReadsBackFromItsText) {
    std::mt19937 random(7u);
    for (int i = 0; i < 200000; ++i) {
        const auto bits = static_cast<Word>(random());
        ASSERT_EQ(ReadFloatText(FormatFloatBits(bits)).Bits, bits) << FormatFloatBits(bits);
    }
}

// The table also fixes the grammar that is accepted. There is no leading '+', no blank and no
// suffix, and a NaN payload is taken only in hex form. A huge exponent on a zero mantissa
// ("0e999999999999") still reads as zero, while the same exponent on 1 is TooLarge.
TEST(FloatTextTest, ReadingRoundsToNearestAndRefusesWhatSinglePrecisionCannotHold) {
    const struct {
        const char* text;
        FloatTextFault fault;
        Word bits;
    } cases[] = {
        {"0.1", FloatTextFault::None, 0x3DCCCCCDu},
        {"7.1e-46", FloatTextFault::None, 0x00000001u}, // rounds up to the smallest subnormal
        {"1E3", FloatTextFault::None, 0x447A0000u},
        {"2.5e+0", FloatTextFault::None, 0x40200000u},
        {"Infinity", FloatTextFault::None, 0x7F800000u},
        {"NaN", FloatTextFault::None, 0x7FC00000u},
        {"0e999999999999", FloatTextFault::None, 0},
        {"3.4028236e38", FloatTextFault::TooLarge, 0},
        {"1e999999999999", FloatTextFault::TooLarge, 0},
        {"-1e39", FloatTextFault::TooLarge, 0},
        {"7e-46", FloatTextFault::TooSmall, 0}, // just under half the smallest subnormal
        {"0.000001e-40", FloatTextFault::TooSmall, 0},
        {"", FloatTextFault::NotAFloat, 0},
        {"-", FloatTextFault::NotAFloat, 0},
        {".", FloatTextFault::NotAFloat, 0},
        {"1e", FloatTextFault::NotAFloat, 0},
        {"+1", FloatTextFault::NotAFloat, 0},
        {" 1", FloatTextFault::NotAFloat, 0},
        {"--1", FloatTextFault::NotAFloat, 0},
        {"1.5f", FloatTextFault::NotAFloat, 0},
        {"nan(1)", FloatTextFault::NotAFloat, 0},
        // Digit separators, singly between two digits, as in every other notation.
        {"1_000.5", FloatTextFault::None, 0x447A2000u},
        {"-1'000.25", FloatTextFault::None, 0xC47A1000u},
        {"0.000_1", FloatTextFault::None, 0x38D1B717u},
        {"1e1_0", FloatTextFault::None, 0x501502F9u},
        {"1__0.5", FloatTextFault::NotAFloat, 0},
        {"_1.5", FloatTextFault::NotAFloat, 0},
        {"1_.5", FloatTextFault::NotAFloat, 0},
        {"1._5", FloatTextFault::NotAFloat, 0},
        {"1.5_", FloatTextFault::NotAFloat, 0},
        {"1_e5", FloatTextFault::NotAFloat, 0},
        {"-_1.5", FloatTextFault::NotAFloat, 0},
        {"in_f", FloatTextFault::NotAFloat, 0},
    };
    // Bits are compared only for rows without a fault. The 0 in the bits column of faulted rows is
    // never checked.
    for (const auto& c : cases) {
        const FloatReading reading = ReadFloatText(c.text);
        EXPECT_EQ(reading.Fault, c.fault) << c.text;
        if (c.fault == FloatTextFault::None) {
            EXPECT_EQ(reading.Bits, c.bits) << c.text;
        }
    }
}

} // namespace
