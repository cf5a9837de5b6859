/*
 * Starts the main window from a restored settings text, applies a command-line parameter list with
 * ApplyCommandLineParameters, then compares CalcState and the window against each case. The checks
 * cover the X and Y registers, the signed check box and flag, the binary and hex panel visibility,
 * and the keyboard base. CalcState is shared global state that is read directly after each
 * application. Further tests check that a value clears both entry flags, and that
 * CommandLineParameters filters the raw argument list.
 */
#include "startup/CommandLine.h"
#include "ControlLookup.h"
#include "WindowFixture.h"

#include <QCheckBox>

#include <string>
#include <vector>

namespace {

struct CommandCase {
    const char* name;
    // The settings text is written before Start, so every parameter is applied on top of this
    // restored state.
    const char* ini; // the restored state
    std::vector<std::string> parameters;
    Word x;
    Word y;
    // The expected state of both the check box and CalcState.Signed, which must agree.
    bool signedBox;
    bool binaryView;
    bool hexPanel;
    // Some cases expect the parameter to move the restored base, such as 16 becoming 8 when an
    // octal value is given.
    int keyboardBase;
};

// Combines the window fixture with gtest's parameter interface, so each CommandCase runs as its
// own TEST_P instance.
class CommandLineTest : public WindowFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLineTest, ValueAndSwitch) {
    const CommandCase& c = GetParam();
    // The order matters: the settings text, then Start, then the parameters. Otherwise the
    // restored state would overwrite what the parameters set.
    WriteIni(c.ini);
    TfrmMain& w = Start();
    ApplyCommandLineParameters(w, c.parameters);
    EXPECT_EQ(CalcState.X(), c.x);
    EXPECT_EQ(CalcState.Y(), c.y);
    EXPECT_EQ(Control<QCheckBox>(w, QStringLiteral("chk_signed"))->isChecked(), c.signedBox);
    EXPECT_EQ(CalcState.Signed, c.signedBox);
    EXPECT_EQ(w.IsBinaryView(), c.binaryView);
    EXPECT_EQ(w.IsHexPanel(), c.hexPanel);
    EXPECT_EQ(CalcState.KeyboardBase, c.keyboardBase);
}

const char* const Plain = "";
const char* const Restored = "[RPN Calc]\nRegisterY=0x5\nRegisterX=0x9\n";
// Unsigned, with the IP and octal panels shown and keyboard base 16. Most cases that use it show a
// suffix or switch changing these back.
const char* const UnsignedIpOctHex = "[Tarnwick]\nSigned=0\nIPAddress=1\nOctPanel=1\n"
                                     "KeyboardBase=16\n[RPN Calc]\nRegisterX=0x9\n";

const CommandCase CommandCases[] = {
    {"no_parameter", Restored, {}, 9, 5, true, true, true, 10},
    {"hex_prefix", Plain, {"0x1F"}, 31, 0, true, true, true, 10},
    {"hex_prefix_shows_hex_panel", UnsignedIpOctHex, {"0x1F"}, 31, 0, false, false, true, 16},
    {"binary_suffix_shows_bits", UnsignedIpOctHex, {"1010b"}, 10, 0, false, true, false, 8},
    {"ip_address", Plain, {"192.168.0.1"}, 0xC0A80001, 0, true, false, true, 10},
    {"octal_suffix_moves_base_16_to_8",
     "[Tarnwick]\nKeyboardBase=16\n",
     {"17q"},
     15,
     0,
     true,
     true,
     false,
     8},
    {"octal_basic_prefix", Plain, {"&O17"}, 15, 0, true, true, false, 10},
    {"octal_leading_zero", Plain, {"017"}, 15, 0, true, true, false, 10},
    {"unsigned_suffix", Plain, {"42u"}, 42, 0, false, true, true, 10},
    {"unsigned_long_suffix", Plain, {"42UL"}, 42, 0, false, true, true, 10},
    {"signed_suffix", UnsignedIpOctHex, {"-42d"}, static_cast<Word>(-42), 0, true, false, false, 8},
    {"minus_when_signed", Plain, {"-42"}, static_cast<Word>(-42), 0, true, true, true, 10},
    {"minus_when_unsigned", "[Tarnwick]\nSigned=0\n", {"-42"}, 42, 0, false, true, true, 10},
    {"switch_wins_over_prefix", UnsignedIpOctHex, {"0x10", "-d"}, 10, 0, true, false, false, 8},
    {"hex_switch", Plain, {"ff", "-h"}, 255, 0, true, true, true, 10},
    {"ip_switch", Plain, {"10", "-ip"}, 10, 0, true, false, true, 10},
    {"unknown_switch_changes_nothing", UnsignedIpOctHex, {"ff", "h"}, 9, 0, false, false, false, 8},
    {"switch_case_matters", Restored, {"ff", "-H"}, 9, 5, true, true, true, 10},
    {"third_parameter_ignored", Plain, {"5", "-o", "7"}, 5, 0, true, true, false, 10},
    {"leading_zero_before_dots_is_octal", Plain, {"010.0.0.1"}, 4097, 0, true, true, false, 10},
    {"restored_need_push_lifts_the_stack",
     "[RPN Calc]\nRegisterX=0x7\nNeedPush=1\n",
     {"42"},
     42,
     7,
     true,
     true,
     true,
     10},
    {"restored_need_clear_replaces_x",
     "[RPN Calc]\nRegisterY=0x3\nRegisterX=0x7\nNeedClear=1\n",
     {"42"},
     42,
     3,
     true,
     true,
     true,
     10},
    {"digits_extend_the_restored_x",
     "[RPN Calc]\nRegisterX=0x7\n",
     {"42"},
     42,
     0,
     true,
     true,
     true,
     10},
};

// Cases are named after their name field. gtest accepts only letters, digits and underscores
// there, hence the underscore names.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(CommandCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowFixture, CommandLineValueLeavesBothEntryFlagsClear) {
    // Both flags are set in the restored state to check that one value clears both.
    WriteIni("[RPN Calc]\nRegisterX=0x7\nNeedPush=1\nNeedClear=1\n");
    Start();
    ApplyCommandLineParameters(Window(), {"42"});
    EXPECT_FALSE(CalcState.NeedPush);
    EXPECT_FALSE(CalcState.NeedClear);
}

// The first element is the program and is dropped, as are empty strings. Surrounding spaces are
// kept for the parser to deal with.
TEST(CommandLineParametersTest, DropsTheProgramAndEmptyParameters) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CommandLineParameters({}), V{});
    EXPECT_EQ(CommandLineParameters({"tarnwick"}), V{});
    EXPECT_EQ(CommandLineParameters({"tarnwick", "", "5", "", "-o", "7"}), (V{"5", "-o", "7"}));
    EXPECT_EQ(CommandLineParameters({"tarnwick", " 0x1F "}), V{" 0x1F "});
}

} // namespace
