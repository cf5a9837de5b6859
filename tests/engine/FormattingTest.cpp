/*
 * Tests the text renderings of a 32-bit Word: grouped and plain hex, decimal, octal and binary,
 * dotted IP, K/M/G scaling, permission strings, printable characters, and the bit-cell numbers,
 * weights and rulers of each numbering scheme. The decimal and scaled forms read the shared
 * CalcState.Signed flag, and decimal grouping uses a process-wide thousands separator. The fixture
 * resets both before and after every test so no setting leaks into the next one. The ruler test
 * checks RulerText against BitNumber, so the two must change together.
 */
#include "Formatting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Resetting in TearDown as well as SetUp means tests outside this fixture also start from the
// default state and a "," separator.
class FormattingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
    void TearDown() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
};

// One value under one reading. The same bits can print differently: 0xFFFFFFFF is "-1" when signed
// and "4,294,967,295" when unsigned.
struct SignedCase {
    Word value;
    bool isSigned;
    const char* expected;
};

// FormatHexGrouped always gives all eight digits, zero-padded and uppercase, as two groups of four
// split by one blank. FormatHex8 gives the same digits with no blank.
TEST_F(FormattingTest, HexGroupedAndHex8) {
    EXPECT_EQ(FormatHexGrouped(0), "0000 0000");
    EXPECT_EQ(FormatHexGrouped(0xFFFFFFFFu), "FFFF FFFF");
    EXPECT_EQ(FormatHexGrouped(0x000A0000u), "000A 0000");
    EXPECT_EQ(FormatHexGrouped(0x1234ABCDu), "1234 ABCD");
    EXPECT_EQ(FormatHex8(0x2Au), "0000002A");
    EXPECT_EQ(FormatHex8(0xDEADBEEFu), "DEADBEEF");
}

// Grouping applies to the magnitude after the sign. 0xFFFFFC18 signed is -1000 and prints
// "-1,000", while 0xFFFFFF9C (-100) has only three digits and gets no separator. The most negative
// value must print its whole magnitude, 2,147,483,648, which is larger than any positive signed
// 32-bit int.
TEST_F(FormattingTest, DecimalGroupedFollowsSignedness) {
    const SignedCase cases[] = {
        {0, true, "0"},
        {999, false, "999"},
        {1000, false, "1,000"},
        {0x7FFFFFFFu, true, "2,147,483,647"},
        {0x80000000u, true, "-2,147,483,648"},
        {0x80000000u, false, "2,147,483,648"},
        {0xFFFFFC18u, true, "-1,000"},
        {0xFFFFFF9Cu, true, "-100"},
        {0xFFFFFFFFu, true, "-1"},
        {0xFFFFFFFFu, false, "4,294,967,295"},
        {100000, false, "100,000"},
    };
    for (const auto& c : cases) {
        // Each case writes the flag directly; the fixture's TearDown restores it.
        CalcState.Signed = c.isSigned;
        EXPECT_EQ(FormatDecGrouped(c.value), c.expected) << c.value << " signed=" << c.isSigned;
    }
}

// The separator is a string, not a single character. Setting it to empty turns grouping off, and
// ThousandsSeparator reports back exactly what was set.
TEST_F(FormattingTest, DecimalGroupedUsesTheConfiguredSeparator) {
    SetThousandsSeparator(".");
    EXPECT_EQ(FormatDecGrouped(1234567), "1.234.567");
    // A multi-byte separator (a narrow no-break space in UTF-8) is inserted whole.
    SetThousandsSeparator("\xE2\x80\xAF");
    EXPECT_EQ(FormatDecGrouped(1234), "1\xE2\x80\xAF"
                                      "234");
    SetThousandsSeparator("");
    EXPECT_EQ(FormatDecGrouped(1234567), "1234567");
    EXPECT_EQ(ThousandsSeparator(), "");
}

// Same readings as the grouped form, but never with a separator, whatever one is configured.
TEST_F(FormattingTest, DecimalPlainFollowsSignedness) {
    const SignedCase cases[] = {
        {0, true, "0"},
        {0xFFFFFFFFu, true, "-1"},
        {0xFFFFFFFFu, false, "4294967295"},
        {0x80000000u, true, "-2147483648"},
        {0x80000000u, false, "2147483648"},
        {1234567, true, "1234567"},
    };
    for (const auto& c : cases) {
        CalcState.Signed = c.isSigned;
        EXPECT_EQ(FormatDecPlain(c.value), c.expected) << c.value << " signed=" << c.isSigned;
    }
}

