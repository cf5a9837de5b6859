// Digit entry: the append operations, typing into X in every base, backspace, bit toggling
// and the numbers at the end of control names.
#include "DigitEntry.h"
#include "CalcState.h"
#include "CaseName.h"
#include "RecordingViewHook.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Registers = std::array<Word, 4>;
using Append = bool (*)(Word&, int);

// Checks how digits reach X through the shared CalcState and a recording view hook. Each Append
// function is first tried alone on a word at the edge of what its base holds. Whole key sequences
// are then typed from a cleared state, and the NeedPush and NeedClear flags are shown deciding
// whether the first digit lifts the stack, replaces X or appends to it. Backspace, bit toggles and
// the reading of trailing numbers in control names follow, each asserting the registers and the
// exact list of view calls. Neg turns a negative literal into its two's-complement Word so signed
// cases can be written in decimal.
constexpr Word Neg(std::int64_t value) {
    return static_cast<Word>(value);
}

// ---------------------------------------------------------------------------------------
// Append operations at their limits.

struct AppendCase {
    const char* name;
    Append append;
    Word before;
    int digit;
    bool accepted;
    // Compared only when accepted is true; refused cases put 0 here, and the test then expects
    // before instead.
    Word after;
};

class AppendTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendTest, AcceptsExactlyWhatFits) {
    const AppendCase& c = GetParam();
    Word v = c.before;
    EXPECT_EQ(c.append(v, c.digit), c.accepted);
    // A refused append must leave the word untouched, so the expected value switches to before
    // rather than trusting after.
    EXPECT_EQ(v, c.accepted ? c.after : c.before);
}

// Each limit is probed from both sides. For unsigned decimal, 429496729 takes 5 to reach
// 4294967295 but refuses 6. Signed decimal 214748364 takes 7 up to 2147483647, while a negative
// prefix grows downward: -214748364 with 8 reaches -2147483648 (0x80000000) and 9 is refused. For
// IP, the low octet is the one being typed: 0x19 is 25, so 5 gives 255 and 6 would give 256. IpDot
// shifts the word left one octet and is refused once the top octet is nonzero.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendTest,
    ::testing::Values(
        AppendCase{"BinFromZero", AppendBinDigit, 0, 1, true, 1},
        AppendCase{"BinUpToBit31", AppendBinDigit, 0x7FFFFFFF, 1, true, 0xFFFFFFFF},
        AppendCase{"BinRefusedWithBit31", AppendBinDigit, 0x80000000, 0, false, 0},
        AppendCase{"BinRefusesTwo", AppendBinDigit, 1, 2, false, 0},
        AppendCase{"OctLastDigit", AppendOctDigit, 0x1FFFFFFF, 7, true, 0xFFFFFFFF},
        AppendCase{"OctRefusedWithBit29", AppendOctDigit, 0x20000000, 0, false, 0},
        AppendCase{"OctRefusesEight", AppendOctDigit, 1, 8, false, 0},
        AppendCase{"DecUnsignedMax", AppendDecDigitUnsigned, 429496729, 5, true, 4294967295},
        AppendCase{"DecUnsignedOneTooMany", AppendDecDigitUnsigned, 429496729, 6, false, 0},
        AppendCase{"DecUnsignedAbovePrefix", AppendDecDigitUnsigned, 429496730, 0, false, 0},
        AppendCase{"DecUnsignedWouldWrapToSmall", AppendDecDigitUnsigned, 0xFFFFFFFF, 0, false, 0},
        AppendCase{"DecUnsignedRefusesTen", AppendDecDigitUnsigned, 1, 10, false, 0},
        AppendCase{"DecSignedMax", AppendDecDigitSigned, 214748364, 7, true, 2147483647},
        AppendCase{"DecSignedOneTooMany", AppendDecDigitSigned, 214748364, 8, false, 0},
        AppendCase{"DecSignedMin", AppendDecDigitSigned, Neg(-214748364), 8, true, 0x80000000},
        AppendCase{"DecSignedBelowMin", AppendDecDigitSigned, Neg(-214748364), 9, false, 0},
        AppendCase{"DecSignedNegativeGrowsDown", AppendDecDigitSigned, Neg(-12), 3, true,
                   Neg(-123)},
        AppendCase{"DecSignedMinRefusesZero", AppendDecDigitSigned, 0x80000000, 0, false, 0},
        AppendCase{"DecSignedRefusesMinusOne", AppendDecDigitSigned, 1, -1, false, 0},
        AppendCase{"HexLastDigit", AppendHexDigit, 0x0FFFFFFF, 15, true, 0xFFFFFFFF},
        AppendCase{"HexRefusedWithTopNibble", AppendHexDigit, 0x10000000, 0, false, 0},
        AppendCase{"HexRefusesSixteen", AppendHexDigit, 1, 16, false, 0},
        AppendCase{"IpOctetUpTo255", AppendIpDigit, 0x0A000019, 5, true, 0x0A0000FF},
        AppendCase{"IpOctetRefuses256", AppendIpDigit, 0x0A000019, 6, false, 0},
        AppendCase{"IpOctetRefusesAfter26", AppendIpDigit, 26, 0, false, 0},
        AppendCase{"IpLeadingZeroStaysZero", AppendIpDigit, 0x0A000000, 0, true, 0x0A000000},
        AppendCase{"IpDotStartsOctet", AppendIpDigit, 0x00C0A801, IpDot, true, 0xC0A80100},
        AppendCase{"IpDotRefusedWithTopOctet", AppendIpDigit, 0x01000000, IpDot, false, 0},
        AppendCase{"IpRefusesMinusTwo", AppendIpDigit, 1, -2, false, 0}),
    CaseName());

