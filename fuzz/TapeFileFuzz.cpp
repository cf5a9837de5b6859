// The tape file reader on arbitrary text. Besides the sanitizers' checks: it never gives
// more lines than asked for, nor a line that breaks the one-line-each form, and what it
// gives writes and reads back as the same lines.
#include "tape/model/TapeText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t cap = 1 + (size % 40);
    const std::vector<TapeLine> lines = ReadTapeFileText(text, cap);
    Require(lines.size() <= cap);
    Require(lines.empty() || !lines.front().Marker);
    for (const TapeLine& line : lines) {
        Require(line.Text.find('\n') == std::string::npos);
        Require(line.Text.find('\r') == std::string::npos);
    }
    Require(ReadTapeFileText(TapeFileText(lines), cap) == lines);
    return 0;
}
