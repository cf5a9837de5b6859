// The register stack: primitives, the operations behind the buttons, the entry flags they
// leave and the notifications they send.
#include "CalcState.h"
#include "CaseName.h"
#include "DigitEntry.h"
#include "RecordingViewHook.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Operation = void (*)();
using Registers = std::array<Word, 4>;

// Converts a negative literal to its two's-complement word modulo 2^32. For example, Neg(-3) is
// 0xFFFFFFFD and Neg(-1) is 0xFFFFFFFF.
constexpr Word Neg(std::int64_t value) {
    return static_cast<Word>(value);
}

// ---------------------------------------------------------------------------------------
// Binary operations: result in X, Z and T dropped, both flags set, one SetX.

// The field operations with their fields, as the tables' operations take no operand.
void DepositBits11To8() {
    // The field is {high, low}. With Y = 0xC0A8012D and X = 0xFA, bits 11..8 of Y change from 1 to
    // A, the low nibble of X, giving 0xC0A80A2D.
    OpDepositField({11, 8});
}
void DepositWholeWord() {
    OpDepositField({31, 0});
}
void DepositBit31() {
    OpDepositField({31, 31});
}
void ExtractBits15To8() {
    OpExtractField({15, 8});
}
void ExtractBits31To28() {
    OpExtractField({31, 28});
}
void ExtractWholeWord() {
    OpExtractField({31, 0});
}

// name labels the case through CaseName. y is the left operand, x the right one, and expected is
// the resulting X.
struct BinaryCase {
    const char* name;
    Operation op;
    bool isSigned;
    Word y;
    Word x;
    Word expected;
};

class BinaryOperationTest : public EngineTest, public ::testing::WithParamInterface<BinaryCase> {};

// Given loads X = c.x, Y = c.y, Z = 0x2222 and T = 0x3333. After the drop, Y and Z take the old Z
// and T, and T keeps its value, so 0x3333 appears twice.
TEST_P(BinaryOperationTest, CombinesYWithXAndDropsTheStack) {
    const BinaryCase& c = GetParam();
    CalcState.Signed = c.isSigned;
    Given(c.x, c.y, 0x2222, 0x3333);

    c.op();

    EXPECT_EQ(CalcState.Reg, (Registers{c.expected, 0x2222, 0x3333, 0x3333}));
    // Both flags are set after a result, so the next digit first lifts the result into Y and then
    // starts a new X.
    EXPECT_TRUE(CalcState.NeedPush);
    EXPECT_TRUE(CalcState.NeedClear);
    // Exactly one SetX is expected: the stack view, then the value views with the result.
    EXPECT_EQ(hook.calls, SetXCalls(c.expected));
}

