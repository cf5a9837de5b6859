// The constants of C and C++ source: integer literals (decimal, 0x, 0b, octal with a
// leading 0, the suffixes u, l, ll in any mix and case, ' between digits) and character
// literals ('A', '\n', '\x41', '\101'), each with the type the language gives it.
#pragma once

#include "CIntegerTypes.h"

#include <string>
#include <string_view>

struct LiteralReading {
    CValue Value;
    std::string Refusal; // empty when read; else why not, in the user's language
};

// The whole text is one integer literal, such as "0x7Fu" or "1'000'000".
LiteralReading ReadIntegerLiteral(std::string_view text);

// The whole text is one character literal with its quotes, such as "'\\n'".
LiteralReading ReadCharacterLiteral(std::string_view text);