// Results are in units of 1024. Traced: 42/1024 = 0.041015625 rounds to "0.041K", and 1000000/1024
// = 976.5625 is a tie that goes to the even 976.562. Rounding to single precision comes first and
// can move a value into the next unit. 0x3FFFFFE0 is 2^30-32, halfway between the floats 2^30-64
// and 2^30, and ties to 2^30, so it prints "1.000G". 0x3FFFFFDF is nearer 2^30-64 and stays
// "1024.000M".
TEST_F(FormattingTest, GMKRoundsToSinglePrecisionThenToThreeDecimalsHalfEven) {
    const SignedCase cases[] = {
        {0, false, "0.000K"},           {1, false, "0.001K"},
        {42, false, "0.041K"},          {1536, false, "1.500K"},
        {64, false, "0.062K"},  // 0.0625, a tie
        {192, false, "0.188K"}, // 0.1875, a tie
        {1000000, false, "976.562K"},   {0xFFFFFu, false, "1023.999K"},
        {0x100000u, false, "1.000M"},   {0x3FFFFFDFu, false, "1024.000M"},
        {0x3FFFFFE0u, false, "1.000G"}, {0x40000000u, false, "1.000G"},
        {0x7FFFFFFFu, true, "2.000G"},  {0xFFFFFFFFu, false, "4.000G"},
        {0xFFFFFFFFu, true, "-0.001K"}, {0x80000000u, true, "-2097152.000K"},
        {0x80000000u, false, "2.000G"},
    };
    // Likewise 0xFFFFFFFF unsigned rounds to 2^32 and prints "4.000G". The two negative signed
    // cases print in K, for example -2^31/1024 gives "-2097152.000K".
    for (const auto& c : cases) {
        CalcState.Signed = c.isSigned;
        EXPECT_EQ(FormatGMK(c.value), c.expected) << c.value << " signed=" << c.isSigned;
    }
}

// Worked example: 0100000000 has nine octal digits, so it gets three groups and three blanks, one
// of them leading. The 11-digit maximum gets no leading blank.
TEST_F(FormattingTest, OctalPlainAndGrouped) {
    EXPECT_EQ(FormatOctal(0), "0");
    EXPECT_EQ(FormatOctal(42), "52");
    EXPECT_EQ(FormatOctal(0xFFFFFFFFu), "37777777777");

    // A blank goes before every third digit from the right, the leftmost included.
    const std::pair<Word, const char*> grouped[] = {
        {0, "0"},
        {077, "77"},
        {0700, " 700"},
        {0777, " 777"},
        {01000, "1 000"},
        {07000, "7 000"},
        {0777777, " 777 777"},
        {0100000000, " 100 000 000"},
        {0x80000000u, "20 000 000 000"},
        {0xFFFFFFFFu, "37 777 777 777"},
    };
    for (const auto& [value, expected] : grouped) {
        EXPECT_EQ(FormatOctalGrouped(value), expected) << value;
    }
}

// Only bits 8..0 count, as owner, group and other triples. For example, 052 is 000 101 010 and
// gives "---r-x-w-". 0xFFFFFE00 has all nine low bits clear and prints no permission at all.
TEST_F(FormattingTest, PermissionUsesOnlyTheLowNineBits) {
    EXPECT_EQ(FormatPermission(0755), "rwxr-xr-x");
    EXPECT_EQ(FormatPermission(0), "---------");
    EXPECT_EQ(FormatPermission(0640), "rw-r-----");
    EXPECT_EQ(FormatPermission(052), "---r-x-w-");
    EXPECT_EQ(FormatPermission(0xFFFFFE00u), "---------");
    EXPECT_EQ(FormatPermission(0xFFFFFFFFu), "rwxrwxrwx");
}

// All 32 bits are always shown, with the separator only between groups of four and never at either
// end. An empty separator gives the bare 32 digits.
TEST_F(FormattingTest, BinaryWithSeparatorBetweenNibbles) {
    EXPECT_EQ(FormatBinary(0x80000001u, " "), "1000 0000 0000 0000 0000 0000 0000 0001");
    EXPECT_EQ(FormatBinary(5, " "), "0000 0000 0000 0000 0000 0000 0000 0101");
    EXPECT_EQ(FormatBinary(0x80000001u, ""), "10000000000000000000000000000001");
    EXPECT_EQ(FormatBinary(0xF0F0F0F0u, "_"), "1111_0000_1111_0000_1111_0000_1111_0000");
}

