// The converter's run: options, then each value from the arguments or standard input.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct ConverterStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    // A person types the values: a hint comes first, and each value is flushed at once.
    bool InputIsTerminal = false;
};

// The arguments without the program name; the result is the exit status: 0, 1 when a
// value was refused or the output cannot be written, 2 for a command line that cannot be
// followed.
int RunConverter(const std::vector<std::string>& arguments, const ConverterStreams& streams);

// The line on standard error before values are read from a terminal.
std::string TerminalHint();

// The thousands separator for a C library's one: "," where the locale gives none.
std::string ThousandsSeparatorOf(const char* localeSeparator);

std::string VersionText(); // "tarnwick-conv " and the project's version
