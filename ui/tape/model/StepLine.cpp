/*
 * Builds the one-line text of a tape entry for a step. LineOfStep always takes X after the step as
 * the line's result and picks the text. With a record, OperationLine writes the operands from the
 * record and the result from the after-state, and adds carry, overflow and exact flags where the
 * operation has them. Without a record, ChangeLine compares the stack before and after to tell a
 * single bit flipped from a number just begun. Every number goes through NumberText, which follows
 * the notation's base and signedness.
 */
#include "tape/model/StepLine.h"

#include "Formatting.h"
#include "Parsing.h"
#include "Phrases.h"

#include <bit>
#include <cstdint>

namespace {

// A blank goes before each digit whose count of digits from it to the right end is a multiple of
// four, so the groups fill from the right. "7FFFFFFF" becomes "7FFF FFFF", and "12345" becomes "1
// 2345". The first digit never gets a blank.
std::string GroupedHex(Word v) {
    const std::string digits = FormatDigits(v, 16);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 4 == 0) {
            out += ' ';
        }
        out += digits[i];
    }
    return out;
}

// The operators are symbols in every language; "mod" is a word only where it is written.
std::string BinarySymbol(StepOp op) {
    // An empty string marks an operation that is not written as "Y symbol X"; OperationLine tests
    // for it to choose its other forms.
    switch (op) {
    case StepOp::Add:
        return "+";
    case StepOp::Subtract:
        return "-";
    case StepOp::Multiply:
        return "\xC3\x97"; // ×
    case StepOp::Divide:
        return "\xC3\xB7"; // ÷
    case StepOp::Modulo:
        return Phrase("StepLine", "mod");
    case StepOp::And:
        return "AND";
    case StepOp::Or:
        return "OR";
    case StepOp::Xor:
        return "XOR";
    case StepOp::ShiftLeftN:
        return "<<";
    case StepOp::ShiftRightN:
        return ">>";
    case StepOp::RotateLeftN:
        return "ROL";
    case StepOp::RotateRightN:
        return "ROR";
    default:
        return {};
    }
}

// Index 1 gives Y and 2 gives Z; any other index, 0 and 3 included, gives T.
const char* RegisterName(int i) {
    switch (i) {
    case 1:
        return "Y";
    case 2:
        return "Z";
    default:
        return "T";
    }
}

// The high bit is written first, so a field with High 7 and Low 0 fills the phrase with "7:0".
std::string FieldText(BitField field) {
    return Filled(Phrase("StepLine", "bits %1"),
                  {std::to_string(field.High) + ":" + std::to_string(field.Low)});
}

// "  overflow", "  carry, overflow, exact 4294967296": what the word could not hold.
std::string FlagsText(const OperationFlags& flags, bool isSigned) {
    // The first word is preceded by two blanks and each later one by ", ". With no flag set the
    // text is empty, so callers append it without testing.
    std::string text;
    const auto add = [&text](const std::string& word) {
        text += (text.empty() ? "  " : ", ") + word;
    };
    if (flags.Carry) {
        add(Phrase("StepLine", "carry"));
    }
    if (flags.Overflow) {
        add(Phrase("StepLine", "overflow"));
    }
    // The exact value is asked for with the same signedness NumberText uses for the operands.
    if (const auto& exact = ExactIn(flags, isSigned)) {
        add(Filled(Phrase("StepLine", "exact %1"), {FormatExactResult(*exact)}));
    }
    return text;
}

std::string RegisterLine(const StepRecord& record, const StackState& after, LineNotation n) {
    // record.Register both names the register and selects which register of the after-state gives
    // the result.
    const Word result = after.Reg[static_cast<std::size_t>(record.Register)];
    const std::string name = RegisterName(record.Register);
    const std::string operand = NumberText(record.X, n);
    switch (record.Op) {
    case StepOp::NotRegister:
        return "NOT " + name + " " + operand + " = " + NumberText(result, n);
    case StepOp::ShiftLeftRegister:
        return name + " " + operand + " << 1 = " + NumberText(result, n);
    // ShiftRightRegister takes this default form.
    default:
        return name + " " + operand + " >> 1 = " + NumberText(result, n);
    }
}