// ---------------------------------------------------------------------------------------
// Typing whole numbers into X, from X = 0 with both flags clear.

using Enter = void (*)(int);

struct TypingCase {
    const char* name;
    Enter enter;
    bool isSigned;
    std::vector<int> digits;
    Word expected;
};

// Parameterised over TypingCase on top of EngineTest, so each case runs against the shared
// CalcState and hook.
class TypingTest : public EngineTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, ReachesTheBaseLimitAndNoFurther) {
    const TypingCase& c = GetParam();
    // Signed selects which decimal limit applies: 2147483647 when set, 4294967295 when clear, as
    // the DecSigned and DecUnsigned cases show.
    CalcState.Signed = c.isSigned;
    for (const int d : c.digits) {
        c.enter(d);
    }
    EXPECT_EQ(CalcState.X(), c.expected);
    // Y staying 0 shows that typing into a cleared X never lifts the stack, not even on the first
    // digit.
    EXPECT_EQ(CalcState.Y(), 0u);
}

std::vector<int> Repeated(int digit, int count) {
    // Builds count copies of one digit, such as the 32 ones that exactly fill a binary word.
    return std::vector<int>(static_cast<std::size_t>(count), digit);
}

std::vector<int> Digits(std::string_view text) {
    // Maps each character to its digit value and '.' to IpDot, so "10.256" becomes 1, 0, IpDot, 2,
    // 5, 6; nothing is validated, so only digits and dots belong in the text.
    std::vector<int> digits;
    for (const char c : text) {
        digits.push_back(c == '.' ? IpDot : c - '0');
    }
    return digits;
}

// A refused keystroke drops only itself. In "10.256" the octet grows to 2, then 25, and the 6 is
// refused, leaving 0x00000A19. In octal, 4 followed by nine zeros is 4 * 8^9 = 0x20000000, and one
// more digit would need bit 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    ::testing::Values(
        TypingCase{"Bin32Ones", EnterBinDigit, false, Repeated(1, 32), 0xFFFFFFFF},
        TypingCase{"Bin33rdRefused", EnterBinDigit, false, Repeated(1, 33), 0xFFFFFFFF},
        TypingCase{"BinLeadingZerosDoNotCount", EnterBinDigit, false,
                   [] {
                       // Forty zeros leave X at 0, so the 32 ones that follow still all fit.
                       auto d = Repeated(0, 40);
                       d.push_back(1);
                       auto ones = Repeated(1, 31);
                       d.insert(d.end(), ones.begin(), ones.end());
                       return d;
                   }(),
                   0xFFFFFFFF},
        TypingCase{"OctMax", EnterOctDigit, false, Digits("37777777777"), 0xFFFFFFFF},
        TypingCase{"OctTenDigitsFromFour", EnterOctDigit, false, Digits("4000000000"), 0x20000000},
        TypingCase{"OctEleventhRefused", EnterOctDigit, false, Digits("40000000000"), 0x20000000},
        TypingCase{"HexEightF", EnterHexDigit, false, Repeated(15, 8), 0xFFFFFFFF},
        TypingCase{"HexNinthRefused", EnterHexDigit, true, Repeated(15, 9), 0xFFFFFFFF},
        TypingCase{"DecUnsignedMax", EnterDecDigit, false, Digits("4294967295"), 4294967295},
        TypingCase{"DecUnsignedLastRefused", EnterDecDigit, false, Digits("4294967296"), 429496729},
        TypingCase{"DecSignedMax", EnterDecDigit, true, Digits("2147483647"), 2147483647},
        TypingCase{"DecSignedLastRefused", EnterDecDigit, true, Digits("2147483648"), 214748364},
        TypingCase{"IpAddress", EnterIpDigit, false, Digits("192.168.1.1"), 0xC0A80101},
        TypingCase{"IpFifthDotRefused", EnterIpDigit, false, Digits("192.168.1.1."), 0xC0A80101},
        TypingCase{"IpZeroTopOctetsDoNotCount", EnterIpDigit, false, Digits("0.1.2.3."),
                   0x01020300},
        TypingCase{"IpOctetOverflowRefused", EnterIpDigit, false, Digits("10.256"), 0x00000A19},
        TypingCase{"CharsKeepTheLastFour", EnterChar, false, {'A', 'B', 'C', 'D', 'E'}, 0x42434445},
        // Bytes from 0x80 up arrive as plain or as sign-extended char codes alike.
        TypingCase{"CharsHighBytes", EnterChar, false, {0xE9, -23, 0x1FF}, 0x00E9E9FF}),
    CaseName());

