/*
 * Converts settings text to 32-bit integers, booleans and registers, and back. ParseIniInteger
 * skips leading blanks and the sign, chooses the base by prefix, and passes the digits to
 * HexDigits or DecimalDigits. The Or and ReadIni helpers fall back to a default when the key is
 * missing or its value cannot be read.
 */
#include "settings/ini/IniValues.h"

#include "AsciiText.h"
#include "DigitRun.h"
#include "Formatting.h"
#include "Parsing.h"

namespace {

std::optional<std::int32_t> HexDigits(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Leading zeros are not counted, so "0x000000FFFFFFFF" is accepted while nine significant
        // digits are refused. The check also runs before value * 16 could wrap.
        if ((value != 0 || digit != 0) && ++significant > 8) {
            return std::nullopt;
        }
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    if (negative) {
        // Unsigned negation wraps: "-0x1" gives 0xFFFFFFFF, which is -1.
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> DecimalDigits(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t Limit = 2147483648; // one more than the largest positive value
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checking after every digit keeps magnitude small however long the text is. Limit itself
        // passes only when negative: "-2147483648" is read, "2147483648" is refused.
        if (magnitude > Limit) {
            return std::nullopt;
        }
    }
    if (!negative && magnitude == Limit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    text = TrimStart(text, [](char c) { return c == ' ' || c == '\t'; });
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only leading blanks were skipped, so a trailing blank, as in "5 ", makes the text no
    // integer.
    if (StartsWithNoCase(text, "0x")) {
        return HexDigits(text.substr(2), negative);
    }
    if (text.starts_with('$') || StartsWithNoCase(text, "x")) {
        return HexDigits(text.substr(1), negative);
    }
    return DecimalDigits(text, negative);
}

std::int32_t IniIntegerOr(const std::optional<std::string>& text, std::int32_t fallback) {
    if (!text) {
        return fallback;
    }
    return ParseIniInteger(*text).value_or(fallback);
}

bool IniBoolOr(const std::optional<std::string>& text, bool fallback) {
    // The fallback becomes 1 or 0. For example, "2" reads as true, and "abc" gives the fallback.
    return IniIntegerOr(text, fallback ? 1 : 0) != 0;
}

Word IniRegister(const std::optional<std::string>& text) {
    // An absent key is read as the text "0x0".
    return ParseHex(text ? std::string_view(*text) : std::string_view("0x0"));
}

std::string FormatIniInteger(std::int32_t value) {
    return std::to_string(value);
}

std::string FormatIniBool(bool value) {
    return value ? "1" : "0";
}

std::string FormatIniRegister(Word value) {
    std::string text = "0x";
    text += FormatHex8(value);
    return text;
}

std::int32_t ReadIniInteger(const IniDocument& ini, std::string_view section, std::string_view key,
                            std::int32_t fallback) {
    return IniIntegerOr(ini.Read(section, key), fallback);
}

bool ReadIniBool(const IniDocument& ini, std::string_view section, std::string_view key,
                 bool fallback) {
    return IniBoolOr(ini.Read(section, key), fallback);
}

Word ReadIniRegister(const IniDocument& ini, std::string_view section, std::string_view key) {
    return IniRegister(ini.Read(section, key));
}
