/*
 * Tests the ini document: Parse turns text into a document, Read looks up a value by section and
 * key, Write sets one, and Serialise gives the text back. Untouched text must serialise to the
 * same bytes, even when it is binary, malformed or very long. Write rewrites only the line of the
 * key it changes. New keys go into the first block of their section, using the file's own line
 * break. Names match without regard to case or surrounding blanks.
 */
#include "settings/ini/IniDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// On an empty document, sections appear in the order they are first written. A later key for an
// earlier section ("OffsetX") joins that section instead of opening a second block.
TEST(IniDocumentTest, ReadsWhatItWrote) {
    IniDocument ini;
    ini.Write("Tarnwick", "Monitor", "1");
    ini.Write("RPN Calc", "RegisterX", "0xFFFFFFFF");
    ini.Write("Tarnwick", "OffsetX", "-5");

    const IniDocument reread = IniDocument::Parse(ini.Serialise());
    EXPECT_EQ(reread.Read("Tarnwick", "Monitor"), "1");
    EXPECT_EQ(reread.Read("Tarnwick", "OffsetX"), "-5");
    EXPECT_EQ(reread.Read("RPN Calc", "RegisterX"), "0xFFFFFFFF");
    EXPECT_EQ(ini.Serialise(),
              "[Tarnwick]\nMonitor=1\nOffsetX=-5\n[RPN Calc]\nRegisterX=0xFFFFFFFF\n");
}

TEST(IniDocumentTest, AbsentFileSectionOrKeyReadsAsNothing) {
    const IniDocument empty;
    EXPECT_EQ(empty.Read("Tarnwick", "Monitor"), std::nullopt);
    const IniDocument ini = IniDocument::Parse("[Tarnwick]\nMonitor=1\n");
    EXPECT_EQ(ini.Read("RPN Calc", "Monitor"), std::nullopt);
    EXPECT_EQ(ini.Read("Tarnwick", "OffsetX"), std::nullopt);
}

// Each edited line is rewritten as a bare Name=value, dropping its indentation and padding.
// Comments, blank lines, a line without '=', and the other CRLF breaks stay as they were. The last
// line had no break and gains none.
TEST(IniDocumentTest, EditingOneKeyLeavesEveryOtherLineByteForByte) {
    const std::string original = "; written by hand\r\n"
                                 "[Other]\r\n"
                                 "Monitor = 7   \r\n"
                                 "\r\n"
                                 "[Tarnwick]\r\n"
                                 "  OffsetX = 12 \r\n"
                                 "Colour=\"blue\"\r\n"
                                 "junk line without equals\r\n"
                                 "[RPN Calc]\r\n"
                                 "RegisterX=0x1";
    IniDocument ini = IniDocument::Parse(original);
    ini.Write("Tarnwick", "OffsetX", "40");
    ini.Write("RPN Calc", "RegisterX", "0x00000002");
    EXPECT_EQ(ini.Serialise(), "; written by hand\r\n"
                               "[Other]\r\n"
                               "Monitor = 7   \r\n"
                               "\r\n"
                               "[Tarnwick]\r\n"
                               "OffsetX=40\r\n"
                               "Colour=\"blue\"\r\n"
                               "junk line without equals\r\n"
                               "[RPN Calc]\r\n"
                               "RegisterX=0x00000002");
}

// OffsetX goes after Monitor, ahead of the blank line that ends the Tarnwick block. The unknown
// section New is appended with its own header, and since the last line lacked a break, "\r\n" is
// added first.
TEST(IniDocumentTest, NewKeysJoinTheFirstBlockOfTheirSectionWithTheFilesLineBreak) {
    IniDocument ini = IniDocument::Parse("[Tarnwick]\r\nMonitor=0\r\n\r\n[RPN Calc]\r\nHexView=1");
    ini.Write("Tarnwick", "OffsetX", "3");
    ini.Write("RPN Calc", "NeedPush", "1");
    ini.Write("New", "Key", "v");
    EXPECT_EQ(ini.Serialise(), "[Tarnwick]\r\nMonitor=0\r\nOffsetX=3\r\n\r\n[RPN Calc]\r\n"
                               "HexView=1\r\nNeedPush=1\r\n[New]\r\nKey=v\r\n");
}

