// One line of the tape.
#pragma once

#include "Word.h"

#include <string>

struct TapeLine {
    std::string Text; // as it reads on screen and in the copied tape
    Word Result = 0;  // X after the step: what picking the line up puts into X
    bool Undone = false;
    bool Earlier = false; // from an earlier run: it can be picked up, not undone
    bool Marker = false;  // the line that closes an earlier run ("ended ..."): no result

    bool operator==(const TapeLine&) const = default;
};
