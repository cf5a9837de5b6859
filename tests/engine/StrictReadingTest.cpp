// The strict reading of a script's value: whole texts in one notation that fit, or a
// reason; and the texts of refused values as they go into messages.
#include "StrictReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Builds the options one reading runs under. The switch text, such as "-h", fixes the notation.
// The signedness may be left unset, which accepts both decimal readings. The group separator is
// the locale's and is a comma unless given.
StrictRules Rules(std::string_view switchText = "", std::optional<bool> isSigned = std::nullopt,
                  std::string_view separator = ",") {
    StrictRules rules;
    rules.SwitchText = switchText;
    rules.Signed = isSigned;
    rules.GroupSeparator = separator;
    return rules;
}

// A text that must be accepted, with the 32-bit word it must yield and the notation it must be
// reported as.
struct AcceptedCase {
    const char* text;
    StrictRules rules;
    Word value;
    ValueKind kind;
};

TEST(StrictReadingTest, WholeTextsInAKnownNotationAreRead) {
    using enum ValueKind;
    const AcceptedCase cases[] = {
        // Hexadecimal in each prefix and suffix, either case, digit separators.
        {"0x1F", Rules(), 0x1F, Hexadecimal},
        {"0XffffFFFF", Rules(), 0xFFFFFFFFu, Hexadecimal},
        {"&h1f", Rules(), 0x1F, Hexadecimal},
        {"$C0A8012D", Rules(), 0xC0A8012Du, Hexadecimal},
        {"0C0A8012DH", Rules(), 0xC0A8012Du, Hexadecimal},
        {"0BH", Rules(), 0x0B, Hexadecimal},
        {"0x0000000012345678", Rules(), 0x12345678, Hexadecimal},
        {"0x1234_5678", Rules(), 0x12345678, Hexadecimal},
        {"0xC0A8'012D", Rules(), 0xC0A8012Du, Hexadecimal},
        // Binary and octal, old and new forms; leading zeros are free.
        {"0b101", Rules(), 5, Binary},
        {"0B1111_0000", Rules(), 0xF0, Binary},
        {"1010b", Rules(), 10, Binary},
        {"0b", Rules(), 0, Binary},
        {"011111111111111111111111111111111b", Rules(), 0xFFFFFFFFu, Binary},
        {"0o17", Rules(), 15, Octal},
        {"&O17", Rules(), 15, Octal},
        {"017", Rules(), 15, Octal},
        {"17o", Rules(), 15, Octal},
        {"0O", Rules(), 0, Octal},
        {"37777777777q", Rules(), 0xFFFFFFFFu, Octal},
        {"00", Rules(), 0, Octal},
        // Decimal: the range of both readings without an option, the locale's grouping.
        {"0", Rules(), 0, UnsignedDecimal},
        {" 42\t", Rules(), 42, UnsignedDecimal},
        {"4294967295", Rules(), 0xFFFFFFFFu, UnsignedDecimal},
        {"4,294,967,295", Rules(), 0xFFFFFFFFu, UnsignedDecimal},
        {"1_000_000", Rules(), 1000000, UnsignedDecimal},
        {"-1", Rules(), 0xFFFFFFFFu, SignedDecimal},
        {"-0", Rules(), 0, SignedDecimal},
        {"-2,147,483,648", Rules(), 0x80000000u, SignedDecimal},
        {"-2147483648", Rules("", true), 0x80000000u, SignedDecimal},
        {"2147483647", Rules("", true), 0x7FFFFFFFu, SignedDecimal},
        {"4294967295", Rules("", false), 0xFFFFFFFFu, UnsignedDecimal},
        {"42u", Rules(), 42, UnsignedDecimal},
        {"4294967295UL", Rules("", true), 0xFFFFFFFFu, UnsignedDecimal},
        {"-42d", Rules("", false), 0xFFFFFFD6u, SignedDecimal},
        {"1.234.567", Rules("", std::nullopt, "."), 1234567, UnsignedDecimal},
        {"1\xE2\x80\xAF"
         "234",
         Rules("", std::nullopt, "\xE2\x80\xAF"), 1234, UnsignedDecimal},
        // IP addresses, also where the locale groups with ".".
        {"192.168.1.45", Rules(), 0xC0A8012Du, IpAddress},
        {"0.0.0.42", Rules(), 42, IpAddress},
        {"1.234.100.200", Rules("", std::nullopt, "."), 0x01EA64C8u, IpAddress},
        // Floats with the f suffix.
        {"1.5f", Rules(), 0x3FC00000u, Float},
        {"-0.1f", Rules(), 0xBDCCCCCDu, Float},
        {"1e-45f", Rules(), 0x00000001u, Float},
        {"1.F", Rules(), 0x3F800000u, Float},
        {"-.5f", Rules(), 0xBF000000u, Float},
        {"3.4028235e38f", Rules(), 0x7F7FFFFFu, Float},
        {"1_000.5f", Rules(), 0x447A2000u, Float},
        {"1'000.5", Rules("-f"), 0x447A2000u, Float},
        // A switch: bare digits, or the notation's own prefix or suffix.
        {"ff", Rules("-h"), 0xFF, Hexadecimal},
        {"1b", Rules("-h"), 0x1B, Hexadecimal},
        {"0x1F", Rules("-h"), 0x1F, Hexadecimal},
        {"1010", Rules("-b"), 10, Binary},
        {"0b1", Rules("-b"), 1, Binary},
        {"777", Rules("-o"), 511, Octal},
        {"&o17", Rules("-o"), 15, Octal},
        {"4,294,967,295", Rules("-u"), 0xFFFFFFFFu, UnsignedDecimal},
        {"-2147483648", Rules("-d"), 0x80000000u, SignedDecimal},
        {"-42d", Rules("-d"), 0xFFFFFFD6u, SignedDecimal},
        {"10.0.0.1", Rules("-ip"), 0x0A000001u, IpAddress},
        {"1", Rules("-f"), 0x3F800000u, Float},
        {"1.5", Rules("-f"), 0x3FC00000u, Float},
        {"1.5f", Rules("-f"), 0x3FC00000u, Float},
        {"-inf", Rules("-f"), 0xFF800000u, Float},
    };
    // An empty Refusal marks acceptance. All three expectations run for every case, each tagged
    // with the text so a failure names its input.
    for (const AcceptedCase& c : cases) {
        const StrictReading reading = ReadStrictValue(c.text, c.rules);
        EXPECT_EQ(reading.Refusal, "") << c.text;
        EXPECT_EQ(reading.Value, c.value) << c.text;
        EXPECT_EQ(reading.Kind, c.kind) << c.text;
    }
}

