// The lines of a listing of notations, "name                  text", as tarnwick-conv
// prints its report and "Copy All" copies the views of X: one writer, so that both read
// alike.
#pragma once

#include "NotationNames.h"

#include <span>
#include <string>
#include <string_view>

// A line's name, padded to the column where the texts begin.
void AppendListingName(std::string& out, std::string_view name);

// Appends one line per notation, and per reading chosen for the decimal ones ("dec
// unsigned", "dec signed"), each ended by "\n".
void AppendNotationLines(std::string& out, std::span<const NamedNotation* const> notations,
                         Word value, bool showUnsigned, bool showSigned);

// The value in every view of the window: hexadecimal, decimal unsigned and signed, octal,
// binary, IP address, characters and float, one line each.
std::string EveryViewText(Word value);
