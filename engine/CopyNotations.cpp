#include "CopyNotations.h"

#include "Formatting.h"

#include <string_view>

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
std::string Joined(std::string_view prefix, const std::string& body, std::string_view suffix = {}) {
    std::string out;
    out.reserve(prefix.size() + body.size() + suffix.size());
    out.append(prefix).append(body).append(suffix);
    return out;
}

std::string AsciiText(Word x) {
    std::string out;
    out.reserve(4);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += CharOfByte((x >> shift) & 0xFFu);
    }
    return out;
}

// Intel assemblers take a leading letter for a name, so such a number gets a "0" first.
std::string HexIntel(Word x) {
    return Joined(x >= 0xA0000000u ? "0" : "", FormatHex8(x), "H");
}

const char* Label(CopyNotation notation) {
    switch (notation) {
    case CopyNotation::HexC:
    case CopyNotation::OctC:
        return "(C-Style)";
    case CopyNotation::HexIA:
    case CopyNotation::BinIA:
    case CopyNotation::OctIA:
    case CopyNotation::OctIAQ:
        return "(Intel ASM)";
    case CopyNotation::HexMA:
        return "(Motorola  ASM)";
    case CopyNotation::HexBasic:
    case CopyNotation::OctBasic:
        return "(Basic)";
    case CopyNotation::HexPure:
    case CopyNotation::Dec:
    case CopyNotation::BinPure:
    case CopyNotation::OctPure:
        return "(Pure Number)";
    case CopyNotation::DecGroup:
        return "(Grouped)";
    case CopyNotation::DecGMK:
        return "(G/M/K)";
    case CopyNotation::BinIP:
        return "(IP Address)";
    case CopyNotation::OctFile:
        return "(File Permission)";
    case CopyNotation::Ascii:
        break;
    }
    return nullptr;
}

} // namespace

std::string CopyNotationText(CopyNotation notation, Word x) {
    switch (notation) {
    case CopyNotation::HexC:
        return Joined("0x", FormatHex8(x));
    case CopyNotation::HexIA:
        return HexIntel(x);
    case CopyNotation::HexMA:
        return Joined("$", FormatHex8(x));
    case CopyNotation::HexBasic:
        return Joined("&H", FormatHex8(x));
    case CopyNotation::HexPure:
        return FormatHex8(x);
    case CopyNotation::DecGroup:
        return FormatDecGrouped(x);
    case CopyNotation::DecGMK:
        return FormatGMK(x);
    case CopyNotation::Dec:
        return FormatDecPlain(x);
    case CopyNotation::BinIA:
        return Joined("", FormatBinary(x, ""), "B");
    case CopyNotation::BinIP:
        return FormatIpDotted(x);
    case CopyNotation::BinPure:
        return FormatBinary(x, "");
    case CopyNotation::OctC:
        return Joined("0", FormatOctal(x));
    case CopyNotation::OctIA:
        return Joined("", FormatOctal(x), "O");
    case CopyNotation::OctIAQ:
        return Joined("", FormatOctal(x), "Q");
    case CopyNotation::OctBasic:
        return Joined("&O", FormatOctal(x));
    case CopyNotation::OctFile:
        return FormatPermission(x);
    case CopyNotation::OctPure:
        return FormatOctal(x);
    case CopyNotation::Ascii:
        return AsciiText(x);
    }
    return {};
}

std::string CopyNotationCaption(CopyNotation notation, Word x) {
    std::string caption = "Copy As \"";
    // A single "&" would turn the Basic prefix's "H" or "O" into an access key.
    if (notation == CopyNotation::HexBasic || notation == CopyNotation::OctBasic) {
        caption.push_back('&');
    }
    caption += CopyNotationText(notation, x);
    caption.push_back('"');
    if (const char* label = Label(notation)) {
        caption.push_back(' ');
        caption += label;
    }
    return caption;
}
