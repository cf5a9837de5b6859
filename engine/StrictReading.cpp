/*
 * Reads a script's value strictly. ReadStrictValue trims the text, takes off a leading minus and
 * hands the rest to one of two readers: ReadByNotation, which picks the notation from prefixes,
 * suffixes and shape, or ReadBySwitch, which takes it from the switch. Both end in ReadRadix,
 * ReadDecimal, ReadIp or ReadFloat, and each of these returns either a value with its kind or a
 * refusal phrase built through Phrase. Digit runs come from ReadDigitRun, and RefusalOfRun turns
 * their faults into messages. The minus sign is passed along, so that only the decimal and float
 * readers can accept it.
 */
#include "StrictReading.h"

#include "AsciiText.h"
#include "DigitRun.h"
#include "FloatText.h"
#include "Phrases.h"

#include <cstdint>

namespace {

// The largest magnitudes accepted: any 32-bit word, a positive signed value, and a negated one,
// where 0x80000000 is -2147483648.
constexpr std::uint64_t WordLimit = 0xFFFFFFFFu;
constexpr std::uint64_t SignedLimit = 0x7FFFFFFFu;
constexpr std::uint64_t NegativeLimit = 0x80000000u;

std::string NotANotation() {
    return Phrase("StrictReading", "is not a number in a known notation");
}

std::string DoesNotFit() {
    return Phrase("StrictReading", "does not fit in 32 bits");
}

std::string OutsideSignedRange() {
    return Phrase("StrictReading", "is outside the signed range -2147483648 to 2147483647");
}

std::string MinusNotTaken() {
    return Phrase("StrictReading", "has a minus sign, which only decimal numbers and floats take");
}

std::string NegativeUnsigned() {
    return Phrase("StrictReading", "is negative, but read unsigned");
}

// Either takes -2147483648 to 4294967295, while Signed and Unsigned take their own ranges. The
// choice comes from a suffix, a switch or StrictRules.Signed.
enum class DecimalRange { Either, Signed, Unsigned };

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A refused reading keeps Value 0 and the default kind; only Refusal tells it apart from a reading
// that succeeded.
StrictReading Refused(std::string reason) {
    StrictReading reading;
    reading.Refusal = std::move(reason);
    return reading;
}

StrictReading Read(Word value, ValueKind kind) {
    StrictReading reading;
    reading.Value = value;
    reading.Kind = kind;
    return reading;
}

std::string DigitName(int base) {
    switch (base) {
    case 2:
        return Phrase("StrictReading", "a binary digit");
    case 8:
        return Phrase("StrictReading", "an octal digit");
    case 16:
        return Phrase("StrictReading", "a hexadecimal digit");
    default:
        return Phrase("StrictReading", "a decimal digit");
    }
}

// NoDigits and MisplacedGrouping have fixed messages. Any other fault names the character at
// run.Offender, quoting it only when it is a visible ASCII character from 0x21 to 0x7E, so a
// control byte or a UTF-8 byte never goes raw into the message.
std::string RefusalOfRun(const DigitRun& run, std::string_view digits, int base) {
    switch (run.Fault) {
    case DigitRunFault::NoDigits:
        return Phrase("StrictReading", "has no digits");
    case DigitRunFault::MisplacedGrouping:
        return Phrase("StrictReading", "has a group separator out of place");
    default:
        break;
    }
    const char offender = digits[run.Offender];
    if (static_cast<unsigned char>(offender) > 0x20 &&
        static_cast<unsigned char>(offender) < 0x7F) {
        return Filled(Phrase("StrictReading", "'%1' is not %2"),
                      {std::string(1, offender), DigitName(base)});
    }
    return Filled(Phrase("StrictReading", "has a character that is not %1"), {DigitName(base)});
}

// Hexadecimal, octal and binary: at most 32 significant bits, no sign.
StrictReading ReadRadix(std::string_view digits, int base, ValueKind kind, bool negative) {
    if (negative) {
        return Refused(MinusNotTaken());
    }
    const DigitRun run = ReadDigitRun(digits, base);
    if (run.Fault != DigitRunFault::None) {
        return Refused(RefusalOfRun(run, digits, base));
    }
    // The limit is checked after the whole run is read, so FFFFFFFF passes and nine significant
    // hex digits are refused.
    if (run.Value > WordLimit) {
        return Refused(DoesNotFit());
    }
    return Read(static_cast<Word>(run.Value), kind);
}

// A decimal with the locale's grouping. withoutNotation: nothing but the digits told
// that it is decimal, so a stray character means an unknown notation, not a bad digit.
StrictReading ReadDecimal(std::string_view digits, bool negative, DecimalRange range,
                          std::string_view separator, bool withoutNotation) {
    const DigitRun run = ReadDigitRun(digits, 10, separator);
    // Without a notation, a stray character means the text is in no known notation. If the text
    // looks like a float, the refusal suggests the f form, so "-1.5" is answered with "-1.5f".
    if (run.Fault == DigitRunFault::NotADigit && withoutNotation) {
        if (HasFloatShape(digits)) {
            return Refused(
                Filled(Phrase("StrictReading",
                              "is not an integer; a float is written with an f suffix, as %1"),
                       {std::string(negative ? "-" : "") + std::string(digits) + "f"}));
        }
        return Refused(NotANotation());
    }
    if (run.Fault != DigitRunFault::None) {
        return Refused(RefusalOfRun(run, digits, 10));
    }
    // NegativeLimit lets -2147483648 through. A larger magnitude does not fit at all in the Either
    // range, and is outside the signed range in the Signed one.
    if (negative) {
        if (range == DecimalRange::Unsigned) {
            return Refused(NegativeUnsigned());
        }
        if (run.Value > NegativeLimit) {
            return Refused(range == DecimalRange::Signed ? OutsideSignedRange() : DoesNotFit());
        }
        // Two's complement by unsigned subtraction: "-5" is stored as 0xFFFFFFFB.
        return Read(static_cast<Word>(0u - run.Value), ValueKind::SignedDecimal);
    }
    if (range == DecimalRange::Signed) {
        if (run.Value > SignedLimit) {
            return Refused(OutsideSignedRange());
        }
        return Read(static_cast<Word>(run.Value), ValueKind::SignedDecimal);
    }
    // Either and Unsigned alike: a non-negative value up to 4294967295 is marked unsigned; only a
    // negative Either reading is marked signed.
    if (run.Value > WordLimit) {
        return Refused(DoesNotFit());
    }
    return Read(static_cast<Word>(run.Value), ValueKind::UnsignedDecimal);
}

// Four dotted parts of one to three digits each.
bool IsIpShaped(std::string_view text) {
    int parts = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            if (++digits > 3) {
                return false;
            }
        } else if (c == '.' && digits > 0 && parts < 3) {
            ++parts;
            digits = 0;
        } else {
            return false;
        }
    }
    return parts == 3 && digits > 0;
}

