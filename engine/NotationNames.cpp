/*
 * Keeps a fixed table of twenty named notations, in listing order, and makes a value's text in any
 * of them. A name is found by exact comparison and returns a pointer into the table, or nullptr.
 * Each notation's text comes from one of three sources: the float reading of the bits, the bytes
 * swapped and shown as hex, or one of the window's copy notations. For the copy notations the
 * engine's Signed flag is set to the reading asked for and then put back.
 */
#include "NotationNames.h"

#include "FloatText.h"
#include "Formatting.h"

#include <algorithm>
#include <array>

namespace {

constexpr NamedNotation Copy(const char* name, CopyNotation notation) {
    return {name, NotationSource::Copy, notation};
}

// This order is the one AllNamedNotations hands out; for "float" and "swap", NotationText does not
// read the Notation field.
constexpr std::array<NamedNotation, 20> Named{{
    Copy("c", CopyNotation::HexC),
    Copy("intel", CopyNotation::HexIA),
    Copy("motorola", CopyNotation::HexMA),
    Copy("basic", CopyNotation::HexBasic),
    Copy("hex", CopyNotation::HexPure),
    Copy("dec-grouped", CopyNotation::DecGroup),
    Copy("gmk", CopyNotation::DecGMK),
    Copy("dec", CopyNotation::Dec),
    Copy("bin-intel", CopyNotation::BinIA),
    Copy("ip", CopyNotation::BinIP),
    Copy("bin", CopyNotation::BinPure),
    Copy("oct-c", CopyNotation::OctC),
    Copy("oct-o", CopyNotation::OctIA),
    Copy("oct-q", CopyNotation::OctIAQ),
    Copy("oct-basic", CopyNotation::OctBasic),
    Copy("perm", CopyNotation::OctFile),
    Copy("oct", CopyNotation::OctPure),
    Copy("ascii", CopyNotation::Ascii),
    {"float", NotationSource::Float, CopyNotation::HexC},
    {"swap", NotationSource::Swap, CopyNotation::HexC},
}};

} // namespace

std::span<const NamedNotation> AllNamedNotations() {
    return Named;
}

const NamedNotation* FindNamedNotation(std::string_view name) {
    // A linear, case-sensitive search, so "Hex" is not found. The pointer returned lives as long
    // as the static table.
    const auto* found = std::find_if(Named.begin(), Named.end(),
                                     [name](const NamedNotation& n) { return n.Name == name; });
    return found == Named.end() ? nullptr : found;
}

bool DependsOnSignedness(const NamedNotation& named) {
    return named.Source == NotationSource::Copy &&
           (named.Notation == CopyNotation::DecGroup || named.Notation == CopyNotation::DecGMK ||
            named.Notation == CopyNotation::Dec);
}

std::string NotationText(const NamedNotation& named, Word value, bool isSigned) {
    switch (named.Source) {
    case NotationSource::Float:
        return FormatFloatBits(value);
    case NotationSource::Swap:
        return "0x" + FormatHex8(SwapBytes(value));
    default: {
        // The decimal copy notations read the engine's Signed flag, as in the window; the
        // window's own choice is back once the text is made.
        const bool windowSigned = CalcState.Signed;
        // The flag is changed only around this one call, so the window's reading is the same after
        // the call as before it.
        CalcState.Signed = isSigned;
        std::string text = CopyNotationText(named.Notation, value);
        CalcState.Signed = windowSigned;
        return text;
    }
    }
}