// Notable rows: signed 7 mod -2 is 1, because the sign follows Y. 0x80000000 divided by -1 in
// signed mode overflows and wraps to 0x80000000, with remainder 0; unsigned, the same bits give 0.
// Shift counts are taken modulo 32: 32 shifts nothing, 33 shifts one place, and 0xFFFFFFFF shifts
// 31, which spreads the sign bit of 0x80000000 into all ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryOperationTest,
    ::testing::Values(
        // Y is the left operand, X the right one.
        BinaryCase{"SubtractOrder", OpSubtract, false, 7, 2, 5},
        BinaryCase{"DivideOrder", OpDivide, false, 7, 2, 3},
        BinaryCase{"ModuloOrder", OpModulo, false, 7, 2, 1},
        BinaryCase{"ShiftLeftOrder", OpShiftLeftN, false, 7, 2, 28},
        // Wrap-around, the same bits in both modes.
        BinaryCase{"AddWraps", OpAdd, false, 0xFFFFFFFF, 1, 0},
        BinaryCase{"AddWrapsSigned", OpAdd, true, 0x7FFFFFFF, 1, 0x80000000},
        BinaryCase{"SubtractWraps", OpSubtract, false, 0, 1, 0xFFFFFFFF},
        BinaryCase{"SubtractWrapsSigned", OpSubtract, true, 0x80000000, 1, 0x7FFFFFFF},
        BinaryCase{"MultiplyWraps", OpMultiply, false, 0x80000000, 2, 0},
        BinaryCase{"MultiplyKeepsLowBits", OpMultiply, true, 0x10001, 0x10001, 0x00020001},
        BinaryCase{"MultiplyNegatives", OpMultiply, true, Neg(-3), Neg(-5), 15},
        // Signed and unsigned readings of the same bits.
        BinaryCase{"DivideSigned", OpDivide, true, Neg(-7), 2, Neg(-3)},
        BinaryCase{"ModuloSigned", OpModulo, true, Neg(-7), 2, Neg(-1)},
        BinaryCase{"ModuloSignedFollowsY", OpModulo, true, 7, Neg(-2), 1},
        BinaryCase{"DivideUnsigned", OpDivide, false, 0xFFFFFFF9, 2, 0x7FFFFFFC},
        BinaryCase{"ModuloUnsigned", OpModulo, false, 0xFFFFFFF9, 2, 1},
        BinaryCase{"DivideUnsignedBigDivisor", OpDivide, false, 5, 0xFFFFFFFF, 0},
        BinaryCase{"DivideSignedByMinusOne", OpDivide, true, 5, 0xFFFFFFFF, Neg(-5)},
        // The one signed quotient that does not fit wraps to itself.
        BinaryCase{"DivideMinByMinusOne", OpDivide, true, 0x80000000, 0xFFFFFFFF, 0x80000000},
        BinaryCase{"ModuloMinByMinusOne", OpModulo, true, 0x80000000, 0xFFFFFFFF, 0},
        BinaryCase{"DivideMinByMinusOneUnsigned", OpDivide, false, 0x80000000, 0xFFFFFFFF, 0},
        // A field of Y replaced by the low bits of X; the bits of X above the field are dropped.
        BinaryCase{"DepositNibble", DepositBits11To8, false, 0xC0A8012D, 0xFA, 0xC0A80A2D},
        BinaryCase{"DepositWholeWord", DepositWholeWord, true, 5, 0xFFFFFFFF, 0xFFFFFFFF},
        BinaryCase{"DepositTopBit", DepositBit31, false, 0, 3, 0x80000000},
        // Bitwise.
        BinaryCase{"And", OpAnd, false, 0xF0F0FF00, 0xFF00F0F0, 0xF000F000},
        BinaryCase{"Or", OpOr, true, 0xF0F0FF00, 0xFF00F0F0, 0xFFF0FFF0},
        BinaryCase{"Xor", OpXor, false, 0xF0F0FF00, 0xFF00F0F0, 0x0FF00FF0},
        // Shift counts use the low five bits of X only.
        BinaryCase{"ShiftRightArithmetic", OpShiftRightN, true, 0x80000000, 4, 0xF8000000},
        BinaryCase{"ShiftRightLogical", OpShiftRightN, false, 0x80000000, 4, 0x08000000},
        BinaryCase{"ShiftRightBy32IsNoShift", OpShiftRightN, true, 0x80000000, 32, 0x80000000},
        BinaryCase{"ShiftRightBy33IsOne", OpShiftRightN, false, 0x80000000, 33, 0x40000000},
        BinaryCase{"ShiftRightByMinusOneIs31", OpShiftRightN, true, 0x80000000, 0xFFFFFFFF,
                   0xFFFFFFFF},
        BinaryCase{"ShiftRightArithmeticPositive", OpShiftRightN, true, 0x40000000, 30, 1},
        BinaryCase{"ShiftLeftBy32IsNoShift", OpShiftLeftN, false, 0x12345678, 32, 0x12345678},
        BinaryCase{"ShiftLeftBy31", OpShiftLeftN, true, 3, 31, 0x80000000},
        BinaryCase{"ShiftLeftBy33IsOne", OpShiftLeftN, false, 0x80000001, 33, 2}),
    CaseName());

