/*
 * Tests reading a value from the command line with an optional base switch into a value, a base
 * and a signedness, and HasDigitOfBase, which reports whether text holds any digit of a given
 * base. The cases cover prefixes and suffixes, the dotted form, switches that override the text's
 * own notation, and switches that give no reading at all. The signedness comes in as an argument,
 * and a test flips CalcState.Signed to show the global setting is not what decides.
 */
#include "CommandLineValue.h"
#include "Parsing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReadingCase {
    const char* value;
    const char* switchText;
    bool currentSigned;
    CommandLineValue expected;
};

// The signedness in force decides a decimal value's parse, not CalcState.Signed.
TEST(CommandLineValueTest, ReadsEachNotationInTheSignednessInForce) {
    const ReadingCase cases[] = {
        {"0x1F", "", false, {31, BaseHex, false}},
        {"1010b", "", true, {10, BaseBin, true}},
        {"17q", "", false, {15, BaseOct, false}},
        {"192.168.0.1", "", false, {0xC0A80001u, BaseIp, false}},
        {"010.0.0.1", "", false, {4097, BaseOct, false}},
        {"-42", "", true, {0xFFFFFFD6u, BaseDec, true}},
        {"-42", "", false, {42, BaseDec, false}},
        {"4294967295", "", false, {0xFFFFFFFFu, BaseDec, false}},
        {"4294967295", "", true, {429496729, BaseDec, true}},
        {"-42d", "", false, {0xFFFFFFD6u, BaseDec, true}},
        {"42u", "", true, {42, BaseDec, false}},
        {"0x10", "-d", false, {10, BaseDec, true}},
        {"ff", "-h", false, {255, BaseHex, false}},
        {"10.0.0.1", "-b", false, {17, BaseBin, false}},
        {"-1", "-u", true, {1, BaseDec, false}},
        {"xyz", "", true, {0, BaseDec, true}},
    };
    for (const auto& c : cases) {
        ResetCalcState();
        // CalcState.Signed is set opposite to the argument, so a parse that read the global flag
        // would fail.
        CalcState.Signed = !c.currentSigned;
        EXPECT_EQ(ReadCommandLineValue(c.value, c.switchText, c.currentSigned), c.expected)
            << '"' << c.value << "\" \"" << c.switchText << '"';
    }
    // The state is reset so later tests do not inherit the last case's signedness.
    ResetCalcState();
}

TEST(CommandLineValueTest, AnUnknownSwitchGivesNoReading) {
    // Each of these gives no reading: a capital letter, a missing dash, a slash, a double dash, an
    // unknown letter and a trailing space.
    for (const char* text : {"-H", "h", "/h", "--h", "-x", "-ip "}) {
        EXPECT_EQ(ReadCommandLineValue("ff", text, false), std::nullopt) << '"' << text << '"';
    }
}

TEST(HasDigitOfBaseTest, LooksForADigitOfTheBaseOnly) {
    struct Case {
        int base;
        const char* text;
        bool expected;
    };
    // One digit of the base anywhere is enough, e.g. "0x" holds 0 and "897" holds 7. For BaseChar
    // a space counts, but a tab and 0x7F do not, and empty text has none.
    const Case cases[] = {
        {BaseHex, "xyz", false}, {BaseHex, "0x", true},  {BaseHex, "zzF", true},
        {BaseOct, "89", false},  {BaseOct, "897", true}, {BaseBin, "2345", false},
        {BaseBin, "21", true},   {BaseDec, "-", false},  {BaseDec, "one 1", true},
        {BaseIp, "...", false},  {BaseIp, "1...", true}, {BaseChar, "\t\x7F", false},
        {BaseChar, " ", true},   {BaseDec, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasDigitOfBase(c.base, c.text), c.expected) << c.base << " \"" << c.text << '"';
    }
}

} // namespace