StrictReading ReadIp(std::string_view text, bool negative) {
    if (negative) {
        return Refused(MinusNotTaken());
    }
    if (!IsIpShaped(text)) {
        return Refused(Phrase("StrictReading", "is not an IP address of four dotted parts"));
    }
    // The shape is already known good here, so each part has one to three digits and the loop ends
    // at the part with no dot after it.
    Word value = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // A leading 0 means octal to some readers and decimal to others.
        if (part.size() > 1 && part.front() == '0') {
            return Refused(Phrase("StrictReading", "has an IP address part with a leading 0"));
        }
        unsigned octet = 0;
        for (const char c : part) {
            octet = octet * 10 + static_cast<unsigned>(c - '0');
        }
        // Three digits reach at most 999, so the octet cannot overflow before this test.
        if (octet > 255) {
            return Refused(Phrase("StrictReading", "has an IP address part above 255"));
        }
        value = (value << 8) | octet;
        if (dot == std::string_view::npos) {
            return Read(value, ValueKind::IpAddress);
        }
        text.remove_prefix(dot + 1);
    }
}

// Takes the text with its sign. Every fault of ReadFloatText other than the two named here reads
// as "is not a float".
StrictReading ReadFloat(std::string_view signedText) {
    const FloatReading reading = ReadFloatText(signedText);
    switch (reading.Fault) {
    case FloatTextFault::None:
        return Read(reading.Bits, ValueKind::Float);
    case FloatTextFault::TooLarge:
        return Refused(Phrase("StrictReading", "is too large for a float"));
    case FloatTextFault::TooSmall:
        return Refused(Phrase("StrictReading", "is too small for a float: it would read as 0"));
    default:
        return Refused(Phrase("StrictReading", "is not a float"));
    }
}

