// The strict reader of tarnwick-conv on any text: it never crashes or hangs; a value it
// reads prints back in every notation to texts that read to the same value; a text it
// refuses prints nothing but one line on standard error, and the status is 1.
// Input layout: byte 0 = switch (bits 0-2: none, -h, -b, -o, -u, -d, -ip, -f), decimal
// range (bits 3-4: none, --signed, --unsigned, none), group separator (bits 5-6: ","
// "." narrow no-break space "'"); the rest is the value text.
#include "Converter.h"
#include "Formatting.h"
#include "NotationNames.h"
#include "StrictReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

constexpr std::array<std::string_view, 8> Switches{"", "-h", "-b", "-o", "-u", "-d", "-ip", "-f"};
constexpr std::array<std::string_view, 4> Separators{",", ".", "\xE2\x80\xAF", "'"};

// The switch a bare text needs to read back; empty for texts that carry their notation.
std::string_view SwitchFor(std::string_view name) {
    return name == "hex"     ? "-h"
           : name == "bin"   ? "-b"
           : name == "oct"   ? "-o"
           : name == "float" ? "-f"
                             : "";
}

void RequireTextsReadBack(Word value) {
    const bool dotGroups = ThousandsSeparator() == ".";
    for (const NamedNotation& named : AllNamedNotations()) {
        const std::string_view name = named.Name;
        if (name == "gmk" || name == "perm" || name == "ascii") {
            continue;
        }
        const Word expected = named.Source == NotationSource::Swap ? SwapBytes(value) : value;
        for (const bool isSigned : {false, true}) {
            if (isSigned && !DependsOnSignedness(named)) {
                continue;
            }
            StrictRules rules;
            rules.GroupSeparator = ThousandsSeparator();
            rules.SwitchText = SwitchFor(name);
            if (DependsOnSignedness(named)) {
                rules.Signed = isSigned;
                if (dotGroups) {
                    rules.SwitchText = isSigned ? "-d" : "-u";
                }
            }
            const StrictReading back = ReadStrictValue(NotationText(named, value, isSigned), rules);
            Require(back.Accepted() && back.Value == expected);
        }
    }
}

std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t head = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    StrictRules rules;
    rules.SwitchText = Switches[head & 0x07u];
    const unsigned range = (head >> 3) & 0x03u;
    rules.Signed = range == 1   ? std::optional<bool>(true)
                   : range == 2 ? std::optional<bool>(false)
                                : std::nullopt;
    SetThousandsSeparator(std::string(Separators[(head >> 5) & 0x03u]));
    rules.GroupSeparator = ThousandsSeparator();

    const StrictReading reading = ReadStrictValue(text, rules);
    if (reading.Accepted()) {
        RequireTextsReadBack(reading.Value);
    } else {
        const std::string quoted = QuotedForMessage(text);
        Require(quoted.find('\n') == std::string::npos && quoted.find('\r') == std::string::npos);
    }

    // The program's own road, in-process: the C text of a value read, nothing for one refused.
    std::vector<std::string> arguments;
    if (!rules.SwitchText.empty()) {
        arguments.emplace_back(rules.SwitchText);
    }
    if (rules.Signed) {
        arguments.emplace_back(*rules.Signed ? "--signed" : "--unsigned");
    }
    for (const bool json : {false, true}) {
        std::vector<std::string> runArguments = arguments;
        if (json) {
            runArguments.emplace_back("--json");
        }
        runArguments.insert(runArguments.end(), {"--to", "c", "--", std::string(text)});
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunConverter(runArguments, {in, out, err, false});
        if (reading.Accepted()) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "0x%08X\n",
                          static_cast<unsigned>(reading.Value));
            Require(status == 0 && err.str().empty());
            Require(json ? LineCount(out.str()) == 1 : out.str() == expected);
        } else {
            Require(status == 1 && LineCount(err.str()) == 1);
            Require(json ? LineCount(out.str()) == 1 &&
                               out.str().find("\"error\":") != std::string::npos
                         : out.str().empty());
        }
    }
    return 0;
}
