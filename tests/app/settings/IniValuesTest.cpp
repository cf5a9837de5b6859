/*
 * Table tests for the free functions that turn INI text into values and values back into text.
 * ParseIniInteger is strict and yields an empty optional for anything but a whole 32-bit number;
 * IniIntegerOr and IniBoolOr substitute the caller's default for absent or rejected text.
 * IniRegister is lenient and never fails, and the Format functions must produce text that the
 * readers map back to the same value.
 */
#include "settings/ini/IniValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct IntegerCase {
    const char* text;
    // An empty optional means the text is rejected, and callers then use their default.
    std::optional<std::int32_t> expected;
};

TEST(IniValuesTest, IntegerRule) {
    // Decimal text must fit the signed range, so "2147483648" fails, while hex text may use all 32
    // bits and is read as two's complement, so "0xFFFFFFFF" gives -1 and "0x80000000" gives
    // INT32_MIN. Leading zeros never count toward the limit, but "0x123456789" needs 33 bits and
    // fails. Leading blanks are skipped, while trailing ones reject the text.
    const IntegerCase cases[] = {
        {"16", 16},
        {"+16", 16},
        {"-16", -16},
        {" 16", 16},
        {"\t 16", 16},
        {"0016", 16},
        {"$10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"x10", 16},
        {"X10", 16},
        {"0xfF", 255},
        {"-0x10", -16},
        {"+$10", 16},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"00000000000000000002147483647", 2147483647},
        {"0xFFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"-0x80000000", INT32_MIN},
        {"0x0000000012345678", 0x12345678},
        {"0", 0},
        {"-0", 0},
        // Not integers: the caller's default applies.
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"0x123456789", std::nullopt},
        {"16px", std::nullopt},
        {"16 ", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"yes", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"00x10", std::nullopt},
        {"0xg", std::nullopt},
        {"$-10", std::nullopt},
        {"1e3", std::nullopt},
        {"1,000", std::nullopt},
        {"&H10", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        // Quoting the text keeps "" and " " apart in the failure output.
        EXPECT_EQ(ParseIniInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(IniValuesTest, IntegerDefaultForAbsentOrInvalidText) {
    EXPECT_EQ(IniIntegerOr(std::nullopt, 10), 10);
    EXPECT_EQ(IniIntegerOr("", 10), 10);
    // "16px" fails the strict parse, so the default -3 comes back rather than 16.
    EXPECT_EQ(IniIntegerOr("16px", -3), -3);
    EXPECT_EQ(IniIntegerOr("7", 10), 7);
}

struct BoolCase {
    std::optional<std::string> text;
    bool fallback;
    bool expected;
};

// A boolean is true for any integer other than zero, so "2" and "-1" are true. Text that is no
// integer, including "true" and the 33-bit "0x100000000", yields the fallback.
TEST(IniValuesTest, BooleanIsAnIntegerWhoseDefaultIsOneOrZero) {
    const BoolCase cases[] = {
        {std::nullopt, true, true}, {std::nullopt, false, false},
        {"1", false, true},         {"0", true, false},
        {"2", false, true},         {"-1", false, true},
        {"0x0", true, false},       {"yes", true, true},
        {"yes", false, false},      {"true", false, false},
        {"", true, true},           {"0x100000000", true, true},
    };
    for (const BoolCase& c : cases) {
        EXPECT_EQ(IniBoolOr(c.text, c.fallback), c.expected)
            << c.text.value_or("(absent)") << " default " << c.fallback;
    }
}

struct RegisterCase {
    std::optional<std::string> text;
    Word expected;
};

TEST(IniValuesTest, RegisterIsLenientHexadecimal) {
    // The register reader is lenient: an absent or empty value gives 0, blanks on either side are
    // ignored, characters that are not hex digits do not stop it ("none" gives 0xE), and
    // "0x123456789" keeps its first eight digits, 0x12345678.
    const RegisterCase cases[] = {
        {std::nullopt, 0},
        {"0x0000002A", 0x2A},
        {"0xFFFFFFFF", 0xFFFFFFFF},
        {"0x80000000", 0x80000000},
        {"1234abcd", 0x1234ABCD},
        {"0x123456789", 0x12345678},
        {"", 0},
        {"xyz", 0},
        {"none", 0xE},
        {"  0X7f  ", 0x7F},
    };
    for (const RegisterCase& c : cases) {
        EXPECT_EQ(IniRegister(c.text), c.expected) << c.text.value_or("(absent)");
    }
}

TEST(IniValuesTest, WrittenFormsReadBackToTheSameValue) {
    // Registers are written with "0x" and eight upper-case digits, the same form IniRegister reads
    // back.
    EXPECT_EQ(FormatIniRegister(0x2A), "0x0000002A");
    EXPECT_EQ(FormatIniRegister(0xFFFFFFFF), "0xFFFFFFFF");
    EXPECT_EQ(FormatIniBool(true), "1");
    EXPECT_EQ(FormatIniBool(false), "0");
    EXPECT_EQ(FormatIniInteger(-5000), "-5000");
    // The extremes are included because INT32_MIN's text "-2147483648" is the one decimal form at
    // the very edge of the accepted range.
    for (const std::int32_t value : {0, 1, -1, 16, 2147483647, INT32_MIN}) {
        EXPECT_EQ(ParseIniInteger(FormatIniInteger(value)), value);
    }
    for (const Word value : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(IniRegister(FormatIniRegister(value)), value);
    }
}

} // namespace
