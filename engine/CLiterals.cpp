/*
 * Turns the text of a C or C++ integer or character constant into a CValue with the type the
 * language gives it, or into a refusal text made with Phrase and Filled. ReadIntegerLiteral takes
 * the base from the prefix and folds the digits into 64 bits, checking each ' separator. It hands
 * the rest to ReadSuffix, and LiteralType then picks the first fitting type from where the suffix
 * starts the list. ReadCharacterLiteral takes one plain ASCII byte or one escape and converts its
 * code to char, which is signed.
 */
#include "CLiterals.h"

#include "AsciiText.h"
#include "Phrases.h"

#include <array>
#include <optional>

namespace {

// 0-9 and, after LowerAscii, a-f (10 to 15) have values; callers decide whether the digit belongs
// to their base.
std::optional<int> DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = LowerAscii(c);
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return std::nullopt;
}

std::string NotAnIntegerConstant(std::string_view text) {
    return Filled(Phrase("CExpression", "%1 is not an integer constant"), {text});
}

struct Suffix {
    bool Unsigned = false;
    // Longs also sets where LiteralType starts its list: 0 at int, 1 at long, 2 at long long.
    int Longs = 0; // 0, 1 (l) or 2 (ll)
};

// u, l, ll, ul, lu, ull, llu in any case, but ll never as lL or Ll.
std::optional<Suffix> ReadSuffix(std::string_view text) {
    Suffix suffix;
    while (!text.empty()) {
        // u and the l group are each taken at most once, in either order: "ull" gives Unsigned
        // with Longs 2, while in "lul" the second l is refused.
        if (LowerAscii(text.front()) == 'u' && !suffix.Unsigned) {
            suffix.Unsigned = true;
            text.remove_prefix(1);
        } else if (LowerAscii(text.front()) == 'l' && suffix.Longs == 0) {
            // Both letters must be the same character, so "LL" and "ll" double, while in "lL" the
            // L is refused because Longs is already set.
            const bool doubled = text.size() > 1 && text[1] == text[0];
            suffix.Longs = doubled ? 2 : 1;
            text.remove_prefix(doubled ? 2 : 1);
        } else {
            return std::nullopt;
        }
    }
    return suffix;
}

bool Fits(std::uint64_t value, CIntType type) {
    // The sign bit does not count: int holds 31 bits, so 2147483647 fits and 2147483648 does not.
    // A 64-bit unsigned type holds every value without the shift by 64.
    const int bits = BitsOf(type) - (IsSignedType(type) ? 1 : 0);
    return bits >= 64 || value < (std::uint64_t{1} << bits);
}

// The first type of the literal's list that holds the value. A decimal without u stays
// signed; the other bases and u may take the unsigned types.
std::optional<CIntType> LiteralType(std::uint64_t value, bool decimal, Suffix suffix) {
    using enum CIntType;
    static constexpr std::array<CIntType, 6> AllTypes{Int,          UnsignedInt, Long,
                                                      UnsignedLong, LongLong,    UnsignedLongLong};
    // The list runs in signed/unsigned pairs, so l starts at index 2 (long) and ll at 4 (long
    // long).
    const std::size_t first = static_cast<std::size_t>(suffix.Longs) * 2;
    for (std::size_t i = first; i < AllTypes.size(); ++i) {
        const CIntType type = AllTypes[i];
        const bool isSigned = IsSignedType(type);
        // 0xFFFFFFFF gets unsigned int because int lacks a bit; decimal 4294967295 skips unsigned
        // int and gets long; 4294967295u gets unsigned int.
        if (suffix.Unsigned && isSigned) {
            continue;
        }
        if (!suffix.Unsigned && decimal && !isSigned) {
            continue;
        }
        if (Fits(value, type)) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace

LiteralReading ReadIntegerLiteral(std::string_view text) {
    int base = 10;
    std::string_view rest = text;
    // The letter after 0 may be in either case; any other leading 0 means octal, so a lone "0" is
    // an octal zero.
    if (rest.size() >= 2 && rest[0] == '0' && LowerAscii(rest[1]) == 'x') {
        base = 16;
        rest.remove_prefix(2);
    } else if (rest.size() >= 2 && rest[0] == '0' && LowerAscii(rest[1]) == 'b') {
        base = 2;
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest[0] == '0') {
        base = 8;
    }
    // The digits, each ' between two of them; then the suffix.
    std::uint64_t value = 0;
    bool tooLarge = false;
    std::size_t digits = 0;
    std::size_t i = 0;
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\'') {
            // A separator needs a digit already read, no separator just before it and a digit
            // value after it, so "'1", "1''0" and "1'" are refused. digits > 0 also keeps rest[i -
            // 1] inside the text.
            const bool between = digits > 0 && i + 1 < rest.size() && rest[i - 1] != '\'' &&
                                 DigitValue(rest[i + 1]).has_value();
            if (!between) {
                return {{}, NotAnIntegerConstant(text)};
            }
            continue;
        }
        const std::optional<int> digit = DigitValue(c);
        // In octal, 8 and 9 pass this test so that the next check refuses them; they are not read
        // as the start of a suffix.
        if (!digit || *digit >= (base == 8 ? 10 : base)) {
            break;
        }
        if (*digit >= base) {
            return {{}, NotAnIntegerConstant(text)}; // 8 or 9 in an octal
        }
        const auto d = static_cast<std::uint64_t>(*digit);
        const auto b = static_cast<std::uint64_t>(base);
        // True when value * b + d would pass UINT64_MAX. The value keeps wrapping afterwards, and
        // only this flag decides the refusal.
        if (value > (UINT64_MAX - d) / b) {
            tooLarge = true;
        }
        value = value * b + d;
        ++digits;
    }
    const std::optional<Suffix> suffix = ReadSuffix(rest.substr(i));
    // Text with no digits ("0x", "0bu") or with leftover text that is no suffix ("12z") is not a
    // constant.
    if (digits == 0 || !suffix) {
        return {{}, NotAnIntegerConstant(text)};
    }
    const std::optional<CIntType> type =
        tooLarge ? std::nullopt : LiteralType(value, base == 10, *suffix);
    if (!type) {
        return {{}, Filled(Phrase("CExpression", "%1 is too large for any integer type"), {text})};
    }
    return {{*type, value}, {}};
}