// Both helpers are called only after a test that the prefix or suffix is there, so length never
// exceeds the size.
std::string_view WithoutPrefix(std::string_view text, std::size_t length) {
    return text.substr(length);
}

std::string_view WithoutSuffix(std::string_view text, std::size_t length) {
    return text.substr(0, text.size() - length);
}

// The notation from the value's own prefix or suffix. body is the text after a "-".
StrictReading ReadByNotation(std::string_view text, std::string_view body, bool negative,
                             const StrictRules& rules) {
    // Prefixes that cannot be read as digits come first. Then come the suffixes, the letter
    // prefixes 0b and 0o, the address shape and a leading zero, and plain decimal last.
    if (StartsWithNoCase(body, "0x") || StartsWithNoCase(body, "&h")) {
        return ReadRadix(WithoutPrefix(body, 2), 16, ValueKind::Hexadecimal, negative);
    }
    if (StartsWithNoCase(body, "$")) {
        return ReadRadix(WithoutPrefix(body, 1), 16, ValueKind::Hexadecimal, negative);
    }
    if (StartsWithNoCase(body, "&o")) {
        return ReadRadix(WithoutPrefix(body, 2), 8, ValueKind::Octal, negative);
    }
    // Suffixes before the new prefixes: "0BH" is Intel hexadecimal, "0b" and "0o" zero.
    if (EndsWithNoCase(body, "h")) {
        return ReadRadix(WithoutSuffix(body, 1), 16, ValueKind::Hexadecimal, negative);
    }
    if (EndsWithNoCase(body, "b")) {
        return ReadRadix(WithoutSuffix(body, 1), 2, ValueKind::Binary, negative);
    }
    if (EndsWithNoCase(body, "o") || EndsWithNoCase(body, "q")) {
        return ReadRadix(WithoutSuffix(body, 1), 8, ValueKind::Octal, negative);
    }
    // ul is tried before u, so that "5ul" does not leave "5l".
    if (EndsWithNoCase(body, "ul")) {
        return ReadDecimal(WithoutSuffix(body, 2), negative, DecimalRange::Unsigned,
                           rules.GroupSeparator, false);
    }
    if (EndsWithNoCase(body, "u")) {
        return ReadDecimal(WithoutSuffix(body, 1), negative, DecimalRange::Unsigned,
                           rules.GroupSeparator, false);
    }
    // The d suffix is tested after h and b, so "1Ad" reads as decimal and is refused at the 'A'.
    if (EndsWithNoCase(body, "d")) {
        return ReadDecimal(WithoutSuffix(body, 1), negative, DecimalRange::Signed,
                           rules.GroupSeparator, false);
    }
    // The float shape is checked on the body, but the float is read from the whole text, so the
    // minus sign goes into the float.
    if (EndsWithNoCase(body, "f")) {
        if (!HasFloatShape(WithoutSuffix(body, 1))) {
            return Refused(NotANotation());
        }
        return ReadFloat(WithoutSuffix(text, 1));
    }
    if (StartsWithNoCase(body, "0b")) {
        return ReadRadix(WithoutPrefix(body, 2), 2, ValueKind::Binary, negative);
    }
    if (StartsWithNoCase(body, "0o")) {
        return ReadRadix(WithoutPrefix(body, 2), 8, ValueKind::Octal, negative);
    }
    // Before the decimal: where the locale groups with ".", an address still wins.
    if (IsIpShaped(body)) {
        return ReadIp(body, negative);
    }
    // A 0 followed by a digit or a separator means octal, so "017" is 15. A "0" alone, or "0.5",
    // goes on to the decimal reader.
    const bool leadingZero = body.size() > 1 && body.front() == '0' &&
                             (IsDigit(body[1]) || body[1] == '_' || body[1] == '\'');
    if (leadingZero) {
        return ReadRadix(body, 8, ValueKind::Octal, negative);
    }
    // Only a decimal without any notation takes its range from the rules. Passing true for
    // withoutNotation makes a stray character read as an unknown notation rather than a bad digit.
    const DecimalRange range = !rules.Signed   ? DecimalRange::Either
                               : *rules.Signed ? DecimalRange::Signed
                                               : DecimalRange::Unsigned;
    return ReadDecimal(body, negative, range, rules.GroupSeparator, true);
}