// The dotted form prints the most significant byte first with no padding. The line form pads each
// byte to three digits inside its label, and ParsingTest reads that form back.
TEST_F(FormattingTest, IpDottedAndLine) {
    EXPECT_EQ(FormatIpDotted(0xC0A8012Du), "192.168.1.45");
    EXPECT_EQ(FormatIpDotted(0), "0.0.0.0");
    EXPECT_EQ(FormatIpDotted(0xFFFFFFFFu), "255.255.255.255");
    EXPECT_EQ(FormatIpLine(0), "IP Address: < 000 . 000 . 000 . 000 >");
    EXPECT_EQ(FormatIpLine(0xFFFFFFFFu), "IP Address: < 255 . 255 . 255 . 255 >");
    EXPECT_EQ(FormatIpLine(0xC0A80001u), "IP Address: < 192 . 168 . 000 . 001 >");
}

// Anything outside 0x20..0x7E becomes ".", so a real '.' and a replaced byte look the same. 0x141
// shows that a value above a byte is not cut down to its low byte, which would have given 'A'.
TEST_F(FormattingTest, CharOfByteShowsOnlyPrintableAscii) {
    const std::pair<unsigned, const char*> cases[] = {
        {0x20, " "}, {0x41, "A"}, {0x7E, "~"}, {0x2E, "."}, {0x7F, "."},
        {0x1F, "."}, {0x00, "."}, {0x80, "."}, {0xFF, "."}, {0x141, "."},
    };
    for (const auto& [byte, expected] : cases) {
        EXPECT_EQ(CharOfByte(byte), expected) << byte;
    }
}

// Cells 1..32 run left to right, and cell n weighs 2^(32-n) written with K, M or G for powers of
// 1024. For example, cell 13 is 2^19 = "512K" and cell 23 is 2^9 = "512". Cells outside 1..32 give
// an empty text.
TEST_F(FormattingTest, BitWeightsOfEveryCell) {
    EXPECT_EQ(FormatBitWeight(1), " [2G]");
    EXPECT_EQ(FormatBitWeight(2), " [1G]");
    EXPECT_EQ(FormatBitWeight(3), " [512M]");
    EXPECT_EQ(FormatBitWeight(12), " [1M]");
    EXPECT_EQ(FormatBitWeight(13), " [512K]");
    EXPECT_EQ(FormatBitWeight(22), " [1K]");
    EXPECT_EQ(FormatBitWeight(23), " [512]");
    EXPECT_EQ(FormatBitWeight(32), " [1]");
    EXPECT_EQ(FormatBitWeight(0), "");
    EXPECT_EQ(FormatBitWeight(33), "");
}

// The cases show each scheme's numbering. Scheme 0 counts 31 down from the left and scheme 1
// counts up from 0. Schemes 2 and 3 restart every 16 cells, and schemes 4 and 5 every 8. Schemes 6
// and 7 number 63..32 and 32..63. Schemes 9 and -1 number like scheme 0. The weight in brackets
// depends only on the cell: under scheme 1, cell 1 is bit 0 but still shows "[2G]".
TEST_F(FormattingTest, BitNumbersAndHintsUnderEachScheme) {
    struct Case {
        int scheme;
        int cell;
        const char* hint;
    };
    const Case cases[] = {
        {0, 1, "31 [2G]"},  {0, 3, "29 [512M]"}, {0, 22, "10 [1K]"}, {0, 32, "0 [1]"},
        {1, 1, "0 [2G]"},   {1, 32, "31 [1]"},   {2, 16, "0 [64K]"}, {2, 17, "15 [32K]"},
        {3, 17, "0 [32K]"}, {4, 9, "7 [8M]"},    {5, 9, "0 [8M]"},   {6, 1, "63 [2G]"},
        {7, 32, "63 [1]"},  {9, 1, "31 [2G]"},   {-1, 32, "0 [1]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BitCellHint(c.scheme, c.cell), c.hint) << c.scheme << "/" << c.cell;
    }
    // Each scheme's numbers over the 32 cells, left to right.
    for (int cell = 1; cell <= 32; ++cell) {
        // These formulas are checked at every cell for one restarting scheme of each width and for
        // a 64-numbered scheme.
        EXPECT_EQ(BitNumber(2, cell), (32 - cell) % 16);
        EXPECT_EQ(BitNumber(5, cell), (cell - 1) % 8);
        EXPECT_EQ(BitNumber(6, cell), 64 - cell);
    }
    // Outside the cells, BitNumber gives -1 and the hint is empty.
    EXPECT_EQ(BitNumber(0, 0), -1);
    EXPECT_EQ(BitCellHint(0, 33), "");
}

// The ruler texts, described as the blank runs before each of their 16 numbers.
struct RulerLayout {
    // Length of the whole ruler text, checked exactly as well as its runs.
    std::size_t length;
    std::vector<std::pair<int, std::string>> runs;
};

// Each pass records the count of blanks and then the digit run after them. A text that ends in
// blanks therefore gives a last entry with an empty number.
std::vector<std::pair<int, std::string>> RunsOf(const std::string& text) {
    std::vector<std::pair<int, std::string>> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        int blanks = 0;
        while (i < text.size() && text[i] == ' ') {
            ++blanks;
            ++i;
        }
        std::string number;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            number.push_back(text[i++]);
        }
        runs.emplace_back(blanks, number);
    }
    return runs;
}