// 1 + 4 = 5 goes into X. The old Z and T (2 and 3) move down, and T keeps 3, giving {5, 2, 3, 3}.
TEST_F(EngineTest, BinaryOperationDuplicatesTOnTheDrop) {
    Given(4, 1, 2, 3);
    OpAdd();
    EXPECT_EQ(CalcState.Reg, (Registers{5, 2, 3, 3}));
}

// ---------------------------------------------------------------------------------------
// Division by zero: an error box and nothing else.

struct DivisionByZeroCase {
    // The flag pairs vary between cases to show that a failed division leaves any combination
    // exactly as it was.
    const char* name;
    Operation op;
    bool isSigned;
    bool needPush;
    bool needClear;
};

class DivisionByZeroTest : public EngineTest,
                           public ::testing::WithParamInterface<DivisionByZeroCase> {};

TEST_P(DivisionByZeroTest, ShowsTheErrorAndLeavesTheStateAlone) {
    const DivisionByZeroCase& c = GetParam();
    CalcState.Signed = c.isSigned;
    // X is 0, so it is the zero divisor. The whole state is copied first so it can be compared
    // afterwards.
    Given(0, 7, 8, 9, c.needPush, c.needClear);
    const CalcStateData before = CalcState;

    c.op();

    EXPECT_EQ(CalcState.Reg, before.Reg);
    EXPECT_EQ(CalcState.NeedPush, before.NeedPush);
    EXPECT_EQ(CalcState.NeedClear, before.NeedClear);
    // Only the error box is expected. There is no SetX and no stack refresh, because nothing
    // changed.
    EXPECT_EQ(hook.calls, (std::vector<ViewCall>{
                              ViewCall::ErrorBox("Can not divide by zero!", "Tarnwick Error")}));
}

// Both operations are covered in both modes, with four different flag pairs.
INSTANTIATE_TEST_SUITE_P(
    Cases, DivisionByZeroTest,
    ::testing::Values(DivisionByZeroCase{"Divide", OpDivide, false, false, false},
                      DivisionByZeroCase{"DivideSignedAfterResult", OpDivide, true, true, true},
                      DivisionByZeroCase{"Modulo", OpModulo, false, false, true},
                      DivisionByZeroCase{"ModuloSigned", OpModulo, true, true, false}),
    CaseName());

// ---------------------------------------------------------------------------------------
// Unary operations on X.

struct UnaryCase {
    const char* name;
    Operation op;
    bool isSigned;
    Word x;
    Word expected;
};

class UnaryOperationTest : public EngineTest, public ::testing::WithParamInterface<UnaryCase> {};

// Only X changes, and Y, Z and T keep 1, 2 and 3. The flags are left to EntryFlagTest.
TEST_P(UnaryOperationTest, ChangesXAloneThroughSetX) {
    const UnaryCase& c = GetParam();
    CalcState.Signed = c.isSigned;
    Given(c.x, 1, 2, 3);

    c.op();

    EXPECT_EQ(CalcState.Reg, (Registers{c.expected, 1, 2, 3}));
    EXPECT_EQ(hook.calls, SetXCalls(c.expected));
}

