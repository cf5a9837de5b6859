#include "ConvOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> NotationSwitches{"-h", "-b", "-o", "-u", "-d", "-ip"};

bool IsNotationSwitch(std::string_view argument) {
    return std::find(NotationSwitches.begin(), NotationSwitches.end(), argument) !=
           NotationSwitches.end();
}

// A negative decimal value is a value, not an option.
bool LooksLikeOption(std::string_view argument) {
    return argument.size() >= 2 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

// Adds the names of a comma-separated list; the text of the error, or empty.
std::string SelectNotations(std::string_view list, std::vector<const NamedNotation*>& selected) {
    if (list.empty()) {
        return "--to needs a list of notations";
    }
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const NamedNotation* named = FindNamedNotation(name);
        if (named == nullptr) {
            return "unknown notation '" + std::string(name) + "' after --to";
        }
        if (std::find(selected.begin(), selected.end(), named) == selected.end()) {
            selected.push_back(named);
        }
        if (comma == std::string_view::npos) {
            return {};
        }
        list.remove_prefix(comma + 1);
    }
}

} // namespace

ParsedOptions ParseConvOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    ConvOptions& options = parsed.Options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size() && parsed.Error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !LooksLikeOption(argument)) {
            options.Values.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (IsNotationSwitch(argument)) {
            options.SwitchText = argument;
        } else if (argument == "--signed") {
            options.Signed = true;
        } else if (argument == "--unsigned") {
            options.Signed = false;
        } else if (argument == "--json") {
            options.Json = true;
        } else if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else if (argument == "--to") {
            if (i + 1 == arguments.size()) {
                parsed.Error = "--to needs a list of notations";
            } else {
                parsed.Error = SelectNotations(arguments[++i], options.Selected);
            }
        } else if (argument.starts_with("--to=")) {
            parsed.Error = SelectNotations(std::string_view(argument).substr(5), options.Selected);
        } else {
            parsed.Error = "unknown option '" + argument + "'";
        }
    }
    return parsed;
}

std::string UsageText() {
    return "usage: tarnwick-conv [-h | -b | -o | -u | -d | -ip] [--signed | --unsigned]\n"
           "                     [--to LIST] [--json] [VALUE...]\n";
}

std::string HelpText() {
    // The names, wrapped to fit a terminal of 80 columns.
    std::string names = " ";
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
           "Prints a 32-bit value in every notation the calculator's copy menus write.\n"
           "Each VALUE is read as the calculator reads its command line: hexadecimal\n"
           "0x1F &H1F $1F 1Fh, binary 1010b, unsigned 42u 42ul, signed -42d, octal &O17\n"
           "17q 17o 017, IP address 192.168.0.1, anything else decimal. Without VALUEs,\n"
           "one value a line is read from standard input.\n"
           "\n"
           "  -h -b -o -u -d -ip  read every value as hexadecimal, binary, octal,\n"
           "                      unsigned decimal, signed decimal or IP address\n"
           "  --signed            print the decimal notations signed only, and read\n"
           "                      a plain decimal value signed\n"
           "  --unsigned          the same, unsigned. Without either, the decimal\n"
           "                      notations are printed in both readings, and a plain\n"
           "                      decimal value is read signed when it begins with -\n"
           "  --to LIST           print only these notations, bare, one a line\n"
           "                      (a comma-separated list of the names below)\n"
           "  --json              print one JSON object a value\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n"
           "  --                  every later argument is a value\n"
           "\n"
           "Notations:\n" +
           names +
           "\n"
           "\n"
           "A value without a digit of its notation reads as 0, with a note on standard\n"
           "error. The exit status is 2 for an unknown option, 0 otherwise.\n";
}
