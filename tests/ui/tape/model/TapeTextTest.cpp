/*
 * Checks that tape lines written by TapeFileText come back unchanged through ReadTapeFileText,
 * whatever language their text is in. It also checks that a line break inside a line's text cannot
 * split it, that damaged or foreign input yields only the lines that parse, and that reading keeps
 * only the last lines up to the cap passed as its second argument. Line builds each TapeLine from
 * its text, result and marker flag, so every case states its lines in one place.
 */
#include "tape/model/TapeText.h"

#include <gtest/gtest.h>

namespace {

// Builds a tape line; marker defaults to false because most lines carry a result.
TapeLine Line(const std::string& text, Word result, bool marker = false) {
    TapeLine line;
    line.Text = text;
    line.Result = result;
    line.Marker = marker;
    return line;
}

TEST(TapeTextTest, WritesOneLineEachAndReadsThemBack) {
    const std::vector<TapeLine> lines = {Line("2A \xC3\x97 7 = 126", 0x126),
                                         Line("ended 2026-12-14 01:02", 0, true)};
    const std::string text = TapeFileText(lines);
    // The expected text shows the format: a header line, then each result line as eight hex digits
    // of its result (0x126 gives 00000126), a blank and the text, while a marker line starts with
    // a dash and a blank and keeps no result.
    EXPECT_EQ(text, "Tarnwick tape 1\n"
                    "00000126 2A \xC3\x97 7 = 126\n"
                    "- ended 2026-12-14 01:02\n");
    // The cap of 1000 is far above the two lines, so the comparison covers every written line.
    EXPECT_EQ(ReadTapeFileText(text, 1000), lines);
}

// The file keeps each line's text as it was shown: a German or French run's lines read
// back as written, beside an earlier English run's, and the markers stay markers.
TEST(TapeTextTest, LinesOfEveryLanguageReadBack) {
    const std::vector<TapeLine> lines = {Line("roll up: X = 7", 7),
                                         Line("ended 2026-12-13 22:10", 0, true),
                                         Line("Bit 3 gesetzt: X = 8", 8),
                                         Line("X und Y getauscht: X = Ã"
                                              "ber",
                                              9),
                                         Line("beendet 2026-12-14 01:02", 0, true),
                                         Line("rotation vers le bas : X = 5", 5),
                                         Line("terminÃ© 2026-12-14 03:04", 0, true)};
    EXPECT_EQ(ReadTapeFileText(TapeFileText(lines), 1000), lines);
}

TEST(TapeTextTest, ControlCharactersNeverSplitALine) {
    // The newline inside the quoted text would otherwise start a new file line; it comes back as a
    // blank, so one line is read and not two.
    const std::string text = TapeFileText({Line("paste \"a\nb\"", 1)});
    EXPECT_EQ(ReadTapeFileText(text, 1000), (std::vector<TapeLine>{Line("paste \"a b\"", 1)}));
}

struct DamagedCase {
    const char* name;
    const char* text;
    std::size_t lines;
};

TEST(TapeTextTest, ReadsWhatItCanOfADamagedOrForeignFile) {
    // Each case gives the number of lines that survive: a file without the header gives none, a
    // line with a non-hex digit, fewer than eight digits or no blank after them is dropped while
    // the next good line is kept, a last line without a newline is still read, and CR LF endings
    // still yield the line.
    const DamagedCase cases[] = {
        {"empty", "", 0},
        {"foreign", "[Tarnwick]\nTape=1\n", 0},
        {"header only", "Tarnwick tape 1\n", 0},
        {"bad hex", "Tarnwick tape 1\n0000012G x\n00000001 y\n", 1},
        {"short", "Tarnwick tape 1\n0001 x\n00000001 y", 1},
        {"no blank", "Tarnwick tape 1\n00000001-x\n", 0},
        {"crlf", "Tarnwick tape 1\r\n00000001 y\r\n", 1},
        {"marker first", "Tarnwick tape 1\n- ended\n00000001 y\n", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTapeFileText(c.text, 1000).size(), c.lines) << c.name;
    }
}

TEST(TapeTextTest, KeepsTheLastLinesUpToTheCap) {
    std::vector<TapeLine> lines;
    for (Word n = 0; n < 20; ++n) {
        lines.push_back(Line(std::to_string(n), n));
    }
    const std::vector<TapeLine> read = ReadTapeFileText(TapeFileText(lines), 5);
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read.front().Text, "15");
}

} // namespace
