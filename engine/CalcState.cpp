/*
 * Runs a four-register RPN stack (X bottom, T top) in the global CalcState and reports changes
 * through one registered ViewHook. Binary operations record the step with Y and X, pop the stack,
 * and publish the combined value with its flags. Unary operations replace X in place. NeedPush and
 * NeedClear, set by the Mark functions and by ENTER, tell BeginEntry whether the next typed digit
 * first lifts the stack, clears X, or extends X. Refused divisions and masks report an error and
 * change nothing.
 */
#include "CalcState.h"

#include "BitOperations.h"
#include "OperationFlags.h"
#include "Phrases.h"
#include "StepRecord.h"
#include "WordParts.h"

#include <cstdint>
#include <utility>

// Value-initialized at load, so every register and flag starts at zero.
CalcStateData CalcState;

namespace {

// Null drops every notification; the pointer is only stored here, never deleted.
ViewHook* registeredHook = nullptr;

void NotifyStackView() {
    if (registeredHook != nullptr) {
        registeredHook->RefreshStackView();
    }
}

void NotifyValueViews(Word x) {
    if (registeredHook != nullptr) {
        registeredHook->RefreshValueViews(x);
    }
}

void NotifyError(const std::string& text, const std::string& caption) {
    if (registeredHook != nullptr) {
        registeredHook->ShowError(text, caption);
    }
}

// The stack view is refreshed before the value views receive the new X.
void StoreX(Word value) {
    CalcState.Reg[RegX] = value;
    NotifyStackView();
    NotifyValueViews(value);
}

// Reads the bits as two's complement: 0xFFFFFFFF gives -1.
std::int32_t AsSigned(Word v) {
    return static_cast<std::int32_t>(v);
}

// Right shift that copies bit 31 when Signed is set; count is 0..31.
Word ShiftRight(Word v, unsigned count) {
    const Word logical = v >> count;
    if (!CalcState.Signed || (v & 0x80000000u) == 0 || count == 0) {
        return logical;
    }
    return logical | ~(0xFFFFFFFFu >> count);
}

// Only 1 to 3 (Y, Z, T); X is excluded.
bool IsRegisterIndex(int i) {
    return i >= RegY && i <= RegT;
}

Word& RegisterAt(int i) {
    return CalcState.Reg[static_cast<std::size_t>(i)];
}

// X from an operation: its flags are recorded before the views hear of the new X, so
// that they show the flags with it.
void PublishResult(Word value, const OperationFlags& flags) {
    RecordOperationFlags(flags);
    StoreX(value);
}

OperationFlags NoFlags(Word, Word) {
    return {};
}

// The steps every binary operation shares: drop the stack, combine Y with X, publish.
void RecordOperation(StepOp op, Word y, Word x) {
    StepRecord record;
    record.Op = op;
    record.Y = y;
    record.X = x;
    RecordStep(std::move(record));
}

// Y and X are recorded before PopStack moves Z into Y and T into Z. T keeps its value, so it also
// shows in Z. combine and flagsOf both see the old operands. MarkBinaryDone then makes the next
// digit push the result.
template <typename Combine, typename Flags = decltype(&NoFlags)>
void ApplyBinary(StepOp op, Combine combine, Flags flagsOf = &NoFlags) {
    const Word x = CalcState.X();
    RecordOperation(op, CalcState.Y(), x);
    const Word y = PopStack();
    PublishResult(combine(y, x), flagsOf(y, x));
    MarkBinaryDone();
}

// Both division and modulo refuse a zero divisor before anything changes.
bool RefuseZeroDivisor() {
    if (CalcState.X() != 0) {
        return false;
    }
    // DivideByZeroText and ErrorCaption in the user's language.
    NotifyError(Phrase("CalcState", "Can not divide by zero!"),
                Phrase("CalcState", "Tarnwick Error"));
    return true;
}

// The only signed quotient that does not fit is INT32_MIN / -1; it wraps to itself.
bool IsSignedOverflowingDivision(Word y, Word x) {
    return y == 0x80000000u && x == 0xFFFFFFFFu;
}

Word DivideWords(Word y, Word x) {
    if (!CalcState.Signed) {
        return y / x;
    }
    if (IsSignedOverflowingDivision(y, x)) {
        return y;
    }
    // C++ truncates toward zero: -7 / 2 gives -3 (0xFFFFFFFD).
    return static_cast<Word>(AsSigned(y) / AsSigned(x));
}

Word ModuloWords(Word y, Word x) {
    if (!CalcState.Signed) {
        return y % x;
    }
    if (IsSignedOverflowingDivision(y, x)) {
        return 0;
    }
    // The remainder takes the sign of y: -7 % 2 gives -1.
    return static_cast<Word>(AsSigned(y) % AsSigned(x));
}

// Y is recorded as 0 because the stack does not move.
void ApplyUnary(StepOp op, Word newX, const OperationFlags& flags = {}) {
    RecordOperation(op, 0, CalcState.X());
    PublishResult(newX, flags);
    // After a binary result, NeedPush stays and the result will still be pushed. Otherwise
    // NeedClear drops, so after ENTER and NOT a typed digit extends the result.
    MarkUnaryDone();
}

// A mask wider than the word is refused before anything changes, as a zero divisor is.
bool RefuseMaskWidth() {
    // MaxMaskWidth comes from BitOperations.h; a width above it reports the error, records no step
    // and changes nothing.
    if (CalcState.X() <= MaxMaskWidth) {
        return false;
    }
    // MaskWidthText and ErrorCaption in the user's language.
    NotifyError(Phrase("CalcState", "A mask is 0 to 32 bits wide!"),
                Phrase("CalcState", "Tarnwick Error"));
    return true;
}

void RecordField(BitField field) {
    // Records a copy of the step that ApplyUnary or ApplyBinary has just recorded, now with the
    // field set, so it must come right after them.
    StepRecord record = LastStep();
    record.Field = field;
    RecordStep(std::move(record));
}

void RecordRegisterOperation(StepOp op, int i) {
    StepRecord record;
    record.Op = op;
    record.Register = i;
    // The value is recorded before the operation changes it.
    record.X = RegisterAt(i);
    RecordStep(std::move(record));
}

} // namespace

