// The converter's command line: options, notation switch and values.
#pragma once

#include "BitField.h"
#include "NotationNames.h"

#include <optional>
#include <string>
#include <vector>

struct ConvOptions {
    std::string SwitchText;     // "-h", "-b", "-o", "-u", "-d", "-ip", "-f" or empty
    std::optional<bool> Signed; // --signed / --unsigned; none: both readings
    std::vector<const NamedNotation*> Selected; // --to, without repeats; empty: every one
    bool Json = false;
    bool Lenient = false;          // read as the window's paste does: skip what is not a digit
    bool Expression = false;       // --expr: each value is a C integer constant expression
    std::optional<BitField> Field; // --field: print that field's value instead of the word's
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Values; // none: one value a line from standard input
};

struct ParsedOptions {
    ConvOptions Options;
    std::string Error; // not empty for a command line that cannot be followed
};

// The arguments without the program name. Options may stand anywhere before "--"; an
// argument of "-" and a digit or a point ("-42", "-42d", "-.5f") is a value, as are
// "-inf" and "-nan..." and everything after "--".
ParsedOptions ParseConvOptions(const std::vector<std::string>& arguments);

std::string UsageText(); // the synopsis, for errors
std::string HelpText();  // --help
