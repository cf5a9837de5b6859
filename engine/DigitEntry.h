// Digit entry: appending digits to a word, entering them into X, backspace, bit toggling.
#pragma once

#include "CalcState.h"

#include <string_view>

// Append operations: on acceptance v takes the new value and the result is true;
// on refusal v is left untouched.
bool AppendBinDigit(Word& v, int d);
bool AppendOctDigit(Word& v, int d);
bool AppendDecDigitUnsigned(Word& v, int d);
bool AppendDecDigitSigned(Word& v, int d);
bool AppendHexDigit(Word& v, int d);
bool AppendIpDigit(Word& v, int d); // d is 0..9, or -1 for the dot

inline constexpr int IpDot = -1;

// Entry operations: BeginEntry, then append to a copy of X, SetX when accepted.
void EnterBinDigit(int d);
void EnterOctDigit(int d);
void EnterDecDigit(int d);
void EnterHexDigit(int d);
void EnterIpDigit(int d);
void EnterChar(int c);

// A typed character as a digit of the keyboard base (every printable character in
// ASCII, the digits and the dot for an IP address).
bool IsKeyboardDigit(int base, unsigned char c);
// Enters c into X as a digit of the keyboard base; false when c is no digit of it.
bool EnterKeyboardDigit(int base, unsigned char c);

// Backspace operations: nothing while NeedPush is set.
void BackspaceBin();
void BackspaceOct();
void BackspaceDec();
void BackspaceHex();
void BackspaceChar();
void BackspaceIp();

// BeginEntry, then invert bit b (0 = least significant) of X.
void ToggleBit(int b);

// The digit or bit number at the end of a control's name: "btn_hex12" gives 12,
// "shp32" gives 32, "shp_oct8" gives 8. Returns -1 when the name has no such number.
int ControlNumber(std::string_view controlName);
