// Carry, overflow and the exact result: computed for each operation at its boundaries,
// recorded by the operations themselves, and cleared by everything else.
#include "OperationFlags.h"

#include "CaseName.h"
#include "DigitEntry.h"
#include "RecordingViewHook.h"
#include "UndoHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// An absent exact result becomes "", so an empty table column means the 32-bit result was itself
// exact in that reading.
std::string ExactText(const std::optional<ExactResult>& exact) {
    return exact ? FormatExactResult(*exact) : "";
}

struct FlagCase {
    std::string name;
    // Called as (y, x); y is the first operand.
    std::function<OperationFlags(Word, Word)> flagsOf;
    Word y;
    Word x;
    bool carry;
    bool overflow;
    const char* unsignedExact; // "" where the unsigned reading holds the result
    // Same convention for the signed reading.
    const char* signedExact;
};

// These adapters fix the reading or drop the unused operand, so every operation fits the (y, x)
// signature. Neg ignores y.
OperationFlags Shl(Word y, Word n) {
    return ShiftLeftFlags(y, n);
}
OperationFlags ShrUnsigned(Word y, Word n) {
    return ShiftRightFlags(y, n, false);
}
OperationFlags ShrSigned(Word y, Word n) {
    return ShiftRightFlags(y, n, true);
}
OperationFlags DivUnsigned(Word y, Word x) {
    return DivideFlags(y, x, false);
}
OperationFlags DivSigned(Word y, Word x) {
    return DivideFlags(y, x, true);
}
OperationFlags Neg(Word, Word x) {
    return NegateFlags(x);
}

// Carry marks an unsigned wrap and overflow a signed one, each paired with the true result in that
// reading. For subtraction, carry is the borrow: 0-1 has unsigned exact "-1". Worked number:
// 0x80000000 x 0xFFFFFFFF unsigned is 2^31 x (2^32-1) = 2^63 - 2^31 = 9223372034707292160. A right
// shift that drops set bits records a fraction, e.g. 5>>1 gives "2.5". A shift that drops only
// zeros records nothing.
const FlagCase FlagCases[] = {
    {"Add_Small", AddFlags, 1, 2, false, false, "", ""},
    {"Add_SignedMaxPlusOne", AddFlags, 0x7FFFFFFFu, 1, false, true, "", "2147483648"},
    {"Add_UnsignedMaxPlusOne", AddFlags, 0xFFFFFFFFu, 1, true, false, "4294967296", ""},
    {"Add_TwoMostNegative", AddFlags, 0x80000000u, 0x80000000u, true, true, "4294967296",
     "-4294967296"},
    {"Add_MinusOnePlusMinusOne", AddFlags, 0xFFFFFFFFu, 0xFFFFFFFFu, true, false, "8589934590", ""},
    {"Subtract_ZeroMinusOne", SubtractFlags, 0, 1, true, false, "-1", ""},
    {"Subtract_MostNegativeMinusOne", SubtractFlags, 0x80000000u, 1, false, true, "",
     "-2147483649"},
    {"Subtract_SignedMaxMinusMinusOne", SubtractFlags, 0x7FFFFFFFu, 0xFFFFFFFFu, true, true,
     "-2147483648", "2147483648"},
    {"Subtract_Equal", SubtractFlags, 5, 5, false, false, "", ""},
    {"Multiply_Small", MultiplyFlags, 3000, 80, false, false, "", ""},
    {"Multiply_BothWays", MultiplyFlags, 100000, 100000, true, true, "10000000000", "10000000000"},
    {"Multiply_UnsignedOnly", MultiplyFlags, 0xFFFFFFFFu, 0xFFFFFFFFu, true, false,
     "18446744065119617025", ""},
    {"Multiply_UnsignedOnlyByTwo", MultiplyFlags, 0xFFFFFFFFu, 2, true, false, "8589934590", ""},
    {"Multiply_SignedOnly", MultiplyFlags, 0x40000000u, 2, false, true, "", "2147483648"},
    {"Multiply_MostNegativeByMinusOne", MultiplyFlags, 0x80000000u, 0xFFFFFFFFu, true, true,
     "9223372034707292160", "2147483648"},
    {"Multiply_SignedNegativeProduct", MultiplyFlags, 0x80000000u, 2, true, true, "4294967296",
     "-4294967296"},
    {"Divide_MostNegativeByMinusOneSigned", DivSigned, 0x80000000u, 0xFFFFFFFFu, false, true, "",
     "2147483648"},
    {"Divide_MostNegativeByMinusOneUnsigned", DivUnsigned, 0x80000000u, 0xFFFFFFFFu, false, false,
     "", ""},
    {"Divide_Ordinary", DivSigned, 0xFFFFFFF9u, 2, false, false, "", ""},
    {"ShiftLeft_DropsASetBit", Shl, 0x80000001u, 1, true, true, "4294967298", "-4294967294"},
    {"ShiftLeft_IntoTheSignBit", Shl, 0x40000000u, 1, false, true, "", "2147483648"},
    {"ShiftLeft_NegativeStaysInRange", Shl, 0xFFFFFFFFu, 4, true, false, "68719476720", ""},
    {"ShiftLeft_OneToTheTop", Shl, 1, 31, false, true, "", "2147483648"},
    {"ShiftLeft_ByZero", Shl, 0xFFFFFFFFu, 0, false, false, "", ""},
    {"ShiftLeft_DropsOnlyZeros", Shl, 0x0000FFFFu, 16, false, true, "", "4294901760"},
    {"ShiftRight_DropsASetBitUnsigned", ShrUnsigned, 5, 1, true, false, "2.5", ""},
    {"ShiftRight_DropsASetBitSigned", ShrSigned, 0xFFFFFFFBu, 1, true, false, "", "-2.5"},
    {"ShiftRight_AllButTheTop", ShrUnsigned, 0xFFFFFFFFu, 31, true, false,
     "1.9999999995343387126922607421875", ""},
    {"ShiftRight_DropsOnlyZeros", ShrSigned, 0x80000000u, 31, false, false, "", ""},
    {"Negate_MostNegative", Neg, 0, 0x80000000u, false, true, "", "2147483648"},
    {"Negate_Ordinary", Neg, 0, 5, false, false, "", ""},
    {"Negate_Zero", Neg, 0, 0, false, false, "", ""},
};