// Bare digits of the switch's notation, or that notation's own prefix or suffix.
StrictReading ReadBySwitch(std::string_view text, std::string_view body, bool negative,
                           const StrictRules& rules) {
    // Each switch strips at most one of its notation's prefixes or suffixes and reads the rest as
    // that notation, so under -h "0x1F", "1Fh" and "1F" all read 31.
    const std::string_view switchText = rules.SwitchText;
    if (switchText == "-h") {
        if (StartsWithNoCase(body, "0x") || StartsWithNoCase(body, "&h")) {
            body = WithoutPrefix(body, 2);
        } else if (StartsWithNoCase(body, "$")) {
            body = WithoutPrefix(body, 1);
        } else if (EndsWithNoCase(body, "h")) {
            body = WithoutSuffix(body, 1);
        }
        return ReadRadix(body, 16, ValueKind::Hexadecimal, negative);
    }
    if (switchText == "-b") {
        if (StartsWithNoCase(body, "0b")) {
            body = WithoutPrefix(body, 2);
        } else if (EndsWithNoCase(body, "b")) {
            body = WithoutSuffix(body, 1);
        }
        return ReadRadix(body, 2, ValueKind::Binary, negative);
    }
    if (switchText == "-o") {
        if (StartsWithNoCase(body, "0o") || StartsWithNoCase(body, "&o")) {
            body = WithoutPrefix(body, 2);
        } else if (EndsWithNoCase(body, "o") || EndsWithNoCase(body, "q")) {
            body = WithoutSuffix(body, 1);
        }
        return ReadRadix(body, 8, ValueKind::Octal, negative);
    }
    if (switchText == "-u") {
        if (EndsWithNoCase(body, "ul")) {
            body = WithoutSuffix(body, 2);
        } else if (EndsWithNoCase(body, "u")) {
            body = WithoutSuffix(body, 1);
        }
        return ReadDecimal(body, negative, DecimalRange::Unsigned, rules.GroupSeparator, false);
    }
    if (switchText == "-d") {
        if (EndsWithNoCase(body, "d")) {
            body = WithoutSuffix(body, 1);
        }
        return ReadDecimal(body, negative, DecimalRange::Signed, rules.GroupSeparator, false);
    }
    if (switchText == "-ip") {
        return ReadIp(body, negative);
    }
    // The float reader gets the signed text. When that fails and the text ends in f, it is tried
    // again without the f, so "1.5" and "1.5f" both read.
    if (switchText == "-f") {
        StrictReading reading = ReadFloat(text);
        if (!reading.Accepted() && EndsWithNoCase(text, "f")) {
            reading = ReadFloat(WithoutSuffix(text, 1));
        }
        return reading;
    }
    // A switch outside the seven is refused for every value.
    return Refused(
        Filled(Phrase("StrictReading", "cannot be read with the switch %1"), {switchText}));
}

} // namespace

StrictReading ReadStrictValue(std::string_view input, const StrictRules& rules) {
    const std::string_view text = Trim(input, IsControlOrSpace);
    if (text.empty()) {
        return Refused(Phrase("StrictReading", "is empty"));
    }
    const bool negative = text.front() == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    // A lone "-" has an empty body after the trim and is refused before any notation is tried.
    if (body.empty()) {
        return Refused(Phrase("StrictReading", "has no digits"));
    }
    return rules.SwitchText.empty() ? ReadByNotation(text, body, negative, rules)
                                    : ReadBySwitch(text, body, negative, rules);
}

std::string QuotedForMessage(std::string_view text) {
    constexpr std::size_t Longest = 64;
    text = Trim(text, IsControlOrSpace);
    bool cut = false;
    // With more than 64 bytes, the cut starts at byte 64, the first byte dropped. If that byte
    // continues a UTF-8 sequence, the cut moves back to the sequence's lead byte.
    if (text.size() > Longest) {
        std::size_t end = Longest;
        // Not inside a UTF-8 sequence: back up over continuation bytes.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
            --end;
        }
        text = text.substr(0, end);
        cut = true;
    }
    std::string quoted = EscapedControls(text);
    if (cut) {
        quoted += "...";
    }
    return quoted;
}

// Fixed English names, not passed through Phrase.
const char* ValueKindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Binary:
        return "binary";
    case ValueKind::Octal:
        return "octal";
    case ValueKind::SignedDecimal:
        return "signed decimal";
    case ValueKind::Hexadecimal:
        return "hexadecimal";
    case ValueKind::IpAddress:
        return "IP address";
    case ValueKind::Float:
        return "float";
    default:
        return "unsigned decimal";
    }
}
