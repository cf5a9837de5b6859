/*
 * Builds the text each copy notation puts on the clipboard for a word, and the quoted menu caption
 * that previews it with a translated label. CopyNotationText adds prefixes and suffixes around the
 * Formatting.h texts. CopyNotationCaption quotes that text, doubles the Basic ampersand and fills
 * a Phrase template with or without the label.
 */
#include "CopyNotations.h"

#include "Formatting.h"
#include "Phrases.h"

#include <string_view>

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
std::string Joined(std::string_view prefix, const std::string& body, std::string_view suffix = {}) {
    // Reserving the total size first means the three appends allocate at most once.
    std::string out;
    out.reserve(prefix.size() + body.size() + suffix.size());
    out.append(prefix).append(body).append(suffix);
    return out;
}

std::string AsciiText(Word x) {
    std::string out;
    out.reserve(4);
    // The high byte comes first, so 0x41424344 gives the bytes for 0x41, 0x42, 0x43, 0x44 in that
    // order.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += CharOfByte((x >> shift) & 0xFFu);
    }
    return out;
}

// Intel assemblers take a leading letter for a name, so such a number gets a "0" first.
std::string HexIntel(Word x) {
    // Only from 0xA0000000 does the first of the eight hex digits become a letter: 0xA0000000
    // gives "0A0000000H" and 0x9FFFFFFF gives "9FFFFFFFH".
    return Joined(x >= 0xA0000000u ? "0" : "", FormatHex8(x), "H");
}

// The label names the notation in the user's words; empty for the ASCII copy.
std::string Label(CopyNotation notation) {
    switch (notation) {
    case CopyNotation::HexC:
    case CopyNotation::OctC:
        return Phrase("CopyNotations", "(C-Style)");
    case CopyNotation::HexIA:
    case CopyNotation::BinIA:
    case CopyNotation::OctIA:
    case CopyNotation::OctIAQ:
        return Phrase("CopyNotations", "(Intel ASM)");
    case CopyNotation::HexMA:
        return Phrase("CopyNotations", "(Motorola  ASM)");
    case CopyNotation::HexBasic:
    case CopyNotation::OctBasic:
        return Phrase("CopyNotations", "(Basic)");
    case CopyNotation::HexPure:
    case CopyNotation::Dec:
    case CopyNotation::BinPure:
    case CopyNotation::OctPure:
        return Phrase("CopyNotations", "(Pure Number)");
    case CopyNotation::DecGroup:
        return Phrase("CopyNotations", "(Grouped)");
    case CopyNotation::DecGMK:
        return Phrase("CopyNotations", "(G/M/K)");
    case CopyNotation::BinIP:
        return Phrase("CopyNotations", "(IP Address)");
    case CopyNotation::OctFile:
        return Phrase("CopyNotations", "(File Permission)");
    // The ASCII copy takes no label, so the caption uses the template without %2.
    case CopyNotation::Ascii:
        break;
    }
    return {};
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
    // Reached only for a value outside the enumerators, since every case above returns.
    return {};
}

// HexC for 42 gives Copy As "0x0000002A" (C-Style), and HexBasic shows "&&H0000002A" so that one
// "&" is drawn.
std::string CopyNotationCaption(CopyNotation notation, Word x) {
    std::string quoted = "\"";
    // A single "&" would turn the Basic prefix's "H" or "O" into an access key.
    if (notation == CopyNotation::HexBasic || notation == CopyNotation::OctBasic) {
        quoted.push_back('&');
    }
    quoted += CopyNotationText(notation, x);
    quoted.push_back('"');
    const std::string label = Label(notation);
    if (label.empty()) {
        return Filled(Phrase("CopyNotations", "Copy As %1"), {quoted});
    }
    return Filled(Phrase("CopyNotations", "Copy As %1 %2"), {quoted, label});
}
