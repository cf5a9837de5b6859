/*
 * Checks how ReadTextInBase reports reading a pasted text in one of the views: decimal, binary,
 * octal, hexadecimal, characters (base 128) and IP address (base 256). It gives a written note and
 * a spoken note listing what was skipped or could not fit. A random test then holds its value
 * equal to ParseInBase's for the same text, so the reading only explains the parse and never
 * changes the value.
 */
#include "TextReading.h"

#include "Parsing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// note is the text of ReadingNote. spoken is that of SpokenReadingNote, which names characters in
// words such as dot, space, tab and minus instead of quoting them.
struct ReadingCase {
    int base;
    bool isSigned;
    const char* text;
    const char* note;
    const char* spoken;
};

// The pastes people make, in the views they make them in.
TEST(TextReadingTest, SaysHowEachTextWasRead) {
    // Traced: "99999999999" in decimal takes 999999999, because one more digit would pass
    // 4294967295, and reports the last "99" as not read. "0b101" in hexadecimal keeps b as a
    // digit, giving B101. Past three ignored runs, the note counts the rest, as "and 1 more".
    const ReadingCase cases[] = {
        {10, false, "0b101", R"(read as decimal 101; "b" ignored)", "read as decimal, b ignored"},
        {10, false, "3.7", R"(read as decimal 37; "." ignored)", "read as decimal, dot ignored"},
        {10, false, "12 34", R"(read as decimal 1234; " " ignored)",
         "read as decimal, space ignored"},
        {10, false, "0x1Fzz", R"(read as decimal 1; "x", "Fzz" ignored)",
         "read as decimal, x and Fzz ignored"},
        {10, false, " 42\n", "read as decimal 42", "read as decimal"},
        {10, true, "-5", "read as decimal -5", "read as decimal"},
        {10, true, "5-", R"(read as decimal 5; "-" ignored)", "read as decimal, minus ignored"},
        {10, false, "-5", R"(read as decimal 5; "-" ignored)", "read as decimal, minus ignored"},
        {10, false, "99999999999", R"(read as decimal 999999999; "99" not read: the word was full)",
         "read as decimal, 99 not read"},
        {10, false, "zz", R"(read as decimal 0; no digit; "zz" ignored)",
         "read as decimal, no digit, zz ignored"},
        {16, false, "0b101", "read as hexadecimal B101", "read as hexadecimal"},
        {16, false, "3.7", R"(read as hexadecimal 37; "." ignored)",
         "read as hexadecimal, dot ignored"},
        {16, false, "0x1Fzz", R"(read as hexadecimal 1F; "zz" ignored)",
         "read as hexadecimal, zz ignored"},
        // The base's own prefix or suffix is notation, not something skipped.
        {16, false, "&h7F", "read as hexadecimal 7F", "read as hexadecimal"},
        {16, false, "7Fh", "read as hexadecimal 7F", "read as hexadecimal"},
        {2, false, "0b101", "read as binary 101", "read as binary"},
        {8, false, "17q", "read as octal 17", "read as octal"},
        {10, false, "42u", "read as decimal 42", "read as decimal"},
        {8, false, "0b101", R"(read as octal 101; "b" ignored)", "read as octal, b ignored"},
        {2, false, "1021", R"(read as binary 101; "2" ignored)", "read as binary, 2 ignored"},
        {256, false, "192.168.1.45", "read as IP address 192.168.1.45", "read as IP address"},
        {256, false, "1.2.3.4.5", R"(read as IP address 1.2.3.4; ".5" not read: the word was full)",
         "read as IP address, .5 not read"},
        {128, false, "AB\tC", R"(read as characters 'ABC'; "\x09" ignored)",
         "read as characters, tab ignored"},
        {10, false, "1a2b3c4d5", R"(read as decimal 12345; "a", "b", "c" and 1 more ignored)",
         "read as decimal, a and b and c and more ignored"},
    };
    for (const auto& c : cases) {
        const TextReading reading = ReadTextInBase(c.base, c.text, c.isSigned);
        EXPECT_EQ(ReadingNote(reading), c.note) << c.text << " in base " << c.base;
        EXPECT_EQ(SpokenReadingNote(reading), c.spoken) << c.text << " in base " << c.base;
    }
}

// A skipped run is kept as its first 16 characters and "...". The digits on both sides still join
// into 12.
TEST(TextReadingTest, LongRunsAreCutShort) {
    const TextReading reading = ReadTextInBase(10, "1" + std::string(100, 'z') + "2", false);
    ASSERT_EQ(reading.Ignored.size(), 1u);
    EXPECT_EQ(reading.Ignored[0], std::string(16, 'z') + "...");
    EXPECT_EQ(reading.Value, 12u);
}

// The reading is the paste: whatever the text, the value is the parser's.
TEST(TextReadingTest, ValueIsTheParsersForAnyText) {
    // A fixed seed makes every failing text repeatable.
    std::mt19937 random(33);
    // The alphabet mixes digits, letters that serve as digits, prefixes and suffixes, separators,
    // whitespace, two control bytes and a two-byte UTF-8 sequence.
    const std::string alphabet = "0123456789abcdefABCDEFxXbBoh.-, \t\n\x01\x7f\xC3\x84";
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        // Lengths run from 0 to 23, so the empty text is tried too.
        const auto length = random() % 24;
        for (unsigned i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        for (const bool isSigned : {false, true}) {
            ResetCalcState();
            // ParseInBase takes no signedness argument, so CalcState.Signed is set to match the
            // flag given to ReadTextInBase.
            CalcState.Signed = isSigned;
            for (const int base : {2, 8, 10, 16, 128, 256}) {
                EXPECT_EQ(ReadTextInBase(base, text, isSigned).Value, ParseInBase(base, text))
                    << '"' << text << "\" in base " << base << (isSigned ? " signed" : "");
            }
        }
    }
    ResetCalcState();
}

} // namespace
