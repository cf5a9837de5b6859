/*
 * Converts between 32-bit words and float text. FormatFloatBits writes infinity, NaN with or
 * without a payload, or the shortest decimal that std::to_chars gives. ReadFloatText reads those
 * forms back: the words inf, infinity and nan, "nan(0x...)" payloads, and decimal texts whose
 * joiners are dropped and whose shape is checked before std::from_chars rounds them. HasFloatShape
 * reuses those checks to ask for a point or exponent.
 */
#include "FloatText.h"

#include "AsciiText.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <optional>
#include <system_error>

namespace {

constexpr Word SignBit = 0x80000000u;
constexpr Word ExponentBits = 0x7F800000u;
constexpr Word FractionBits = 0x007FFFFFu;
constexpr Word QuietNanFraction = 0x00400000u;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsJoiner(char c) {
    return c == '_' || c == '\'';
}

// The text without the "_" and "'" that may part its digits, as in every other notation;
// nothing when one stands anywhere but singly between two digits.
std::optional<std::string> WithoutJoiners(std::string_view text) {
    // "1_000.5" gives "1000.5"; "1__0", "_1" and "1_.5" give nothing, since each joiner needs
    // digits on both sides in the text as typed.
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsJoiner(text[i])) {
            joined += text[i];
            continue;
        }
        const bool betweenDigits =
            i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() && IsDigit(text[i + 1]);
        if (!betweenDigits) {
            return std::nullopt;
        }
    }
    return joined;
}

// The parts of a decimal float text; empty views where a part is missing.
struct DecimalParts {
    std::string_view Integer;
    std::string_view Fraction;
    bool HasPoint = false;
    bool HasExponent = false;
    long Exponent = 0; // held within +-100000: far beyond any float either way
};

// False when the text is not digits, an optional point and digits, and an optional
// exponent, with at least one digit before the exponent.
bool SplitDecimal(std::string_view text, DecimalParts& parts) {
    // "5.", ".5" and "5e-3" split; ".", "e5", "1e" and "1e+" do not, nor "1.2.3" or anything with
    // trailing text.
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    parts.Integer = text.substr(0, i);
    if (i < text.size() && text[i] == '.') {
        parts.HasPoint = true;
        const std::size_t begin = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        parts.Fraction = text.substr(begin, i - begin);
    }
    if (parts.Integer.empty() && parts.Fraction.empty()) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    if (LowerAscii(text[i]) != 'e') {
        return false;
    }
    parts.HasExponent = true;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
        // Digits stop adding once the value reaches 100000, so it stays below a million and cannot
        // overflow long however many digits follow.
        if (parts.Exponent < 100000) {
            parts.Exponent = parts.Exponent * 10 + (text[i] - '0');
        }
    }
    if (negative) {
        parts.Exponent = -parts.Exponent;
    }
    return true;
}

// The power of ten of the first significant digit: 2 for "123.4", -3 for "0.00123e0".
long DecimalOrder(const DecimalParts& parts) {
    // Examples: "1e39" gives 39; "0.5e-45" finds 5 at fraction index 0 and gives -46.
    const std::size_t first = parts.Integer.find_first_not_of('0');
    if (first != std::string_view::npos) {
        return static_cast<long>(parts.Integer.size() - first) - 1 + parts.Exponent;
    }
    const std::size_t firstInFraction = parts.Fraction.find_first_not_of('0');
    return -static_cast<long>(firstInFraction) - 1 + parts.Exponent;
}

// "nan(0x...)" with 1 to 6 hexadecimal digits of a fraction that is not zero.
bool ReadNanPayload(std::string_view text, Word& fraction) {
    // Sizes 8 to 13 leave 1 to 6 digits between "nan(0x" and ")"; the value must be nonzero and
    // fit the 23 fraction bits, so "nan(0x2A)" gives fraction 0x2A, a signalling NaN, and
    // "nan(0x0)" is refused.
    if (text.size() < 8 || text.size() > 13 || !EqualsNoCase(text.substr(0, 6), "nan(0x") ||
        text.back() != ')') {
        return false;
    }
    const std::string_view digits = text.substr(6, text.size() - 7);
    Word value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size() || value == 0 ||
        value > FractionBits) {
        return false;
    }
    fraction = value;
    return true;
}

} // namespace

std::string FormatFloatBits(Word bits) {
    const std::string sign = (bits & SignBit) != 0 ? "-" : "";
    if ((bits & ExponentBits) == ExponentBits) {
        const Word fraction = bits & FractionBits;
        if (fraction == 0) {
            return sign + "inf";
        }
        // The default quiet NaN prints as bare "nan"; any other fraction is at most 0x7FFFFF, six
        // hex digits, which ReadNanPayload reads back.
        if (fraction == QuietNanFraction) {
            return sign + "nan";
        }
        char payload[16];
        std::snprintf(payload, sizeof payload, "nan(0x%X)", static_cast<unsigned>(fraction));
        return sign + payload;
    }
    char text[32];
    // std::to_chars without a format writes the shortest text that reads back to the same float.
    const auto result = std::to_chars(text, text + sizeof text, std::bit_cast<float>(bits));
    return std::string(text, result.ptr);
}

FloatReading ReadFloatText(std::string_view text) {
    FloatReading reading;
    // The sign comes off first, so "-inf", "-nan" and "-nan(0x1)" get the sign bit; a lone "-"
    // leaves an empty body that the splitter refuses.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    const Word sign = negative ? SignBit : 0;
    Word fraction = 0;
    if (EqualsNoCase(body, "inf") || EqualsNoCase(body, "infinity")) {
        reading.Bits = sign | ExponentBits;
        return reading;
    }
    if (EqualsNoCase(body, "nan")) {
        reading.Bits = sign | ExponentBits | QuietNanFraction;
        return reading;
    }
    if (ReadNanPayload(body, fraction)) {
        reading.Bits = sign | ExponentBits | fraction;
        return reading;
    }
    const std::optional<std::string> joined = WithoutJoiners(body);
    DecimalParts parts;
    // The splitter limits the text to plain decimal forms before std::from_chars, which would also
    // take words such as "infinity" or "nan" that are handled above.
    if (!joined || !SplitDecimal(*joined, parts)) {
        reading.Fault = FloatTextFault::NotAFloat;
        return reading;
    }
    const std::string number = (negative ? "-" : "") + *joined;
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Out of range means the rounded value overflowed or underflowed; an order of 0 or more means
    // at least 1, so "1e39" is too large and "1e-46" too small.
    if (error == std::errc::result_out_of_range) {
        reading.Fault =
            DecimalOrder(parts) >= 0 ? FloatTextFault::TooLarge : FloatTextFault::TooSmall;
        return reading;
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        reading.Fault = FloatTextFault::NotAFloat;
        return reading;
    }
    reading.Bits = std::bit_cast<Word>(value);
    return reading;
}

// True only for decimal texts with a point or an exponent, such as "1.5", "2e3" or "-1_000.0"; a
// plain "42" or "inf" gives false.
bool HasFloatShape(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::optional<std::string> joined = WithoutJoiners(text);
    DecimalParts parts;
    return joined && SplitDecimal(*joined, parts) && (parts.HasPoint || parts.HasExponent);
}
