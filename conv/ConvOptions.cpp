/*
 * Turns the converter's argument list into a ConvOptions and an error text, and builds the usage
 * and help texts. ParseConvOptions walks the arguments once, left to right, and stops at the first
 * error. Values and options may be mixed in any order. SelectNotations and SelectField read the
 * argument of --to and --field, and each returns either an error or an empty string. After the
 * walk, two checks refuse combinations whichever order they were given in: --lenient with -f, and
 * --expr with --lenient or with any notation switch.
 */
#include "ConvOptions.h"

#include "AsciiText.h"
#include "FieldNumbering.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The switches that choose one reading for every value. Each is matched exactly, so "-H" or "-hex"
// falls through to the unknown-option error.
constexpr std::array<std::string_view, 7> NotationSwitches{"-h", "-b",  "-o", "-u",
                                                           "-d", "-ip", "-f"};

bool IsNotationSwitch(std::string_view argument) {
    return std::find(NotationSwitches.begin(), NotationSwitches.end(), argument) !=
           NotationSwitches.end();
}

// A negative number, decimal or float, is a value, not an option.
bool LooksLikeOption(std::string_view argument) {
    // A lone "-" or an empty argument is never an option, so it is stored as a value.
    if (argument.size() < 2 || argument[0] != '-') {
        return false;
    }
    // For example, "-42" and "-.5f" are values, "-Inf" and "-nanq" are values by the case-blind
    // prefix, and "-x" and "--to" are options.
    const char next = argument[1];
    return !(next >= '0' && next <= '9') && next != '.' && !StartsWithNoCase(argument, "-inf") &&
           !StartsWithNoCase(argument, "-nan");
}

// Adds the names of a comma-separated list; the text of the error, or empty.
std::string SelectNotations(std::string_view list, std::vector<const NamedNotation*>& selected) {
    // Only a wholly empty list is refused here. The empty name left by a trailing comma, as in
    // "hex,", goes to FindNamedNotation like any other name.
    if (list.empty()) {
        return "--to needs a list of notations";
    }
    while (true) {
        // When there is no comma, npos makes substr take the rest of the list, so the last name
        // goes through the same steps.
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const NamedNotation* named = FindNamedNotation(name);
        if (named == nullptr) {
            return "unknown notation '" + std::string(name) + "' after --to";
        }
        // A repeat keeps the place of its first mention, and Selected gathers across several --to
        // options. For example, "--to hex,bin --to hex" selects hex, then bin.
        if (std::find(selected.begin(), selected.end(), named) == selected.end()) {
            selected.push_back(named);
        }
        if (comma == std::string_view::npos) {
            return {};
        }
        list.remove_prefix(comma + 1);
    }
}

// The bits of --field, counted from the least significant; the text of the error, or
// empty.
std::string SelectField(std::string_view text, std::optional<BitField>& field) {
    // Whether the text is taken depends only on ReadFieldText's Accepted; the message gives the
    // range and form expected.
    const FieldReading reading = ReadFieldText(0, text);
    if (!reading.Accepted) {
        return "--field needs bits HI:LO from 31 to 0, such as 15:8; not '" + std::string(text) +
               "'";
    }
    // A later --field replaces an earlier one.
    field = reading.Field;
    return {};
}

} // namespace