void ResetCalcState() {
    CalcState = CalcStateData{};
    ClearOperationFlags();
}

void RegisterViewHook(ViewHook* hook) {
    registeredHook = hook;
}

ViewHook* RegisteredViewHook() {
    return registeredHook;
}

// Every X that no operation made clears the flags: typing, paste, undo, roll, swap.
void SetX(Word value) {
    ClearOperationFlags();
    StoreX(value);
}

// Old T is lost, and X stays while also copied into Y.
void PushStack() {
    CalcState.Reg[RegT] = CalcState.Reg[RegZ];
    CalcState.Reg[RegZ] = CalcState.Reg[RegY];
    CalcState.Reg[RegY] = CalcState.Reg[RegX];
}

Word PopStack() {
    const Word oldY = CalcState.Reg[RegY];
    CalcState.Reg[RegY] = CalcState.Reg[RegZ];
    CalcState.Reg[RegZ] = CalcState.Reg[RegT];
    return oldY;
}

// After 3 ENTER (no push, clear pending), typing puts 0 in X with Y = 3. After a binary result
// both are set, so the result rises to Y first.
void BeginEntry() {
    ClearOperationFlags();
    if (CalcState.NeedPush) {
        PushStack();
        CalcState.NeedPush = false;
        // Without a clear to follow, a refused digit would leave the lifted stack unpainted.
        if (!CalcState.NeedClear) {
            NotifyStackView();
        }
    }
    if (CalcState.NeedClear) {
        SetX(0);
        CalcState.NeedClear = false;
    }
}

void MarkUnaryDone() {
    if (!CalcState.NeedPush) {
        CalcState.NeedClear = false;
    }
}

void MarkBinaryDone() {
    CalcState.NeedPush = true;
    CalcState.NeedClear = true;
}

// Nothing is pending, so the next digit extends the X just shown.
void MarkStackMoved() {
    CalcState.NeedPush = false;
    CalcState.NeedClear = false;
}

void ClearAll() {
    RecordOperation(StepOp::ClearAll, 0, 0);
    CalcState.Reg[RegY] = 0;
    CalcState.Reg[RegZ] = 0;
    CalcState.Reg[RegT] = 0;
    SetX(0);
    MarkStackMoved();
}

// NeedClear makes the next digit replace the copy left in X; NeedPush is false so that digit does
// not lift the stack a second time.
void OpEnter() {
    RecordOperation(StepOp::Enter, 0, CalcState.X());
    ClearOperationFlags();
    PushStack();
    NotifyStackView();
    CalcState.NeedPush = false;
    CalcState.NeedClear = true;
}

// X=1, Y=2, Z=3, T=4 becomes X=4, Y=1, Z=2, T=3.
void OpRollUp() {
    RecordOperation(StepOp::RollUp, 0, 0);
    const Word oldT = CalcState.T();
    PushStack();
    SetX(oldT);
    MarkStackMoved();
}

// X=1, Y=2, Z=3, T=4 becomes X=2, Y=3, Z=4, T=1, because PopStack leaves T for old X to overwrite.
void OpRollDown() {
    RecordOperation(StepOp::RollDown, 0, 0);
    const Word oldY = PopStack();
    CalcState.Reg[RegT] = CalcState.X();
    SetX(oldY);
    MarkStackMoved();
}

void OpSwapXY() {
    RecordOperation(StepOp::Swap, CalcState.Y(), CalcState.X());
    const Word oldY = CalcState.Y();
    CalcState.Reg[RegY] = CalcState.X();
    SetX(oldY);
    MarkStackMoved();
}

void OpClearX() {
    RecordOperation(StepOp::ClearX, 0, CalcState.X());
    SetX(0);
    MarkStackMoved();
}

void OpAdd() {
    ApplyBinary(
        StepOp::Add, [](Word y, Word x) { return y + x; }, AddFlags);
}

void OpSubtract() {
    ApplyBinary(
        StepOp::Subtract, [](Word y, Word x) { return y - x; }, SubtractFlags);
}

