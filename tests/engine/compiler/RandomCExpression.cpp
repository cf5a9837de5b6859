/*
 * Builds random C integer constant expressions as text by recursive descent over a depth count.
 * Next picks a depth; Expression chooses a unary operator, a cast, a conditional, a shift or a
 * binary operator; Operand wraps each subexpression in parentheses or ends it with a literal.
 * Literals are edge values or small or random numbers written in four bases with optional digit
 * separators and suffixes, or character literals, and rarely the name SIZE. Every choice is drawn
 * from the one seeded generator.
 */
#include "RandomCExpression.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 18> BinaryOperators{"*",  "/", "%",  "+", "-",  "<<",
                                                           ">>", "<", "<=", ">", ">=", "==",
                                                           "!=", "&", "^",  "|", "&&", "||"};
constexpr std::array<std::string_view, 4> UnaryOperators{"+", "-", "~", "!"};
constexpr std::array<std::string_view, 25> TypeNames{
    "char",           "signed char",   "unsigned char", "short",
    "unsigned short", "int",           "unsigned",      "unsigned int",
    "long",           "unsigned long", "long long",     "unsigned long long",
    "int8_t",         "uint8_t",       "int16_t",       "uint16_t",
    "int32_t",        "uint32_t",      "int64_t",       "uint64_t",
    "size_t",         "short int",     "long int",      "long unsigned int",
    "signed"};
constexpr std::array<std::string_view, 13> Suffixes{"",   "",   "",   "u",  "U",   "l",  "L",
                                                    "ul", "LU", "ll", "LL", "ull", "llu"};

// Digits are inserted at the front, least significant first, so 45 in base 16 gives D and then 2D;
// the do-while makes 0 give "0" rather than an empty string.
std::string InBase(std::uint64_t value, unsigned base) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[value % base]);
        value /= base;
    } while (value != 0);
    return digits;
}

} // namespace

std::string RandomCExpression::Next() {
    // Depths run 0 to 4; depth 0 is a bare literal.
    return Expression(static_cast<int>(Below(5)));
}

std::string RandomCExpression::Expression(int depth) {
    if (depth <= 0) {
        return Literal();
    }
    // Of ten draws, two give a unary operator, one a cast, one a conditional, one a shift and the
    // other five a binary operator.
    switch (Below(10)) {
    case 0:
    case 1:
        return std::string(UnaryOperators[Below(UnaryOperators.size())]) + " " + Operand(depth - 1);
    case 2:
        return "(" + TypeName() + ") " + Operand(depth - 1);
    case 3:
        return Operand(depth - 1) + " ? " + Operand(depth - 1) + " : " + Operand(depth - 1);
    case 4: {
        // Shifts by counts near the widths, so that most are defined.
        const std::string_view shift = OneIn(2) ? "<<" : ">>";
        // The count is a small literal three times in four, otherwise any operand.
        return Operand(depth - 1) + " " + std::string(shift) + " " +
               (OneIn(4) ? Operand(depth - 1) : SmallCount());
    }
    default:
        return Operand(depth - 1) + " " +
               std::string(BinaryOperators[Below(BinaryOperators.size())]) + " " +
               Operand(depth - 1);
    }
}

std::string RandomCExpression::Operand(int depth) {
    // Operand keeps the depth it gets and Expression lowers it by one for each operand, so the
    // recursion ends; the parentheses keep each subexpression whole whatever its precedence.
    if (depth <= 0 || OneIn(3)) {
        return Literal();
    }
    return "(" + Expression(depth) + ")";
}

std::string RandomCExpression::Literal() {
    if (OneIn(200)) {
        return "SIZE";
    }
    if (OneIn(8)) {
        return CharacterLiteral();
    }
    return IntegerLiteral(InterestingValue());
}

std::uint64_t RandomCExpression::InterestingValue() {
    static constexpr std::array<std::uint64_t, 16> Edges{0,
                                                         1,
                                                         2,
                                                         7,
                                                         31,
                                                         32,
                                                         63,
                                                         64,
                                                         0x7F,
                                                         0xFF,
                                                         0x7FFFFFFF,
                                                         0x80000000,
                                                         0xFFFFFFFF,
                                                         0x100000000,
                                                         0x7FFFFFFFFFFFFFFF,
                                                         0xFFFFFFFFFFFFFFFF};
    switch (Below(4)) {
    case 0:
        return Edges[Below(Edges.size())];
    case 1:
        return Below(100);
    case 2:
        // Shifting 64 random bits right by 0 to 63 spreads the magnitudes over the whole range.
        return random_() >> Below(64);
    default:
        // Unsigned arithmetic wraps here: edge 0 minus 1 gives 0xFFFFFFFFFFFFFFFF, and that edge
        // plus 1 gives 0.
        return Edges[Below(Edges.size())] + Below(3) - 1;
    }
}

std::string RandomCExpression::IntegerLiteral(std::uint64_t value) {
    std::string digits;
    std::string prefix;
    // Hex, octal with a leading 0, binary and decimal are equally likely; octal 0 comes out as 00.
    switch (Below(4)) {
    case 0:
        prefix = OneIn(2) ? "0x" : "0X";
        digits = InBase(value, 16);
        if (OneIn(2)) {
            for (char& c : digits) {
                c = c >= 'A' ? static_cast<char>(c - 'A' + 'a') : c;
            }
        }
        break;
    case 1:
        prefix = "0";
        digits = InBase(value, 8);
        break;
    case 2:
        prefix = OneIn(2) ? "0b" : "0B";
        digits = InBase(value, 2);
        break;
    default:
        digits = InBase(value, 10);
        break;
    }
    if (digits.size() > 2 && OneIn(6)) {
        // The separator goes at a position from 1 to size - 1, never first or last, so 255 becomes
        // 2'55 or 25'5.
        digits.insert(1 + Below(digits.size() - 1), "'");
    }
    return prefix + digits + std::string(Suffixes[Below(Suffixes.size())]);
}

std::string RandomCExpression::CharacterLiteral() {
    switch (Below(4)) {
    case 0: {
        static constexpr std::array<std::string_view, 8> Escapes{"\\n", "\\t", "\\0", "\\\\",
                                                                 "\\'", "\\a", "\\?", "\\\""};
        return "'" + std::string(Escapes[Below(Escapes.size())]) + "'";
    }
    case 1:
        // Hex and octal escapes cover 0 to 255, so 200 gives '\xC8' or '\310'.
        return "'\\x" + InBase(Below(256), 16) + "'";
    case 2:
        return "'\\" + InBase(Below(256), 8) + "'";
    default: {
        // Printable characters 32 to 126; a quote or backslash would need escaping, so it becomes
        // A.
        char c = static_cast<char>(' ' + Below(95));
        if (c == '\'' || c == '\\') {
            c = 'A';
        }
        return std::string("'") + c + "'";
    }
    }
}

std::string RandomCExpression::SmallCount() {
    static constexpr std::array<std::uint64_t, 9> Counts{0, 1, 4, 7, 8, 16, 31, 32, 63};
    // A count of -1 comes one time in eight; of the rest, half come from the listed widths and
    // half lie below 70, some past 63.
    if (OneIn(8)) {
        return "-1";
    }
    return IntegerLiteral(OneIn(2) ? Counts[Below(Counts.size())] : Below(70));
}

std::string RandomCExpression::TypeName() {
    return std::string(TypeNames[Below(TypeNames.size())]);
}
