// How a value given on a command line is read: the notation from its prefix or suffix, or
// from a switch, then the parser of that notation. The window and the terminal converter
// share it, so both read every value alike.
#pragma once

#include "CalcState.h"

#include <optional>
#include <string_view>

struct CommandLineValue {
    Word Value = 0;
    int Base = BaseDec;  // 2, 8, 10, 16 or 256
    bool Signed = false; // the signedness in force after the reading
    bool operator==(const CommandLineValue&) const = default;
};

// currentSigned stands for a notation that leaves the signedness unchanged; a decimal
// value is parsed in the signedness in force. No reading when the switch text is given
// and is none of "-h", "-b", "-o", "-u", "-d", "-ip".
std::optional<CommandLineValue>
ReadCommandLineValue(std::string_view valueText, std::string_view switchText, bool currentSigned);