// A text that must be refused and the exact wording of its reason.
struct RefusedCase {
    const char* text;
    StrictRules rules;
    const char* reason;
};

// Limits are tried one past each largest value: 0x1_0000_0000 and 40000000000o are both 2^32, and
// the binary case has 33 digits. "-2147483649" is reported as not fitting 32 bits, not as outside
// the signed range. "2147483648" read signed gets the signed-range reason.
TEST(StrictReadingTest, OtherTextsAreRefusedWithTheReason) {
    const char* const Unknown = "is not a number in a known notation";
    const char* const TooBig = "does not fit in 32 bits";
    // Applies where the text fits 32 bits unsigned but is read signed, whether by the option, the
    // "-d" switch or a d suffix, as in 4294967295d.
    const char* const SignedRange = "is outside the signed range -2147483648 to 2147483647";
    const char* const Minus = "has a minus sign, which only decimal numbers and floats take";
    const char* const Grouping = "has a group separator out of place";
    // Some reasons name the first character that breaks the notation. In "12ab" the trailing b
    // makes the text binary, so '2' is named, not 'a'. A control character is described rather
    // than quoted. Under the default rules "1.234" gets the float hint, not a grouping reason.
    // With "." as the separator, "1,234" is simply unknown.
    const RefusedCase cases[] = {
        // What the lenient reading turned into another number without a word.
        {"4294967296", Rules(), TooBig},
        {"0x123456789", Rules(), TooBig},
        {"10.1", Rules(), "is not an integer; a float is written with an f suffix, as 10.1f"},
        {"1_000.5", Rules(),
         "is not an integer; a float is written with an f suffix, as 1_000.5f"},
        {"2*3", Rules(), Unknown},
        {"42 43", Rules(), Unknown},
        {"-1", Rules("", false), "is negative, but read unsigned"},
        {"1FFFFFFFF", Rules("-h"), TooBig},
        // Limits of each notation, one past the largest value.
        {"0x1_0000_0000", Rules(), TooBig},
        {"40000000000o", Rules(), TooBig},
        {"0b1_00000000_00000000_00000000_00000000", Rules(), TooBig},
        {"-2147483649", Rules(), TooBig},
        {"2147483648", Rules("", true), SignedRange},
        {"4294967295d", Rules(), SignedRange},
        {"2147483648", Rules("-d"), SignedRange},
        {"-5u", Rules(), "is negative, but read unsigned"},
        {"-0", Rules("-u"), "is negative, but read unsigned"},
        {"99999999999999999999999999", Rules(), TooBig},
        // Digits that are not of the notation.
        {"0b102", Rules(), "'2' is not a binary digit"},
        {"09", Rules(), "'9' is not an octal digit"},
        {"0x12g4", Rules(), "'g' is not a hexadecimal digit"},
        {"12ab", Rules(), "'2' is not a binary digit"},
        {"0x1\x01"
         "2",
         Rules(), "has a character that is not a hexadecimal digit"},
        {"1F", Rules(), Unknown},
        {"0x", Rules(), "has no digits"},
        {"-", Rules(), "has no digits"},
        {" \t", Rules(), "is empty"},
        // Signs: only decimal numbers and floats take one, and never a plus.
        {"-0x1F", Rules(), Minus},
        {"-017", Rules(), Minus},
        {"-1.2.3.4", Rules(), Minus},
        {"-1", Rules("-h"), Minus},
        {"+42", Rules(), Unknown},
        // Group separators only between digits, the locale's only in threes.
        {"1,23", Rules(), Grouping},
        {"1234,567", Rules(), Grouping},
        {"1,234,", Rules(), Grouping},
        {"_1", Rules(), Grouping},
        {"0x_1F", Rules(), Grouping},
        {"1__0", Rules(), Grouping},
        {"1.234", Rules(), "is not an integer; a float is written with an f suffix, as 1.234f"},
        {"1,234", Rules("", std::nullopt, "."), Unknown},
        // IP addresses.
        {"256.1.1.1", Rules(), "has an IP address part above 255"},
        {"010.0.0.1", Rules(), "has an IP address part with a leading 0"},
        {"1.2.3", Rules("-ip"), "is not an IP address of four dotted parts"},
        {"1.2.3.4.5", Rules(), Unknown},
        // Floats: beyond single precision either way, and integers without a point.
        {"1e39f", Rules(), "is too large for a float"},
        {"3.40282357e38f", Rules(), "is too large for a float"},
        {"1e-46f", Rules(), "is too small for a float: it would read as 0"},
        {"-1e-50", Rules("-f"), "is too small for a float: it would read as 0"},
        {"1f", Rules(), Unknown},
        {"inf", Rules(), Unknown},
        {"1.5.2f", Rules(), Unknown},
        {"0x1p3", Rules("-f"), "is not a float"},
        {"nan(0x0)", Rules("-f"), "is not a float"},
        {"nan(0x800000)", Rules("-f"), "is not a float"},
    };
    // Accepted() is checked on its own, and the streamed Value shows what a wrongly accepted text
    // read as.
    for (const RefusedCase& c : cases) {
        const StrictReading reading = ReadStrictValue(c.text, c.rules);
        EXPECT_FALSE(reading.Accepted()) << c.text << " read as " << reading.Value;
        EXPECT_EQ(reading.Refusal, c.reason) << c.text;
    }
}

// QuotedForMessage drops the spaces and carriage return around the text and writes control bytes
// as \xHH in upper case. It keeps at most 64 bytes and adds "..." when it cuts.
TEST(StrictReadingTest, MessagesShowControlCharactersAndCutLongTexts) {
    EXPECT_EQ(QuotedForMessage("  4294967296\r"), "4294967296");
    EXPECT_EQ(QuotedForMessage("a\x1b[2Jb\x7f"), "a\\x1B[2Jb\\x7F");
    EXPECT_EQ(QuotedForMessage(std::string(100, '9')), std::string(64, '9') + "...");
    // Cut before a character of several bytes, never inside it.
    std::string euros;
    for (int i = 0; i < 20; ++i) {
        euros += "\xE2\x82\xAC";
    }
    // Worked cut: "1" and 20 spaces fill bytes 0 to 20, so the three-byte characters start at byte
    // 21 and the fifteenth spans bytes 63 to 65. Cutting at 64 would split it, so the text stops
    // at 63 bytes.
    const std::string text = "1" + std::string(20, ' ') + euros; // byte 64 is inside a euro
    EXPECT_EQ(QuotedForMessage(text), text.substr(0, 63) + "...");
}

} // namespace