TEST_F(FormattingTest, RulerTextsHaveTheirExactBlankRuns) {
    // There is one layout per scheme 0..7, indexed by scheme. Each ruler carries 16 numbers, two
    // per group of four cells. The blank runs vary with the width of the numbers, so lengths run
    // from 137 to 152.
    const RulerLayout layouts[] = {
        {141,
         {{1, "31"},
          {11, "28"},
          {2, "27"},
          {11, "24"},
          {2, "23"},
          {12, "20"},
          {1, "19"},
          {12, "16"},
          {2, "15"},
          {11, "12"},
          {2, "11"},
          {13, "8"},
          {4, "7"},
          {13, "4"},
          {4, "3"},
          {13, "0"}}},
        {142,
         {{2, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"},
          {4, "8"},
          {12, "11"},
          {2, "12"},
          {11, "15"},
          {3, "16"},
          {11, "19"},
          {2, "20"},
          {11, "23"},
          {3, "24"},
          {11, "27"},
          {2, "28"},
          {11, "31"}}},
        {146,
         {{0, "15"},
          {12, "12"},
          {2, "11"},
          {13, "8"},
          {3, "7"},
          {13, "4"},
          {4, "3"},
          {14, "0"},
          {3, "15"},
          {11, "12"},
          {2, "11"},
          {13, "8"},
          {4, "7"},
          {13, "4"},
          {4, "3"},
          {13, "0"}}},
        {147,
         {{2, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"},
          {4, "8"},
          {12, "11"},
          {2, "12"},
          {11, "15"},
          {4, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"},
          {5, "8"},
          {12, "11"},
          {2, "12"},
          {11, "15"}}},
        {152,
         {{2, "7"},
          {13, "4"},
          {4, "3"},
          {13, "0"},
          {4, "7"},
          {13, "4"},
          {4, "3"},
          {14, "0"},
          {4, "7"},
          {13, "4"},
          {4, "3"},
          {13, "0"},
          {5, "7"},
          {13, "4"},
          {4, "3"},
          {13, "0"}}},
        {152,
         {{2, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"},
          {5, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"},
          {4, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"},
          {5, "0"},
          {13, "3"},
          {4, "4"},
          {13, "7"}}},
        {137,
         {{1, "63"},
          {11, "60"},
          {2, "59"},
          {11, "56"},
          {2, "55"},
          {12, "52"},
          {1, "51"},
          {12, "48"},
          {2, "47"},
          {11, "44"},
          {2, "43"},
          {11, "40"},
          {2, "39"},
          {12, "36"},
          {2, "35"},
          {11, "32"}}},
        {137,
         {{1, "32"},
          {11, "35"},
          {2, "36"},
          {11, "39"},
          {2, "40"},
          {12, "43"},
          {1, "44"},
          {12, "47"},
          {2, "48"},
          {11, "51"},
          {2, "52"},
          {11, "55"},
          {2, "56"},
          {12, "59"},
          {2, "60"},
          {11, "63"}}},
    };
    for (int scheme = 0; scheme < 8; ++scheme) {
        const std::string text = RulerText(scheme);
        const auto& layout = layouts[scheme];
        EXPECT_EQ(text.size(), layout.length) << "scheme " << scheme;
        EXPECT_EQ(RunsOf(text), layout.runs) << "scheme " << scheme;
        // The numbers are those of each group's first and last cell.
        for (int group = 0; group < 8; ++group) {
            // Run 2g holds the number of the group's first cell, 4g+1, and run 2g+1 that of its
            // last cell, 4g+4. For scheme 0, group 0, cells 1 and 4 give "31" and "28".
            EXPECT_EQ(layout.runs[static_cast<std::size_t>(2 * group)].second,
                      std::to_string(BitNumber(scheme, 4 * group + 1)));
            EXPECT_EQ(layout.runs[static_cast<std::size_t>(2 * group + 1)].second,
                      std::to_string(BitNumber(scheme, 4 * group + 4)));
        }
    }
    // Schemes outside 0..7 render like scheme 0, as BitCellHint does.
    EXPECT_EQ(RulerText(9), RulerText(0));
    EXPECT_EQ(RulerText(-1), RulerText(0));
}

} // namespace
