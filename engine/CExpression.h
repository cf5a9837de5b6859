// Reading a C or C++ integer constant expression, such as "(1u << 31) | 0x7F", as the
// compiler reads it on a 64-bit Unix (LP64): each literal with its type, the usual
// arithmetic conversions, and the whole value converted to 32 bits as assigning it to a
// uint32_t does. What the language leaves undefined is refused with the reason: a division
// by zero, a shift by a negative count or by the width of the type or more, a left shift
// of a negative value, signed overflow, and a name the text does not define. The reader
// refuses these in every part of the text, taken or not, as GCC does with its overflow,
// shift and division warnings made errors, but not in a branch that a bool condition has
// ruled out, where GCC does not look either.
#pragma once

#include "CIntegerTypes.h"
#include "Word.h"

#include <string>
#include <string_view>

struct ExpressionReading {
    Word Value = 0;
    CValue Whole;          // the value before it was cut to 32 bits
    bool BitsLost = false; // the whole value lies outside -2147483648..4294967295
    std::string Refusal;   // empty when read; else why not, in the user's language

    bool Accepted() const { return Refusal.empty(); }
};

ExpressionReading ReadCExpression(std::string_view text);

// "bits above 31 lost from 1099511627776" when bits were lost, else empty.
std::string LostBitsNote(const ExpressionReading& reading);

// The text of a reading after "=": "0x8000007F", or "0x00000000; bits above 31 lost from
// 1099511627776 (0x10000000000)". The value stays in C's notation: it answers a C text.
std::string ExpressionValueNote(const ExpressionReading& reading);
