// Every notation the program writes and that is meant to be read back gives the same word.
#include "CopyNotations.h"
#include "Formatting.h"
#include "Parsing.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Every test starts from a reset calculator with "," as the thousands separator. FormatDecGrouped
// writes that separator, and ParseDecimal has to read past it. TearDown resets again so that the
// Signed mode a test sets does not reach the next test.
class ReadBackPropertyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
    void TearDown() override { ResetCalcState(); }

    // Random words plus the boundaries where digit limits bite.
    static std::vector<Word> Words() {
        // These are the edges where digit limits matter: zero, one, the signed maximum and
        // minimum, all ones, and the words on either side of 0xA0000000. 0x20202020 and 0x7E7E7E7E
        // have every byte at the lowest or highest value that AllBytesPrintable accepts.
        std::vector<Word> words = {0,           1,           0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu,
                                   0xA0000000u, 0x9FFFFFFFu, 0x20202020u, 0x7E7E7E7Eu, 0x41264243u};
        // The fixed seed gives the same 20000 words on every run, so a failing word can be
        // reproduced. Each call builds a new vector of 20010 words.
        std::mt19937 random(20240611u);
        for (int i = 0; i < 20000; ++i) {
            words.push_back(static_cast<Word>(random()));
        }
        return words;
    }
};

// Checks the bytes at shifts 0, 8, 16 and 24. For example, 0x41002042 fails on its 0x00 byte, and
// 0x20202020 passes.
bool AllBytesPrintable(Word x) {
    for (int shift = 0; shift < 32; shift += 8) {
        const Word byte = (x >> shift) & 0xFFu;
        if (byte < 0x20 || byte > 0x7E) {
            return false;
        }
    }
    return true;
}

// For each word, all five hex copy notations and the grouped hex display must parse back through
// ParseHex. ASSERT stops at the first failing word, and the streamed text shows what was written.
TEST_F(ReadBackPropertyTest, HexNotationsReadBackThroughParseHex) {
    const CopyNotation hexNotations[] = {CopyNotation::HexC, CopyNotation::HexIA,
                                         CopyNotation::HexMA, CopyNotation::HexBasic,
                                         CopyNotation::HexPure};
    for (const Word x : Words()) {
        for (const auto notation : hexNotations) {
            ASSERT_EQ(ParseHex(CopyNotationText(notation, x)), x) << CopyNotationText(notation, x);
        }
        ASSERT_EQ(ParseHex(FormatHexGrouped(x)), x) << FormatHexGrouped(x);
    }
}

// Each word is checked once unsigned and once signed. Whichever reading CalcState.Signed selects,
// the plain and grouped decimal texts must parse back to the same 32 bits.
TEST_F(ReadBackPropertyTest, DecimalNotationsReadBackInTheirSignedness) {
    for (const bool isSigned : {false, true}) {
        CalcState.Signed = isSigned;
        for (const Word x : Words()) {
            ASSERT_EQ(ParseDecimal(FormatDecPlain(x)), x) << FormatDecPlain(x);
            ASSERT_EQ(ParseDecimal(FormatDecGrouped(x)), x) << FormatDecGrouped(x);
        }
    }
}

// This is the octal version of the hex test: five copy notations plus the grouped octal display,
// all parsed back through ParseOctal.
TEST_F(ReadBackPropertyTest, OctalNotationsReadBackThroughParseOctal) {
    const CopyNotation octalNotations[] = {CopyNotation::OctC, CopyNotation::OctIA,
                                           CopyNotation::OctIAQ, CopyNotation::OctBasic,
                                           CopyNotation::OctPure};
    for (const Word x : Words()) {
        for (const auto notation : octalNotations) {
            ASSERT_EQ(ParseOctal(CopyNotationText(notation, x)), x)
                << CopyNotationText(notation, x);
        }
        ASSERT_EQ(ParseOctal(FormatOctalGrouped(x)), x) << FormatOctalGrouped(x);
    }
}

// Binary is checked in two copy notations and in the display split by single spaces. The IP
// address is checked in its dotted form and its line form.
TEST_F(ReadBackPropertyTest, BinaryAndIpNotationsReadBack) {
    for (const Word x : Words()) {
        ASSERT_EQ(ParseBinary(CopyNotationText(CopyNotation::BinIA, x)), x);
        ASSERT_EQ(ParseBinary(CopyNotationText(CopyNotation::BinPure, x)), x);
        ASSERT_EQ(ParseBinary(FormatBinary(x, " ")), x);
        ASSERT_EQ(ParseIp(FormatIpDotted(x)), x) << FormatIpDotted(x);
        ASSERT_EQ(ParseIp(FormatIpLine(x)), x) << FormatIpLine(x);
    }
}

// The first loop draws 5000 words made only of bytes 0x20..0x7E. The second loop checks only those
// shared words that happen to pass AllBytesPrintable, because read-back is claimed only for
// printable words.
TEST_F(ReadBackPropertyTest, CharactersReadBackWhenAllFourArePrintable) {
    std::mt19937 random(7u);
    std::uniform_int_distribution<Word> byte(0x20, 0x7E);
    for (int i = 0; i < 5000; ++i) {
        // Each draw is at most 0x7E, so the four bytes ORed at shifts 24, 16, 8 and 0 never
        // overlap.
        const Word x = byte(random) << 24 | byte(random) << 16 | byte(random) << 8 | byte(random);
        // Makes sure the generator really produced a printable word before the read-back is
        // checked.
        ASSERT_TRUE(AllBytesPrintable(x));
        ASSERT_EQ(ParseChars(CopyNotationText(CopyNotation::Ascii, x)), x);
    }
    for (const Word x : Words()) {
        if (AllBytesPrintable(x)) {
            ASSERT_EQ(ParseChars(CopyNotationText(CopyNotation::Ascii, x)), x);
        }
    }
}

// DetectNotation gets each prefixed text with "" and false. It must return a base, and ParseInBase
// with that base must give back the word. The Pure notations and Ascii are not in this list.
TEST_F(ReadBackPropertyTest, DetectedNotationOfEachPrefixedTextReadsItBack) {
    // The command line sees texts like these: the detected base must read them back.
    for (const Word x : Words()) {
        for (const auto notation :
             {CopyNotation::HexC, CopyNotation::HexIA, CopyNotation::HexMA, CopyNotation::HexBasic,
              CopyNotation::BinIA, CopyNotation::OctC, CopyNotation::OctIA, CopyNotation::OctIAQ,
              CopyNotation::OctBasic}) {
            const std::string text = CopyNotationText(notation, x);
            const auto detected = DetectNotation(text, "", false);
            ASSERT_TRUE(detected.has_value());
            ASSERT_EQ(ParseInBase(detected->Base, text), x) << text;
        }
    }
}

} // namespace
