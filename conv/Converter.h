// The converter's run: options, then each value from the arguments or standard input.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct ConverterStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    bool FlushEachValue = false; // for a person typing at a terminal
};

// The arguments without the program name; the result is the exit status: 0, or 2 for a
// command line that cannot be followed, or 1 when the output cannot be written.
int RunConverter(const std::vector<std::string>& arguments, const ConverterStreams& streams);

// The thousands separator for a C library's one: "," where the locale gives none.
std::string ThousandsSeparatorOf(const char* localeSeparator);

std::string VersionText(); // "tarnwick-conv " and the project's version
