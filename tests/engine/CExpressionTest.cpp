// Reading C integer constant expressions: the values C gives them on LP64, cut to 32
// bits, and the refusals of what C leaves undefined or cannot know. The comparison with
// the compiler itself is CExpressionCompilerTest; these cases name the rules one by one.
#include "CExpression.h"
#include "CExpressionTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// value is the expected 32-bit result. bitsLost says whether the value C gives lies outside what
// 32 bits can hold, read either signed or unsigned.
struct ValueCase {
    const char* text;
    Word value;
    bool bitsLost;
};

TEST(CExpressionTest, ReadsAsTheCompilerDoes) {
    // Worked cases: "-1 < 0u" is 0 because -1 converts to unsigned 0xFFFFFFFF; "-1L < 0u" is 1
    // because a 64-bit long holds every unsigned int; "2147483648 - 1" does not overflow because
    // that decimal literal is too large for int and so is long. "-2147483649" is
    // 0xFFFFFFFF7FFFFFFF as a long, cut to 0x7FFFFFFF. "-1L" is not lost, since -1 fits in 32
    // signed bits.
    const ValueCase cases[] = {
        // The examples and the literals of every base and suffix.
        {"(1u << 31) | 0x7F", 0x8000007Fu, false},
        {"(1 << 12) - 1", 4095, false},
        {"0xFF & ~0x0F", 0xF0, false},
        {"'A' + 1", 66, false},
        {"-1u", 0xFFFFFFFFu, false},
        {"(uint8_t)0x1FF", 0xFF, false},
        {"1'000'000", 1000000, false},
        {"0x80000000 >> 4", 0x08000000, false},
        {"0b1010", 10, false},
        {"017", 15, false},
        {"0", 0, false},
        {"0'7", 7, false},
        {"42ULL", 42, false},
        {"42lu", 42, false},
        {"42Ul", 42, false},
        {"0xFFFFFFFF", 0xFFFFFFFFu, false},
        // Characters: escapes, and char is signed.
        {"'\\n'", 10, false},
        {"'\\x41'", 0x41, false},
        {"'\\0'", 0, false},
        {"'\\101'", 65, false},
        {"'\\''", 39, false},
        {"'\\xFF'", 0xFFFFFFFFu, false},
        {"'\\377' >> 1", 0xFFFFFFFFu, false},
        // Types: a hexadecimal literal may be unsigned, a decimal one never is.
        {"0xFFFFFFFF > 0", 1, false},
        {"-1 < 0u", 0, false},
        {"-1 < 0x7FFFFFFF", 1, false},
        {"-1L < 0u", 1, false},
        {"-1LL < 0UL", 0, false},
        {"4294967295 > -1", 1, false},
        {"2147483648 - 1", 0x7FFFFFFF, false},
        {"-2147483648", 0x80000000u, false},
        {"-2147483647 - 1", 0x80000000u, false},
        {"0x80000000 >> 31", 1, false},
        {"(int)0x80000000 >> 31", 0xFFFFFFFFu, false},
        {"1 << 31", 0x80000000u, false},
        {"3 << 30", 0xC0000000u, false},
        // Casts narrow and widen as C converts.
        {"(char)200", 0xFFFFFFC8u, false},
        {"(unsigned char)-1", 0xFF, false},
        {"(short)0x8000", 0xFFFF8000u, false},
        {"(unsigned short)-1 + 1", 0x10000, false},
        {"(int8_t)0x80 == -128", 1, false},
        {"(unsigned long int)1 << 63 >> 63", 1, false},
        {"(long unsigned)-1 >> 32", 0xFFFFFFFFu, false},
        {"(size_t)-1 == 0xFFFFFFFFFFFFFFFF", 1, false},
        {"(unsigned)-1", 0xFFFFFFFFu, false},
        {"(signed char)'\\x80'", 0xFFFFFF80u, false},
        // Operators, precedence and grouping.
        {"1 + 2 * 3", 7, false},
        {"10 - 4 - 3", 3, false},
        {"1 << 2 + 1", 8, false},
        {"1 | 2 ^ 3 & 4", 3, false},
        {"!0 + !5", 1, false},
        {"~0", 0xFFFFFFFFu, false},
        {"- -5", 5, false},
        {"+-+5", 0xFFFFFFFBu, false},
        {"7 / 2 + 7 % 2", 4, false},
        {"-7 / 2", 0xFFFFFFFDu, false},
        {"-7 % 2", 0xFFFFFFFFu, false},
        {"-8 >> 1", 0xFFFFFFFCu, false},
        {"1 < 2 == 1", 1, false},
        {"3 >= 3 && 2 <= 1 || 5 != 5", 0, false},
        {"1 ? 2 : 3 ? 4 : 5", 2, false},
        {"0 ? 2 : 0 ? 4 : 5", 5, false},
        {"1 ? -1 : 0u", 0xFFFFFFFFu, false},
        {"(1 ? -1 : 0u) > 0", 1, false},
        {"((((42))))", 42, false},
        // A branch that a bool condition rules out is not checked, as GCC does not.
        {"(0 == 1) && 1 / 0", 0, false},
        {"1 < 2 || 1 << 40", 1, false},
        {"(1 == 1) ? 2 : -1 << 1", 2, false},
        {"!1 ? 2147483647 + 1 : 3", 3, false},
        {" \t1\n+\r2 ", 3, false},
        // Values beyond 32 bits are cut, and the reading says so.
        {"1ull << 40", 0, true},
        {"0x1FFFFFFFF", 0xFFFFFFFFu, true},
        {"-1ull", 0xFFFFFFFFu, true},
        {"-2147483649", 0x7FFFFFFFu, true},
        {"4294967295", 0xFFFFFFFFu, false},
        {"-1L", 0xFFFFFFFFu, false},
        {"(long)0xFFFFFFFF", 0xFFFFFFFFu, false},
        {"0xFFFFFFFFFFFFFFFF", 0xFFFFFFFFu, true},
        {"18446744073709551615u", 0xFFFFFFFFu, true},
        {"9223372036854775807", 0xFFFFFFFFu, true},
    };
    // EXPECT rather than ASSERT keeps going through every case, and each failure names its text
    // and refusal.
    for (const ValueCase& c : cases) {
        const ExpressionReading reading = ReadCExpression(c.text);
        EXPECT_TRUE(reading.Accepted()) << c.text << ": " << reading.Refusal;
        EXPECT_EQ(reading.Value, c.value) << c.text;
        EXPECT_EQ(reading.BitsLost, c.bitsLost) << c.text;
    }
}

