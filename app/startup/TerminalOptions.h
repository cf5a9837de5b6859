// The two requests every terminal program answers without starting: --help and --version.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text to print for the program's first parameter, when it is exactly "--help" or
// "--version"; nothing for anything else, which stays a value or a switch.
std::optional<std::string> TerminalReply(std::string_view firstParameter);
