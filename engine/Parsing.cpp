/*
 * Reads text into a 32-bit word in binary, octal, hexadecimal, decimal (signed or unsigned),
 * dotted IP or character form, and guesses the notation of a value from a command switch or from
 * its prefixes and suffixes. Each number reader trims the text and passes it to one digit loop,
 * which skips non-digits and hands each digit to an append function. An append function refuses a
 * digit by returning false, and the loop then stops and keeps the value built so far. ParseInBase
 * and HasDigitOfBase choose the reader or the digit test from a base constant.
 */
#include "Parsing.h"

#include "AsciiText.h"
#include "DigitEntry.h"

#include <algorithm>
#include <cstdint>

namespace {

// The trimmed part of the text, as a view: parsers lower-case per character instead of
// building a lowered copy, so a huge clipboard text is read once and never duplicated.
std::string_view TrimmedView(std::string_view text) {
    // Trims at both ends the characters that IsControlOrSpace accepts, and returns a view into the
    // caller's text.
    return Trim(text, IsControlOrSpace);
}

constexpr int NotADigit = -1;

int DecimalDigitOf(char c) {
    return c >= '0' && c <= '9' ? c - '0' : NotADigit;
}

int BinaryDigitOf(char c) {
    return c == '0' || c == '1' ? c - '0' : NotADigit;
}

int OctalDigitOf(char c) {
    return c >= '0' && c <= '7' ? c - '0' : NotADigit;
}

// Case-insensitive: 'A' and 'a' both give 10.
int HexDigitOf(char c) {
    const char lower = LowerAscii(c);
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return DecimalDigitOf(lower);
}

// The shared loop: skip what is not a digit, append what is, stop at the first refusal.
template <typename DigitOf, typename Append>
Word ScanDigits(std::string_view text, DigitOf digitOf, Append append) {
    // Skipping non-digits lets prefixes, suffixes and separators through: ParseHex("0x1F") appends
    // '0', skips 'x', then appends '1' and 'F' for 0x1F.
    Word work = 0;
    for (const char c : text) {
        const int digit = digitOf(c);
        if (digit != NotADigit && !append(work, digit)) {
            break;
        }
    }
    return work;
}

bool IsPrintable(unsigned char c) {
    return c >= 0x20 && c <= 0x7E;
}

std::optional<Notation> NotationOfSwitch(std::string_view switchText) {
    // Exact, case-sensitive matches only; any other switch gives nullopt.
    if (switchText == "-h") {
        return Notation{BaseHex, Signedness::Unchanged};
    }
    if (switchText == "-b") {
        return Notation{BaseBin, Signedness::Unchanged};
    }
    if (switchText == "-o") {
        return Notation{BaseOct, Signedness::Unchanged};
    }
    if (switchText == "-u") {
        return Notation{BaseDec, Signedness::Unsigned};
    }
    if (switchText == "-d") {
        return Notation{BaseDec, Signedness::Signed};
    }
    if (switchText == "-ip") {
        return Notation{BaseIp, Signedness::Unchanged};
    }
    return std::nullopt;
}

// Prefixes and suffixes only, in a fixed order: the digits themselves are never looked at.
Notation NotationOfValue(std::string_view valueText) {
    // The order decides overlaps. "0x1B" is hex although it ends in "b", because the hex test
    // comes first. "017" and "0" are octal, and three dots make IP only after all of these have
    // failed.
    const std::string_view text = TrimmedView(valueText);
    if (StartsWithNoCase(text, "0x") || StartsWithNoCase(text, "&h") ||
        StartsWithNoCase(text, "$") || EndsWithNoCase(text, "h")) {
        return {BaseHex, Signedness::Unchanged};
    }
    if (EndsWithNoCase(text, "b")) {
        return {BaseBin, Signedness::Unchanged};
    }
    if (EndsWithNoCase(text, "u") || EndsWithNoCase(text, "ul")) {
        return {BaseDec, Signedness::Unsigned};
    }
    if (EndsWithNoCase(text, "d")) {
        return {BaseDec, Signedness::Signed};
    }
    if (StartsWithNoCase(text, "&o") || EndsWithNoCase(text, "q") || EndsWithNoCase(text, "o") ||
        StartsWithNoCase(text, "0")) {
        return {BaseOct, Signedness::Unchanged};
    }
    if (HasIpDots(text)) {
        return {BaseIp, Signedness::Unchanged};
    }
    return {BaseDec, Signedness::Unchanged};
}

} // namespace

std::string PrepareText(std::string_view text) {
    const std::string_view trimmed = TrimmedView(text);
    // A trimmed copy of the same length, with each character passed through LowerAscii.
    std::string prepared(trimmed.size(), '\0');
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        prepared[i] = LowerAscii(trimmed[i]);
    }
    return prepared;
}

Word ParseBinary(std::string_view text) {
    return ScanDigits(TrimmedView(text), BinaryDigitOf, AppendBinDigit);
}

