// The engine's door to the user's language: English until a translator is installed; the
// numbers and notations of a phrase stay as they are, in whatever order a language puts
// them.
#include "Phrases.h"

#include "CopyNotations.h"
#include "OperationFlags.h"
#include "TextReading.h"
#include "WordReadings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct FilledCase {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* filled;
};

TEST(FilledTest, PutsEachArgumentInItsPlace) {
    const FilledCase cases[] = {
        {"exact %1", {"4294967296"}, "exact 4294967296"},
        {"%2 aus %1", {"bits 11:8", "0x2A"}, "0x2A aus bits 11:8"}, // reordered
        {"%1%1", {"x"}, "xx"},
        {"no arguments", {}, "no arguments"},
        {"%2 is missing", {"only one"}, "%2 is missing"},
        {"100% of %1", {"it"}, "100% of it"},
        {"ends with %", {"unused"}, "ends with %"},
        {"%1", {"%2"}, "%2"}, // an argument is never read as a pattern
    };
    for (const FilledCase& c : cases) {
        EXPECT_EQ(Filled(c.pattern, c.arguments), c.filled) << c.pattern;
    }
}

// A language that marks every phrase it knows, so that a phrase left out shows.
std::string Marked(const char* context, const char* english) {
    if (std::strcmp(english, "exact %1") == 0) {
        return "genau %1";
    }
    return std::string("<") + context + ":" + english + ">";
}

class PhrasesTest : public testing::Test {
protected:
    void TearDown() override { SetPhraseTranslator(nullptr); }
};

TEST_F(PhrasesTest, EnglishWithoutATranslator) {
    EXPECT_EQ(Phrase("WordReadings", "carry"), "carry");
    EXPECT_EQ(CopyNotationCaption(CopyNotation::HexC, 42), "Copy As \"0x0000002A\" (C-Style)");
}

TEST_F(PhrasesTest, TheInstalledTranslatorWordsTheTextsAroundTheNumbers) {
    SetPhraseTranslator(Marked);
    // The pattern and the label are the language's; the copied text is the notation's.
    EXPECT_EQ(CopyNotationCaption(CopyNotation::HexC, 42),
              "<CopyNotations:Copy As \"0x0000002A\" <CopyNotations:(C-Style)>>");
    OperationFlags flags;
    flags.Carry = true;
    flags.SignedExact = ExactResult{true, 5, 0};
    const WordReadings readings = ReadingsOf(0xFFFFFFFBu, true, 0, BitField{7, 0}, flags);
    EXPECT_EQ(readings.Flags, "<WordReadings:carry>");
    EXPECT_EQ(readings.FlagsExact, "genau -5");
    EXPECT_EQ(ReadingNote(ReadTextInBase(16, "0x1F", false)),
              "<TextReading:read as <TextReading:hexadecimal> 1F>");

    SetPhraseTranslator(nullptr);
    EXPECT_EQ(readings.FlagsExact.substr(0, 5), "genau"); // made while it was installed
    EXPECT_EQ(ReadingNote(ReadTextInBase(16, "0x1F", false)), "read as hexadecimal 1F");
}

} // namespace