// reason is the exact refusal message, compared character for character.
struct RefusalCase {
    const char* text;
    const char* reason;
};

TEST(CExpressionTest, RefusesWhatCLeavesUndefinedWithTheReason) {
    // "-1 << 0" is refused although the count is zero, since left-shifting a negative value is
    // undefined. "(char)1 << 32" reports int, the promoted type. "0 && 1 / 0" is refused, while
    // "(0 == 1) && 1 / 0" is accepted above: only a bool condition exempts the branch it rules
    // out.
    const RefusalCase cases[] = {
        {"1 / 0", "division by zero"},
        {"1 % (2 - 2)", "remainder by zero"},
        {"1 << -1", "shift by a negative count (-1)"},
        {"1 >> 32", "shift by 32, not less than the 32 bits of int"},
        {"1 << 40", "shift by 40, not less than the 32 bits of int"},
        {"1ull << 64", "shift by 64, not less than the 64 bits of unsigned long long"},
        {"(char)1 << 32", "shift by 32, not less than the 32 bits of int"},
        {"-1 << 1", "left shift of a negative value (-1)"},
        {"-1 << 0", "left shift of a negative value (-1)"},
        {"2147483647 + 1", "signed overflow: 2147483647 + 1 does not fit in int"},
        {"-2147483647 - 2", "signed overflow: -2147483647 - 2 does not fit in int"},
        {"65536 * 65536", "signed overflow: 65536 * 65536 does not fit in int"},
        {"(-2147483647 - 1) / -1", "signed overflow: -2147483648 / -1 does not fit in int"},
        {"(-2147483647 - 1) % -1", "signed overflow: -2147483648 % -1 does not fit in int"},
        {"-(-2147483647 - 1)", "signed overflow: -(-2147483648) does not fit in int"},
        {"2 << 31", "signed overflow: 2 << 31 does not fit in int"},
        {"2L << 63", "signed overflow: 2 << 63 does not fit in long"},
        {"9223372036854775807 + 1",
         "signed overflow: 9223372036854775807 + 1 does not fit in long"},
        // Undefined in a branch not taken too, as the compiler's checks refuse it.
        {"0 && 1 / 0", "division by zero"},
        {"1 ? 2 : 2147483647 + 1", "signed overflow: 2147483647 + 1 does not fit in int"},
        {"1 || 1 << 40", "shift by 40, not less than the 32 bits of int"},
        {"(1 == 1) ? 1 / 0 : 2", "division by zero"},
        // What the program cannot know.
        {"SIZE * 4", "unknown name \"SIZE\""},
        {"sizeof(int)", "unknown name \"sizeof\""},
        // Not a constant expression of integers.
        {"", "no expression to read"},
        {"   ", "no expression to read"},
        {"1.5", "1.5 is not an integer constant"},
        {"08", "08 is not an integer constant"},
        {"0x", "0x is not an integer constant"},
        {"0b102", "0b102 is not an integer constant"},
        {"1lL", "1lL is not an integer constant"},
        {"1uu", "1uu is not an integer constant"},
        {"1''0", "\"''\" after a complete expression"},
        {"0x'1", "0x'1 is not an integer constant"},
        {"18446744073709551616", "18446744073709551616 is too large for any integer type"},
        {"9223372036854775808", "9223372036854775808 is too large for any integer type"},
        {"'AB'", "'AB' holds more than one character"},
        {"''", "'' is not a valid character constant"},
        {"'\\x100'", "'\\x100' is not a valid character constant"},
        {"'\\q'", "'\\q' is not a valid character constant"},
        {"'A", "'A is not a valid character constant"},
        {"(1", "expected \")\" before the end of the text"},
        {"1 ? 2", "expected \":\" before the end of the text"},
        {"1 +", "expected a value before the end of the text"},
        {"1 2", "\"2\" after a complete expression"},
        {")", "expected a value before \")\""},
        {"x = 1", "unknown name \"x\""},
        {"1 = 1", "\"=\" is not part of a C expression"},
        {"1, 2", "\",\" is not part of a C expression"},
        {"(long short)1", "\"long short\" is not an integer type"},
        {"(unsigned uint8_t)1", "\"unsigned uint8_t\" is not an integer type"},
        {"(int)", "expected a value before the end of the text"},
    };
    // A refused reading must also leave Value at 0, so a caller that ignores the refusal gets 0.
    for (const RefusalCase& c : cases) {
        const ExpressionReading reading = ReadCExpression(c.text);
        EXPECT_EQ(reading.Refusal, c.reason) << c.text;
        EXPECT_EQ(reading.Value, 0U) << c.text;
    }
}

