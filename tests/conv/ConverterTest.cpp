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
    void SetUp() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
    void TearDown() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
};

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

const char* const AllNames = "c,intel,motorola,basic,hex,dec-grouped,gmk,dec,bin-intel,ip,bin,"
                             "oct-c,oct-o,oct-q,oct-basic,perm,oct,ascii";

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

TEST_F(ConverterTest, EveryTextIsTheWindowsCopy) {
    for (const CopyCase& c : CopyCases) {
        const ConvertRun run = Convert({"--to", AllNames, c.value});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(SplitLines(run.Out), c.texts) << c.value;
        EXPECT_EQ(run.Err, "");
    }
}

TEST_F(ConverterTest, ListingNamesEachTextAndSaysHowTheValueWasRead) {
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
                       "ascii                 ...-\n");
}

TEST_F(ConverterTest, ValuesAreReadAsTheWindowsCommandLineReadsThem) {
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
        arguments.insert(arguments.end(), {"--json", "--to", "hex"});
        const ConvertRun run = Convert(arguments);
        const std::string value = std::to_string(c.value);
        EXPECT_NE(
            run.Out.find(std::string("\"read_as\":\"") + c.readAs + "\",\"value\":" + value + ","),
            std::string::npos)
            << c.arguments.back() << ": " << run.Out;
    }
}

TEST_F(ConverterTest, SignedOrUnsignedPrintsTheDecimalNotationsInThatReadingOnly) {
    EXPECT_EQ(Convert({"--to", "dec,hex,dec-grouped", "-1"}).Out,
              "4294967295\n-1\nFFFFFFFF\n4,294,967,295\n-1\n");
    EXPECT_EQ(Convert({"--signed", "--to", "dec,hex", "0xFFFFFFFF"}).Out, "-1\nFFFFFFFF\n");
    EXPECT_EQ(Convert({"--unsigned", "--to", "dec,hex", "-1d"}).Out, "4294967295\nFFFFFFFF\n");
    const std::string listing = Convert({"--signed", "0x80000000"}).Out;
    EXPECT_NE(listing.find("\ndec signed            -2147483648\n"), std::string::npos);
    EXPECT_EQ(listing.find("unsigned"), std::string::npos);
}

TEST_F(ConverterTest, JsonGivesOneObjectAValueWithTheDecimalReadingsAsObjects) {
    EXPECT_EQ(Convert({"--json", "--to", "c,dec,ascii", "0x41224344", "\"5"}).Out,
              R"({"input":"0x41224344","read_as":"hexadecimal","value":1092764484,)"
              R"("c":"0x41224344","dec":{"unsigned":"1092764484","signed":"1092764484"},)"
              R"("ascii":"A\"CD"})"
              "\n"
              R"({"input":"\"5","read_as":"unsigned decimal","value":5,"c":"0x00000005",)"
              R"("dec":{"unsigned":"5","signed":"5"},"ascii":"...."})"
              "\n");
    EXPECT_EQ(Convert({"--json", "--signed", "--to", "gmk", "-1"}).Out,
              R"({"input":"-1","read_as":"signed decimal","value":4294967295,)"
              R"("gmk":{"signed":"-0.001K"}})"
              "\n");
}

TEST_F(ConverterTest, StandardInputSkipsBlankLinesAndReadsJunkAsZero) {
    const ConvertRun run =
        Convert({"--to", "dec", "--unsigned"}, "42\n\n \t\nxyz\r\n0x10\r\n\r\n12 apples\n-1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "42\n0\n16\n12\n1\n");
    EXPECT_EQ(run.Err, "tarnwick-conv: \"xyz\" has no digit to read as unsigned decimal; it "
                       "reads as 0\n");
}

TEST_F(ConverterTest, ValuesOnTheCommandLineLeaveStandardInputUnread) {
    EXPECT_EQ(Convert({"--to", "hex", "1", "-2"}, "3\n").Out, "00000001\nFFFFFFFE\n");
}

TEST_F(ConverterTest, ListingsOfSeveralValuesAreSeparatedByABlankLine) {
    const Lines lines = SplitLines(Convert({"1", "2"}).Out);
    ASSERT_EQ(lines.size(), 2 * 22 + 1u);
    EXPECT_EQ(lines[0], "1: read as unsigned decimal");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23], "2: read as unsigned decimal");
}

TEST_F(ConverterTest, ManyValuesFromStandardInputAllArrive) {
    std::string input;
    std::string expected;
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
    const ConvertRun run = Convert({"42", "-x"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "tarnwick-conv: unknown option '-x'\n" + UsageText() +
                           "Try 'tarnwick-conv --help' for more.\n");
}

TEST_F(ConverterTest, HelpGoesToStandardOutput) {
    const ConvertRun run = Convert({"--help", "42"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, HelpText());
    EXPECT_EQ(run.Err, "");
}

TEST_F(ConverterTest, AnOutputThatCannotBeWrittenGivesStatusOne) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunConverter({"42"}, {in, out, err, false}), 1);
    EXPECT_EQ(err.str(), "tarnwick-conv: the output could not be written\n");
}

TEST_F(ConverterTest, GroupingFollowsTheLocalesSeparator) {
    EXPECT_EQ(ThousandsSeparatorOf(nullptr), ",");
    EXPECT_EQ(ThousandsSeparatorOf(""), ",");
    EXPECT_EQ(ThousandsSeparatorOf("."), ".");
    SetThousandsSeparator(ThousandsSeparatorOf("\xE2\x80\xAF"));
    EXPECT_EQ(Convert({"--to", "dec-grouped", "0xC0A8012D"}).Out, "3\xE2\x80\xAF"
                                                                  "232\xE2\x80\xAF"
                                                                  "235\xE2\x80\xAF"
                                                                  "821\n-1\xE2\x80\xAF"
                                                                  "062\xE2\x80\xAF"
                                                                  "731\xE2\x80\xAF"
                                                                  "475\n");
}

} // namespace
