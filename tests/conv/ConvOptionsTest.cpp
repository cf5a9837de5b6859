/*
 * Tests ParseConvOptions, which splits the converter's arguments into values and options and
 * reports a command line it cannot follow as a non-empty Error text. It also tests HelpText. The
 * cases cover where options may stand, which of several switches wins, what counts as a negative
 * value rather than an option, the --to notation list, the --field bit range, and the exact error
 * wording.
 */
#include "ConvOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Turns the selected notation pointers into their names, so a whole selection can be compared with
// one vector.
std::vector<std::string> SelectedNames(const ConvOptions& options) {
    std::vector<std::string> names;
    for (const NamedNotation* named : options.Selected) {
        names.emplace_back(named->Name);
    }
    return names;
}

TEST(ConvOptionsTest, OptionsStandAnywhereAndTheLastSwitchApplies) {
    // -h and -b are both base switches and the last one, -b, is kept as SwitchText. --unsigned
    // after --signed leaves Signed false. The values ff and 10 keep their order among the options.
    const ParsedOptions parsed =
        ParseConvOptions({"ff", "-h", "--json", "10", "--signed", "-b", "--unsigned", "--lenient"});
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Options.Values, (Arguments{"ff", "10"}));
    EXPECT_EQ(parsed.Options.SwitchText, "-b");
    EXPECT_EQ(parsed.Options.Signed, false);
    EXPECT_TRUE(parsed.Options.Json);
    EXPECT_TRUE(parsed.Options.Lenient);
    EXPECT_TRUE(parsed.Options.Selected.empty());
}

TEST(ConvOptionsTest, NegativeNumbersAndEverythingAfterDoubleDashAreValues) {
    // A minus followed by something number-like (digits, a point, inf, NaN) is a value, and so is
    // a lone minus. After -- even -x and --help are values, so Help stays false and Signed stays
    // unset.
    const ParsedOptions parsed = ParseConvOptions(
        {"-42", "-42d", "-", "-0x1F", "-.5f", "-inf", "-NaN", "--", "-x", "--help"});
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Options.Values,
              (Arguments{"-42", "-42d", "-", "-0x1F", "-.5f", "-inf", "-NaN", "-x", "--help"}));
    EXPECT_FALSE(parsed.Options.Help);
    EXPECT_EQ(parsed.Options.Signed, std::nullopt);
}

TEST(ConvOptionsTest, ToSelectsNamesInTheirOrderWithoutRepeats) {
    // A name repeated in the list is dropped after its first mention, so ip,c,ip gives ip then c.
    // Several --to options add up in order, whether written with = or as a separate argument.
    EXPECT_EQ(SelectedNames(ParseConvOptions({"--to", "ip,c,ip", "1"}).Options),
              (Arguments{"ip", "c"}));
    EXPECT_EQ(SelectedNames(ParseConvOptions({"--to=perm", "--to", "dec-grouped"}).Options),
              (Arguments{"perm", "dec-grouped"}));
}

TEST(ConvOptionsTest, FieldTakesBitsFromTheLeastSignificantAndTheLastApplies) {
    // No --field leaves Field unset. BitField holds {high, low}: 15:8 and 8..15 give the same
    // field, a single bit 5 gives {5, 5}, and a later --field replaces an earlier one.
    EXPECT_EQ(ParseConvOptions({"1"}).Options.Field, std::nullopt);
    EXPECT_EQ(ParseConvOptions({"--field", "15:8", "1"}).Options.Field, (BitField{15, 8}));
    EXPECT_EQ(ParseConvOptions({"--field=8..15"}).Options.Field, (BitField{15, 8}));
    EXPECT_EQ(ParseConvOptions({"--field", "31:0", "--field", "5"}).Options.Field,
              (BitField{5, 5}));
    // The bits are the option's argument, never a value, even when they look like one.
    EXPECT_EQ(ParseConvOptions({"--field", "7", "9"}).Options.Values, (Arguments{"9"}));
}

TEST(ConvOptionsTest, CommandLinesThatCannotBeFollowedSayWhy) {
    const struct {
        Arguments arguments;
        const char* error;
    } cases[] = {
        {{"-x"}, "unknown option '-x'"},
        {{"1", "-H"}, "unknown option '-H'"},
        {{"--Signed"}, "unknown option '--Signed'"},
        {{"-hb"}, "unknown option '-hb'"},
        {{"--to"}, "--to needs a list of notations"},
        {{"--to="}, "--to needs a list of notations"},
        {{"--to", "c,,ip"}, "unknown notation '' after --to"},
        {{"--to", "C"}, "unknown notation 'C' after --to"},
        {{"--to", "c,hexa", "-x"}, "unknown notation 'hexa' after --to"},
        {{"-f", "--lenient"}, "--lenient reads no floats: -f needs the strict reading"},
        {{"--field"}, "--field needs bits HI:LO, such as 15:8"},
        {{"1", "--field", "32:0"},
         "--field needs bits HI:LO from 31 to 0, such as 15:8; not '32:0'"},
        {{"--field="}, "--field needs bits HI:LO from 31 to 0, such as 15:8; not ''"},
        {{"--field=15:"}, "--field needs bits HI:LO from 31 to 0, such as 15:8; not '15:'"},
        {{"--field", "1.7:0"}, "--field needs bits HI:LO from 31 to 0, such as 15:8; not '1.7:0'"},
        {{"--field", "--json"},
         "--field needs bits HI:LO from 31 to 0, such as 15:8; not '--json'"},
    };
    // Each row compares the whole error text; the row's first argument labels a failure.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseConvOptions(c.arguments).Error, c.error) << c.arguments.front();
    }
}

TEST(ConvOptionsTest, HelpNamesEveryNotationWithinEightyColumns) {
    const std::string help = HelpText();
    for (const NamedNotation& named : AllNamedNotations()) {
        // A space before each notation's name makes sure the name stands as its own word in the
        // help.
        EXPECT_NE(help.find(std::string(" ") + named.Name), std::string::npos) << named.Name;
    }
    std::size_t lineStart = 0;
    while (lineStart < help.size()) {
        // Each stretch between newlines is one help line, which must be at most 80 characters.
        const std::size_t end = help.find('\n', lineStart);
        EXPECT_LE(end - lineStart, 80u) << help.substr(lineStart, end - lineStart);
        lineStart = end + 1;
    }
}

} // namespace