TEST(CExpressionTest, BoundsTheLengthAndTheNesting) {
    // The length bound is checked on the text itself: one digit more than MaxExpressionLength is
    // refused even though it would be a single literal.
    EXPECT_EQ(ReadCExpression(std::string(MaxExpressionLength + 1, '1')).Refusal,
              "longer than 4096 characters");
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '(') + "1" +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    // 2 * MaxExpressionDepth - 1 pairs of parentheses are read, while 2 * MaxExpressionDepth + 1
    // pairs are refused, so the bound lies between them.
    EXPECT_TRUE(ReadCExpression(nested(2 * MaxExpressionDepth - 1)).Accepted());
    EXPECT_EQ(ReadCExpression(nested(2 * MaxExpressionDepth + 1)).Refusal,
              "nested deeper than 128 levels");
    // 2000 unary minuses stay within the length bound, going by the message, yet reach the depth
    // bound.
    EXPECT_EQ(ReadCExpression(std::string(2000, '-') + "1").Refusal,
              "nested deeper than 128 levels");
    // A long chain of one operator makes a deep tree too.
    std::string chain = "1";
    // 200 additions make 401 characters, well under the length bound, so this refusal can only
    // come from the depth of the tree the chain builds.
    for (int i = 0; i < 200; ++i) {
        chain += "+1";
    }
    EXPECT_EQ(ReadCExpression(chain).Refusal, "nested deeper than 128 levels");
    std::string shorter = "1";
    // 100 additions are still read, and 1 plus a hundred 1s gives 101.
    for (int i = 0; i < 100; ++i) {
        shorter += "+1";
    }
    EXPECT_EQ(ReadCExpression(shorter).Value, 101U);
}

TEST(CExpressionTest, NotesTheValueInCAndTheBitsLost) {
    // The note is the value as eight hex digits. When bits were lost it adds the full C value in
    // decimal, e.g. 1ull << 40 = 1099511627776.
    EXPECT_EQ(ExpressionValueNote(ReadCExpression("(1u << 31) | 0x7F")), "0x8000007F");
    EXPECT_EQ(ExpressionValueNote(ReadCExpression("1ull << 40")),
              "0x00000000; bits above 31 lost from 1099511627776");
    EXPECT_EQ(ExpressionValueNote(ReadCExpression("-2147483649")),
              "0x7FFFFFFF; bits above 31 lost from -2147483649");
}

// Each operation is wrapped in its own parentheses, so the text shows how the parse grouped it. A
// cast is written with the type's canonical spelling (uint8_t becomes unsigned char), while
// literals keep theirs (0x1u).
TEST(CExpressionTest, WritesTheTreeBackWithEveryOperationInParentheses) {
    const struct {
        const char* text;
        const char* parenthesized;
    } cases[] = {
        {"1 + 2 * 3", "(1 + (2 * 3))"},
        {"(uint8_t)-1 << 2", "(((unsigned char)(-1)) << 2)"},
        {"a ? b : c", ""},
        {"1 ? 2 : 3 ? 4 : 5", "(1 ? 2 : (3 ? 4 : 5))"},
        {"!~'x' - 0x1u", "((!(~'x')) - 0x1u)"},
    };
    for (const auto& c : cases) {
        // "a ? b : c" holds only unknown names, and its text is expected to be empty.
        EXPECT_EQ(ParenthesizedText(ParseCExpression(c.text)), c.parenthesized) << c.text;
    }
}

} // namespace
