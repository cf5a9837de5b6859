/*
 * Maps each short command-line name to its copy notation in one fixed table, searched by exact
 * name.
 */
#include "NotationNames.h"

#include <algorithm>
#include <array>

namespace {

// This order is the order AllNamedNotations returns, which a report of every notation follows;
// names are matched case-sensitively.
constexpr std::array<NamedNotation, 18> Named{{
    {"c", CopyNotation::HexC},
    {"intel", CopyNotation::HexIA},
    {"motorola", CopyNotation::HexMA},
    {"basic", CopyNotation::HexBasic},
    {"hex", CopyNotation::HexPure},
    {"dec-grouped", CopyNotation::DecGroup},
    {"gmk", CopyNotation::DecGMK},
    {"dec", CopyNotation::Dec},
    {"bin-intel", CopyNotation::BinIA},
    {"ip", CopyNotation::BinIP},
    {"bin", CopyNotation::BinPure},
    {"oct-c", CopyNotation::OctC},
    {"oct-o", CopyNotation::OctIA},
    {"oct-q", CopyNotation::OctIAQ},
    {"oct-basic", CopyNotation::OctBasic},
    {"perm", CopyNotation::OctFile},
    {"oct", CopyNotation::OctPure},
    {"ascii", CopyNotation::Ascii},
}};

} // namespace

std::span<const NamedNotation> AllNamedNotations() {
    return Named;
}

const NamedNotation* FindNamedNotation(std::string_view name) {
    const auto* found = std::find_if(Named.begin(), Named.end(),
                                     [name](const NamedNotation& n) { return n.Name == name; });
    // The pointer is into the static table, so it stays valid for the whole run.
    return found == Named.end() ? nullptr : found;
}

// Only the three decimal notations; the hex, binary, octal and ASCII texts do not depend on the
// reading.
bool DependsOnSignedness(CopyNotation notation) {
    return notation == CopyNotation::DecGroup || notation == CopyNotation::DecGMK ||
           notation == CopyNotation::Dec;
}
