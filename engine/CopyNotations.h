// The notations the clipboard menus copy, and the captions that preview them.
#pragma once

#include "CalcState.h"

#include <string>

enum class CopyNotation {
    HexC,
    HexIA,
    HexMA,
    HexBasic,
    HexPure,
    DecGroup,
    DecGMK,
    Dec,
    BinIA,
    BinIP,
    BinPure,
    OctC,
    OctIA,
    OctIAQ,
    OctBasic,
    OctFile,
    OctPure,
    Ascii,
};

// The text the copy item puts on the clipboard for X (decimal ones read CalcState.Signed).
std::string CopyNotationText(CopyNotation notation, Word x);

// The menu caption previewing that text, in menu caption syntax ("&&" draws one "&"):
// Copy As "0x0000002A" (C-Style)
std::string CopyNotationCaption(CopyNotation notation, Word x);
