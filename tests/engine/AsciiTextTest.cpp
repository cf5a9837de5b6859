/*
 * Tests the byte helpers: LowerAscii, trimming with a blank test the caller chooses, and
 * case-blind equality, prefix and suffix checks. Each table sets the letters A to Z and a to z
 * against the bytes just outside them and against bytes of 0x80 and above. The helpers must change
 * or match only ASCII letters and leave every other byte as it is.
 */
#include "AsciiText.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace std::string_view_literals;

namespace {

// A blank set narrower than IsControlOrSpace, with no line feed and no other control bytes, to
// show that trimming keeps whatever the given test does not call blank.
bool IsSpaceTabOrReturn(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The neighbours of A..Z and a..z, and bytes of 0x80 and above, which a locale's tolower
// could change and a signed char could turn negative.
TEST(AsciiTextTest, LowersOnlyAToZ) {
    struct Case {
        char in;
        char out;
    };
    const Case cases[] = {{'A', 'a'},       {'Z', 'z'},       {'M', 'm'},       {'@', '@'},
                          {'[', '['},       {'`', '`'},       {'{', '{'},       {'a', 'a'},
                          {'z', 'z'},       {'0', '0'},       {'\0', '\0'},     {'\x7F', '\x7F'},
                          {'\x80', '\x80'}, {'\xC4', '\xC4'}, {'\xDE', '\xDE'}, {'\xFF', '\xFF'}};
    for (const Case& c : cases) {
        // The byte is printed as a number, since bytes such as NUL and 0xFF do not show as
        // characters.
        EXPECT_EQ(LowerAscii(c.in), c.out) << "byte " << static_cast<int>(c.in);
    }
}

TEST(AsciiTextTest, TrimsTheGivenBlankSetOnly) {
    struct Case {
        const char* name;
        std::string_view text;
        BlankTest isBlank;
        std::string_view both;
        std::string_view start;
        std::string_view end;
    };
    // With IsControlOrSpace every byte up to and including space is blank, but DEL and bytes from
    // 0x80 are not, so "\x7f" stays while the space after it goes.
    const Case cases[] = {
        {"controls and space", " \t\r\n\x01 ab c \x7f\x20"sv, IsControlOrSpace, "ab c \x7f"sv,
         "ab c \x7f\x20"sv, " \t\r\n\x01 ab c \x7f"sv},
        {"NUL is a control", "\0a\0"sv, IsControlOrSpace, "a"sv, "a\0"sv, "\0a"sv},
        {"high bytes stay", "\xA0x\xC2\xA0"sv, IsControlOrSpace, "\xA0x\xC2\xA0"sv,
         "\xA0x\xC2\xA0"sv, "\xA0x\xC2\xA0"sv},
        {"all blank", "\n \x1F"sv, IsControlOrSpace, ""sv, ""sv, ""sv},
        {"empty", ""sv, IsControlOrSpace, ""sv, ""sv, ""sv},
        {"a narrower set keeps a line feed", " \tkey\r\n"sv, IsSpaceTabOrReturn, "key\r\n"sv,
         "key\r\n"sv, " \tkey\r\n"sv},
        {"a narrower set keeps other controls", "\x01 v \r"sv, IsSpaceTabOrReturn, "\x01 v"sv,
         "\x01 v \r"sv, "\x01 v"sv},
    };
    // Trim removes from both ends, TrimStart only from the front and TrimEnd only from the back;
    // an all-blank or empty text gives an empty view.
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.text, c.isBlank), c.both) << c.name;
        EXPECT_EQ(TrimStart(c.text, c.isBlank), c.start) << c.name;
        EXPECT_EQ(TrimEnd(c.text, c.isBlank), c.end) << c.name;
    }
}

TEST(AsciiTextTest, ComparesIgnoringCaseOfAToZOnly) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    // Equality needs equal lengths, so "inf" does not match "infinity" in either order, and
    // identical non-letter bytes still compare equal.
    const Case cases[] = {
        {"InFiNiTy", "infinity", true},
        {"nan", "NAN", true}, // either side may carry the capitals
        {"", "", true},
        {"inf", "infinity", false},
        {"infinity", "inf", false},
        // Neighbours one case bit apart that are no letters.
        {"@", "`", false},
        {"[", "{", false},
        {"^", "~", false},
        {"\xC4", "\xE4", false}, // Latin-1 capital and small A with diaeresis
        {"\xC3\x84", "\xC3\x84", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << '"' << c.a << "\" \"" << c.b << '"';
    }
}

TEST(AsciiTextTest, FindsPrefixesAndSuffixesIgnoringCase) {
    struct Case {
        std::string_view text;
        std::string_view part;
        bool starts;
        bool ends;
    };
    // An empty part starts and ends any text, the empty text included; a part longer than the text
    // matches neither end.
    const Case cases[] = {
        {"0X1F", "0x", true, false},     {"12UL", "ul", false, true},
        {"&H7f", "&h", true, false},     {"ffH", "h", false, true},
        {"0", "0x", false, false},       {"L", "ul", false, false},
        {"x", "", true, true},           {"", "", true, true},
        {"", "h", false, false},         {"Ab", "aB", true, true},
        {"`1", "@", false, false},       {"1{", "[", false, false},
        {"\xC4x", "\xE4", false, false}, {"h\xC4", "\xE4", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartsWithNoCase(c.text, c.part), c.starts)
            << '"' << c.text << "\" \"" << c.part << '"';
        EXPECT_EQ(EndsWithNoCase(c.text, c.part), c.ends)
            << '"' << c.text << "\" \"" << c.part << '"';
    }
}

} // namespace
