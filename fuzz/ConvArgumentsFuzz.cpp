// The converter's command line as an argument vector (no shell between): any vector
// either parses, and the run prints on standard output and exits 0 or 1 (or 2 for an
// expression refused under --expr, with its reason on standard error), or is refused
// with status 2, one message and the usage on standard error and nothing on standard
// output. Options that parse hold no repeated notation and only a field within 31..0.
// Input layout: the arguments, each ended by a zero byte (the last one need not be).
#include "ConvOptions.h"
#include "Converter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A command line of more than this many arguments teaches the fuzzer nothing new.
constexpr std::size_t MaxArguments = 32;

std::vector<std::string> SplitArguments(std::string_view input) {
    std::vector<std::string> arguments;
    while (!input.empty() && arguments.size() < MaxArguments) {
        const std::size_t end = input.find('\0');
        arguments.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + 1);
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments =
        SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const ParsedOptions parsed = ParseConvOptions(arguments);
    if (parsed.Error.empty()) {
        const ConvOptions& options = parsed.Options;
        const std::set<const NamedNotation*> distinct(options.Selected.begin(),
                                                      options.Selected.end());
        Require(distinct.size() == options.Selected.size());
        if (options.Field) {
            Require(IsValidField(*options.Field));
        }
        Require(options.Values.size() <= arguments.size());
    }

    // Standard input is empty, so a command line without values prints nothing.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConverter(arguments, {in, out, err, false});
    if (!parsed.Error.empty()) {
        Require(status == 2 && out.str().empty());
        Require(err.str().starts_with("tarnwick-conv: " + parsed.Error + '\n'));
    } else {
        // With --expr, a refused expression exits 2; its reason is on standard error.
        const bool expressionRefused = parsed.Options.Expression && status == 2;
        Require(status == 0 || status == 1 || expressionRefused);
        Require(status == 0 || !err.str().empty());
    }
    return 0;
}