// After the sign change X is -214748364, and further digits grow the magnitude. A 9 is refused
// because -2147483649 is out of range, while an 8 lands exactly on 0x80000000.
TEST_F(EngineTest, NegativeDecimalGrowsTowardTheMinimum) {
    CalcState.Signed = true;
    for (const int d : Digits("214748364")) {
        EnterDecDigit(d);
    }
    OpChangeSign();
    EnterDecDigit(9);
    EXPECT_EQ(CalcState.X(), Neg(-214748364));
    EnterDecDigit(8);
    EXPECT_EQ(CalcState.X(), 0x80000000u);
}

TEST_F(EngineTest, AcceptedDigitIsOneSetX) {
    Given(0x12);
    EnterHexDigit(0xA);
    // An accepted digit produces exactly the view calls that SetXCalls lists for the new X, and
    // nothing more.
    EXPECT_EQ(hook.calls, SetXCalls(0x12A));
}

TEST_F(EngineTest, RefusedDigitLeavesXAndTheViewsAlone) {
    Given(0xF0000000, 1, 2, 3);
    // 0xF0000000 already has its top nibble set, so another hex digit would need bit 32 and is
    // refused.
    EnterHexDigit(1);
    EXPECT_EQ(CalcState.Reg, (Registers{0xF0000000, 1, 2, 3}));
    EXPECT_TRUE(hook.calls.empty());
}

TEST_F(EngineTest, RefusedDigitStillBeginsTheEntry) {
    // With both flags set, the entry begins before the digit is judged: the stack lifts (T is
    // lost), X becomes 0 and is shown, both flags clear, and only then is the octal 8 refused.
    Given(12, 1, 2, 3, true, true);
    EnterOctDigit(8);
    EXPECT_EQ(CalcState.Reg, (Registers{0, 12, 1, 2}));
    EXPECT_FALSE(CalcState.NeedPush);
    EXPECT_FALSE(CalcState.NeedClear);
    EXPECT_EQ(hook.calls, SetXCalls(0));
}

// ---------------------------------------------------------------------------------------
// The entry flags decide what the first digit does.

TEST_F(EngineTest, FirstDigitAfterEnterReplacesTheCopy) {
    Given(5, 9);
    // OpEnter leaves a copy of X in Y. The first digit overwrites that copy instead of lifting
    // again, so Z keeps 9 and T stays 0.
    OpEnter();
    EnterDecDigit(7);
    EXPECT_EQ(CalcState.Reg, (Registers{7, 5, 9, 0}));
    EnterDecDigit(1);
    EXPECT_EQ(CalcState.X(), 71u);
}

TEST_F(EngineTest, FirstDigitAfterResultLiftsTheStack) {
    Given(4, 8, 20, 30);
    OpAdd(); // X = 12, Y = 20, Z = T = 30
    // Drops the calls OpAdd made, so only the digit's calls are compared.
    hook.calls.clear();

    EnterDecDigit(7);

    EXPECT_EQ(CalcState.Reg, (Registers{7, 12, 20, 30}));
    std::vector<ViewCall> expected = SetXCalls(0);
    const std::vector<ViewCall> digit = SetXCalls(7);
    expected.insert(expected.end(), digit.begin(), digit.end());
    // The lift-and-clear is painted as its own SetX of 0, before the SetX of 7.
    EXPECT_EQ(hook.calls, expected);
}

TEST_F(EngineTest, RestoredPushOnlyLiftsAndAppends) {
    // NeedPush alone lifts the stack but keeps X, so 4 is appended to 3, giving 34, instead of
    // replacing it.
    Given(3, 1, 2, 0, true, false);
    EnterDecDigit(4);
    EXPECT_EQ(CalcState.Reg, (Registers{34, 3, 1, 2}));
}