// 0xC0000001 shifted left loses bit 31 and gives 0x80000002. Negating 0x80000000 wraps back to
// itself. Extracting bits 31..28 of 0xC0A8012D gives 0xC without sign extension, even in Signed
// mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnaryOperationTest,
    ::testing::Values(
        UnaryCase{"Not", OpNotX, false, 0x0000FFFF, 0xFFFF0000},
        UnaryCase{"NotSigned", OpNotX, true, 0, 0xFFFFFFFF},
        UnaryCase{"ShiftLeftDropsBit31", OpShiftLeftX, true, 0xC0000001, 0x80000002},
        UnaryCase{"ShiftRightArithmetic", OpShiftRightX, true, 0xFFFFFFFF, 0xFFFFFFFF},
        UnaryCase{"ShiftRightLogical", OpShiftRightX, false, 0xFFFFFFFF, 0x7FFFFFFF},
        UnaryCase{"ShiftRightSignedPositive", OpShiftRightX, true, 0x7FFFFFFE, 0x3FFFFFFF},
        // The field shifted down, unsigned whatever the Signed box says.
        UnaryCase{"ExtractByte", ExtractBits15To8, true, 0xC0A8012D, 0x01},
        UnaryCase{"ExtractTopNibble", ExtractBits31To28, true, 0xC0A8012D, 0xC},
        UnaryCase{"ExtractWholeWord", ExtractWholeWord, false, 0x80000001, 0x80000001},
        UnaryCase{"ChangeSignOfOne", OpChangeSign, false, 1, 0xFFFFFFFF},
        UnaryCase{"ChangeSignOfZero", OpChangeSign, true, 0, 0},
        UnaryCase{"ChangeSignOfMin", OpChangeSign, true, 0x80000000, 0x80000000},
        UnaryCase{"ChangeSignBack", OpChangeSign, true, Neg(-123), 123}),
    CaseName());

// ---------------------------------------------------------------------------------------
// Stack moves.

struct StackMoveCase {
    const char* name;
    Operation op;
    Registers expected;
};

class StackMoveTest : public EngineTest, public ::testing::WithParamInterface<StackMoveCase> {};

// Both flags start true, and each move must clear both. The single SetX carries the moved X, which
// is c.expected[RegX].
TEST_P(StackMoveTest, MovesTheRegistersAndClearsBothFlags) {
    const StackMoveCase& c = GetParam();
    Given(4, 1, 2, 3, true, true);

    c.op();

    EXPECT_EQ(CalcState.Reg, c.expected);
    EXPECT_FALSE(CalcState.NeedPush);
    EXPECT_FALSE(CalcState.NeedClear);
    EXPECT_EQ(hook.calls, SetXCalls(c.expected[RegX]));
}

// Starting from {4, 1, 2, 3}, RollUp brings T into X, giving {3, 4, 1, 2}, and RollDown brings Y
// into X, giving {1, 2, 3, 4}. ClearX zeroes only X, and ClearAll zeroes all four registers.
INSTANTIATE_TEST_SUITE_P(Cases, StackMoveTest,
                         ::testing::Values(StackMoveCase{"RollUp", OpRollUp, {3, 4, 1, 2}},
                                           StackMoveCase{"RollDown", OpRollDown, {1, 2, 3, 4}},
                                           StackMoveCase{"SwapXY", OpSwapXY, {1, 4, 2, 3}},
                                           StackMoveCase{"ClearX", OpClearX, {0, 1, 2, 3}},
                                           StackMoveCase{"ClearAll", ClearAll, {0, 0, 0, 0}}),
                         CaseName());

// X is pushed into Y and the old T is lost. NeedPush is cleared but NeedClear is set, so the next
// digit overwrites the copy in X instead of lifting again. X keeps its value, so only the stack
// view is refreshed.
TEST_F(EngineTest, EnterCopiesXUpAndRefreshesOnlyTheStackView) {
    Given(4, 1, 2, 3, true, false);

    OpEnter();

    EXPECT_EQ(CalcState.Reg, (Registers{4, 4, 1, 2}));
    EXPECT_FALSE(CalcState.NeedPush);
    EXPECT_TRUE(CalcState.NeedClear);
    EXPECT_EQ(hook.calls, (std::vector<ViewCall>{ViewCall::Stack()}));
}

// Four rolls in either direction make a full cycle, and one roll up followed by one roll down
// cancel out.
TEST_F(EngineTest, RollsRestoreTheStack) {
    const Registers start{4, 1, 2, 3};
    for (const Operation roll : {OpRollUp, OpRollDown}) {
        Given(4, 1, 2, 3);
        for (int i = 0; i < 4; ++i) {
            roll();
        }
        EXPECT_EQ(CalcState.Reg, start);
    }
    Given(4, 1, 2, 3);
    OpRollUp();
    OpRollDown();
    EXPECT_EQ(CalcState.Reg, start);
}

