// Every text the converter prints, but G/M/K, permissions and characters, reads back
// strictly to the value it was printed for; a bare text needs its notation's switch.
#include "CalcState.h"
#include "Formatting.h"
#include "NotationNames.h"
#include "StrictReading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The fixed values come first, then 20000 pseudo-random words from a seeded generator, so every
// run checks the same list and a failure can be repeated.
std::vector<Word> Values() {
    std::vector<Word> values = {0,           1,           42,          0x7FFFFFFFu, 0x80000000u,
                                0xFFFFFFFFu, 0xA0000000u, 0x7F800000u, 0x7FC00000u, 0xFF800001u,
                                0x00000001u, 0x3B9ACA00u, 0x499602D2u};
    std::mt19937 random(20261213u);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<Word>(random()));
    }
    return values;
}

// Filters notations by their name alone.
bool ReadsBack(const NamedNotation& named) {
    const std::string_view name = named.Name;
    return name != "gmk" && name != "perm" && name != "ascii";
}

// The switch a bare text needs; the others carry their notation.
std::string_view SwitchFor(const NamedNotation& named) {
    const std::string_view name = named.Name;
    // Any name not listed gets an empty switch.
    return name == "hex"     ? "-h"
           : name == "bin"   ? "-b"
           : name == "oct"   ? "-o"
           : name == "float" ? "-f"
                             : "";
}

class RoundTripPropertyTest : public ::testing::TestWithParam<const char*> {
protected:
    // Each instance formats with its own thousands separator. TearDown resets the calculator state
    // and restores ",", so later tests start from the comma.
    void SetUp() override { SetThousandsSeparator(GetParam()); }
    void TearDown() override {
        ResetCalcState();
        SetThousandsSeparator(",");
    }
};

TEST_P(RoundTripPropertyTest, EveryTextReadsBackToItsValue) {
    // Where the locale groups with ".", a grouped decimal can look like an address
    // ("1.234.100.200"): there the decimal switches say which is meant.
    const bool dotGroups = ThousandsSeparator() == ".";
    for (const Word value : Values()) {
        for (const NamedNotation& named : AllNamedNotations()) {
            if (!ReadsBack(named)) {
                continue;
            }
            // Notations drawn from the byte-swapped word print SwapBytes(value), so that is what
            // their text must read back to.
            const Word expected = named.Source == NotationSource::Swap ? SwapBytes(value) : value;
            for (const bool isSigned : {false, true}) {
                // A notation that does not depend on signedness prints the same text either way,
                // so it is read only once.
                if (isSigned && !DependsOnSignedness(named)) {
                    continue;
                }
                const std::string text = NotationText(named, value, isSigned);
                StrictRules rules;
                rules.GroupSeparator = ThousandsSeparator();
                rules.SwitchText = SwitchFor(named);
                if (DependsOnSignedness(named)) {
                    rules.Signed = isSigned;
                    if (dotGroups) {
                        // With "." as the separator, the signed or unsigned decimal switch
                        // replaces any switch from SwitchFor.
                        rules.SwitchText = isSigned ? "-d" : "-u";
                    }
                }
                const StrictReading reading = ReadStrictValue(text, rules);
                // ASSERT stops the test at the first failing text and names its notation and text,
                // rather than reporting every random value.
                ASSERT_EQ(reading.Refusal, "") << named.Name << " " << text;
                ASSERT_EQ(reading.Value, expected) << named.Name << " " << text;
            }
        }
    }
}

// Gives each separator a name usable in a test name; any separator not listed falls to
// NarrowSpace.
std::string SeparatorName(const ::testing::TestParamInfo<const char*>& info) {
    const std::string_view separator = info.param;
    return separator == ","   ? "Comma"
           : separator == "." ? "Point"
           : separator == "'" ? "Apostrophe"
                              : "NarrowSpace";
}

// The whole property runs once for each of the four separators: comma, full stop, the one named
// NarrowSpace and apostrophe.
INSTANTIATE_TEST_SUITE_P(Separators, RoundTripPropertyTest,
                         ::testing::Values(",", ".", "\xE2\x80\xAF", "'"), SeparatorName);

} // namespace