class FlagBoundaryTest : public ::testing::TestWithParam<FlagCase> {};

// Also checks that ExactIn picks the field that matches the requested reading.
TEST_P(FlagBoundaryTest, CarryOverflowAndTheExactResult) {
    const FlagCase& c = GetParam();
    const OperationFlags flags = c.flagsOf(c.y, c.x);
    EXPECT_EQ(flags.Carry, c.carry);
    EXPECT_EQ(flags.Overflow, c.overflow);
    EXPECT_EQ(ExactText(flags.UnsignedExact), c.unsignedExact);
    EXPECT_EQ(ExactText(flags.SignedExact), c.signedExact);
    EXPECT_EQ(ExactIn(flags, false), flags.UnsignedExact);
    EXPECT_EQ(ExactIn(flags, true), flags.SignedExact);
}

INSTANTIATE_TEST_SUITE_P(Operations, FlagBoundaryTest, ::testing::ValuesIn(FlagCases), CaseName());

// The cases show the value as the magnitude divided by 2 to the power of the third field, with a
// sign. {false,12,2} is 12/4 = "3", {false,1,31} is 2^-31 written out in full, and a negative zero
// still prints "0".
TEST(ExactResultTest, WholeNumbersAndBinaryFractionsInEveryDigit) {
    EXPECT_EQ(FormatExactResult({false, 0, 0}), "0");
    EXPECT_EQ(FormatExactResult({true, 0, 0}), "0");
    EXPECT_EQ(FormatExactResult({false, 18446744073709551615ull, 0}), "18446744073709551615");
    EXPECT_EQ(FormatExactResult({true, 1, 1}), "-0.5");
    EXPECT_EQ(FormatExactResult({false, 12, 2}), "3");
    EXPECT_EQ(FormatExactResult({false, 1, 31}), "0.0000000004656612873077392578125");
}

// ---------------------------------------------------------------------------------------
// The operations record the flags; nothing else leaves any.

class RecordedFlagsTest : public EngineTest {};

TEST_F(RecordedFlagsTest, TypedSignedMaxEnterOnePlusOverflowsOnlyReadSigned) {
    SetX(0x7FFFFFFFu);
    OpEnter();
    EnterDecDigit(1);
    // Typing a digit after Enter leaves the record empty, so the flags below come from the
    // addition alone.
    EXPECT_EQ(LastOperationFlags(), OperationFlags{});
    OpAdd();
    const OperationFlags& flags = LastOperationFlags();
    EXPECT_EQ(CalcState.X(), 0x80000000u);
    EXPECT_FALSE(flags.Carry);
    EXPECT_TRUE(flags.Overflow);
    EXPECT_FALSE(ExactIn(flags, false)); // unsigned, 2147483648 is the result itself
    EXPECT_EQ(ExactText(ExactIn(flags, true)), "2147483648");
}

// Records what the flags were whenever the value views heard of a new X.
class FlagsAtRefreshHook : public RecordingViewHook {
public:
    // Snapshots the record at each refresh. This proves the flags are set before the views hear of
    // the new X.
    void RefreshValueViews(Word x) override {
        RecordingViewHook::RefreshValueViews(x);
        seen.push_back(LastOperationFlags());
    }
    std::vector<OperationFlags> seen;
};

