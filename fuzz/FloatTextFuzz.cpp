// The float text reader of the inspector and the converter on any text: a text it takes
// prints back to a text that reads to the same bits; a text of float shape is never
// refused as not a float; and every 32-bit pattern reads back from the text it prints as.
#include "FloatText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireReadsBack(Word bits) {
    const FloatReading back = ReadFloatText(FormatFloatBits(bits));
    Require(back.Fault == FloatTextFault::None && back.Bits == bits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FloatReading reading = ReadFloatText(text);
    if (reading.Fault == FloatTextFault::None) {
        RequireReadsBack(reading.Bits);
    } else {
        Require(reading.Bits == 0);
    }
    if (HasFloatShape(text)) {
        Require(reading.Fault != FloatTextFault::NotAFloat);
    }
    if (size >= sizeof(Word)) {
        Word bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        RequireReadsBack(bits);
    }
    return 0;
}
