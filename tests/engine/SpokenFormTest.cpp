/*
 * Checks the full spoken text that SpeakValue builds for each display base: a name for the base,
 * followed by the value in that base. Signed decimal is said with "minus" and reads its mode from
 * the global CalcState.Signed, so the fixture resets that state around each test. A separate table
 * checks characters, where a byte the view shows as a placeholder dot is spoken as "none".
 */
#include "SpokenForm.h"

#include <gtest/gtest.h>

namespace {

// One row: the word, the base, the Signed mode to set, and the expected Full() text.
struct SpokenCase {
    Word value;
    int base;
    bool isSigned;
    const char* expected;
};

class SpokenFormTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCalcState(); }
    void TearDown() override { ResetCalcState(); }
};

TEST_F(SpokenFormTest, EachBaseIsNamedAndShort) {
    // Binary speaks each digit separately with no leading zeros, so 0x80000001 gives 32 digits.
    // 0xFFFFFFFF is "4294967295" unsigned but "minus 1" signed. Base 0 falls back to decimal.
    const SpokenCase cases[] = {
        {0x7F, BaseHex, false, "hex 7F"},
        {0, BaseHex, false, "hex 0"},
        {0xDEADBEEFu, BaseHex, false, "hex DEADBEEF"},
        {5, BaseBin, false, "binary 1 0 1"},
        {0, BaseBin, false, "binary 0"},
        {0x80000001u, BaseBin, false,
         "binary 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1"},
        {0755, BaseOct, false, "octal 755"},
        {0, BaseOct, false, "octal 0"},
        {127, BaseDec, false, "decimal 127"},
        {0xFFFFFFFFu, BaseDec, false, "decimal 4294967295"},
        {0xFFFFFFFFu, BaseDec, true, "decimal minus 1"},
        {0x80000000u, BaseDec, true, "decimal minus 2147483648"},
        {1234567, BaseDec, true, "decimal 1234567"},
        {0xC0A8002Au, BaseIp, false, "IP 192.168.0.42"},
        {0, BaseIp, false, "IP 0.0.0.0"},
        {0, 0, false, "decimal 0"}, // an unknown base reads as decimal, as the views do
    };
    for (const auto& c : cases) {
        // This must be set before each call, because SpeakValue takes the signedness from global
        // state, not from its arguments.
        CalcState.Signed = c.isSigned;
        EXPECT_EQ(SpeakValue(c.value, c.base).Full(), c.expected) << c.expected;
    }
}

// The view shows a dot for a byte it cannot draw; heard as "none", it stays distinct
// from a real dot and a blank.
TEST_F(SpokenFormTest, CharactersTellPlaceholdersFromRealDots) {
    // Bytes are spoken from high to low with leading zero bytes left out. 0x00410000 gives "A none
    // none": the later zero bytes stay, but the top one is dropped. 0x7F and 0x0A are "none",
    // while 0x2E is "dot".
    const SpokenCase cases[] = {
        {0x41, BaseChar, false, "characters A"},
        {0, BaseChar, false, "characters none"},
        {0x2E, BaseChar, false, "characters dot"},
        {0x41002042u, BaseChar, false, "characters A none space B"},
        {0x00410000u, BaseChar, false, "characters A none none"},
        {0x7F2E0A61u, BaseChar, false, "characters none dot none a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpeakValue(c.value, c.base).Full(), c.expected) << c.expected;
    }
}

} // namespace
