/*
 * Writes and reads the tape file. TapeFileText writes the header row, then for each line either "-
 * " for a marker or eight uppercase hex digits of Result and a blank, followed by the text with
 * control characters blanked. ReadTapeFileText splits the text on '\n' and strips a trailing '\r'.
 * It requires the header on the first row and parses each later row with ReadLine, skipping rows
 * it rejects. It keeps only the last cap lines and drops markers left at the front.
 */
#include "tape/model/TapeText.h"

#include <deque>

namespace {

constexpr std::string_view Header = "Tarnwick tape 1";
// A line of the file longer than this is no line of ours.
constexpr std::size_t LongestLine = 4096;

// Only uppercase letters count as digits, matching what TapeFileText writes; a row with lowercase
// hex is rejected.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Control characters would break the one-line-each form: they go as blanks.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of 0x80 and above are left alone, so multibyte UTF-8 characters pass through
        // unchanged.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return out;
}

bool ReadLine(std::string_view row, TapeLine& line) {
    if (row.size() > LongestLine) {
        return false;
    }
    if (row.size() >= 2 && row.substr(0, 2) == "- ") {
        line.Marker = true;
        line.Text = OneLine(row.substr(2));
        return true;
    }
    // A step row needs eight digits, the blank at index 8, and at least one character after it.
    if (row.size() < 10 || row[8] != ' ') {
        return false;
    }
    Word value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const int digit = HexValue(row[i]);
        if (digit < 0) {
            return false;
        }
        // Digits are read most significant first: "0000007B" gives 123.
        value = (value << 4) | static_cast<Word>(digit);
    }
    line.Result = value;
    line.Text = OneLine(row.substr(9));
    return true;
}

} // namespace

std::string TapeFileText(const std::vector<TapeLine>& lines) {
    constexpr const char* Hex = "0123456789ABCDEF";
    std::string text(Header);
    text += '\n';
    for (const TapeLine& line : lines) {
        if (line.Marker) {
            text += "- ";
        } else {
            // Shifts from 28 down to 0 write the top nibble first and always give eight digits:
            // 126 is written as "0000007E".
            for (int shift = 28; shift >= 0; shift -= 4) {
                text += Hex[(line.Result >> shift) & 0xFu];
            }
            text += ' ';
        }
        text += OneLine(line.Text);
        text += '\n';
    }
    return text;
}

std::vector<TapeLine> ReadTapeFileText(std::string_view text, std::size_t cap) {
    std::deque<TapeLine> lines;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // A last row without a newline is still read.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!row.empty() && row.back() == '\r') {
            row.remove_suffix(1);
        }
        if (first) {
            if (row != Header) {
                return {};
            }
            first = false;
            continue;
        }
        TapeLine line;
        if (!ReadLine(row, line)) {
            continue;
        }
        lines.push_back(std::move(line));
        // The deque holds at most cap lines, so the oldest go first; with a cap of 0 no line is
        // kept.
        if (lines.size() > cap) {
            lines.pop_front();
        }
    }
    // Trimming to cap can leave a marker at the front with none of its run above it.
    while (!lines.empty() && lines.front().Marker) {
        lines.pop_front();
    }
    return {lines.begin(), lines.end()};
}
