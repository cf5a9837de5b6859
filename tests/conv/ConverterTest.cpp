/*
 * Runs the converter in-process and checks its standard output, standard error and status for each
 * kind of use: per-notation copies, the named listing, lenient and strict reading, signed and
 * unsigned decimals, JSON, bit fields, C expressions and standard input. The fixture resets the
 * shared calculator state and the thousands separator around every test, since both are global and
 * one test changes the separator. Status 0 is success, 1 a refused value or an unwritable output,
 * 2 an unfollowable command line or a refused expression.
 */
#include "ConvertRun.h"

#include "CalcState.h"
#include "ConvOptions.h"
#include "Formatting.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class ConverterTest : public ::testing::Test {
protected:
    // Both settings are process-wide. Resetting them here and again in TearDown keeps one test's
    // changes, such as the separator set by the grouping test, from outliving it.
    void SetUp() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
    void TearDown() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
};

// getline drops each newline, so a final newline adds no empty entry and a last line without one
// is still kept. Empty lines in between become empty strings.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every notation in the order the window lists its copies. float and swap are left out, which is
// why each copy row has 21 texts: 18 names, with dec-grouped, gmk and dec giving two texts each.
const char* const AllNames = "c,intel,motorola,basic,hex,dec-grouped,gmk,dec,bin-intel,ip,bin,"
                             "oct-c,oct-o,oct-q,oct-basic,perm,oct,ascii";

// One input and the exact lines --to AllNames must print for it.
struct CopyCase {
    const char* value;
    Lines texts; // the window's copies, in the order of AllNames; decimal ones unsigned, signed
};

// What the window's copy items put on the clipboard for these values.
const CopyCase CopyCases[] = {
    {"0", {"0x00000000", "00000000H",
           "$00000000",  "&H00000000",
           "00000000",   "0",
           "0",          "0.000K",
           "0.000K",     "0",
           "0",          "00000000000000000000000000000000B",
           "0.0.0.0",    "00000000000000000000000000000000",
           "00",         "0O",
           "0Q",         "&O0",
           "---------",  "0",
           "...."}},
    {"42", {"0x0000002A", "0000002AH",
            "$0000002A",  "&H0000002A",
            "0000002A",   "42",
            "42",         "0.041K",
            "0.041K",     "42",
            "42",         "00000000000000000000000000101010B",
            "0.0.0.42",   "00000000000000000000000000101010",
            "052",        "52O",
            "52Q",        "&O52",
            "---r-x-w-",  "52",
            "...*"}},
    {"0x7FFFFFFF",
     {"0x7FFFFFFF",
      "7FFFFFFFH",
      "$7FFFFFFF",
      "&H7FFFFFFF",
      "7FFFFFFF",
      "2,147,483,647",
      "2,147,483,647",
      "2.000G",
      "2.000G",
      "2147483647",
      "2147483647",
      "01111111111111111111111111111111B",
      "127.255.255.255",
      "01111111111111111111111111111111",
      "017777777777",
      "17777777777O",
      "17777777777Q",
      "&O17777777777",
      "rwxrwxrwx",
      "17777777777",
      "...."}},
    {"0x80000000",
     {"0x80000000",
      "80000000H",
      "$80000000",
      "&H80000000",
      "80000000",
      "2,147,483,648",
      "-2,147,483,648",
      "2.000G",
      "-2097152.000K",
      "2147483648",
      "-2147483648",
      "10000000000000000000000000000000B",
      "128.0.0.0",
      "10000000000000000000000000000000",
      "020000000000",
      "20000000000O",
      "20000000000Q",
      "&O20000000000",
      "---------",
      "20000000000",
      "...."}},
    {"0xC0A8012D",
     {"0xC0A8012D",
      "0C0A8012DH",
      "$C0A8012D",
      "&HC0A8012D",
      "C0A8012D",
      "3,232,235,821",
      "-1,062,731,475",
      "3.010G",
      "-1037823.688K",
      "3232235821",
      "-1062731475",
      "11000000101010000000000100101101B",
      "192.168.1.45",
      "11000000101010000000000100101101",
      "030052000455",
      "30052000455O",
      "30052000455Q",
      "&O30052000455",
      "r--r-xr-x",
      "30052000455",
      "...-"}},
    {"0xFFFFFFFF",
     {"0xFFFFFFFF",
      "0FFFFFFFFH",
      "$FFFFFFFF",
      "&HFFFFFFFF",
      "FFFFFFFF",
      "4,294,967,295",
      "-1",
      "4.000G",
      "-0.001K",
      "4294967295",
      "-1",
      "11111111111111111111111111111111B",
      "255.255.255.255",
      "11111111111111111111111111111111",
      "037777777777",
      "37777777777O",
      "37777777777Q",
      "&O37777777777",
      "rwxrwxrwx",
      "37777777777",
      "...."}},
};

