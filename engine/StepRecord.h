// What the last step asked for, beyond the registers it changed: the operation and its
// operands, or a value that came from outside and how its text was read. The operations
// of CalcState.cpp record themselves; the window records what comes from outside. The
// tape turns a record and the registers before and after into a line.
#pragma once

#include "BitField.h"
#include "Word.h"

#include <string>

enum class StepOp {
    Enter,
    RollUp,
    RollDown,
    Swap,
    ClearX,
    ClearAll,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    And,
    Or,
    Xor,
    ShiftLeftN,
    ShiftRightN,
    Not,
    ShiftLeft,
    ShiftRight,
    ChangeSign,
    ExtractField,
    DepositField,
    NotRegister,
    ShiftLeftRegister,
    ShiftRightRegister,
    RotateLeft,
    RotateRight,
    RotateLeftN,
    RotateRightN,
    CountOnes,
    ReverseBits,
    SwapBytes,
    MaskRight,
    MaskLeft,
    Outside, // a paste, an entry, a value picked up or given at start
};

struct StepRecord {
    StepOp Op = StepOp::Enter;
    Word Y = 0;       // the first operand of a binary operation
    Word X = 0;       // the operand of a unary one, the second of a binary one
    int Register = 0; // 1 to 3 for the operations on Y, Z and T
    BitField Field;   // of the field operations
    // From outside: where it came from ("paste"), the text as given and how it was read.
    std::string Source;
    std::string Text;
    std::string Note;
};

void RecordStep(StepRecord record);
const StepRecord& LastStep();
// Counts the records: the tape tells a step that recorded nothing from one that did.
unsigned RecordedSteps();
