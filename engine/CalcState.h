// The calculator's state, its notification outlet and the register stack.
#pragma once

#include "BitField.h"
#include "Word.h"

#include <array>
#include <cstdint>
#include <string>

// KeyboardBase codes.
inline constexpr int BaseBin = 2;
inline constexpr int BaseOct = 8;
inline constexpr int BaseDec = 10;
inline constexpr int BaseHex = 16;
inline constexpr int BaseChar = 128;
inline constexpr int BaseIp = 256;

// Register indices into CalcStateData::Reg: X is the bottom of the stack, T the top.
inline constexpr int RegX = 0;
inline constexpr int RegY = 1;
inline constexpr int RegZ = 2;
inline constexpr int RegT = 3;

struct CalcStateData {
    std::array<Word, 4> Reg{}; // X, Y, Z, T
    bool Signed = false;
    bool HexView = false;
    bool NeedPush = false;
    bool NeedClear = false;
    std::int32_t KeyboardBase = 0;
    std::int32_t BitNumScheme = 0;

    Word X() const { return Reg[RegX]; }
    Word Y() const { return Reg[RegY]; }
    Word Z() const { return Reg[RegZ]; }
    Word T() const { return Reg[RegT]; }
};

// The one calculator state of the process; all zero at start.
extern CalcStateData CalcState;

// Puts every field back to zero (start of the process; tests).
void ResetCalcState();

// The engine's only way out. The window implements it.
class ViewHook {
public:
    virtual ~ViewHook() = default;
    virtual void RefreshStackView() = 0;
    virtual void RefreshValueViews(Word x) = 0;
    virtual void ShowError(const std::string& text, const std::string& caption) = 0;
};

// Registers the hook that receives every notification; nullptr silences them again.
void RegisterViewHook(ViewHook* hook);
ViewHook* RegisteredViewHook();

// Stack primitives.
void SetX(Word value);
void PushStack();
Word PopStack();
void BeginEntry();
void MarkUnaryDone();
void MarkBinaryDone();
void MarkStackMoved();
void ClearAll();

// Operations behind the buttons. Each one on X records what it did beyond the word
// (OperationFlags.h); ENTER, roll, swap, clear, the register operations on Y, Z and T and
// every other change of X clear that record.
void OpEnter();
void OpRollUp();
void OpRollDown();
void OpSwapXY();
void OpClearX();
void OpAdd();
void OpSubtract();
void OpMultiply();
void OpDivide();
void OpModulo();
void OpAnd();
void OpOr();
void OpXor();
void OpShiftLeftN();
void OpShiftRightN();
void OpNotX();
void OpShiftLeftX();
void OpShiftRightX();
void OpChangeSign();
// The bit operations (BitOperations.h): rotations by one, the count of ones, the reversals
// and the masks act on X alone as the shifts by one do; a rotation of Y by X drops the
// stack as the shifts by X do. A mask wider than 32 bits is refused: nothing changes.
void OpRotateLeftX();
void OpRotateRightX();
void OpRotateLeftN();
void OpRotateRightN();
void OpCountOnes();
void OpReverseBits();
void OpSwapBytes();
void OpMaskRight();
void OpMaskLeft();
// A field of bits: X becomes the field of X shifted down (a unary operation), or Y with
// the field replaced by the low bits of X (a binary one: the stack drops).
void OpExtractField(BitField field);
void OpDepositField(BitField field);
// Register operations: i is 1 for Y, 2 for Z, 3 for T; other indices do nothing.
void OpNotRegister(int i);
void OpShiftLeftRegister(int i);
void OpShiftRightRegister(int i);

// Texts of the only error the engine reports.
inline constexpr const char* DivideByZeroText = "Can not divide by zero!";
inline constexpr const char* ErrorCaption = "Tarnwick Error";
inline constexpr const char* MaskWidthText = "A mask is 0 to 32 bits wide!";
