// How the settings file's values are read and written: integers, booleans and registers.
#pragma once

#include "CalcState.h"
#include "settings/ini/IniDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Optional leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X", and nothing after the digits. Decimal must lie in the
// 32-bit signed range; hexadecimal may have at most eight significant digits (a bit
// pattern, negated by a leading "-"). Anything else is no integer.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

std::int32_t IniIntegerOr(const std::optional<std::string>& text, std::int32_t fallback);
// A boolean is an integer with the default 1 or 0; any integer but 0 is true.
bool IniBoolOr(const std::optional<std::string>& text, bool fallback);
// A register is hexadecimal text, "0x0" when absent, read leniently by ParseHex.
Word IniRegister(const std::optional<std::string>& text);

std::string FormatIniInteger(std::int32_t value);
std::string FormatIniBool(bool value);
std::string FormatIniRegister(Word value); // "0x" and eight upper-case digits

// Typed access to a document, each key by itself.
std::int32_t ReadIniInteger(const IniDocument& ini, std::string_view section, std::string_view key,
                            std::int32_t fallback);
bool ReadIniBool(const IniDocument& ini, std::string_view section, std::string_view key,
                 bool fallback);
Word ReadIniRegister(const IniDocument& ini, std::string_view section, std::string_view key);
