// The command-line road: a value text and a switch text split from the input, the
// notation detected from them, and the value read in the detected base.
// Input layout: byte 0 = switch length (mod 8) and signedness (bit 7), then the switch
// text, then the value text.
#include "CommandLineValue.h"
#include "Parsing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsKnownBase(int base) {
    return base == BaseBin || base == BaseOct || base == BaseDec || base == BaseHex ||
           base == BaseIp;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool currentSigned = (data[0] & 0x80u) != 0;
    const std::size_t switchLength = std::min<std::size_t>(data[0] & 0x07u, size - 1);
    const std::string_view switchText(reinterpret_cast<const char*>(data + 1), switchLength);
    const std::string_view valueText(reinterpret_cast<const char*>(data + 1 + switchLength),
                                     size - 1 - switchLength);

    const auto notation = DetectNotation(valueText, switchText, currentSigned);
    if (switchText.empty()) {
        // Without a switch there is always a notation, and trimming and case do not matter.
        Require(notation.has_value());
        Require(DetectNotation(PrepareText(valueText), "", currentSigned) == notation);
    }
    if (!notation) {
        return 0;
    }
    Require(IsKnownBase(notation->Base));

    CalcState.Signed = notation->Sign == Signedness::Unchanged
                           ? currentSigned
                           : notation->Sign == Signedness::Signed;
    const Word value = ParseInBase(notation->Base, valueText);

    // The shared reading of both front ends gives the same value without touching Signed.
    const bool signedBefore = CalcState.Signed;
    CalcState.Signed = !signedBefore;
    const auto reading = ReadCommandLineValue(valueText, switchText, currentSigned);
    Require(reading.has_value() && reading->Value == value && reading->Base == notation->Base &&
            reading->Signed == signedBefore);
    return 0;
}