void OpMultiply() {
    // Widened so the product of two words never meets int promotion rules.
    ApplyBinary(
        StepOp::Multiply,
        [](Word y, Word x) { return static_cast<Word>(std::uint64_t{y} * std::uint64_t{x}); },
        MultiplyFlags);
}

void OpDivide() {
    if (RefuseZeroDivisor()) {
        return;
    }
    ApplyBinary(StepOp::Divide, DivideWords,
                [](Word y, Word x) { return DivideFlags(y, x, CalcState.Signed); });
}

void OpModulo() {
    if (RefuseZeroDivisor()) {
        return;
    }
    ApplyBinary(StepOp::Modulo, ModuloWords);
}

void OpAnd() {
    ApplyBinary(StepOp::And, [](Word y, Word x) { return y & x; });
}

void OpOr() {
    ApplyBinary(StepOp::Or, [](Word y, Word x) { return y | x; });
}

void OpXor() {
    ApplyBinary(StepOp::Xor, [](Word y, Word x) { return y ^ x; });
}

void OpShiftLeftN() {
    ApplyBinary(
        StepOp::ShiftLeftN, [](Word y, Word x) { return y << (x & 0x1Fu); },
        [](Word y, Word x) { return ShiftLeftFlags(y, x & 0x1Fu); });
}

void OpShiftRightN() {
    ApplyBinary(
        StepOp::ShiftRightN, [](Word y, Word x) { return ShiftRight(y, x & 0x1Fu); },
        [](Word y, Word x) { return ShiftRightFlags(y, x & 0x1Fu, CalcState.Signed); });
}

void OpNotX() {
    ApplyUnary(StepOp::Not, ~CalcState.X());
}

void OpShiftLeftX() {
    ApplyUnary(StepOp::ShiftLeft, CalcState.X() << 1, ShiftLeftFlags(CalcState.X(), 1));
}

void OpShiftRightX() {
    ApplyUnary(StepOp::ShiftRight, ShiftRight(CalcState.X(), 1),
               ShiftRightFlags(CalcState.X(), 1, CalcState.Signed));
}

void OpChangeSign() {
    // Unsigned subtraction negates in two's complement: 1 becomes 0xFFFFFFFF, and 0x80000000 stays
    // itself.
    ApplyUnary(StepOp::ChangeSign, 0u - CalcState.X(), NegateFlags(CalcState.X()));
}

void OpRotateLeftX() {
    ApplyUnary(StepOp::RotateLeft, RotateLeft(CalcState.X(), 1));
}

void OpRotateRightX() {
    ApplyUnary(StepOp::RotateRight, RotateRight(CalcState.X(), 1));
}

void OpRotateLeftN() {
    // Y is rotated by X, and the stack drops as in the shifts by X.
    ApplyBinary(StepOp::RotateLeftN, RotateLeft);
}

void OpRotateRightN() {
    ApplyBinary(StepOp::RotateRightN, RotateRight);
}

void OpCountOnes() {
    ApplyUnary(StepOp::CountOnes, CountOnes(CalcState.X()));
}

void OpReverseBits() {
    ApplyUnary(StepOp::ReverseBits, ReverseBits(CalcState.X()));
}

void OpSwapBytes() {
    ApplyUnary(StepOp::SwapBytes, SwapBytes(CalcState.X()));
}

void OpMaskRight() {
    if (!RefuseMaskWidth()) {
        ApplyUnary(StepOp::MaskRight, MaskRight(CalcState.X()));
    }
}

void OpMaskLeft() {
    if (!RefuseMaskWidth()) {
        ApplyUnary(StepOp::MaskLeft, MaskLeft(CalcState.X()));
    }
}

void OpExtractField(BitField field) {
    // An invalid field does nothing: no step, no flags cleared.
    if (IsValidField(field)) {
        ApplyUnary(StepOp::ExtractField, ExtractField(CalcState.X(), field));
        RecordField(field);
    }
}

void OpDepositField(BitField field) {
    if (IsValidField(field)) {
        ApplyBinary(StepOp::DepositField,
                    [field](Word y, Word x) { return DepositField(y, field, x); });
        RecordField(field);
    }
}

// Y, Z or T changes in place with no stack move, and NeedPush and NeedClear stay. Only the stack
// view is refreshed because X is unchanged.
void OpNotRegister(int i) {
    if (!IsRegisterIndex(i)) {
        return;
    }
    RecordRegisterOperation(StepOp::NotRegister, i);
    RegisterAt(i) = ~RegisterAt(i);
    ClearOperationFlags();
    NotifyStackView();
}

void OpShiftLeftRegister(int i) {
    if (!IsRegisterIndex(i)) {
        return;
    }
    RecordRegisterOperation(StepOp::ShiftLeftRegister, i);
    RegisterAt(i) <<= 1;
    ClearOperationFlags();
    NotifyStackView();
}

void OpShiftRightRegister(int i) {
    if (!IsRegisterIndex(i)) {
        return;
    }
    RecordRegisterOperation(StepOp::ShiftRightRegister, i);
    RegisterAt(i) = ShiftRight(RegisterAt(i), 1);
    ClearOperationFlags();
    NotifyStackView();
}