LiteralReading ReadCharacterLiteral(std::string_view text) {
    const std::string refusal =
        Filled(Phrase("CExpression", "%1 is not a valid character constant"), {text});
    // Quotes at both ends with at least one character between them keep body non-empty for
    // body.front().
    if (text.size() < 3 || text.front() != '\'' || text.back() != '\'') {
        return {{}, refusal};
    }
    std::string_view body = text.substr(1, text.size() - 2);
    unsigned code = 0;
    if (body.front() != '\\') {
        if (body.size() != 1) {
            return {{}, Filled(Phrase("CExpression", "%1 holds more than one character"), {text})};
        }
        code = static_cast<unsigned char>(body.front());
        if (code >= 0x80) {
            return {{}, refusal}; // a byte of a character beyond ASCII
        }
    } else if (body.size() >= 2 && body[1] == 'x') {
        // Only a lowercase x starts a hex escape. It needs one digit or more and fails once the
        // code passes 0xFF, so '\x0041' is 0x41 and '\x100' is refused.
        if (body.size() == 2) {
            return {{}, refusal};
        }
        for (const char c : body.substr(2)) {
            const std::optional<int> digit = DigitValue(c);
            if (!digit) {
                return {{}, refusal};
            }
            code = code * 16 + static_cast<unsigned>(*digit);
            if (code > 0xFF) {
                return {{}, refusal};
            }
        }
    } else if (body.size() >= 2 && body[1] >= '0' && body[1] <= '7') {
        // At most three octal digits follow the backslash: '\101' is 65, and '\777' (511) is
        // refused below.
        if (body.size() > 4) {
            return {{}, Filled(Phrase("CExpression", "%1 holds more than one character"), {text})};
        }
        for (const char c : body.substr(1)) {
            if (c < '0' || c > '7') {
                return {{}, refusal};
            }
            code = code * 8 + static_cast<unsigned>(c - '0');
        }
        if (code > 0xFF) {
            return {{}, refusal};
        }
    } else if (body.size() == 2) {
        // The position of the escape letter picks the code at the same index: \a 7, \b 8, \f 12,
        // \v 11.
        static constexpr std::string_view Escapes = "'\"?\\abfnrtv";
        static constexpr std::array<unsigned char, 11> Codes{'\'', '"',  '?',  '\\', 7, 8,
                                                             12,   '\n', '\r', '\t', 11};
        const std::size_t at = Escapes.find(body[1]);
        if (at == std::string_view::npos) {
            return {{}, refusal};
        }
        code = Codes[at];
    } else {
        return {{},
                body.size() > 2
                    ? Filled(Phrase("CExpression", "%1 holds more than one character"), {text})
                    : refusal};
    }
    // char is signed: a code of 0x80 or above is negative.
    return {ConvertedTo({CIntType::Int, code}, CIntType::Char), {}};
}
