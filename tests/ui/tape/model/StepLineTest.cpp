/*
 * Checks how LineOfStep turns a calculator step into tape text, and how NumberText writes a value
 * in a notation. RunStep takes a step from the global CalcState: it loads the registers, records
 * the stack, runs the operation, then reads the last step record, the new stack and the flags. The
 * cases without a record show LineOfStep working from the change in X alone. The lines always use
 * the notation passed in, and its Signed field also sets how the calculator itself runs.
 */
#include "tape/model/StepLine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr LineNotation Hex{16, false};
constexpr LineNotation SignedDecimal{10, true};

// Holds what one operation leaves behind: its record, the stack on each side of it, and its flags.
struct Step {
    StepRecord record;
    StackState before;
    StackState after;
    OperationFlags flags;
};

// Runs an operation on the registers given and returns what the tape needs of it.
Step RunStep(std::array<Word, 4> registers, bool isSigned, const std::function<void()>& operation) {
    // Resetting before and after each run keeps registers, flags and the last step from leaking
    // between cases.
    ResetCalcState();
    CalcState.Reg = registers;
    CalcState.Signed = isSigned;
    Step step;
    // This must be taken before the operation runs, because the operation changes the registers in
    // place.
    step.before = CurrentStack();
    operation();
    // These three are read right after the operation, before the closing reset wipes them.
    step.record = LastStep();
    step.after = CurrentStack();
    step.flags = LastOperationFlags();
    ResetCalcState();
    return step;
}

std::string LineText(const Step& step, LineNotation notation) {
    return LineOfStep(&step.record, step.before, step.after, step.flags, notation).Text;
}

struct LineCase {
    const char* name;
    // Y is the second register, so {7, 0x2A} gives the line "2A × 7". The operand in Y is written
    // first.
    std::array<Word, 4> registers; // X, Y, Z, T
    LineNotation notation;
    std::function<void()> operation;
    const char* line;
};

TEST(StepLineTest, OperationsReadWithOperandsResultAndFlags) {
    // The notation shows in the line. The same 7FFFFFFF + 1 reads as -2147483648 with "exact
    // 2147483648" when signed decimal. In unsigned decimal, FFFFFFFF + 1 wraps to 0 and is
    // reported as a carry with the exact 4294967296.
    const LineCase cases[] = {
        {"multiply", {7, 0x2A, 0, 0}, Hex, OpMultiply, "2A \xC3\x97 7 = 126"},
        {"overflow", {1, 0x7FFFFFFF, 0, 0}, Hex, OpAdd, "7FFF FFFF + 1 = 8000 0000  overflow"},
        {"overflow signed",
         {1, 0x7FFFFFFF, 0, 0},
         SignedDecimal,
         OpAdd,
         "2147483647 + 1 = -2147483648  overflow, exact 2147483648"},
        {"carry",
         {1, 0xFFFFFFFF, 0, 0},
         LineNotation{10, false},
         OpAdd,
         "4294967295 + 1 = 0  carry, exact 4294967296"},
        {"not", {0x0000FFFF, 0, 0, 0}, Hex, OpNotX, "NOT FFFF = FFFF 0000"},
        {"enter", {0x2A, 0, 0, 0}, Hex, OpEnter, "ENTER 2A"},
        {"not on Z", {0, 0, 0xF0, 0}, Hex, [] { OpNotRegister(2); }, "NOT Z F0 = FFFF FF0F"},
        {"extract",
         {0xAB, 0, 0, 0},
         Hex,
         [] {
             // Bits 7 down to 4 of 0xAB are 0xA, which is the result in the line.
             OpExtractField(BitField{7, 4});
         },
         "extract bits 7:4 of AB = A"},
        {"deposit",
         {0x5, 0xFF, 0, 0},
         Hex,
         [] {
             // Bits 3:0 of Y = 0xFF take X = 5, giving 0xF5.
             OpDepositField(BitField{3, 0});
         },
         "deposit 5 into bits 3:0 of FF = F5"},
        {"octal", {8, 8, 0, 0}, LineNotation{8, false}, OpSubtract, "10 - 10 = 0"},
        {"swap", {1, 2, 0, 0}, Hex, OpSwapXY, "swap X and Y: X = 2"},
        {"rotate left", {0x80000001, 0, 0, 0}, Hex, OpRotateLeftX, "8000 0001 ROL 1 = 3"},
        {"rotate Y right by X", {4, 0xF, 0, 0}, Hex, OpRotateRightN, "F ROR 4 = F000 0000"},
        {"count", {0xC0000000, 0, 0, 0}, SignedDecimal, OpCountOnes, "ones in -1073741824 = 2"},
        {"reverse", {1, 0, 0, 0}, Hex, OpReverseBits, "bits of 1 reversed = 8000 0000"},
        {"swap bytes",
         {0x11223344, 0, 0, 0},
         Hex,
         OpSwapBytes,
         "bytes of 1122 3344 swapped = 4433 2211"},
        {"mask right", {12, 0, 0, 0}, Hex, OpMaskRight, "C ones at the right = FFF"},
        {"mask left", {4, 0, 0, 0}, SignedDecimal, OpMaskLeft, "4 ones at the left = -268435456"},
    };
    for (const auto& c : cases) {
        // The case's Signed flag sets both how the calculator runs and how the line is written.
        EXPECT_EQ(LineText(RunStep(c.registers, c.notation.Signed, c.operation), c.notation),
                  c.line)
            << c.name;
    }
}

