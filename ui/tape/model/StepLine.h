// The text of a step's line: what was asked, its operands and result in the notation of
// the keyboard base at the time, the flags of an operation, how an outside text was read.
#pragma once

#include "tape/model/TapeLine.h"

#include "OperationFlags.h"
#include "StepRecord.h"
#include "UndoHistory.h"

#include <string>

// The notation the numbers of a line are written in.
struct LineNotation {
    int Base = 10; // the keyboard base: 2, 8, 10, 16; IP shows dotted, characters hexadecimal
    bool Signed = false;
};

// Hexadecimal without leading zeros in groups of four from the right, as the views group
// it ("7FFF FFFF"); decimal as Signed reads it; octal and binary bare.
std::string NumberText(Word v, LineNotation notation);

// The line of a step. record is the step's own record, or nullptr when the step recorded
// none (a bit cell clicked): the line then says what changed in X.
TapeLine LineOfStep(const StepRecord* record, const StackState& before, const StackState& after,
                    const OperationFlags& flags, LineNotation notation);
