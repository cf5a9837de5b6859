// Small text helpers for the ASCII words of notations, switches and settings files.
// They look at A..Z alone: std::tolower would follow the C locale and is undefined for a
// negative char, and a byte of 0x80 or above belongs to no such word, so it stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The blank set of the readers of typed and pasted text: codes 0x00..0x20, so that line
// ends, tabs and stray control characters around a value do not count.
constexpr bool IsControlOrSpace(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

// Each reader trims its own blank set, given as the test for one character.
using BlankTest = bool (*)(char);

constexpr std::string_view TrimStart(std::string_view text, BlankTest isBlank) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

constexpr std::string_view TrimEnd(std::string_view text, BlankTest isBlank) {
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view Trim(std::string_view text, BlankTest isBlank) {
    return TrimEnd(TrimStart(text, isBlank), isBlank);
}

// Case-insensitive over A..Z on both sides.
constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// The text with each control character (below 0x20, and 0x7F) written as "\xNN", so that
// a quoted text stays on one line and shows what was there.
inline std::string EscapedControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    constexpr const char* Hex = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0xFu];
        } else {
            escaped += c;
        }
    }
    return escaped;
}
