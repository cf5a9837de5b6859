// The short names the converter gives the window's copy notations.
#pragma once

#include "CopyNotations.h"

#include <span>
#include <string_view>

struct NamedNotation {
    const char* Name;
    CopyNotation Notation;
};

// Every copy notation, in the order of the window's menus.
std::span<const NamedNotation> AllNamedNotations();

// nullptr for a name that is not in the list.
const NamedNotation* FindNamedNotation(std::string_view name);

// The decimal notations, whose text depends on the signed or unsigned reading.
bool DependsOnSignedness(CopyNotation notation);
