/*
 * Matches the first parameter against --help and --version and returns the text to print: the
 * fixed usage text, or the program's name followed by TARNWICK_VERSION.
 */
#include "startup/TerminalOptions.h"

namespace {

// The usage text stays a constant view and is copied into a string only when --help is asked for.
constexpr std::string_view Usage =
    "Usage: tarnwick [VALUE [SWITCH]]\n"
    "       tarnwick --help | --version\n"
    "\n"
    "A programmer's calculator for 32-bit integers in Reverse Polish Notation.\n"
    "VALUE starts the window with that value in X; its notation comes from its\n"
    "prefix or suffix:\n"
    "  0x1F  &H1F  $1F  1Fh       hexadecimal\n"
    "  1010b                      binary\n"
    "  42u  42ul                  unsigned decimal\n"
    "  -42d                       signed decimal\n"
    "  &O17  17q  17o  017        octal\n"
    "  192.168.0.1                IP address\n"
    "  anything else              decimal\n"
    "SWITCH overrides the notation:\n"
    "  -h   hexadecimal           -b   binary\n"
    "  -o   octal                 -ip  IP address\n"
    "  -u   unsigned decimal      -d   signed decimal\n"
    "An unknown switch leaves everything as it was.\n"
    "\n"
    "The state is kept in Tarnwick.ini; see tarnwick(1) for where it lives and for the keys.\n";

} // namespace

std::optional<std::string> TerminalReply(std::string_view firstParameter) {
    // The comparison is exact, so "--HELP", "-h" or "--help=x" fall through to nullopt and are
    // read as a value or a switch.
    if (firstParameter == "--help") {
        return std::string(Usage);
    }
    if (firstParameter == "--version") {
        // TARNWICK_VERSION must expand to a string literal, since adjacent literals are joined at
        // compile time.
        return std::string("tarnwick " TARNWICK_VERSION "\n");
    }
    return std::nullopt;
}