// ---------------------------------------------------------------------------------------
// Register operations on Y, Z and T: in place, stack view only, flags untouched.

struct RegisterCase {
    const char* name;
    // The index selects the register; the cases use 1, 2 and 3 for Y, Z and T.
    void (*op)(int);
    int index;
    bool isSigned;
    Registers expected;
};

class RegisterOperationTest : public EngineTest,
                              public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterOperationTest, ChangesOneRegisterAndRefreshesOnlyTheStackView) {
    const RegisterCase& c = GetParam();
    CalcState.Signed = c.isSigned;
    // The unusual flag pair shows that neither flag is touched.
    Given(0x80000001, 0x80000001, 0x80000001, 0x80000001, true, false);

    c.op(c.index);

    EXPECT_EQ(CalcState.Reg, c.expected);
    EXPECT_TRUE(CalcState.NeedPush);
    EXPECT_FALSE(CalcState.NeedClear);
    EXPECT_EQ(hook.calls, (std::vector<ViewCall>{ViewCall::Stack()}));
}

// Only the top and bottom bits are set. So NOT gives 0x7FFFFFFE, a left shift gives 2, a signed
// right shift gives 0xC0000000 and an unsigned one gives 0x40000000.
constexpr Word R = 0x80000001;

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterOperationTest,
    ::testing::Values(
        RegisterCase{"NotY", OpNotRegister, 1, false, {R, 0x7FFFFFFE, R, R}},
        RegisterCase{"NotZ", OpNotRegister, 2, true, {R, R, 0x7FFFFFFE, R}},
        RegisterCase{"NotT", OpNotRegister, 3, false, {R, R, R, 0x7FFFFFFE}},
        RegisterCase{"ShiftLeftY", OpShiftLeftRegister, 1, true, {R, 2, R, R}},
        RegisterCase{"ShiftLeftT", OpShiftLeftRegister, 3, false, {R, R, R, 2}},
        RegisterCase{"ShiftRightZSigned", OpShiftRightRegister, 2, true, {R, R, 0xC0000000, R}},
        RegisterCase{"ShiftRightZUnsigned", OpShiftRightRegister, 2, false, {R, R, 0x40000000, R}},
        RegisterCase{"ShiftRightYSigned", OpShiftRightRegister, 1, true, {R, 0xC0000000, R, R}}),
    CaseName());

// Index 0 (X), 4, -1 and 1000 are all refused. None of the three operations changes the registers
// or sends a notification.
TEST_F(EngineTest, RegisterOperationsIgnoreIndicesOutsideYToT) {
    for (const int index : {0, 4, -1, 1000}) {
        Given(5, 6, 7, 8, false, true);
        OpNotRegister(index);
        OpShiftLeftRegister(index);
        OpShiftRightRegister(index);
        EXPECT_EQ(CalcState.Reg, (Registers{5, 6, 7, 8})) << "index " << index;
        EXPECT_TRUE(hook.calls.empty()) << "index " << index;
    }
}

// ---------------------------------------------------------------------------------------
// Primitives and the entry flags.

TEST_F(EngineTest, PushAndPopMoveRegistersWithoutNotifying) {
    Given(4, 1, 2, 3);
    // Push copies X up and drops T, giving {4, 4, 1, 2}. Pop returns X and moves Y, Z and T down,
    // with T repeated. Neither one notifies.
    PushStack();
    EXPECT_EQ(CalcState.Reg, (Registers{4, 4, 1, 2}));
    EXPECT_EQ(PopStack(), 4u);
    EXPECT_EQ(CalcState.Reg, (Registers{4, 1, 2, 2}));
    EXPECT_TRUE(hook.calls.empty());
}

struct BeginEntryCase {
    const char* name;
    bool needPush;
    bool needClear;
    Registers expected;
    std::vector<ViewCall> calls;
};

class BeginEntryTest : public EngineTest, public ::testing::WithParamInterface<BeginEntryCase> {};

