// The window's fonts. The faces the window was drawn for are taken from the free
// look-alikes shipped under /usr/share/wine/fonts when present (fontconfig does not
// scan that folder), otherwise from DejaVu.
#pragma once

#include <QFont>
#include <QString>

// Registers the look-alike fonts with the application, once per process.
void LoadWindowFonts();

// "Tahoma" -11: the window's, the labels' and the buttons' font.
QFont TahomaFont(bool bold);

// "Fixedsys" -16: the value and stack edits.
QFont FixedsysFont();

// -13 font for the arrow buttons, whose captions are arrow symbols.
QFont ArrowFont();

// The arrow symbol drawn for a caption character of the arrow buttons ("3" left,
// "4" right, "t" up, "u" down, "v" swap); other characters are returned as they are.
QString ArrowCaption(char symbolCharacter);