// Each row's lines must match in order. For example, signed gmk of 0x80000000 is -2097152.000K,
// since -2147483648 / 1024 = -2097152. The bytes C0 A8 01 2D of 0xC0A8012D give the ip text
// 192.168.1.45.
TEST_F(ConverterTest, EveryTextIsTheWindowsCopy) {
    for (const CopyCase& c : CopyCases) {
        const ConvertRun run = Convert({"--to", AllNames, c.value});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(SplitLines(run.Out), c.texts) << c.value;
        EXPECT_EQ(run.Err, "");
    }
}

TEST_F(ConverterTest, ListingNamesEachTextAndSaysHowTheValueWasRead) {
    // Without --to every notation is listed under a name padded to 22 characters. The decimal
    // notations show both readings, and float and swap come last. swap reverses the byte order: C0
    // A8 01 2D becomes 2D 01 A8 C0.
    const ConvertRun run = Convert({"0xC0A8012D"});
    EXPECT_EQ(run.Out, "0xC0A8012D: read as hexadecimal\n"
                       "c                     0xC0A8012D\n"
                       "intel                 0C0A8012DH\n"
                       "motorola              $C0A8012D\n"
                       "basic                 &HC0A8012D\n"
                       "hex                   C0A8012D\n"
                       "dec-grouped unsigned  3,232,235,821\n"
                       "dec-grouped signed    -1,062,731,475\n"
                       "gmk unsigned          3.010G\n"
                       "gmk signed            -1037823.688K\n"
                       "dec unsigned          3232235821\n"
                       "dec signed            -1062731475\n"
                       "bin-intel             11000000101010000000000100101101B\n"
                       "ip                    192.168.1.45\n"
                       "bin                   11000000101010000000000100101101\n"
                       "oct-c                 030052000455\n"
                       "oct-o                 30052000455O\n"
                       "oct-q                 30052000455Q\n"
                       "oct-basic             &O30052000455\n"
                       "perm                  r--r-xr-x\n"
                       "oct                   30052000455\n"
                       "ascii                 ...-\n"
                       "float                 -5.2501435\n"
                       "swap                  0x2D01A8C0\n");
}