TEST_P(BeginEntryTest, LiftsThenClearsAndLeavesBothFlagsClear) {
    const BeginEntryCase& c = GetParam();
    Given(4, 1, 2, 3, c.needPush, c.needClear);

    // BeginEntry lifts the stack when NeedPush is set and zeroes X when NeedClear is set.
    BeginEntry();

    EXPECT_EQ(CalcState.Reg, c.expected);
    EXPECT_FALSE(CalcState.NeedPush);
    EXPECT_FALSE(CalcState.NeedClear);
    EXPECT_EQ(hook.calls, c.calls);
}

// With no flags, nothing happens. With only NeedClear, X is zeroed with one SetX(0). With both
// flags, the stack is pushed and then X is zeroed, giving {0, 4, 1, 2}. With only NeedPush, the
// stack is pushed and X is kept, so only the stack view is refreshed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeginEntryTest,
    ::testing::Values(BeginEntryCase{"NoFlags", false, false, {4, 1, 2, 3}, {}},
                      BeginEntryCase{"AfterEnter", false, true, {0, 1, 2, 3}, SetXCalls(0)},
                      BeginEntryCase{"AfterResult", true, true, {0, 4, 1, 2}, SetXCalls(0)},
                      BeginEntryCase{
                          "RestoredPushOnly", true, false, {4, 4, 1, 2}, {ViewCall::Stack()}}),
    CaseName());

struct FlagCase {
    const char* name;
    Operation op;
    bool pushBefore;
    bool clearBefore;
    bool pushAfter;
    bool clearAfter;
};

class EntryFlagTest : public EngineTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(EntryFlagTest, LeavesTheFlagsForTheNextEntry) {
    const FlagCase& c = GetParam();
    Given(6, 3, 0, 0, c.pushBefore, c.clearBefore);

    c.op();

    EXPECT_EQ(CalcState.NeedPush, c.pushAfter);
    EXPECT_EQ(CalcState.NeedClear, c.clearAfter);
}

// A unary operation keeps both flags when NeedPush is set. Otherwise it clears NeedClear, so the
// next digit extends the new X. Enter after a result leaves only NeedClear set.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryFlagTest,
    ::testing::Values(FlagCase{"UnaryAfterResultKeepsBoth", OpNotX, true, true, true, true},
                      FlagCase{"UnaryAfterEnterClearsClear", OpChangeSign, false, true, false,
                               false},
                      FlagCase{"UnaryWhileTyping", OpShiftLeftX, false, false, false, false},
                      FlagCase{"UnaryWithPushOnly", OpShiftRightX, true, false, true, false},
                      FlagCase{"BinarySetsBoth", OpXor, false, false, true, true},
                      FlagCase{"EnterAfterResult", OpEnter, true, true, false, true},
                      FlagCase{"SwapAfterEnter", OpSwapXY, false, true, false, false}),
    CaseName());

TEST_F(EngineTest, NotAfterResultLiftsTheInvertedValueOnTheNextDigit) {
    Given(3, 9);
    // 3 + 9 = 12, and both flags are now set. NOT keeps them, so the digit 7 lifts ~12 into Y and
    // starts X at 7.
    OpAdd();  // X = 12
    OpNotX(); // X = ~12, result still pending a lift
    EnterHexDigit(7);
    EXPECT_EQ(CalcState.X(), 7u);
    EXPECT_EQ(CalcState.Y(), ~Word{12});
}

TEST_F(EngineTest, NotAfterEnterIsExtendedByTheNextDigit) {
    Given(0x0FFFFFF0, 5);
    // Enter leaves X and Y at 0x0FFFFFF0 and sets NeedClear. NOT clears it, and the unsigned right
    // shift gives 0x78000007. The binary digit then extends X without a lift: 0x78000007 * 2 + 1 =
    // 0xF000000F.
    OpEnter();
    OpNotX(); // 0xF000000F
    OpShiftRightX();
    EnterBinDigit(1);
    EXPECT_EQ(CalcState.X(), 0xF000000Fu);
    EXPECT_EQ(CalcState.Y(), 0x0FFFFFF0u);
    EXPECT_EQ(CalcState.Z(), 5u);
}

