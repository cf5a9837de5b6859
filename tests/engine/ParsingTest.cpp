/*
 * Tests reading text back into a Word. PrepareText normalises the text first, then hex, binary,
 * octal, decimal, IP and character parsers each read it. The tests also cover notation detection
 * from prefixes, suffixes or a command switch, and dispatch by keyboard base. The parsers are
 * lenient: they skip characters that are not digits of their base, and they stop taking digits
 * once another would overflow instead of wrapping. Empty text reads as 0, and leading zeros do not
 * count toward the limit. The decimal reading depends on CalcState.Signed, so the fixture resets
 * the state around every test.
 */
#include "Parsing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ParsingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCalcState(); }
    void TearDown() override { ResetCalcState(); }
};

struct ParseCase {
    const char* text;
    Word expected;
};

// N is deduced from the array, so every row is checked, and each failure quotes its text.
template <std::size_t N>
void ExpectAll(Word (*parse)(std::string_view), const ParseCase (&cases)[N]) {
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(ParsingTest, PrepareTextTrimsControlsAndLowersAsciiOnly) {
    // Bytes up to 0x20 are trimmed from both ends, NUL included, and ASCII letters are lowered.
    // 0x7F is kept even at the end, and inner blanks stay.
    EXPECT_EQ(PrepareText(" \t\r\n\x01 0X1F AbC \x7f\x20"), "0x1f abc \x7f");
    EXPECT_EQ(PrepareText(std::string("\0A\0", 3)), "a");
    // Bytes of 0x80 and above are neither trimmed nor lowered (a UTF-8 "Ä" stays).
    EXPECT_EQ(PrepareText("\xC3\x84Z\xA0"), "\xC3\x84z\xA0");
    EXPECT_EQ(PrepareText("   "), "");
}

TEST_F(ParsingTest, Hex) {
    // Accepts the prefixes 0x, &H and $ and a trailing H. "123456789" keeps only its first eight
    // digits. In "\xC3\xA4A" the two high bytes are skipped and only 'A' is read, giving 0xA.
    const ParseCase cases[] = {
        {"0x1F", 0x1F},
        {"&H1F", 0x1F},
        {"$1f", 0x1F},
        {"1FH", 0x1F},
        {"1f", 0x1F},
        {"1234 ABCD", 0x1234ABCDu},
        {"0000000012345678", 0x12345678u},
        {"123456789", 0x12345678u},
        {"12g34", 0x1234},
        {"xyz", 0},
        {"", 0},
        {"FFFF FFFF", 0xFFFFFFFFu},
        {"\xC3\xA4"
         "A",
         0xA},
    };
    ExpectAll(ParseHex, cases);
}

TEST_F(ParsingTest, Binary) {
    // A trailing b or B is ignored. Of the 33 ones only 32 are taken, and in "102" the 2 is
    // skipped.
    const ParseCase cases[] = {
        {"111111111111111111111111111111111", 0xFFFFFFFFu},
        {"1011b", 11},
        {"0000 0000 0000 0000 0000 0000 0000 0101", 5},
        {"102", 2},
        {"", 0},
        {"10000000000000000000000000000001B", 0x80000001u},
    };
    ExpectAll(ParseBinary, cases);
}

TEST_F(ParsingTest, Octal) {
    // 4·8^10 would be 2^32, so "40000000000" drops its last digit and reads 4·8^9 = 0x20000000.
    // The text from FormatOctalGrouped reads back whole.
    const ParseCase cases[] = {
        {"37777777777", 0xFFFFFFFFu},
        {"40000000000", 0x20000000u},
        {"0o17", 15},
        {"&O17", 15},
        {"89", 0},
        {" 777", 511},
        {"37 777 777 777", 0xFFFFFFFFu},
        {"52Q", 42},
        {"178", 15},
    };
    ExpectAll(ParseOctal, cases);
}

TEST_F(ParsingTest, DecimalSigned) {
    CalcState.Signed = true;
    // Digits that would leave -2^31..2^31-1 are dropped. "-2147483649" therefore keeps -214748364,
    // and "2147483648" keeps 214748364. In "1.500K" the dot and K are skipped and no scaling is
    // applied. Only a leading minus counts, so "5-" stays positive.
    const ParseCase cases[] = {
        {"-2147483648", 0x80000000u},
        {"2147483647", 0x7FFFFFFFu},
        {"2147483648", 214748364},
        {"-2147483649", static_cast<Word>(-214748364)},
        {"--5", static_cast<Word>(-5)},
        {"5-", 5},
        {"1,234,567", 1234567},
        {"1.500K", 1500},
        {"  -42  ", static_cast<Word>(-42)},
        {"x-42", 42},
        {"-", 0},
        {"-0", 0},
        {"", 0},
    };
    ExpectAll(ParseDecimal, cases);
}

TEST_F(ParsingTest, DecimalUnsigned) {
    CalcState.Signed = false;
    const ParseCase cases[] = {
        {"4294967295", 0xFFFFFFFFu},    {"4294967296", 429496729},    {"-5", 5},
        {"4,294,967,295", 0xFFFFFFFFu}, {"00000000000000000042", 42},
    };
    ExpectAll(ParseDecimal, cases);
}

// With true, the digit extends a negative value; with false, a positive one; both are limited to
// the signed range. 214748364 takes 7 to give 2147483647 but refuses 8. A refused digit, including
// one outside 0..9, returns false and leaves the value unchanged.
TEST_F(ParsingTest, AppendDecDigitParseComparesBeforeWrapping) {
    Word v = static_cast<Word>(-214748364);
    EXPECT_TRUE(AppendDecDigitParse(true, v, 8));
    EXPECT_EQ(v, 0x80000000u);
    EXPECT_FALSE(AppendDecDigitParse(true, v, 0)); // -21474836480 is out of range
    EXPECT_EQ(v, 0x80000000u);

    Word w = 214748364;
    EXPECT_FALSE(AppendDecDigitParse(false, w, 8));
    EXPECT_EQ(w, 214748364u);
    EXPECT_TRUE(AppendDecDigitParse(false, w, 7));
    EXPECT_EQ(w, 0x7FFFFFFFu);

    Word zero = 0;
    EXPECT_TRUE(AppendDecDigitParse(true, zero, 0));
    EXPECT_EQ(zero, 0u);
    EXPECT_FALSE(AppendDecDigitParse(false, zero, 10));
    EXPECT_FALSE(AppendDecDigitParse(false, zero, -1));
    EXPECT_EQ(zero, 0u);
}

TEST_F(ParsingTest, Ip) {
    // Fewer than four fields fill from the low byte: "1..2" reads 1, an empty 0 and 2, giving
    // 0x00010002. Fields past the fourth are ignored.
    const ParseCase cases[] = {
        {"192.168.1.10", 0xC0A8010Au},
        {"IP Address: < 192 . 168 . 000 . 001 >", 0xC0A80001u},
        {"1.2.3.4.5", 0x01020304u},
        {"256.1.1.1", 25},
        {"1..2", 0x00010002u},
        {"10", 10},
        {"255.255.255.255", 0xFFFFFFFFu},
        {"", 0},
        {"....", 0},
    };
    ExpectAll(ParseIp, cases);
}

TEST_F(ParsingTest, CharsReadTheRawTextsFirstFourPrintables) {
    // Only bytes 0x20..0x7E count; tab, 0x7F, 0x01 and high bytes are skipped. The first kept byte
    // lands highest, and fewer than four end up right-aligned, as "AB" gives 0x4142.
    const ParseCase cases[] = {
        {"A\tB", 0x00004142u},
        {"AB", 0x00004142u},
        {"ABCD", 0x41424344u},
        {"ABCDE", 0x41424344u},
        {" A", 0x00002041u},
        {"A\x80\xFF"
         "B",
         0x00004142u},
        {"", 0},
        {"\x7F\x01", 0},
    };
    ExpectAll(ParseChars, cases);
}

// Only the count of dots matters, not the digits between them.
TEST_F(ParsingTest, HasIpDotsNeedsThree) {
    EXPECT_FALSE(HasIpDots("1.2.3"));
    EXPECT_TRUE(HasIpDots("1.2.3.4"));
    EXPECT_TRUE(HasIpDots("...."));
    EXPECT_FALSE(HasIpDots(""));
}

TEST_F(ParsingTest, DetectNotationFromPrefixesAndSuffixes) {
    struct Case {
        const char* text;
        int base;
        Signedness sign;
    };
    // A leading 0 followed by more means octal, and "0" alone is octal too. A dotted quad whose
    // field has a leading zero is also octal. u or ul marks Unsigned and d marks Signed, while a
    // bare minus leaves the signedness unchanged. "1F" without a suffix stays decimal.
    const Case cases[] = {
        {"0X1F", 16, Signedness::Unchanged},
        {"&h1f", 16, Signedness::Unchanged},
        {"$1f", 16, Signedness::Unchanged},
        {"1fH", 16, Signedness::Unchanged},
        {" 42 ", 10, Signedness::Unchanged},
        {"42u", 10, Signedness::Unsigned},
        {"42UL", 10, Signedness::Unsigned},
        {"42ul", 10, Signedness::Unsigned},
        {"-42d", 10, Signedness::Signed},
        {"&o17", 8, Signedness::Unchanged},
        {"17q", 8, Signedness::Unchanged},
        {"17O", 8, Signedness::Unchanged},
        {"017", 8, Signedness::Unchanged},
        {"0", 8, Signedness::Unchanged},
        {"1010b", 2, Signedness::Unchanged},
        {"ab", 2, Signedness::Unchanged},
        {"192.168.0.1", 256, Signedness::Unchanged},
        {"010.0.0.1", 8, Signedness::Unchanged},
        {"1.2.3", 10, Signedness::Unchanged},
        {"1F", 10, Signedness::Unchanged},
        {"-42", 10, Signedness::Unchanged},
        {"", 10, Signedness::Unchanged},
        {"&", 10, Signedness::Unchanged},
        {"\t0x\n", 16, Signedness::Unchanged},
    };
    for (const auto& c : cases) {
        const auto notation = DetectNotation(c.text, "", true);
        ASSERT_TRUE(notation.has_value()) << c.text;
        EXPECT_EQ(*notation, (Notation{c.base, c.sign})) << '"' << c.text << '"';
    }
}

TEST_F(ParsingTest, DetectNotationFromSwitchAlone) {
    const std::pair<const char*, Notation> switches[] = {
        {"-h", {16, Signedness::Unchanged}}, {"-b", {2, Signedness::Unchanged}},
        {"-o", {8, Signedness::Unchanged}},  {"-u", {10, Signedness::Unsigned}},
        {"-d", {10, Signedness::Signed}},    {"-ip", {256, Signedness::Unchanged}},
    };
    // A switch decides alone, so "0x1F" is not taken as hex under -b.
    for (const auto& [text, notation] : switches) {
        // The value text is not examined when a switch is given.
        EXPECT_EQ(DetectNotation("0x1F", text, false), notation) << text;
    }
    // Switches must match exactly: lowercase, a single dash and no blanks. Anything else gives
    // nullopt even though "42" is readable.
    for (const char* text : {"-H", "/h", "--h", " -h", "-ip ", "h"}) {
        EXPECT_EQ(DetectNotation("42", text, true), std::nullopt) << '"' << text << '"';
    }
}

TEST_F(ParsingTest, ParseInBaseDispatchesOnTheKeyboardBase) {
    EXPECT_EQ(ParseInBase(BaseBin, "101"), 5u);
    EXPECT_EQ(ParseInBase(BaseOct, "101"), 65u);
    EXPECT_EQ(ParseInBase(BaseDec, "101"), 101u);
    EXPECT_EQ(ParseInBase(BaseHex, "101"), 257u);
    // The char base reads '1', '0' and '1' as bytes, and the unknown base 7 falls back to decimal.
    EXPECT_EQ(ParseInBase(BaseChar, "101"), 0x00313031u);
    EXPECT_EQ(ParseInBase(BaseIp, "1.0.1"), 0x00010001u);
    EXPECT_EQ(ParseInBase(7, "101"), 101u);
}

// The digits sit behind 16 MiB of zeros and separators, so each parser must scan to the end
// without a length cut-off. The filler's dots also satisfy HasIpDots.
TEST_F(ParsingTest, HugeTextsAreReadWithoutStoppingEarly) {
    // 16 MiB of zeros and separators with the digits at the very end.
    std::string text;
    text.reserve(16u << 20);
    while (text.size() < (16u << 20)) {
        text += "0 0,0.";
    }
    EXPECT_EQ(ParseHex(text + "1F"), 0x1Fu);
    EXPECT_EQ(ParseBinary(text + "11"), 3u);
    EXPECT_EQ(ParseOctal(text + "17"), 15u);
    EXPECT_EQ(ParseDecimal(text + "99"), 99u);
    EXPECT_TRUE(HasIpDots(text));
}

} // namespace
