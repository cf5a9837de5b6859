// The converter's command line: options, notation switch and values.
#pragma once

#include "NotationNames.h"

#include <optional>
#include <string>
#include <vector>

struct ConvOptions {
    std::string SwitchText;                     // "-h", "-b", "-o", "-u", "-d", "-ip" or empty
    std::optional<bool> Signed;                 // --signed / --unsigned; none: both readings
    std::vector<const NamedNotation*> Selected; // --to, without repeats; empty: every one
    bool Json = false;
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Values; // none: one value a line from standard input
};

struct ParsedOptions {
    ConvOptions Options;
    std::string Error; // not empty for a command line that cannot be followed
};

// The arguments without the program name. Options may stand anywhere before "--"; an
// argument of "-" and a digit ("-42", "-42d") is a value, as is everything after "--".
ParsedOptions ParseConvOptions(const std::vector<std::string>& arguments);

std::string UsageText(); // the synopsis, for errors
std::string HelpText();  // --help