// A lift with no clear after it must still repaint the stack, even when the digit is refused.
TEST_F(EngineTest, RestoredPushOnlyRepaintsTheLiftWhenTheDigitIsRefused) {
    Given(0xF0000000, 1, 2, 0, true, false);
    EnterHexDigit(1);
    EXPECT_EQ(CalcState.Reg, (Registers{0xF0000000, 0xF0000000, 1, 2}));
    // Only the lift is reported, as one Stack call with no SetX, because X itself did not change.
    EXPECT_EQ(hook.calls, std::vector<ViewCall>{ViewCall::Stack()});
}

// ---------------------------------------------------------------------------------------
// Backspace.

using Backspace = void (*)();

struct BackspaceCase {
    const char* name;
    Backspace backspace;
    bool isSigned;
    Word before;
    Word after;
};

class BackspaceTest : public EngineTest, public ::testing::WithParamInterface<BackspaceCase> {};

// Every backspace variant is expected to change X alone and report it through the same SetX calls
// as typing.
TEST_P(BackspaceTest, ShortensXThroughSetX) {
    const BackspaceCase& c = GetParam();
    CalcState.Signed = c.isSigned;
    Given(c.before, 1, 2, 3);

    c.backspace();

    EXPECT_EQ(CalcState.Reg, (Registers{c.after, 1, 2, 3}));
    EXPECT_EQ(hook.calls, SetXCalls(c.after));
}

// Bin, Oct and Hex shift right logically even when Signed is set, so 0x80000003 becomes
// 0x40000001. Signed decimal divides toward zero, so -2147483648 becomes -214748364. Unsigned
// decimal reads 0xFFFFFF85 as 4294967173 and gives 429496717. IP backspace divides the low octet
// by ten; when that octet is already 0, it drops the octet and its dot by shifting right eight
// bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackspaceTest,
    ::testing::Values(
        BackspaceCase{"BinLogical", BackspaceBin, true, 0x80000003, 0x40000001},
        BackspaceCase{"OctLogical", BackspaceOct, true, 0xFFFFFFFF, 0x1FFFFFFF},
        BackspaceCase{"HexLogical", BackspaceHex, true, 0xFFFFFFFF, 0x0FFFFFFF},
        BackspaceCase{"DecSignedTruncatesTowardZero", BackspaceDec, true, Neg(-123), Neg(-12)},
        BackspaceCase{"DecSignedMin", BackspaceDec, true, 0x80000000, Neg(-214748364)},
        BackspaceCase{"DecSignedLastDigit", BackspaceDec, true, Neg(-7), 0},
        BackspaceCase{"DecUnsigned", BackspaceDec, false, 0xFFFFFF85, 429496717},
        BackspaceCase{"CharDropsNewest", BackspaceChar, false, 0x42434445, 0x00424344},
        BackspaceCase{"IpDropsOctetDigit", BackspaceIp, false, 0xC0A80101, 0xC0A80100},
        BackspaceCase{"IpDropsEmptyOctetAndDot", BackspaceIp, false, 0xC0A80100, 0x00C0A801},
        BackspaceCase{"IpTwoDigitOctet", BackspaceIp, false, 0x0A0000FF, 0x0A000019},
        BackspaceCase{"OnZeroStaysZero", BackspaceHex, false, 0, 0}),
    CaseName());

// While NeedPush is set, X is a result rather than an entry. Every backspace must then change
// nothing, keep both flags as given and make no view call, whatever NeedClear is.
TEST_F(EngineTest, BackspaceDoesNothingOnAResult) {
    const std::array<Backspace, 6> all = {BackspaceBin, BackspaceOct,  BackspaceDec,
                                          BackspaceHex, BackspaceChar, BackspaceIp};
    for (const Backspace backspace : all) {
        for (const bool needClear : {false, true}) {
            Given(0x1234, 1, 2, 3, true, needClear);
            backspace();
            EXPECT_EQ(CalcState.Reg, (Registers{0x1234, 1, 2, 3}));
            EXPECT_TRUE(CalcState.NeedPush);
            EXPECT_EQ(CalcState.NeedClear, needClear);
            EXPECT_TRUE(hook.calls.empty());
        }
    }
}