TEST_F(RecordedFlagsTest, TheViewsSeeTheFlagsWithTheNewX) {
    FlagsAtRefreshHook flagsHook;
    RegisterViewHook(&flagsHook);
    Given(1, 0xFFFFFFFFu);
    OpAdd();
    ASSERT_EQ(flagsHook.seen.size(), 1u);
    EXPECT_TRUE(flagsHook.seen[0].Carry);
    // Puts the fixture's hook back, so nothing stays registered to the local flagsHook once it
    // goes out of scope.
    RegisterViewHook(&hook);
}

// The flags follow the reading in force when the operation ran. A signed division of the most
// negative value by -1 records the exact 2147483648, while the same bits unsigned record nothing.
TEST_F(RecordedFlagsTest, OperationsUseTheShiftCountAndReadingTheyWorkedWith) {
    Given(33, 0x80000001u); // the count is taken modulo 32
    OpShiftLeftN();
    EXPECT_EQ(LastOperationFlags(), ShiftLeftFlags(0x80000001u, 1));

    CalcState.Signed = true;
    Given(1, 0xFFFFFFFBu);
    OpShiftRightN();
    EXPECT_EQ(ExactText(LastOperationFlags().SignedExact), "-2.5");
    Given(0xFFFFFFFFu, 0x80000000u);
    OpDivide();
    EXPECT_EQ(ExactText(LastOperationFlags().SignedExact), "2147483648");

    CalcState.Signed = false;
    Given(0xFFFFFFFFu, 0x80000000u);
    OpDivide();
    EXPECT_EQ(LastOperationFlags(), OperationFlags{});
    Given(0xFFFFFFFFu);
    OpShiftRightX();
    // 0xFFFFFFFF/2 = 2147483647.5, because the dropped low bit becomes a half.
    EXPECT_EQ(ExactText(LastOperationFlags().UnsignedExact), "2147483647.5");
    Given(0xC0000000u);
    OpShiftLeftX();
    // 0xC0000000 is 3·2^30, so doubling it gives 3·2^31 = 6442450944.
    EXPECT_EQ(ExactText(LastOperationFlags().UnsignedExact), "6442450944");
    Given(0x80000000u);
    OpChangeSign();
    EXPECT_EQ(ExactText(LastOperationFlags().SignedExact), "2147483648");
}

struct ClearingCase {
    std::string name;
    std::function<void()> step;
};

// Each step either is not a wrapping operation and clears the record, or records a new empty one.
// The Undo step restores an empty stack.
const ClearingCase ClearingCases[] = {
    {"Enter", OpEnter},
    {"RollUp", OpRollUp},
    {"RollDown", OpRollDown},
    {"SwapXY", OpSwapXY},
    {"ClearX", OpClearX},
    {"ClearAll", ClearAll},
    {"Digit", [] { EnterHexDigit(7); }},
    {"ToggleBit", [] { ToggleBit(3); }},
    {"SetX", [] { SetX(42); }},
    {"Undo", [] { RestoreStack(StackState{}); }},
    {"NotY", [] { OpNotRegister(RegY); }},
    {"ShiftLeftT", [] { OpShiftLeftRegister(RegT); }},
    {"ShiftRightZ", [] { OpShiftRightRegister(RegZ); }},
    // Operations that cannot wrap leave a record with nothing in it.
    {"And", OpAnd},
    {"Or", OpOr},
    {"Xor", OpXor},
    {"Modulo", OpModulo},
    {"NotX", OpNotX},
    {"AddWithinRange", OpAdd},
};

class ClearingTest : public EngineTest, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(ClearingTest, LeavesNoFlagsAfterAWrappedResult) {
    // The multiply sets Carry first, so a step that left the record alone would fail the
    // comparison with empty flags.
    Given(0xFFFFFFFFu, 0xFFFFFFFFu);
    OpMultiply();
    ASSERT_TRUE(LastOperationFlags().Carry);
    // Small values in every register keep And, Or, Add and the rest from wrapping.
    CalcState.Reg = {1, 2, 3, 4};
    GetParam().step();
    EXPECT_EQ(LastOperationFlags(), OperationFlags{});
}

INSTANTIATE_TEST_SUITE_P(Steps, ClearingTest, ::testing::ValuesIn(ClearingCases), CaseName());

// A refused division leaves the record from the earlier overflowing add untouched, unlike the
// steps in ClearingCases.
TEST_F(RecordedFlagsTest, ARefusedDivisionChangesNothingAndKeepsTheFlags) {
    Given(1, 0x7FFFFFFFu);
    OpAdd();
    const OperationFlags before = LastOperationFlags();
    Given(0, 5);
    OpDivide();
    EXPECT_EQ(LastOperationFlags(), before);
}

// ResetCalcState also empties the operation record.
TEST_F(RecordedFlagsTest, ResetClearsTheRecord) {
    Given(1, 0xFFFFFFFFu);
    OpAdd();
    ResetCalcState();
    EXPECT_EQ(LastOperationFlags(), OperationFlags{});
}

} // namespace
