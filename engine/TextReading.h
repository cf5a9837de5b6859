// How a text was read by the lenient parsers of a paste (Parsing.h): the value, the
// notation, what was skipped and what was left unread once the word was full. The window
// writes it on the tape and says it after a paste; the converter's --lenient prints it.
#pragma once

#include "Word.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TextReading {
    Word Value = 0;
    int Base = 10;       // 2, 8, 10, 16, 128 (characters) or 256 (IP address)
    bool Signed = false; // for base 10: the decimal was read signed
    bool AnyDigit = false;
    // The runs of skipped characters in the order met, the first few only and each cut
    // short; MoreIgnored counts the runs not kept.
    std::vector<std::string> Ignored;
    std::size_t MoreIgnored = 0;
    // From the first digit the word could not take to the end, cut short; empty when the
    // whole text was read.
    std::string Unread;

    bool IsClean() const { return AnyDigit && Ignored.empty() && Unread.empty(); }
};

// Reads as ParseInBase does (the same value for every text), with the signedness given
// for a decimal.
TextReading ReadTextInBase(int base, std::string_view text, bool isSigned);

// "decimal" (signed or not: the value shows the sign), "hexadecimal", "binary", "octal",
// "IP address", "characters".
std::string ReadingBaseName(int base, bool isSigned);

// The value in the reading's own notation: "37", "-5", "B101", "192.168.1.45", "'AB'".
std::string ReadingValueText(const TextReading& reading);

// For the tape and the converter: read as decimal 37; "." ignored
// (or: read as hexadecimal 1F; "zz" ignored; "5" not read: the word was full).
std::string ReadingNote(const TextReading& reading);

// For a screen reader, after the value: read as decimal, dot ignored
std::string SpokenReadingNote(const TextReading& reading);
