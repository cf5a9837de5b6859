/*
 * Checks the text lines ReadingsOf produces for a word: its float reading, byte swap, halves and
 * bytes, a chosen bit field, the operation flags and the bit counts. The first suite is a table of
 * words, each with a sign mode, a bit numbering scheme and a field, compared line by line. The
 * second feeds a zero word with the flags from AddFlags, SubtractFlags, MultiplyFlags and
 * ShiftRightFlags and checks the shown, exact and spoken flag texts. A last test checks the spoken
 * field choice in two numberings.
 */
#include "WordReadings.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
    const char* name;
    Word value;
    bool isSigned;
    // Scheme 0 numbers bits from the least significant end; scheme 1 numbers from the most
    // significant, so field {15, 8} shows as [16:23] (31 - 15 and 31 - 8).
    int scheme;
    // The field is given high bit first; {3, 9}, with its low bit above its high one, reads as
    // bits 7 to 0.
    BitField field;
    WordReadings expected;
};

// For 0xC0A8012D, bits 15 to 8 hold 0x01, so the field reads 0x1 under mask 0x0000FF00, and the
// bytes C0, A8, 01, 2D hold 2 + 3 + 1 + 4 = 10 ones.
const ReadingCase ReadingCases[] = {
    {"OnePointFive",
     0x3FC00000,
     true,
     0,
     {7, 0},
     {"1.5", "normal; sign 0, exponent 127 (2^0), fraction 0x400000", "0x0000C03F",
      "halves 16320 0, bytes 63 -64 0 0", "[7:0]", "0x0", "8 bits, 0, mask 0x000000FF", "none", "",
      "8 ones", "zeros: 2 leading, 22 trailing; parity even; no power of two"}},
    {"SignallingNan",
     0x7F800001,
     false,
     0,
     {22, 0},
     {"nan(0x1)", "signalling NaN; sign 0, exponent 255, fraction 0x000001", "0x0100807F",
      "halves 32640 1, bytes 127 128 0 1", "[22:0]", "0x1", "23 bits, 1, mask 0x007FFFFF", "none",
      "", "9 ones", "zeros: 1 leading, 0 trailing; parity odd; no power of two"}},
    {"AddressByteUnsigned",
     0xC0A8012D,
     false,
     0,
     {15, 8},
     {"-5.2501435", "normal; sign 1, exponent 129 (2^2), fraction 0x28012D", "0x2D01A8C0",
      "halves 49320 301, bytes 192 168 1 45", "[15:8]", "0x1", "8 bits, 1, mask 0x0000FF00", "none",
      "", "10 ones", "zeros: 0 leading, 0 trailing; parity even; no power of two"}},
    // The same bits in the signed reading and the MSB-0 numbering.
    {"AddressByteSignedMsb0",
     0xC0A8012D,
     true,
     1,
     {15, 8},
     {"-5.2501435", "normal; sign 1, exponent 129 (2^2), fraction 0x28012D", "0x2D01A8C0",
      "halves -16216 301, bytes -64 -88 1 45", "[16:23]", "0x1", "8 bits, 1, mask 0x0000FF00",
      "none", "", "10 ones", "zeros: 0 leading, 0 trailing; parity even; no power of two"}},
    // A one-bit field reads -1 when set in the signed reading.
    {"TopBitSigned",
     0x80000000,
     true,
     0,
     {31, 31},
     {"-0", "zero; sign 1, exponent 0 (2^-126), fraction 0x000000", "0x00000080",
      "halves -32768 0, bytes -128 0 0 0", "[31]", "0x1", "1 bit, -1, mask 0x80000000", "none", "",
      "1 one", "zeros: 0 leading, 31 trailing; parity odd; a power of two"}},
    {"WholeWord",
     0xFFFFFFFF,
     false,
     0,
     {31, 0},
     {"-nan(0x7FFFFF)", "quiet NaN; sign 1, exponent 255, fraction 0x7FFFFF", "0xFFFFFFFF",
      "halves 65535 65535, bytes 255 255 255 255", "[31:0]", "0xFFFFFFFF",
      "32 bits, 4294967295, mask 0xFFFFFFFF", "none", "", "32 ones",
      "zeros: 0 leading, 0 trailing; parity even; no power of two"}},
    // A broken field reads as the default bits 7 to 0.
    {"BrokenField",
     0x000000A5,
     false,
     0,
     {3, 9},
     {"2.31e-43", "subnormal; sign 0, exponent 0 (2^-126), fraction 0x0000A5", "0xA5000000",
      "halves 0 165, bytes 0 0 0 165", "[7:0]", "0xA5", "8 bits, 165, mask 0x000000FF", "none", "",
      "4 ones", "zeros: 24 leading, 0 trailing; parity even; no power of two"}},
};

class WordReadingsTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(WordReadingsTest, ReadsEveryLine) {
    const ReadingCase& c = GetParam();
    // No flags are passed, so every row expects the flags line none and an empty exact line.
    const WordReadings r = ReadingsOf(c.value, c.isSigned, c.scheme, c.field, {});
    EXPECT_EQ(r.FloatValue, c.expected.FloatValue);
    EXPECT_EQ(r.FloatDetails, c.expected.FloatDetails);
    EXPECT_EQ(r.Swapped, c.expected.Swapped);
    EXPECT_EQ(r.Parts, c.expected.Parts);
    EXPECT_EQ(r.Field, c.expected.Field);
    EXPECT_EQ(r.FieldValue, c.expected.FieldValue);
    EXPECT_EQ(r.FieldDetails, c.expected.FieldDetails);
    EXPECT_EQ(r.Flags, c.expected.Flags);
    EXPECT_EQ(r.FlagsExact, c.expected.FlagsExact);
    EXPECT_EQ(r.Ones, c.expected.Ones);
    EXPECT_EQ(r.BitsDetails, c.expected.BitsDetails);
}

INSTANTIATE_TEST_SUITE_P(Cases, WordReadingsTest, ::testing::ValuesIn(ReadingCases), CaseName());

struct FlagsCase {
    const char* name;
    OperationFlags flags;
    bool isSigned;
    const char* shown;
    const char* exact;
    const char* spoken;
};

class FlagsLineTest : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(FlagsLineTest, ShowsAndSaysWhatTheOperationDid) {
    const FlagsCase& c = GetParam();
    // The word and field stay at their defaults, so only the flags and the reading decide the
    // lines; the exact line is empty when the result fits the chosen reading, as 0x7FFFFFFF + 1 =
    // 2147483648 does when unsigned.
    const WordReadings readings = ReadingsOf(0, c.isSigned, 0, {}, c.flags);
    EXPECT_EQ(readings.Flags, c.shown);
    EXPECT_EQ(readings.FlagsExact, c.exact);
    EXPECT_EQ(SpokenFlags(c.flags), c.spoken);
}

// In Both, 0x80000000 times 2 is 0x100000000 unsigned and -4294967296 signed, out of range either
// way; in ShiftDropsBits, 5 shifted right once keeps 2 and drops a half, so the exact value is
// 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagsLineTest,
    ::testing::Values(
        // 0x7FFFFFFF ENTER 1 +: the signed reading overflows, the unsigned one is exact.
        FlagsCase{"SignedOverflow", AddFlags(0x7FFFFFFF, 1), true, "overflow", "exact 2147483648",
                  "overflow"},
        FlagsCase{"SignedOverflowReadUnsigned", AddFlags(0x7FFFFFFF, 1), false, "overflow", "",
                  "overflow"},
        FlagsCase{"CarryOut", AddFlags(0xFFFFFFFF, 1), false, "carry", "exact 4294967296", "carry"},
        FlagsCase{"Borrow", SubtractFlags(0, 1), false, "carry", "exact -1", "carry"},
        FlagsCase{"Both", MultiplyFlags(0x80000000, 2), true, "carry, overflow",
                  "exact -4294967296", "carry, overflow"},
        FlagsCase{"ShiftDropsBits", ShiftRightFlags(5, 1, false), false, "carry", "exact 2.5",
                  "carry"},
        FlagsCase{"Nothing", AddFlags(1, 2), true, "none", "", ""}),
    CaseName());

// Scheme 0 says high to low bits, or bit n for one; scheme 4 says the byte and the bits within it,
// so bits 15 to 8 are byte 1 bits 7 to 0, where 0xC0A8012D holds 0x01.
TEST(SpokenFieldChoiceTest, SaysTheFieldInTheNumbering) {
    EXPECT_EQ(SpokenFieldChoice(0xA00, 0, {11, 8}), "Field 11 to 8, 4 bits, hex A");
    EXPECT_EQ(SpokenFieldChoice(0x20, 0, {5, 5}), "Field bit 5, 1 bit, hex 1");
    EXPECT_EQ(SpokenFieldChoice(0xC0A8012D, 4, {15, 8}), "Field byte 1 bits 7 to 0, 8 bits, hex 1");
}

} // namespace
