/*
 * Reads a pasted text leniently in one keyboard base and records how it was read. Except for
 * characters, ReadTextInBase trims the text and drops the base's prefix or suffix. Then either
 * ReadDigits appends each digit through the per-base append functions, or ReadCharacters shifts in
 * printable bytes. A Recorder gathers runs of skipped characters into the reading, and whatever is
 * left once the word is full goes to Unread. ReadingNote and SpokenReadingNote turn the reading
 * into a line to show and a shorter line to speak.
 */
#include "TextReading.h"

#include "AsciiText.h"
#include "DigitEntry.h"
#include "Formatting.h"
#include "Parsing.h"
#include "Phrases.h"

#include <cstdint>

namespace {

// At most three skipped runs are kept as text, each cut to 16 bytes; runs beyond the third are
// only counted.
constexpr std::size_t KeptRuns = 3;
constexpr std::size_t LongestRun = 16;

// Returned for any character the base does not read.
constexpr int NotADigit = -2;

bool IsPrintable(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7E;
}

int DigitIn(int base, char c) {
    const char lower = LowerAscii(c);
    int digit = NotADigit;
    if (lower >= '0' && lower <= '9') {
        digit = lower - '0';
    } else if (base == 16 && lower >= 'a' && lower <= 'f') {
        digit = lower - 'a' + 10;
    } else if (base == 256 && lower == '.') {
        digit = IpDot;
    }
    // A digit at or above the base is refused, such as '9' in octal or '2' in binary. Base 256
    // reads only decimal digits and the dot.
    const int limit = base == 256 ? 10 : base;
    return digit < limit ? digit : NotADigit;
}

// What was cut short says so.
std::string CutShort(std::string_view text) {
    // Text of up to 16 bytes is kept whole. Longer text keeps its first 16 bytes, less any split
    // UTF-8 sequence, and gains "...".
    if (text.size() <= LongestRun) {
        return std::string(text);
    }
    std::size_t end = LongestRun;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        --end; // not inside a UTF-8 sequence
    }
    return std::string(text.substr(0, end)) + "...";
}

// Joins consecutive skipped characters into one run. Skip opens or extends the run, and EndRun,
// called at each character read and at the end, files it.
class Recorder {
public:
    explicit Recorder(TextReading& reading) : reading_(reading) {}

    void Skip(std::string_view text, std::size_t at) {
        if (runStart_ == Npos) {
            runStart_ = at;
        }
        runEnd_ = at + 1;
        // The view is kept so that EndRun can cut the run from the same text.
        text_ = text;
    }

    void EndRun() {
        if (runStart_ == Npos) {
            return;
        }
        if (reading_.Ignored.size() < KeptRuns) {
            reading_.Ignored.push_back(CutShort(text_.substr(runStart_, runEnd_ - runStart_)));
        } else {
            ++reading_.MoreIgnored;
        }
        runStart_ = Npos;
    }

private:
    static constexpr std::size_t Npos = std::string_view::npos;
    TextReading& reading_;
    std::string_view text_;
    std::size_t runStart_ = Npos;
    std::size_t runEnd_ = 0;
};

// A false return means the digit did not fit, which ReadDigits takes as a full word.
bool Append(TextReading& reading, bool negative, int d) {
    Word& v = reading.Value;
    switch (reading.Base) {
    case 2:
        return AppendBinDigit(v, d);
    case 8:
        return AppendOctDigit(v, d);
    case 16:
        return AppendHexDigit(v, d);
    case 256:
        return AppendIpDigit(v, d);
    default:
        // Decimal uses the signed appender only when the reading is signed, which ReadTextInBase
        // allows only in base 10.
        return reading.Signed ? AppendDecDigitParse(negative, v, d) : AppendDecDigitUnsigned(v, d);
    }
}