TEST_F(EngineTest, DigitsAfterAStackMoveExtendTheNewX) {
    for (const Operation move : {OpSwapXY, OpRollUp, OpRollDown, OpClearX}) {
        // Both flags start set and each move clears them, so the decimal digit is appended to the
        // moved X. For example, SwapXY makes X = 2, giving 25, and ClearX makes X = 0, giving 5.
        Given(7, 2, 3, 2, true, true);
        move();
        const Registers moved = CalcState.Reg;
        EnterDecDigit(5);
        EXPECT_EQ(CalcState.X(), moved[RegX] * 10 + 5);
        EXPECT_EQ(CalcState.Y(), moved[RegY]);
        EXPECT_EQ(CalcState.Z(), moved[RegZ]);
    }
}

// ---------------------------------------------------------------------------------------
// Global state and the hook.

TEST_F(EngineTest, ResetPutsEveryFieldBackToZero) {
    // Each field, including the view and keyboard settings, gets a non-zero value so that the
    // reset can be seen.
    CalcState.Reg = {1, 2, 3, 4};
    CalcState.Signed = true;
    CalcState.HexView = true;
    CalcState.NeedPush = true;
    CalcState.NeedClear = true;
    CalcState.KeyboardBase = BaseHex;
    CalcState.BitNumScheme = 5;

    ResetCalcState();

    EXPECT_EQ(CalcState.Reg, (Registers{0, 0, 0, 0}));
    EXPECT_FALSE(CalcState.Signed);
    EXPECT_FALSE(CalcState.HexView);
    EXPECT_FALSE(CalcState.NeedPush);
    EXPECT_FALSE(CalcState.NeedClear);
    EXPECT_EQ(CalcState.KeyboardBase, 0);
    EXPECT_EQ(CalcState.BitNumScheme, 0);
}

TEST_F(EngineTest, RunsWithoutAHook) {
    // With no hook registered, every operation still runs. Dividing by zero leaves {0, 7, 0, 0}.
    // The digit 2 sets X = 2, Enter copies it up, and the multiply gives 4 while 7 drops back into
    // Y. NOT of register 1 then turns Y into ~7.
    RegisterViewHook(nullptr);
    EXPECT_EQ(RegisteredViewHook(), nullptr);
    Given(0, 7);

    OpDivide();
    EXPECT_EQ(CalcState.Reg, (Registers{0, 7, 0, 0}));
    EnterDecDigit(2);
    OpEnter();
    OpMultiply();
    OpNotRegister(1);

    EXPECT_EQ(CalcState.X(), 4u);
    EXPECT_EQ(CalcState.Y(), ~Word{7});
    EXPECT_TRUE(hook.calls.empty());
}

TEST_F(EngineTest, ReportsToTheMostRecentlyRegisteredHook) {
    RecordingViewHook other;
    // Registering a second hook replaces the fixture's hook, so SetX(9) reports only to the new
    // one.
    RegisterViewHook(&other);
    EXPECT_EQ(RegisteredViewHook(), &other);
    SetX(9);
    EXPECT_TRUE(hook.calls.empty());
    EXPECT_EQ(other.calls, SetXCalls(9));
}

} // namespace

TEST_F(EngineTest, FieldOperationsRefuseAnInvalidFieldAndLeaveTheStack) {
    // {3, 8} has its low bit above its high bit, {32, 0} names a bit outside the word, and {5, -1}
    // has a negative bit. Each call is refused: the registers stay as they were and no
    // notification is sent.
    Given(0x1234, 0x5678, 9, 10);
    OpExtractField({3, 8});
    OpDepositField({32, 0});
    OpExtractField({5, -1});
    EXPECT_EQ(CalcState.Reg, (Registers{0x1234, 0x5678, 9, 10}));
    EXPECT_TRUE(hook.calls.empty());
}
