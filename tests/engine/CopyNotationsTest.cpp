/*
 * Tests the text each copy notation gives for a word and the menu caption built around it. One
 * table fixes every notation's output for 42 and for all ones read as signed, and smaller tests
 * pin the special cases: decimal signedness read at the call, the leading zero of Intel hex, octal
 * zero, file permissions and the character form. The texts depend on CalcState.Signed and on the
 * thousands separator, so the fixture resets the state around each test and fixes the separator to
 * a comma.
 */
#include "CopyNotations.h"
#include "Formatting.h"

#include <gtest/gtest.h>

namespace {

// Resetting before each test keeps the signedness left by another test out, and the separator is
// fixed because the grouped decimal text depends on it.
class CopyNotationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
    void TearDown() override { ResetCalcState(); }
};

// The three strings are the expected text for 42, for 0xFFFFFFFF with the word read as signed, and
// the caption for 42.
struct NotationCase {
    CopyNotation notation;
    const char* forFortyTwo;
    const char* forAllOnesSigned;
    const char* captionForFortyTwo;
};

TEST_F(CopyNotationsTest, TextsAndCaptionsOfEveryNotation) {
    // In the captions & is doubled, as in "&&H", so a menu shows one literal ampersand. G/M/K
    // divides by 1024, so 42 shows as 0.041K and signed -1 as -0.001K. 42 as a character is '*',
    // shown after three dots for its zero bytes.
    const NotationCase cases[] = {
        {CopyNotation::HexC, "0x0000002A", "0xFFFFFFFF", "Copy As \"0x0000002A\" (C-Style)"},
        {CopyNotation::HexIA, "0000002AH", "0FFFFFFFFH", "Copy As \"0000002AH\" (Intel ASM)"},
        {CopyNotation::HexMA, "$0000002A", "$FFFFFFFF", "Copy As \"$0000002A\" (Motorola  ASM)"},
        {CopyNotation::HexBasic, "&H0000002A", "&HFFFFFFFF", "Copy As \"&&H0000002A\" (Basic)"},
        {CopyNotation::HexPure, "0000002A", "FFFFFFFF", "Copy As \"0000002A\" (Pure Number)"},
        {CopyNotation::DecGroup, "42", "-1", "Copy As \"42\" (Grouped)"},
        {CopyNotation::DecGMK, "0.041K", "-0.001K", "Copy As \"0.041K\" (G/M/K)"},
        {CopyNotation::Dec, "42", "-1", "Copy As \"42\" (Pure Number)"},
        {CopyNotation::BinIA, "00000000000000000000000000101010B",
         "11111111111111111111111111111111B",
         "Copy As \"00000000000000000000000000101010B\" (Intel ASM)"},
        {CopyNotation::BinIP, "0.0.0.42", "255.255.255.255", "Copy As \"0.0.0.42\" (IP Address)"},
        {CopyNotation::BinPure, "00000000000000000000000000101010",
         "11111111111111111111111111111111",
         "Copy As \"00000000000000000000000000101010\" (Pure Number)"},
        {CopyNotation::OctC, "052", "037777777777", "Copy As \"052\" (C-Style)"},
        {CopyNotation::OctIA, "52O", "37777777777O", "Copy As \"52O\" (Intel ASM)"},
        {CopyNotation::OctIAQ, "52Q", "37777777777Q", "Copy As \"52Q\" (Intel ASM)"},
        {CopyNotation::OctBasic, "&O52", "&O37777777777", "Copy As \"&&O52\" (Basic)"},
        {CopyNotation::OctFile, "---r-x-w-", "rwxrwxrwx",
         "Copy As \"---r-x-w-\" (File Permission)"},
        {CopyNotation::OctPure, "52", "37777777777", "Copy As \"52\" (Pure Number)"},
        {CopyNotation::Ascii, "...*", "....", "Copy As \"...*\""},
    };
    // Signed makes all ones read as -1 in the decimal notations, while the hex, binary and octal
    // texts are unaffected.
    CalcState.Signed = true;
    for (const auto& c : cases) {
        const int index = static_cast<int>(c.notation);
        EXPECT_EQ(CopyNotationText(c.notation, 42), c.forFortyTwo) << index;
        EXPECT_EQ(CopyNotationText(c.notation, 0xFFFFFFFFu), c.forAllOnesSigned) << index;
        EXPECT_EQ(CopyNotationCaption(c.notation, 42), c.captionForFortyTwo) << index;
    }
}