void ReadDigits(TextReading& reading, std::string_view text) {
    Recorder recorder(reading);
    bool negative = false;
    const bool signedDecimal = reading.Base == 10 && reading.Signed;
    // A leading minus counts only in signed decimal; in any other base it is skipped like any
    // other character.
    if (signedDecimal && !text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = DigitIn(reading.Base, text[i]);
        if (digit == NotADigit) {
            recorder.Skip(text, i);
            continue;
        }
        recorder.EndRun();
        // The fourth dot ends an address: nothing after it belongs to it.
        const bool ends = digit == IpDot && ++dots >= 4;
        // On a full word, the rest of the text from this digit on is kept in Unread, cut short,
        // and reading stops.
        if (ends || !Append(reading, negative, digit)) {
            reading.Unread = CutShort(text.substr(i));
            return;
        }
        // Dots alone leave AnyDigit false, so "..." in base 256 still reports no digit.
        reading.AnyDigit = reading.AnyDigit || digit != IpDot;
    }
    recorder.EndRun();
}

// Characters: the raw text, blanks at either end included; what is not printable is
// skipped, and the fourth character fills the word.
void ReadCharacters(TextReading& reading, std::string_view text) {
    // Bytes shift in from the low end, and the word is full once its top byte is set: "ABCDE"
    // keeps four bytes and leaves "E" unread.
    Recorder recorder(reading);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsPrintable(text[i])) {
            recorder.Skip(text, i);
            continue;
        }
        recorder.EndRun();
        reading.Value = (reading.Value << 8) | static_cast<unsigned char>(text[i]);
        reading.AnyDigit = true;
        if ((reading.Value & 0xFF000000u) != 0) {
            if (i + 1 < text.size()) {
                reading.Unread = CutShort(text.substr(i + 1));
            }
            return;
        }
    }
    recorder.EndRun();
}

std::string Quoted(std::string_view text) {
    // Appended rather than `"\"" + ...`, which GCC 12 misreads as an overlapping copy.
    std::string quoted = "\"";
    quoted += EscapedControls(text);
    quoted += '"';
    return quoted;
}

std::string SpokenRun(const std::string& run) {
    if (run.size() != 1) {
        return run;
    }
    switch (run.front()) {
    case '.':
        return Phrase("TextReading", "dot");
    case ',':
        return Phrase("TextReading", "comma");
    case ' ':
        return Phrase("TextReading", "space");
    case '\t':
        return Phrase("TextReading", "tab");
    case '-':
        return Phrase("TextReading", "minus");
    case '_':
        return Phrase("TextReading", "underscore");
    case ':':
        return Phrase("TextReading", "colon");
    case '\'':
        return Phrase("TextReading", "apostrophe");
    case '"':
        return Phrase("TextReading", "quote");
    default:
        return run;
    }
}

