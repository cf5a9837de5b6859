/*
 * Checks that calculator operations leave a step record naming the operation and the operand
 * values it took. Each case resets the shared CalcState, loads its four registers, runs one
 * operation, and reads RecordedSteps and LastStep. The registers and records are global, so each
 * test ends with ResetCalcState and later tests see a fresh state.
 */
#include "StepRecord.h"

#include "CalcState.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One operation run with no arguments, and the Op, Y and X its record must hold. Unary operations
// expect Y as 0 even though Y holds 0x30.
struct RecordCase {
    const char* name;
    std::function<void()> run;
    StepOp op;
    Word y;
    Word x;
};

// Y = 0x30, X = 0x5 before each operation: the record holds the operands it used.
TEST(StepRecordTest, OperationsRecordThemselvesWithTheirOperands) {
    const RecordCase cases[] = {
        {"add", OpAdd, StepOp::Add, 0x30, 0x5},
        {"subtract", OpSubtract, StepOp::Subtract, 0x30, 0x5},
        {"multiply", OpMultiply, StepOp::Multiply, 0x30, 0x5},
        {"divide", OpDivide, StepOp::Divide, 0x30, 0x5},
        {"shift left n", OpShiftLeftN, StepOp::ShiftLeftN, 0x30, 0x5},
        {"not", OpNotX, StepOp::Not, 0, 0x5},
        {"negate", OpChangeSign, StepOp::ChangeSign, 0, 0x5},
        {"enter", OpEnter, StepOp::Enter, 0, 0x5},
        {"swap", OpSwapXY, StepOp::Swap, 0x30, 0x5},
        {"clear x", OpClearX, StepOp::ClearX, 0, 0x5},
    };
    for (const auto& c : cases) {
        ResetCalcState();
        CalcState.Reg = {0x5, 0x30, 0, 0};
        // Comparing counts catches an operation that records no step or two, which reading
        // LastStep alone would miss.
        const unsigned before = RecordedSteps();
        c.run();
        EXPECT_EQ(RecordedSteps(), before + 1) << c.name;
        EXPECT_EQ(LastStep().Op, c.op) << c.name;
        EXPECT_EQ(LastStep().Y, c.y) << c.name;
        EXPECT_EQ(LastStep().X, c.x) << c.name;
    }
    ResetCalcState();
}

TEST(StepRecordTest, FieldAndRegisterOperationsNameWhatTheyWorkedOn) {
    ResetCalcState();
    // X = 0xF0 and Y = 0x30. The field record must also keep the BitField it was given, and the
    // register record the index of its register.
    CalcState.Reg = {0xF0, 0x30, 0x7, 0};
    OpExtractField(BitField{7, 4});
    EXPECT_EQ(LastStep().Op, StepOp::ExtractField);
    EXPECT_EQ(LastStep().Field, (BitField{7, 4}));
    EXPECT_EQ(LastStep().X, 0xF0u);

    OpNotRegister(1);
    EXPECT_EQ(LastStep().Op, StepOp::NotRegister);
    EXPECT_EQ(LastStep().Register, 1);
    EXPECT_EQ(LastStep().X, 0x30u);

    // A refused division records nothing: the registers did not change.
    CalcState.Reg = {0, 0x30, 0, 0};
    // With X = 0 the division is refused, so the count must stay where it was.
    const unsigned before = RecordedSteps();
    OpDivide();
    EXPECT_EQ(RecordedSteps(), before);
    ResetCalcState();
}

} // namespace