ParsedOptions ParseConvOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    ConvOptions& options = parsed.Options;
    bool optionsEnded = false;
    // The walk stops at the first error, so later arguments are never looked at, not even --help.
    for (std::size_t i = 0; i < arguments.size() && parsed.Error.empty(); ++i) {
        const std::string& argument = arguments[i];
        // optionsEnded is tested first, so a second "--" after the first is stored as a value.
        if (optionsEnded || !LooksLikeOption(argument)) {
            options.Values.push_back(argument);
        } else if (argument == "--") {
            // The "--" itself is not stored anywhere.
            optionsEnded = true;
        } else if (IsNotationSwitch(argument)) {
            // A later switch replaces an earlier one: "-h -b" reads binary.
            options.SwitchText = argument;
        } else if (argument == "--signed") {
            // Of --signed and --unsigned, whichever comes last wins.
            options.Signed = true;
        } else if (argument == "--unsigned") {
            options.Signed = false;
        } else if (argument == "--json") {
            options.Json = true;
        } else if (argument == "--lenient") {
            options.Lenient = true;
        } else if (argument == "--expr") {
            options.Expression = true;
        } else if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else if (argument == "--to") {
            if (i + 1 == arguments.size()) {
                parsed.Error = "--to needs a list of notations";
            } else {
                // ++i consumes the next argument even if it looks like an option, so "--to -h"
                // reads "-h" as a notation name.
                parsed.Error = SelectNotations(arguments[++i], options.Selected);
            }
        } else if (argument.starts_with("--to=")) {
            // substr(5) drops "--to=". A bare "--to=" leaves an empty list, which SelectNotations
            // refuses.
            parsed.Error = SelectNotations(std::string_view(argument).substr(5), options.Selected);
        } else if (argument == "--field") {
            if (i + 1 == arguments.size()) {
                parsed.Error = "--field needs bits HI:LO, such as 15:8";
            } else {
                parsed.Error = SelectField(arguments[++i], options.Field);
            }
        } else if (argument.starts_with("--field=")) {
            // substr(8) drops "--field=".
            parsed.Error = SelectField(std::string_view(argument).substr(8), options.Field);
        } else {
            // This catches any remaining argument that LooksLikeOption accepted, such as "-x" or
            // "--hex".
            parsed.Error = "unknown option '" + argument + "'";
        }
    }
    // These checks come after the loop, so "--help --lenient -f" is still an error rather than
    // help.
    if (parsed.Error.empty() && options.Lenient && options.SwitchText == "-f") {
        parsed.Error = "--lenient reads no floats: -f needs the strict reading";
    }
    // --signed and --unsigned are not checked, so they may go with --expr.
    if (parsed.Error.empty() && options.Expression &&
        (options.Lenient || !options.SwitchText.empty())) {
        parsed.Error = "--expr reads C expressions: no notation switch and no --lenient";
    }
    return parsed;
}

std::string UsageText() {
    return "usage: tarnwick-conv [-h | -b | -o | -u | -d | -ip | -f] [--signed | --unsigned]\n"
           "                     [--to LIST] [--field HI:LO] [--json] [--lenient | --expr]\n"
           "                     [VALUE...]\n";
}

std::string HelpText() {
    // The names, wrapped to fit a terminal of 80 columns.
    std::string names = " ";
    // lineStart indexes the leading space of the current line, so each line counts its width from
    // there. A name is moved to a new line when appending " name" would make the line longer than
    // 77 characters. Every line after a break therefore begins with two spaces.
    std::size_t lineStart = 0;
    for (const NamedNotation& named : AllNamedNotations()) {
        if (names.size() - lineStart + std::string_view(named.Name).size() > 76) {
            names += "\n ";
            lineStart = names.size() - 1;
        }
        names += ' ';
        names += named.Name;
    }
    return UsageText() +
           "\n"
           "Prints a 32-bit value in every notation the calculator's copy menus write,\n"
           "as a float and with its bytes swapped. Each VALUE must be one whole number\n"
           "in one of these notations, or it is refused with a message:\n"
           "  hexadecimal  0x1F &H1F $1F 1Fh        binary   0b1010 1010b\n"
           "  octal        0o17 &O17 017 17o 17q     decimal  42 -42 4,294,967,295\n"
           "  unsigned     42u 42ul                  signed   -42d\n"
           "  IP address   192.168.0.1               float    1.5f -0.1f 1e-45f\n"
           "Digits may be parted by _ or ', a decimal by the locale's grouping. Without\n"
           "VALUEs, one value a line is read from standard input.\n"
           "\n"
           "  -h -b -o -u -d -ip  read every value as hexadecimal, binary, octal,\n"
           "                      unsigned decimal, signed decimal or IP address\n"
           "  -f                  read every value as a float (1.5, inf, nan)\n"
           "  --signed            print the decimal notations signed only, and read\n"
           "                      a plain decimal value signed\n"
           "  --unsigned          the same, unsigned. Without either, the decimal\n"
           "                      notations are printed in both readings, and a plain\n"
           "                      decimal value may be -2147483648 to 4294967295\n"
           "  --to LIST           print only these notations, bare, one a line\n"
           "                      (a comma-separated list of the names below)\n"
           "  --field HI:LO       print the value of bits HI down to LO (31 to 0, from\n"
           "                      the least significant) instead of the whole value\n"
           "  --json              print one JSON object a value\n"
           "  --lenient           read as the calculator's paste: skip what is not a\n"
           "                      digit, stop before an overflow, refuse nothing\n"
           "  --expr              read each VALUE as a C integer constant expression,\n"
           "                      such as '(1u << 31) | 0x7F', as a C or C++ compiler\n"
           "                      reads it on 64-bit Unix, cut to 32 bits; what C leaves\n"
           "                      undefined is refused, and the status is then 2\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n"
           "  --                  every later argument is a value\n"
           "\n"
           "Notations:\n" +
           names +
           "\n"
           "\n"
           "The exit status is 0 when every value was read, 1 when any was refused or\n"
           "the output could not be written, 2 for a command line it cannot follow or\n"
           "an expression refused.\n";
}