std::string OperationLine(const StepRecord& record, const StackState& after,
                          const OperationFlags& flags, LineNotation n) {
    // The result shown is X after the step, whatever the operation.
    const std::string result = NumberText(after.Reg[0], n);
    // Binary operations read with Y on the left: Y 42, X 7 and Multiply in decimal give "42 × 7 =
    // 294", followed by any flags.
    if (const std::string symbol = BinarySymbol(record.Op); !symbol.empty()) {
        return NumberText(record.Y, n) + " " + symbol + " " + NumberText(record.X, n) + " = " +
               result + FlagsText(flags, n.Signed);
    }
    const std::string x = NumberText(record.X, n);
    switch (record.Op) {
    case StepOp::Enter:
        return "ENTER " + x;
    case StepOp::RollUp:
        return Filled(Phrase("StepLine", "roll up: X = %1"), {result});
    case StepOp::RollDown:
        return Filled(Phrase("StepLine", "roll down: X = %1"), {result});
    case StepOp::Swap:
        return Filled(Phrase("StepLine", "swap X and Y: X = %1"), {result});
    case StepOp::ClearX:
        return Phrase("StepLine", "clear X");
    case StepOp::ClearAll:
        return Phrase("StepLine", "clear all");
    case StepOp::Not:
        // NOT, the rotates and the bit operations below append no flags; only the shifts by one
        // and the change of sign do.
        return "NOT " + x + " = " + result;
    case StepOp::ShiftLeft:
        return x + " << 1 = " + result + FlagsText(flags, n.Signed);
    case StepOp::ShiftRight:
        return x + " >> 1 = " + result + FlagsText(flags, n.Signed);
    case StepOp::ChangeSign:
        return "-(" + x + ") = " + result + FlagsText(flags, n.Signed);
    case StepOp::RotateLeft:
        return x + " ROL 1 = " + result;
    case StepOp::RotateRight:
        return x + " ROR 1 = " + result;
    case StepOp::CountOnes:
        return Filled(Phrase("StepLine", "ones in %1 = %2"), {x, result});
    case StepOp::ReverseBits:
        return Filled(Phrase("StepLine", "bits of %1 reversed = %2"), {x, result});
    case StepOp::SwapBytes:
        return Filled(Phrase("StepLine", "bytes of %1 swapped = %2"), {x, result});
    case StepOp::MaskRight:
        return Filled(Phrase("StepLine", "%1 ones at the right = %2"), {x, result});
    case StepOp::MaskLeft:
        return Filled(Phrase("StepLine", "%1 ones at the left = %2"), {x, result});
    case StepOp::ExtractField:
        return Filled(Phrase("StepLine", "extract %1 of %2 = %3"),
                      {FieldText(record.Field), x, result});
    case StepOp::DepositField:
        return Filled(Phrase("StepLine", "deposit %1 into %2 of %3 = %4"),
                      {x, FieldText(record.Field), NumberText(record.Y, n), result});
    // These show the named register's old and new values rather than X.
    case StepOp::NotRegister:
    case StepOp::ShiftLeftRegister:
    case StepOp::ShiftRightRegister:
        return RegisterLine(record, after, n);
    case StepOp::Outside:
        // A text from outside in quotes; a value of the tape's own without.
        return record.Text.empty() ? record.Source + " " + record.Note
                                   : record.Source + " \"" + record.Text + "\" " + record.Note;
    // Any operation not listed says only the new X.
    default:
        return "X = " + result;
    }
}

// A step without a record: a bit or permission cell. Its bit flips in X, or, after a
// finished result, it begins a new number (the stack lifted or X cleared) with that bit
// alone. Anything else says only the new X.
std::string ChangeLine(const StackState& before, const StackState& after, LineNotation n) {
    // True when Y, Z and T are unchanged, so that only X can have changed in place.
    const bool othersSame = before.Reg[1] == after.Reg[1] && before.Reg[2] == after.Reg[2] &&
                            before.Reg[3] == after.Reg[3];
    // True when the stack moved up by one, with the old X now in Y, as when a new number is begun
    // on a finished result.
    const bool lifted = after.Reg[1] == before.Reg[0] && after.Reg[2] == before.Reg[1] &&
                        after.Reg[3] == before.Reg[2];
    const Word changed = before.Reg[0] ^ after.Reg[0];
    // Example: X goes from 0x10 to 0x14 with the rest unchanged. changed is 0x04, a single bit, so
    // the line reads "bit 2 set".
    const bool flipped = othersSame && std::popcount(changed) == 1;
    // A begun number is a new X with exactly one bit set, on a stack that either stayed or lifted.
    const bool begun = (othersSame || lifted) && std::popcount(after.Reg[0]) == 1;
    if (!flipped && !begun) {
        return "X = " + NumberText(after.Reg[0], n);
    }
    // When both tests hold, the flip wins. X going from 0x0C to 0x08 with the rest unchanged gives
    // changed 0x04, so the line reads "bit 2 cleared", although the new X alone is bit 3.
    const Word bitValue = flipped ? changed : after.Reg[0];
    // For a begun number bitValue is X itself, so set is always true there.
    const bool set = (after.Reg[0] & bitValue) != 0;
    // countr_zero numbers the bit from the right, starting at 0.
    return Filled(set ? Phrase("StepLine", "bit %1 set: X = %2")
                      : Phrase("StepLine", "bit %1 cleared: X = %2"),
                  {std::to_string(std::countr_zero(bitValue)), NumberText(after.Reg[0], n)});
}

} // namespace

std::string NumberText(Word v, LineNotation notation) {
    switch (notation.Base) {
    case 2:
        return FormatDigits(v, 2);
    case 8:
        return FormatDigits(v, 8);
    case 10:
        // Signed decimal reads the word as int32_t, so 0xFFFFFFFF shows as -1 signed and as
        // 4294967295 unsigned.
        return notation.Signed ? std::to_string(static_cast<std::int32_t>(v)) : std::to_string(v);
    case 256:
        return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFFu) + "." +
               std::to_string((v >> 8) & 0xFFu) + "." + std::to_string(v & 0xFFu);
    default:
        // Every other base, 16 included, goes to GroupedHex.
        return GroupedHex(v);
    }
}

TapeLine LineOfStep(const StepRecord* record, const StackState& before, const StackState& after,
                    const OperationFlags& flags, LineNotation notation) {
    TapeLine line;
    // The result is set the same way with or without a record, so picking up any line restores the
    // X that followed its step.
    line.Result = after.Reg[0];
    // flags are read only when there is a record; a line without one never shows flags.
    line.Text = record != nullptr ? OperationLine(*record, after, flags, notation)
                                  : ChangeLine(before, after, notation);
    return line;
}
