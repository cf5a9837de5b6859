// Texts of a register value: the views, the ruler, the bit-cell hints.
#pragma once

#include "CalcState.h"

#include <string>
#include <string_view>

// The thousands separator of FormatDecGrouped; "," until the window sets the user's one.
void SetThousandsSeparator(std::string separator);
const std::string& ThousandsSeparator();

std::string FormatHexGrouped(Word v);
std::string FormatHex8(Word v); // eight upper-case digits, no blank
// The digits alone in base 2 to 16, upper case, without leading zeros or groups: "1F".
std::string FormatDigits(Word v, unsigned base);
std::string FormatDecGrouped(Word v); // reads CalcState.Signed
std::string FormatDecPlain(Word v);   // reads CalcState.Signed
std::string FormatGMK(Word v);        // reads CalcState.Signed
std::string FormatOctal(Word v);
std::string FormatOctalGrouped(Word v);
std::string FormatPermission(Word v);
std::string FormatBinary(Word v, std::string_view separator);
std::string FormatIpDotted(Word v);
std::string FormatIpLine(Word v);
std::string CharOfByte(unsigned byte);
std::string FormatBitWeight(int cell);
int BitNumber(int scheme, int cell);
std::string BitCellHint(int scheme, int cell);
std::string RulerText(int scheme);