// An Outside step's line is its Source, then its Text in quotes, then its Note. Result comes from
// X after the step, here 37.
TEST(StepLineTest, AValueFromOutsideSaysHowItWasRead) {
    StepRecord record;
    record.Op = StepOp::Outside;
    record.Source = "paste";
    record.Text = "3.7";
    record.Note = R"(read as decimal 37; "." ignored)";
    StackState after;
    after.Reg[0] = 37;
    const TapeLine line = LineOfStep(&record, StackState{}, after, {}, Hex);
    EXPECT_EQ(line.Text, R"(paste "3.7" read as decimal 37; "." ignored)");
    EXPECT_EQ(line.Result, 37u);
}

TEST(StepLineTest, AStepWithoutRecordSaysWhatChangedInX) {
    StackState before;
    before.Reg[0] = 0x10;
    StackState after = before;
    after.Reg[0] = 0x90;
    // From 0x10 to 0x90 only bit 7 differs, so the line names that bit and whether it was set or
    // cleared.
    EXPECT_EQ(LineOfStep(nullptr, before, after, {}, Hex).Text, "bit 7 set: X = 90");
    EXPECT_EQ(LineOfStep(nullptr, after, before, {}, Hex).Text, "bit 7 cleared: X = 10");
    after.Reg[0] = 0x13;
    // Going from 0x10 to 0x13 changes two bits, so the line gives only the new X.
    EXPECT_EQ(LineOfStep(nullptr, before, after, {}, Hex).Text, "X = 13");

    // After a finished result a cell begins a new number: lifted, or X cleared first.
    StackState result;
    result.Reg = {0xE, 2, 1, 0};
    StackState begun;
    // X moved up into Y, so the new X counts as starting from 0, and 0x40000000 is a single bit,
    // bit 30.
    begun.Reg = {0x40000000, 0xE, 2, 1};
    EXPECT_EQ(LineOfStep(nullptr, result, begun, {}, Hex).Text, "bit 30 set: X = 4000 0000");
    // With no lift, X was cleared first, and the same single bit gives the same line.
    begun.Reg = {0x40000000, 2, 1, 0};
    EXPECT_EQ(LineOfStep(nullptr, result, begun, {}, Hex).Text, "bit 30 set: X = 4000 0000");
    begun.Reg = {0x3, 0xE, 2, 1}; // two bits: no cell did that
    EXPECT_EQ(LineOfStep(nullptr, result, begun, {}, Hex).Text, "X = 3");
}

TEST(StepLineTest, NumbersFollowTheKeyboardBase) {
    EXPECT_EQ(NumberText(0xFFFFFFFF, SignedDecimal), "-1");
    EXPECT_EQ(NumberText(0xFFFFFFFF, LineNotation{10, false}), "4294967295");
    // Hex digits are grouped in fours from the right, so 0x12345 reads as "1 2345".
    EXPECT_EQ(NumberText(0x12345, Hex), "1 2345");
    EXPECT_EQ(NumberText(0, Hex), "0");
    EXPECT_EQ(NumberText(5, LineNotation{2, false}), "101");
    // In base 256 each byte is written in decimal and the bytes are joined by dots.
    EXPECT_EQ(NumberText(0xC0A8012D, LineNotation{256, false}), "192.168.1.45");
    EXPECT_EQ(NumberText(0x41, LineNotation{128, false}), "41");
}

} // namespace