Word ParseOctal(std::string_view text) {
    return ScanDigits(TrimmedView(text), OctalDigitOf, AppendOctDigit);
}

Word ParseHex(std::string_view text) {
    return ScanDigits(TrimmedView(text), HexDigitOf, AppendHexDigit);
}

Word ParseDecimal(std::string_view text) {
    // Takes its reading from the engine's current Signed flag.
    return ParseDecimal(text, CalcState.Signed);
}

Word ParseDecimal(std::string_view text, bool isSigned) {
    std::string_view prepared = TrimmedView(text);
    if (!isSigned) {
        // Here '-' is not a digit and is skipped, so "-5" reads as 5.
        return ScanDigits(prepared, DecimalDigitOf, AppendDecDigitUnsigned);
    }
    // Only a leading "-" makes the text negative; any other "-" is skipped like a letter.
    const bool negative = !prepared.empty() && prepared.front() == '-';
    if (negative) {
        prepared.remove_prefix(1);
    }
    return ScanDigits(prepared, DecimalDigitOf,
                      [negative](Word& v, int d) { return AppendDecDigitParse(negative, v, d); });
}

bool AppendDecDigitParse(bool negative, Word& v, int d) {
    if (d < 0 || d > 9) {
        return false;
    }
    // Built in 64 bits and compared before wrapping, so -2147483648 is reachable.
    constexpr std::int64_t Min = -2147483648LL;
    constexpr std::int64_t Max = 2147483647LL;
    // The value built so far is read signed, and for a negative text the digits are subtracted.
    // For "-2147483648", after "-214748364" the candidate is -2147483648, which is not below Min
    // and is taken; one more digit would be refused and leave v unchanged.
    const std::int64_t current = static_cast<std::int32_t>(v);
    const std::int64_t candidate = negative ? current * 10 - d : current * 10 + d;
    if (candidate < Min || candidate > Max) {
        return false;
    }
    v = static_cast<Word>(candidate);
    return true;
}

Word ParseIp(std::string_view text) {
    Word work = 0;
    int dots = 0;
    // Dots go to AppendIpDigit as IpDot, and all other non-digits are skipped.
    for (const char c : TrimmedView(text)) {
        int digit = DecimalDigitOf(c);
        if (c == '.') {
            // The fourth dot ends the address: nothing after it belongs to it.
            if (++dots >= 4) {
                break;
            }
            digit = IpDot;
        } else if (digit == NotADigit) {
            continue;
        }
        if (!AppendIpDigit(work, digit)) {
            break;
        }
    }
    return work;
}

Word ParseChars(std::string_view text) {
    // The raw text: blanks at either end are characters too.
    Word work = 0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (!IsPrintable(code)) {
            continue;
        }
        // Each printable character shifts in as one byte. Since a printable byte is never zero,
        // the top byte fills on the fourth one and the loop stops there: "ABCD" gives 0x41424344.
        work = (work << 8) | code;
        if ((work & 0xFF000000u) != 0) {
            break;
        }
    }
    return work;
}

bool HasIpDots(std::string_view text) {
    int dots = 0;
    for (const char c : TrimmedView(text)) {
        // Any three dots anywhere suffice, even "...", while "1.2.3" has only two.
        if (c == '.' && ++dots >= 3) {
            return true;
        }
    }
    return false;
}

std::optional<Notation> DetectNotation(std::string_view valueText, std::string_view switchText,
                                       bool currentSigned) {
    // The current signedness is what "unchanged" stands for; the caller applies it.
    static_cast<void>(currentSigned);
    // A non-empty switch decides alone: an unknown switch gives nullopt and does not fall back to
    // the value.
    if (!switchText.empty()) {
        return NotationOfSwitch(switchText);
    }
    return NotationOfValue(valueText);
}

Word ParseInBase(int base, std::string_view text) {
    switch (base) {
    case BaseBin:
        return ParseBinary(text);
    case BaseOct:
        return ParseOctal(text);
    case BaseHex:
        return ParseHex(text);
    case BaseChar:
        return ParseChars(text);
    case BaseIp:
        return ParseIp(text);
    // BaseDec and any other base read as decimal, in the engine's current signedness.
    default:
        return ParseDecimal(text);
    }
}

bool HasDigitOfBase(int base, std::string_view text) {
    // Tests the untrimmed text, and BaseIp falls to the decimal test. For BaseChar, any printable
    // character counts.
    const auto holds = [text](auto digitOf) {
        return std::any_of(text.begin(), text.end(),
                           [digitOf](char c) { return digitOf(c) != NotADigit; });
    };
    switch (base) {
    case BaseBin:
        return holds(BinaryDigitOf);
    case BaseOct:
        return holds(OctalDigitOf);
    case BaseHex:
        return holds(HexDigitOf);
    case BaseChar:
        return std::any_of(text.begin(), text.end(),
                           [](char c) { return IsPrintable(static_cast<unsigned char>(c)); });
    default:
        return holds(DecimalDigitOf);
    }
}