TEST_F(EngineTest, BackspaceAfterEnterEditsTheCopy) {
    Given(0x123, 7);
    OpEnter();
    // After OpEnter, backspace edits the copied X in place and clears NeedClear, so the next digit
    // appends: 0x123 becomes 0x12 and then 0x12F, with Y still 0x123.
    BackspaceHex();
    EXPECT_FALSE(CalcState.NeedClear);
    EnterHexDigit(0xF);
    EXPECT_EQ(CalcState.Reg, (Registers{0x12F, 0x123, 7, 0}));
}

// ---------------------------------------------------------------------------------------
// Bit cells.

void ClickBitCell(std::string_view name) {
    // Bit cells count from the left, so shp1 is bit 31 and shp32 is bit 0.
    ToggleBit(32 - ControlNumber(name));
}
void ClickPermissionCell(std::string_view name) {
    // Permission cells use their number as the bit directly, so shp_oct8 is bit 8 (0x100).
    ToggleBit(ControlNumber(name));
}

TEST_F(EngineTest, BitCellsToggleTheirBit) {
    ClickBitCell("shp1");
    EXPECT_EQ(CalcState.X(), 0x80000000u);
    EXPECT_EQ(hook.calls, SetXCalls(0x80000000));
    // A second toggle of the same cell clears the bit again.
    ClickBitCell("shp1");
    EXPECT_EQ(CalcState.X(), 0u);
    ClickPermissionCell("shp_oct8");
    EXPECT_EQ(CalcState.X(), 0x100u);
    ClickPermissionCell("shp_oct0");
    EXPECT_EQ(CalcState.X(), 0x101u);
    ClickBitCell("shp32");
    EXPECT_EQ(CalcState.X(), 0x100u);
}

TEST_F(EngineTest, BitClickAfterEnterStartsANewNumber) {
    Given(0xFF, 3);
    OpEnter();
    // After OpEnter the toggle starts from 0 rather than from the copy 0xFF, so bit 4 alone gives
    // 0x10 and Y keeps 0xFF.
    ToggleBit(4);
    EXPECT_EQ(CalcState.Reg, (Registers{0x10, 0xFF, 3, 0}));
}

TEST_F(EngineTest, BitClickAfterResultLiftsTheStack) {
    Given(2, 5, 6, 7);
    OpMultiply(); // X = 10, Y = 6, Z = T = 7
    // shp32 is bit 0, so the new number is 1, and the product 10 is lifted into Y.
    ClickBitCell("shp32");
    EXPECT_EQ(CalcState.Reg, (Registers{1, 10, 6, 7}));
}

TEST_F(EngineTest, BitNumbersOutsideTheWordDoNothing) {
    // Out-of-range bit numbers are ignored before the entry begins, so even with both flags set
    // nothing is lifted, NeedPush stays set and no view call is made.
    for (const int bit : {-1, 32, 33, 1000}) {
        Given(0x55, 1, 2, 3, true, true);
        ToggleBit(bit);
        EXPECT_EQ(CalcState.Reg, (Registers{0x55, 1, 2, 3}));
        EXPECT_TRUE(CalcState.NeedPush);
        EXPECT_TRUE(hook.calls.empty());
    }
}

// ---------------------------------------------------------------------------------------
// Numbers at the end of control names.

struct ControlNameCase {
    const char* name;
    int number;
};

class ControlNumberTest : public ::testing::TestWithParam<ControlNameCase> {};

TEST_P(ControlNumberTest, ReadsTheNumberAfterThePrefix) {
    // ControlNumber reads the digits after the name's prefix and returns -1 when there is no
    // usable number.
    EXPECT_EQ(ControlNumber(GetParam().name), GetParam().number);
}

// A number followed by other characters, a minus sign, an empty name or a run as long as
// 99999999999 all yield -1, just like names with no digits.
INSTANTIATE_TEST_SUITE_P(
    Names, ControlNumberTest,
    ::testing::Values(ControlNameCase{"btn_hex0", 0}, ControlNameCase{"btn_hex12", 12},
                      ControlNameCase{"btn_hex15", 15}, ControlNameCase{"btn_dec9", 9},
                      ControlNameCase{"btn_oct7", 7}, ControlNameCase{"shp1", 1},
                      ControlNameCase{"shp32", 32}, ControlNameCase{"shp_oct0", 0},
                      ControlNameCase{"shp_oct8", 8},
                      // Names without a number.
                      ControlNameCase{"btn_hex_del", -1}, ControlNameCase{"btn_dec", -1},
                      ControlNameCase{"shp", -1}, ControlNameCase{"shp_oct", -1},
                      ControlNameCase{"shp3x", -1}, ControlNameCase{"shp-3", -1},
                      ControlNameCase{"shp99999999999", -1}, ControlNameCase{"btn_add", -1},
                      ControlNameCase{"", -1}));

} // namespace