TEST_F(ConverterTest, LenientValuesAreReadAsTheWindowsCommandLineReadsThem) {
    const struct {
        std::vector<std::string> arguments;
        const char* readAs;
        unsigned value;
    } cases[] = {
        {{"0x1F"}, "hexadecimal", 31},
        {{"&h1f"}, "hexadecimal", 31},
        {{" $1F "}, "hexadecimal", 31},
        {{"1Fh"}, "hexadecimal", 31},
        {{"1F"}, "unsigned decimal", 1},
        {{"1010b"}, "binary", 10},
        {{"42u"}, "unsigned decimal", 42},
        {{"42UL"}, "unsigned decimal", 42},
        {{"-42d"}, "signed decimal", 0xFFFFFFD6u},
        {{"&O17"}, "octal", 15},
        {{"17q"}, "octal", 15},
        {{"17o"}, "octal", 15},
        {{"017"}, "octal", 15},
        {{"192.168.1.45"}, "IP address", 0xC0A8012Du},
        {{"010.0.0.1"}, "octal", 4097},
        {{"-42"}, "signed decimal", 0xFFFFFFD6u},
        {{"4294967295"}, "unsigned decimal", 0xFFFFFFFFu},
        {{"-h", "ff"}, "hexadecimal", 255},
        {{"0x10", "-d"}, "signed decimal", 10},
        {{"-o", "0x17"}, "octal", 15},
        {{"-b", "10.0.0.1"}, "binary", 17},
        {{"-ip", "10.0.0.1"}, "IP address", 0x0A000001u},
        {{"-u", "-1"}, "unsigned decimal", 1},
        {{"-d", "2147483648"}, "signed decimal", 214748364},
        {{"--signed", "4294967295"}, "signed decimal", 429496729},
        {{"--unsigned", "-1"}, "unsigned decimal", 1},
        {{"--unsigned", "-1d"}, "signed decimal", 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--lenient", "--json", "--to", "hex"});
        const ConvertRun run = Convert(arguments);
        const std::string value = std::to_string(c.value);
        // The value is matched as the unsigned 32-bit word, so -42 appears as 4294967254.
        EXPECT_NE(
            run.Out.find(std::string("\"read_as\":\"") + c.readAs + "\",\"value\":" + value + ","),
            std::string::npos)
            << c.arguments.back() << ": " << run.Out;
    }
}

TEST_F(ConverterTest, SignedOrUnsignedPrintsTheDecimalNotationsInThatReadingOnly) {
    // Without a switch each decimal notation prints unsigned, then signed: -1 gives 4294967295,
    // then -1. hex prints once.
    EXPECT_EQ(Convert({"--to", "dec,hex,dec-grouped", "-1"}).Out,
              "4294967295\n-1\nFFFFFFFF\n4,294,967,295\n-1\n");
    EXPECT_EQ(Convert({"--signed", "--to", "dec,hex", "0xFFFFFFFF"}).Out, "-1\nFFFFFFFF\n");
    EXPECT_EQ(Convert({"--unsigned", "--to", "dec,hex", "-1d"}).Out, "4294967295\nFFFFFFFF\n");
    // With --signed only the signed reading is printed, so the word "unsigned" appears nowhere in
    // the listing.
    const std::string listing = Convert({"--signed", "0x80000000"}).Out;
    EXPECT_NE(listing.find("\ndec signed            -2147483648\n"), std::string::npos);
    EXPECT_EQ(listing.find("unsigned"), std::string::npos);
}

TEST_F(ConverterTest, JsonGivesOneObjectAValueWithTheDecimalReadingsAsObjects) {
    // One JSON object per input, one per line. Decimal notations become objects with unsigned and
    // signed members, and text is JSON-escaped: bytes 41 22 43 44 give A, an escaped quote, C, D.
    // An unreadable input gives an object with only input and error.
    EXPECT_EQ(Convert({"--json", "--to", "c,dec,ascii,float", "0x41224344", "\"5", "5"}).Out,
              R"({"input":"0x41224344","read_as":"hexadecimal","value":1092764484,)"
              R"("c":"0x41224344","dec":{"unsigned":"1092764484","signed":"1092764484"},)"
              R"("ascii":"A\"CD","float":"10.141422"})"
              "\n"
              R"({"input":"\"5","error":"is not a number in a known notation"})"
              "\n"
              R"({"input":"5","read_as":"unsigned decimal","value":5,"c":"0x00000005",)"
              R"("dec":{"unsigned":"5","signed":"5"},"ascii":"....","float":"7e-45"})"
              "\n");
    // With --signed only the signed member remains, while value is still the unsigned word
    // 4294967295.
    EXPECT_EQ(Convert({"--json", "--signed", "--to", "gmk", "-1"}).Out,
              R"({"input":"-1","read_as":"signed decimal","value":4294967295,)"
              R"("gmk":{"signed":"-0.001K"}})"
              "\n");
}