TEST_F(CopyNotationsTest, DecimalNotationsFollowSignednessAtTheCall) {
    // Signedness is read when the text is made, not captured earlier, so the same word gives
    // 4294967295 and then -1. As unsigned, 4294967295 / 1024^3 rounds to 4.000G.
    CalcState.Signed = false;
    EXPECT_EQ(CopyNotationText(CopyNotation::DecGroup, 0xFFFFFFFFu), "4,294,967,295");
    EXPECT_EQ(CopyNotationText(CopyNotation::DecGMK, 0xFFFFFFFFu), "4.000G");
    EXPECT_EQ(CopyNotationText(CopyNotation::Dec, 0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(CopyNotationCaption(CopyNotation::Dec, 0xFFFFFFFFu),
              "Copy As \"4294967295\" (Pure Number)");
    CalcState.Signed = true;
    EXPECT_EQ(CopyNotationCaption(CopyNotation::Dec, 0xFFFFFFFFu), "Copy As \"-1\" (Pure Number)");
}

TEST_F(CopyNotationsTest, IntelHexGetsALeadingZeroOnlyBeforeALetter) {
    // A zero is added only when the eight-digit text starts with a letter: 0xA0000000 gets one,
    // while 0x0A000000 already starts with 0 and 0x9FFFFFFF with a digit.
    EXPECT_EQ(CopyNotationText(CopyNotation::HexIA, 0x9FFFFFFFu), "9FFFFFFFH");
    EXPECT_EQ(CopyNotationText(CopyNotation::HexIA, 0xA0000000u), "0A0000000H");
    EXPECT_EQ(CopyNotationText(CopyNotation::HexIA, 0x0A000000u), "0A000000H");
    EXPECT_EQ(CopyNotationCaption(CopyNotation::HexIA, 0xFFFFFFFFu),
              "Copy As \"0FFFFFFFFH\" (Intel ASM)");
}

TEST_F(CopyNotationsTest, ZeroInEveryOctalNotation) {
    // C-style octal keeps its 0 prefix even for zero, giving "00", while hex keeps all eight
    // digits.
    EXPECT_EQ(CopyNotationText(CopyNotation::OctC, 0), "00");
    EXPECT_EQ(CopyNotationText(CopyNotation::OctIA, 0), "0O");
    EXPECT_EQ(CopyNotationText(CopyNotation::OctIAQ, 0), "0Q");
    EXPECT_EQ(CopyNotationText(CopyNotation::OctBasic, 0), "&O0");
    EXPECT_EQ(CopyNotationText(CopyNotation::OctPure, 0), "0");
    EXPECT_EQ(CopyNotationText(CopyNotation::HexC, 0), "0x00000000");
    EXPECT_EQ(CopyNotationCaption(CopyNotation::HexBasic, 0), "Copy As \"&&H00000000\" (Basic)");
}

TEST_F(CopyNotationsTest, OtherNotationsForTwoValues) {
    EXPECT_EQ(CopyNotationText(CopyNotation::BinIA, 5), "00000000000000000000000000000101B");
    EXPECT_EQ(CopyNotationText(CopyNotation::BinIP, 0xC0A80001u), "192.168.0.1");
    // The permission form reads the low nine bits as rwx triples: 0x1ED is octal 755, giving
    // rwxr-xr-x, and 0xFFFFFE00 has those nine bits clear.
    EXPECT_EQ(CopyNotationText(CopyNotation::OctFile, 0x1EDu), "rwxr-xr-x");
    EXPECT_EQ(CopyNotationText(CopyNotation::OctFile, 0xFFFFFE00u), "---------");
}

TEST_F(CopyNotationsTest, AsciiCaptionKeepsItsCharactersAsTheyAre) {
    // The bytes are shown from high to low, 0x41 first as 'A'. Unlike the hex Basic caption, the &
    // here is not doubled.
    EXPECT_EQ(CopyNotationText(CopyNotation::Ascii, 0x41264243u), "A&BC");
    EXPECT_EQ(CopyNotationCaption(CopyNotation::Ascii, 0x41264243u), "Copy As \"A&BC\"");
    // The quote and space show as they are, while 0x7F and 0x80 become dots. A zero word still
    // gives four characters.
    EXPECT_EQ(CopyNotationText(CopyNotation::Ascii, 0x22207F80u), "\" ..");
    EXPECT_EQ(CopyNotationText(CopyNotation::Ascii, 0).size(), 4u);
}

} // namespace
