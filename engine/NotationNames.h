// The short names of the notations that tarnwick-conv and "Copy All" list: the window's
// copy notations, then the float reading of the bits and the bytes swapped.
#pragma once

#include "CopyNotations.h"
#include "WordParts.h"

#include <span>
#include <string>
#include <string_view>

enum class NotationSource { Copy, Float, Swap };

struct NamedNotation {
    const char* Name;
    NotationSource Source;
    CopyNotation Notation; // for NotationSource::Copy
};

// Every notation: the window's, in the order of its menus, then "float" and "swap".
std::span<const NamedNotation> AllNamedNotations();

// nullptr for a name that is not in the list.
const NamedNotation* FindNamedNotation(std::string_view name);

// The decimal notations, whose text depends on the signed or unsigned reading.
bool DependsOnSignedness(const NamedNotation& named);

// The text of the value in the notation; decimal ones in the reading given.
std::string NotationText(const NamedNotation& named, Word value, bool isSigned);
