// tarnwick-conv: every copy notation of the calculator for values given on the command
// line or read from standard input.
#include "Converter.h"
#include "Formatting.h"
#include "InputTerminal.h"

#include <clocale>
#include <exception>
#include <iostream>

int main(int argc, char* argv[]) {
    try {
        // The user's grouping mark, as the window takes it from its locale. Only the
        // numeric category is loaded: nothing else here depends on the locale, and loading
        // every category costs more than the rest of a one-value run.
        std::setlocale(LC_NUMERIC, "");
        SetThousandsSeparator(ThousandsSeparatorOf(std::localeconv()->thousands_sep));
        std::ios::sync_with_stdio(false);

        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return RunConverter(arguments, {std::cin, std::cout, std::cerr, StandardInputIsTerminal()});
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-conv: " << error.what() << '\n';
        return 1;
    }
}