TEST_F(ConverterTest, LenientStandardInputSkipsBlankLinesAndReadsJunkAsZero) {
    // Blank and whitespace-only lines are skipped, CR before LF is accepted, and the last line is
    // read without a newline. Text with no digit reads as 0, and anything after the leading digits
    // is dropped. Each lossy reading is reported on standard error, yet the status stays 0.
    const ConvertRun run = Convert({"--lenient", "--to", "dec", "--unsigned"},
                                   "42\n\n \t\nxyz\r\n0x10\r\n\r\n12 apples\n-1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "42\n0\n16\n12\n1\n");
    // What the reading skipped is said on standard error, in the tape's words.
    EXPECT_EQ(run.Err, "tarnwick-conv: \"xyz\" has no digit to read as unsigned decimal; it "
                       "reads as 0\n"
                       "tarnwick-conv: \"12 apples\" read as decimal 12; \" apples\" ignored\n"
                       "tarnwick-conv: \"-1\" read as decimal 1; \"-\" ignored\n");
}

TEST_F(ConverterTest, ValuesOnTheCommandLineLeaveStandardInputUnread) {
    // Once a value is on the command line, the 3 waiting on standard input never appears. -2 is a
    // value, not an option, giving FFFFFFFE.
    EXPECT_EQ(Convert({"--to", "hex", "1", "-2"}, "3\n").Out, "00000001\nFFFFFFFE\n");
}

TEST_F(ConverterTest, ListingsOfSeveralValuesAreSeparatedByABlankLine) {
    // A listing is a heading plus 23 lines. One empty line between two listings gives 49 lines,
    // with the second heading at index 25.
    const Lines lines = SplitLines(Convert({"1", "2"}).Out);
    ASSERT_EQ(lines.size(), 2 * 24 + 1u);
    EXPECT_EQ(lines[0], "1: read as unsigned decimal");
    EXPECT_EQ(lines[24], "");
    EXPECT_EQ(lines[25], "2: read as unsigned decimal");
}

TEST_F(ConverterTest, RefusedValuesPrintNothingButAReasonAndTheStatusIsOne) {
    // Strict reading: 0b101 is 5, -1 is 0xFFFFFFFF and 1.5f gives its float bits 0x3FC00000.
    // Inputs out of range or not integers are reported and skipped, and the blank line is skipped
    // silently. Any refusal makes the status 1, and only valid values give 0.
    const ConvertRun run =
        Convert({"--to", "c"}, "42\n4294967296\n0b101\n10.1\n\n-1\n0x123456789\n1.5f\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "0x0000002A\n0x00000005\n0xFFFFFFFF\n0x3FC00000\n");
    EXPECT_EQ(run.Err, "tarnwick-conv: 4294967296: does not fit in 32 bits\n"
                       "tarnwick-conv: 10.1: is not an integer; a float is written with an f "
                       "suffix, as 10.1f\n"
                       "tarnwick-conv: 0x123456789: does not fit in 32 bits\n");
    EXPECT_EQ(Convert({"--to", "c", "7", "0x7"}).Status, 0);
}

// Each switch sets a strict reading. --unsigned refuses -1 rather than wrapping it. --signed
// refuses 4294967295. -h reads ff as 255 and refuses the 33-bit 1FFFFFFFF. -f reads floats: -inf
// is 0xFF800000 and 1e-45 gives 0x00000001. After --, -b still refuses -1.
TEST_F(ConverterTest, OptionsSetTheStrictRangeAndNotation) {
    const struct {
        std::vector<std::string> arguments;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--unsigned", "-1"}, "", "tarnwick-conv: -1: is negative, but read unsigned\n"},
        {{"--signed", "4294967295"},
         "",
         "tarnwick-conv: 4294967295: is outside the signed range -2147483648 to 2147483647\n"},
        {{"-h", "1FFFFFFFF", "ff"},
         "0x000000FF\n",
         "tarnwick-conv: 1FFFFFFFF: does not fit in 32 bits\n"},
        {{"-f", "-inf", "1e-45", ".5"}, "0xFF800000\n0x00000001\n0x3F000000\n", ""},
        {{"-b", "--", "-1"},
         "",
         "tarnwick-conv: -1: has a minus sign, which only decimal numbers "
         "and floats take\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // --to c goes in front so that each row's last argument stays its value, which labels a
        // failure.
        arguments.insert(arguments.begin(), {"--to", "c"});
        const ConvertRun run = Convert(arguments);
        EXPECT_EQ(run.Out, c.out) << c.arguments.back();
        EXPECT_EQ(run.Err, c.err) << c.arguments.back();
        // An empty expected error means status 0; any error means 1.
        EXPECT_EQ(run.Status, *c.err == '\0' ? 0 : 1) << c.arguments.back();
    }
}

TEST_F(ConverterTest, ARefusedValueLeavesNoGapInTheListings) {
    // The refused x prints nothing on standard output. The two signed listings, each a heading
    // plus 20 lines, keep exactly one blank line between them.
    const Lines lines = SplitLines(Convert({"--signed", "1", "x", "2"}).Out);
    ASSERT_EQ(lines.size(), 2 * 21 + 1u);
    EXPECT_EQ(lines[21], "");
    EXPECT_EQ(lines[22], "2: read as signed decimal");
}

TEST_F(ConverterTest, FloatAndSwapAreNotationsLikeTheOthers) {
    // float shows the word's bits as an IEEE single and swap reverses its bytes. 1.5f is
    // 0x3FC00000, swapped 0x0000C03F. 0x7F800000 is inf, 0x7FC00000 nan and 0x80000000 negative
    // zero.
    EXPECT_EQ(Convert({"--to", "float,swap", "0xC0A8012D", "1.5f", "-0.1f", "0x7F800000",
                       "0x7FC00000", "0x80000000"})
                  .Out,
              "-5.2501435\n0x2D01A8C0\n1.5\n0x0000C03F\n-0.1\n0xCDCCCCBD\ninf\n0x0000807F\n"
              "nan\n0x0000C07F\n-0\n0x00000080\n");
    // read_as is float, and value is the word's bits as an unsigned number: 1069547520 is
    // 0x3FC00000.
    EXPECT_EQ(Convert({"--json", "--to", "float", "1.5f"}).Out,
              R"({"input":"1.5f","read_as":"float","value":1069547520,"float":"1.5"})"
              "\n");
}

TEST_F(ConverterTest, FieldListsItsBitsThenTheFieldsValueInEveryNotation) {
    // A field line follows the heading, then every notation shows the field's value, so 25 lines
    // in all. Bits 15..8 of 0xC0A8012D are 0x01, so c is 0x00000001 and ip is 0.0.0.1.
    const Lines lines = SplitLines(Convert({"--field", "15:8", "0xC0A8012D"}).Out);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "0xC0A8012D: read as hexadecimal");
    EXPECT_EQ(lines[1], "field                 [15:8], 8 bits, mask 0x0000FF00");
    EXPECT_EQ(lines[2], "c                     0x00000001");
    EXPECT_EQ(lines[14], "ip                    0.0.0.1");
    EXPECT_EQ(lines[24], "swap                  0x01000000");
    // A one-bit field is written [0] and says "1 bit", singular.
    EXPECT_EQ(SplitLines(Convert({"--field", "0", "1"}).Out)[1],
              "field                 [0], 1 bit, mask 0x00000001");
}

TEST_F(ConverterTest, FieldValuesAreTheBitsShiftedDownAtEveryWidth) {
    // The field's value is the word shifted right by low and cut to high - low + 1 bits. 31:24 of
    // 0xC0A8012D is 0xC0, 192. 0..31 is the whole word, so signed dec stays negative. A narrower
    // field is never negative: bit 31 of 0x80000000 gives 1. 30:0 of -1 gives 0x7FFFFFFF. Bits
    // 11..8 of 0x3FC00000 are 0.
    const struct {
        const char* field;
        const char* value;
        const char* out; // c and signed dec of the field's value
    } cases[] = {
        {"15:8", "0xC0A8012D", "0x00000001\n1\n"},
        {"31:24", "0xC0A8012D", "0x000000C0\n192\n"},
        {"0..31", "0xC0A8012D", "0xC0A8012D\n-1062731475\n"}, // the whole word, as without
        {"31", "0x80000000", "0x00000001\n1\n"},
        {"30:0", "-1", "0x7FFFFFFF\n2147483647\n"},
        {"11:8", "1.5f", "0x00000000\n0\n"},
    };
    for (const auto& c : cases) {
        const ConvertRun run = Convert({"--field", c.field, "--signed", "--to", "c,dec", c.value});
        EXPECT_EQ(run.Out, c.out) << c.field << " of " << c.value;
        EXPECT_EQ(run.Status, 0);
    }
    // Lenient hex reading of 00ab gives 0xAB, and bits 7..4 of it are A.
    EXPECT_EQ(Convert({"--lenient", "-h", "--field=7:4", "--to", "hex"}, "00ab\n").Out,
              "0000000A\n");
}

TEST_F(ConverterTest, JsonGivesTheFieldBesideTheWholeValue) {
    // The field object gives high, low, width, the mask as a number (65280 is 0xFF00) and the
    // field's value. The top-level value stays the whole word.
    EXPECT_EQ(Convert({"--json", "--field", "15:8", "--to", "c,dec", "0xC0A8012D", "x"}).Out,
              R"({"input":"0xC0A8012D","read_as":"hexadecimal","value":3232235821,)"
              R"("field":{"high":15,"low":8,"width":8,"mask":65280,"value":1},)"
              R"("c":"0x00000001","dec":{"unsigned":"1","signed":"1"}})"
              "\n"
              R"({"input":"x","error":"is not a number in a known notation"})"
              "\n");
}

TEST_F(ConverterTest, ABadFieldIsACommandLineThatCannotBeFollowed) {
    // Every malformed field is a command-line error: status 2 and nothing on standard output.
    // Standard error gets the reason, the usage text and a pointer to --help.
    for (const char* field : {"32:0", "15:-8", "8:", "a:b", ""}) {
        const ConvertRun run = Convert({"--field", field, "42"});
        EXPECT_EQ(run.Status, 2) << field;
        EXPECT_EQ(run.Out, "") << field;
        EXPECT_EQ(run.Err, "tarnwick-conv: --field needs bits HI:LO from 31 to 0, such as "
                           "15:8; not '" +
                               std::string(field) + "'\n" + UsageText() +
                               "Try 'tarnwick-conv --help' for more.\n")
            << field;
    }
}

TEST_F(ConverterTest, LenientReadsNoFloats) {
    // Combining --lenient with -f is refused as a command line, with status 2.
    const ConvertRun run = Convert({"--lenient", "-f", "1.5"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.starts_with("tarnwick-conv: --lenient reads no floats")) << run.Err;
}

TEST_F(ConverterTest, ATerminalGetsAHintBeforeTheValuesAreRead) {
    // The final true marks standard input as a terminal. Only with no value on the command line is
    // input read, and only then is the hint printed.
    const auto runAtTerminal = [](const std::vector<std::string>& arguments) {
        std::istringstream in("42\n");
        std::ostringstream out;
        std::ostringstream err;
        RunConverter(arguments, {in, out, err, true});
        return err.str();
    };
    EXPECT_EQ(runAtTerminal({"-h"}), TerminalHint());
    EXPECT_NE(TerminalHint().find("one value a line"), std::string::npos);
    EXPECT_NE(TerminalHint().find("--help"), std::string::npos);
    EXPECT_EQ(runAtTerminal({"42"}), ""); // standard input is not read
    // Input that is not a terminal gets no hint.
    EXPECT_EQ(Convert({"--to", "c"}, "42\n").Err, "");
}

TEST_F(ConverterTest, ManyValuesFromStandardInputAllArrive) {
    std::string input;
    std::string expected;
    // 100000 lines check that no value is lost while reading a long input; each i must come back
    // as its own 0x%08X line.
    for (unsigned i = 0; i < 100000; ++i) {
        input += std::to_string(i) + '\n';
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X\n", i);
        expected += text;
    }
    const ConvertRun run = Convert({"--to", "c"}, input);
    EXPECT_EQ(run.Out, expected);
}

TEST_F(ConverterTest, UnknownOptionPrintsTheUsageOnStandardErrorWithStatusTwo) {
    // The 42 before the bad option is not converted, so standard output stays empty.
    const ConvertRun run = Convert({"42", "-x"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "tarnwick-conv: unknown option '-x'\n" + UsageText() +
                           "Try 'tarnwick-conv --help' for more.\n");
}

TEST_F(ConverterTest, HelpGoesToStandardOutput) {
    // --help wins over values: the help text alone goes to standard output with status 0, and 42
    // is not converted.
    const ConvertRun run = Convert({"--help", "42"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, HelpText());
    EXPECT_EQ(run.Err, "");
}

TEST_F(ConverterTest, AnOutputThatCannotBeWrittenGivesStatusOne) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // A stream already in a bad state stands for an output that cannot be written; the converter
    // reports it and returns 1.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunConverter({"42"}, {in, out, err, false}), 1);
    EXPECT_EQ(err.str(), "tarnwick-conv: the output could not be written\n");
}

TEST_F(ConverterTest, GroupingFollowsTheLocalesSeparator) {
    // A null or empty separator falls back to a comma, and anything else is kept as given.
    EXPECT_EQ(ThousandsSeparatorOf(nullptr), ",");
    EXPECT_EQ(ThousandsSeparatorOf(""), ",");
    EXPECT_EQ(ThousandsSeparatorOf("."), ".");
    SetThousandsSeparator(ThousandsSeparatorOf("\xE2\x80\xAF"));
    // The literal is split after each escape, because a \x escape would otherwise swallow the hex
    // digits that follow it. The three-byte separator goes between every group of three digits in
    // both readings.
    EXPECT_EQ(Convert({"--to", "dec-grouped", "0xC0A8012D"}).Out, "3\xE2\x80\xAF"
                                                                  "232\xE2\x80\xAF"
                                                                  "235\xE2\x80\xAF"
                                                                  "821\n-1\xE2\x80\xAF"
                                                                  "062\xE2\x80\xAF"
                                                                  "731\xE2\x80\xAF"
                                                                  "475\n");
}

TEST_F(ConverterTest, ExprReadsEachValueAsACExpression) {
    // --expr evaluates each value as a C expression: (1 << 12) - 1 is 4095, FFF. From standard
    // input, blank lines are skipped and 'A' + 1 is 66, 0x42.
    EXPECT_EQ(Convert({"--expr", "(1 << 12) - 1", "--to", "hex"}).Out, "00000FFF\n");
    const ConvertRun fromInput = Convert({"--expr", "--to", "c"}, "(1u << 31) | 0x7F\n\n'A' + 1\n");
    EXPECT_EQ(fromInput.Status, 0);
    EXPECT_EQ(fromInput.Out, "0x8000007F\n0x00000042\n");
    EXPECT_EQ(SplitLines(Convert({"--expr", "-1u"}).Out)[0], "-1u: read as C expression");
    // Bits beyond the word are said on standard error; the value is the word's.
    const ConvertRun cut = Convert({"--expr", "--to", "hex", "1ull << 40 | 5"});
    // 1ull << 40 | 5 is 1099511627781, and keeping the low 32 bits leaves 5. The status stays 0.
    EXPECT_EQ(cut.Status, 0);
    EXPECT_EQ(cut.Out, "00000005\n");
    EXPECT_EQ(cut.Err, "tarnwick-conv: 1ull << 40 | 5 = 0x00000005; bits above 31 lost from "
                       "1099511627781\n");
}

TEST_F(ConverterTest, ExprRefusalsPrintTheReasonAloneWithStatusTwo) {
    // A refused expression makes the status 2, unlike the 1 of strict reading. The failing lines
    // are reported on standard error while the others still print.
    const ConvertRun run = Convert({"--expr", "--to", "hex"}, "1\n2147483647 + 1\nSIZE * 4\n2\n");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "00000001\n00000002\n");
    EXPECT_EQ(run.Err, "tarnwick-conv: 2147483647 + 1: signed overflow: 2147483647 + 1 does not "
                       "fit in int\n"
                       "tarnwick-conv: SIZE * 4: unknown name \"SIZE\"\n");
    // 1 << 40 on a plain int is refused as well, and nothing is printed.
    const ConvertRun alone = Convert({"--expr", "1 << 40"});
    EXPECT_EQ(alone.Status, 2);
    EXPECT_EQ(alone.Out, "");
    // --expr with --lenient or with a base switch is a command-line error.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--expr", "--lenient", "1"}, {"--expr", "-h", "1"}}) {
        EXPECT_EQ(Convert(arguments).Status, 2);
        EXPECT_TRUE(
            Convert(arguments).Err.starts_with("tarnwick-conv: --expr reads C expressions"));
    }
}

} // namespace
