// What the last operation did beyond its 32-bit result: a carry or borrow out of bit 31,
// a signed overflow, and the exact mathematical result when the word could not hold it.
// The operations in CalcState.cpp compute and record these themselves; anything else that
// changes the stack clears them.
#pragma once

#include "Word.h"

#include <cstdint>
#include <optional>
#include <string>

// An exact result: Magnitude / 2^FractionBits with a sign. FractionBits is not 0 only
// after a right shift dropped set bits (5 >> 1 is exactly 2.5).
struct ExactResult {
    bool Negative = false;
    std::uint64_t Magnitude = 0;
    int FractionBits = 0;

    bool operator==(const ExactResult&) const = default;
};

// In decimal, every digit: "4294967296", "-1", "2.5", "-0.5".
std::string FormatExactResult(const ExactResult& exact);

struct OperationFlags {
    // Unsigned: a carry out of bit 31 (+, ×, <<), a borrow (−), or set bits shifted out
    // (<< at the top, >> at the bottom).
    bool Carry = false;
    // Signed: the result read signed is not the signed result (+, −, ×, <<, the most
    // negative value ÷ −1 or negated).
    bool Overflow = false;
    // The mathematical result in each reading, only where the word does not hold it.
    // Operations that work alike on both readings (+ − × <<) fill both as they apply;
    // those whose work depends on the Signed box (÷, >>) only the reading they used.
    std::optional<ExactResult> UnsignedExact;
    std::optional<ExactResult> SignedExact;

    bool operator==(const OperationFlags&) const = default;
};

// The exact result to show in a reading, or nothing when the result there is exact.
const std::optional<ExactResult>& ExactIn(const OperationFlags& flags, bool isSigned);

// The flags of each operation on its operands (Y and X for the binary ones, the
// operand for the unary ones), as the operation itself computes them.
OperationFlags AddFlags(Word y, Word x);
OperationFlags SubtractFlags(Word y, Word x);
OperationFlags MultiplyFlags(Word y, Word x);
// Division is exact but for the most negative value ÷ −1 read signed, which overflows.
OperationFlags DivideFlags(Word y, Word x, bool isSigned);
// count 0 to 31, as the operations take it.
OperationFlags ShiftLeftFlags(Word y, unsigned count);
// Logical when unsigned, copying bit 31 when signed: the set bits shifted out are the
// carry, and the exact quotient y / 2^count is in the reading the shift used.
OperationFlags ShiftRightFlags(Word y, unsigned count, bool isSigned);
// Negation is asked for as two's complement, so it gives no borrow; only the most
// negative value, which stays itself, overflows.
OperationFlags NegateFlags(Word x);

// The record of the last operation; empty flags after anything that is not one.
const OperationFlags& LastOperationFlags();
void RecordOperationFlags(const OperationFlags& flags);
void ClearOperationFlags();
// Counts the records: a view tells a new operation from a refresh of the same result.
unsigned RecordedOperations();