// Write keeps the stored spelling of header and key and replaces only the value.
TEST(IniDocumentTest, NamesMatchRegardlessOfCaseAndBlanks) {
    IniDocument ini = IniDocument::Parse("[ tarnwick ]\nMONITOR=2\n");
    EXPECT_EQ(ini.Read("Tarnwick", "Monitor"), "2");
    ini.Write("TARNWICK", "monitor", "3");
    EXPECT_EQ(ini.Serialise(), "[ tarnwick ]\nMONITOR=3\n");
}

// A key before any header belongs to no section, and ';' or '#' lines are comments. Matched quotes
// of either kind are stripped, but an unmatched one stays. The first of two duplicates wins, and
// only the first '=' splits. An empty name cannot be read, and a second [S] block is still
// searched.
TEST(IniDocumentTest, SyntaxDetails) {
    const IniDocument ini = IniDocument::Parse("Orphan=1\n"
                                               "[S]\n"
                                               ";Commented=1\n"
                                               "#Hashed=1\n"
                                               "Quoted=\"  spaced  \"\n"
                                               "Single='x'\n"
                                               "Unbalanced=\"x\n"
                                               "Empty=\n"
                                               "Twice=first\n"
                                               "Twice=second\n"
                                               "Equals=a=b\n"
                                               "=nameless\n"
                                               "[S]\n"
                                               "Later=here\n");
    EXPECT_EQ(ini.Read("S", "Orphan"), std::nullopt);
    EXPECT_EQ(ini.Read("S", "Commented"), std::nullopt);
    EXPECT_EQ(ini.Read("S", ";Commented"), std::nullopt);
    EXPECT_EQ(ini.Read("S", "Hashed"), std::nullopt);
    EXPECT_EQ(ini.Read("S", "Quoted"), "  spaced  ");
    EXPECT_EQ(ini.Read("S", "Single"), "x");
    EXPECT_EQ(ini.Read("S", "Unbalanced"), "\"x");
    EXPECT_EQ(ini.Read("S", "Empty"), "");
    EXPECT_EQ(ini.Read("S", "Twice"), "first");
    EXPECT_EQ(ini.Read("S", "Equals"), "a=b");
    EXPECT_EQ(ini.Read("S", ""), std::nullopt);
    EXPECT_EQ(ini.Read("S", "Later"), "here");
}

// The lone trailing '\r' is treated as a line end: Read gives "1", and appending another key keeps
// both readable after a round trip.
TEST(IniDocumentTest, AStrayCarriageReturnAtTheEndIsNotPartOfTheValue) {
    IniDocument ini = IniDocument::Parse("[S]\r\nKey=1\r");
    EXPECT_EQ(ini.Read("S", "Key"), "1");
    ini.Write("S", "Other", "2");
    const IniDocument reread = IniDocument::Parse(ini.Serialise());
    EXPECT_EQ(reread.Read("S", "Key"), "1");
    EXPECT_EQ(reread.Read("S", "Other"), "2");
}

// Write drops CR and LF from a value, so the value cannot start a new line or a fake section.
TEST(IniDocumentTest, AValueWithLineBreaksStaysOneLine) {
    IniDocument ini;
    ini.Write("S", "Key", "a\r\n[Injected]\nb");
    EXPECT_EQ(ini.Serialise(), "[S]\nKey=a[Injected]b\n");
    EXPECT_EQ(IniDocument::Parse(ini.Serialise()).Read("Injected", "b"), std::nullopt);
}

// Each value of i * 7919 % 256 is a byte; since 7919 is odd, every run of 256 consecutive i yields
// each byte value once, in a scattered order.
TEST(IniDocumentTest, OddTextNeverBreaksReadingOrWriting) {
    std::string junk;
    for (int i = 0; i < 4096; ++i) {
        junk.push_back(static_cast<char>((i * 7919) % 256));
    }
    const std::string longLine = "[S]\nLong=" + std::string(1 << 20, 'z') + "\n";
    // The explicit length 7 keeps the embedded NULs; the other texts are an unclosed header and
    // bare carriage returns.
    for (const std::string& text : {junk, longLine, std::string("\0\0=\0\n[", 7), std::string("[S"),
                                    std::string("\r\r\n\n")}) {
        IniDocument ini = IniDocument::Parse(text);
        EXPECT_EQ(ini.Serialise(), text);
        ini.Write("S", "Key", "1");
        EXPECT_EQ(IniDocument::Parse(ini.Serialise()).Read("S", "Key"), "1");
    }
    // The one-mebibyte value comes back whole.
    EXPECT_EQ(IniDocument::Parse(longLine).Read("S", "Long")->size(), std::size_t{1} << 20);
}

} // namespace