// The base's own prefix or suffix ("0x1F", "1Fh", "0b101", "17q") is notation, not
// something skipped: it goes before the digits are read. Each one is either made of
// characters the base skips or a leading zero, so the value stays the parser's.
std::string_view WithoutNotation(int base, std::string_view text) {
    // Only text longer than the notation loses it, so a bare "0x" or "h" stays and is read or
    // skipped like any other text.
    const auto dropPrefix = [&text](std::string_view prefix) {
        if (text.size() > prefix.size() && StartsWithNoCase(text, prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
        return false;
    };
    const auto dropSuffix = [&text](std::string_view suffix) {
        if (text.size() > suffix.size() && EndsWithNoCase(text, suffix)) {
            text.remove_suffix(suffix.size());
            return true;
        }
        return false;
    };
    switch (base) {
    case 16:
        if (!dropPrefix("0x") && !dropPrefix("&h") && !dropPrefix("$")) {
            dropSuffix("h");
        }
        break;
    case 2:
        if (!dropPrefix("0b")) {
            dropSuffix("b");
        }
        break;
    case 8:
        if (!dropPrefix("0o") && !dropPrefix("&o")) {
            if (!dropSuffix("o")) {
                dropSuffix("q");
            }
        }
        break;
    case 10:
        // At most one notation is dropped, and ul is tried before u.
        if (!dropSuffix("ul") && !dropSuffix("u")) {
            dropSuffix("d");
        }
        break;
    default:
        break;
    }
    return text;
}

} // namespace

// Bases other than 2, 8, 16, 128 and 256 read as decimal, and only decimal keeps isSigned.
// Characters take the raw text; the other bases take the trimmed text with its notation dropped.
TextReading ReadTextInBase(int base, std::string_view text, bool isSigned) {
    TextReading reading;
    reading.Base = base;
    switch (base) {
    case 2:
    case 8:
    case 16:
    case 128:
    case 256:
        break;
    default:
        reading.Base = 10;
        break;
    }
    reading.Signed = reading.Base == 10 && isSigned;
    if (reading.Base == 128) {
        ReadCharacters(reading, text);
    } else {
        ReadDigits(reading, WithoutNotation(reading.Base, Trim(text, IsControlOrSpace)));
    }
    return reading;
}

std::string ReadingBaseName(int base, bool isSigned) {
    switch (base) {
    case 2:
        return Phrase("TextReading", "binary");
    case 8:
        return Phrase("TextReading", "octal");
    case 16:
        return Phrase("TextReading", "hexadecimal");
    case 128:
        return Phrase("TextReading", "characters");
    case 256:
        return Phrase("TextReading", "IP address");
    default:
        // The value says the sign ("-5"); the name stays short for both readings.
        static_cast<void>(isSigned);
        return Phrase("TextReading", "decimal");
    }
}

// The value in the reading's own base: characters leave out zero bytes and are quoted, an address
// is dotted, and signed decimal shows 0xFFFFFFFB as -5.
std::string ReadingValueText(const TextReading& reading) {
    const Word v = reading.Value;
    switch (reading.Base) {
    case 2:
        return FormatDigits(v, 2);
    case 8:
        return FormatDigits(v, 8);
    case 16:
        return FormatDigits(v, 16);
    case 128: {
        std::string chars;
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto byte = static_cast<char>((v >> shift) & 0xFFu);
            if (byte != 0) {
                chars += byte;
            }
        }
        return "'" + chars + "'";
    }
    case 256:
        return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFFu) + "." +
               std::to_string((v >> 8) & 0xFFu) + "." + std::to_string(v & 0xFFu);
    default:
        return reading.Signed ? std::to_string(static_cast<std::int32_t>(v)) : std::to_string(v);
    }
}

// Each part is added only when it has something to say. For "12a34" in decimal, the note is: read
// as decimal 1234; "a" ignored.
std::string ReadingNote(const TextReading& reading) {
    std::string note =
        Filled(Phrase("TextReading", "read as %1 %2"),
               {ReadingBaseName(reading.Base, reading.Signed), ReadingValueText(reading)});
    if (!reading.AnyDigit) {
        note += Phrase("TextReading", "; no digit");
    }
    if (!reading.Ignored.empty()) {
        std::string runs;
        for (std::size_t i = 0; i < reading.Ignored.size(); ++i) {
            runs += (i > 0 ? ", " : "") + Quoted(reading.Ignored[i]);
        }
        // Kept runs are quoted with control bytes escaped, and the count of runs that were not
        // kept follows.
        note += reading.MoreIgnored > 0 ? Filled(Phrase("TextReading", "; %1 and %2 more ignored"),
                                                 {runs, std::to_string(reading.MoreIgnored)})
                                        : Filled(Phrase("TextReading", "; %1 ignored"), {runs});
    }
    if (!reading.Unread.empty()) {
        note += Filled(Phrase("TextReading", "; %1 not read: the word was full"),
                       {Quoted(reading.Unread)});
    }
    return note;
}

// The spoken note leaves out the value, joins runs with " and ", and names single characters, as
// in ", comma ignored".
std::string SpokenReadingNote(const TextReading& reading) {
    std::string note = Filled(Phrase("TextReading", "read as %1"),
                              {ReadingBaseName(reading.Base, reading.Signed)});
    if (!reading.AnyDigit) {
        note += Phrase("TextReading", ", no digit");
    }
    if (!reading.Ignored.empty()) {
        std::string runs;
        for (std::size_t i = 0; i < reading.Ignored.size(); ++i) {
            runs += (i == 0 ? "" : Phrase("TextReading", " and ")) + SpokenRun(reading.Ignored[i]);
        }
        note += reading.MoreIgnored > 0
                    ? Filled(Phrase("TextReading", ", %1 and more ignored"), {runs})
                    : Filled(Phrase("TextReading", ", %1 ignored"), {runs});
    }
    if (!reading.Unread.empty()) {
        note += Filled(Phrase("TextReading", ", %1 not read"), {SpokenRun(reading.Unread)});
    }
    return note;
}
