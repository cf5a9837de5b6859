// Every lenient parser on arbitrary text. The first byte chooses the parser and the
// signedness; the rest is the text. Besides the sanitizers' checks, each result must be
// what the parser reads from the prepared copy of the text, and must read back from the
// notation the program writes for it.
#include "CopyNotations.h"
#include "Formatting.h"
#include "Parsing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

using Parser = Word (*)(std::string_view);

// The parser reads the text as if trimmed and lower-cased, without building that copy.
void CheckPreparedEquivalence(Parser parse, std::string_view text, Word value) {
    Require(parse(PrepareText(text)) == value);
}

bool PrintableOrZeroBytes(Word v) {
    bool seenCharacter = false;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const Word byte = (v >> shift) & 0xFFu;
        if (byte == 0) {
            // Fewer than four characters stand right-aligned: zeros only on the left.
            if (seenCharacter) {
                return false;
            }
            continue;
        }
        if (byte < 0x20 || byte > 0x7E) {
            return false;
        }
        seenCharacter = true;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    CalcState.Signed = (selector & 0x08u) != 0;

    switch (selector % 8u) {
    case 0: {
        const Word v = ParseBinary(text);
        CheckPreparedEquivalence(ParseBinary, text, v);
        Require(ParseBinary(FormatBinary(v, " ")) == v);
        break;
    }
    case 1: {
        const Word v = ParseOctal(text);
        CheckPreparedEquivalence(ParseOctal, text, v);
        Require(ParseOctal(FormatOctalGrouped(v)) == v);
        break;
    }
    case 2: {
        const Word v = ParseDecimal(text);
        CheckPreparedEquivalence(ParseDecimal, text, v);
        Require(ParseDecimal(FormatDecGrouped(v)) == v);
        break;
    }
    case 3: {
        const Word v = ParseHex(text);
        CheckPreparedEquivalence(ParseHex, text, v);
        Require(ParseHex(CopyNotationText(CopyNotation::HexIA, v)) == v);
        break;
    }
    case 4: {
        const Word v = ParseIp(text);
        CheckPreparedEquivalence(ParseIp, text, v);
        Require(ParseIp(FormatIpLine(v)) == v);
        break;
    }
    case 5: {
        const Word v = ParseChars(text);
        Require(PrintableOrZeroBytes(v));
        if ((v & 0xFF000000u) != 0) {
            Require(ParseChars(CopyNotationText(CopyNotation::Ascii, v)) == v);
        }
        break;
    }
    case 6: {
        const std::string prepared = PrepareText(text);
        Require(prepared.size() <= text.size());
        Require(HasIpDots(text) == HasIpDots(prepared));
        Require(PrepareText(prepared) == prepared);
        break;
    }
    default: {
        // The paste road: every keyboard base, including codes that fall back to decimal.
        const int bases[] = {BaseBin, BaseOct, BaseDec, BaseHex, BaseChar, BaseIp, 3};
        for (const int base : bases) {
            static_cast<void>(ParseInBase(base, text));
        }
        break;
    }
    }
    return 0;
}
