// The integer types of C and C++ on a 64-bit Unix (LP64): int is 32 bits, long and long
// long 64, char signed. The expression reader computes in them as the compiler does.
#pragma once

#include <cstdint>
#include <string>

enum class CIntType : std::uint8_t {
    Char,
    SignedChar,
    UnsignedChar,
    Short,
    UnsignedShort,
    Int,
    UnsignedInt,
    Long,
    UnsignedLong,
    LongLong,
    UnsignedLongLong,
};

// A value of a type: its bits as the type holds them, sign-extended to 64 for a signed
// type, so that a 64-bit signed value reads as (int64_t)Bits.
struct CValue {
    CIntType Type = CIntType::Int;
    std::uint64_t Bits = 0;
};

int BitsOf(CIntType type);
bool IsSignedType(CIntType type);
const char* CTypeName(CIntType type); // "unsigned long long"

// The value converted to the type, modulo 2 to the type's width (as GCC converts to a
// signed type too).
CValue ConvertedTo(CValue value, CIntType type);
// char and short become int, as every operand of an operator does.
CValue Promoted(CValue value);
// The type both operands of a binary operator are converted to.
CIntType CommonType(CIntType a, CIntType b);

bool IsNegative(CValue value);
// The value in decimal, with its sign.
std::string DecimalText(CValue value);
