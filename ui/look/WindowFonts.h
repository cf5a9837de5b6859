// The window's fonts. On Windows the faces the window was drawn for are the system's own;
// on Linux they are taken from the free look-alikes shipped under /usr/share/wine/fonts
// when present (fontconfig does not scan that folder), otherwise from DejaVu. The
// designed faces are drawn for whole pixels: at any other device pixel ratio the value
// edits take a scalable face instead of the bitmap "Fixedsys", and bold captions a bold
// face that looks bold.
#pragma once

#include <QFont>
#include <QString>

enum class FontSource {
    LookAlikesFirst, // the look-alike faces where installed, DejaVu otherwise
    FallbackOnly,    // DejaVu only, as on a system without the look-alikes (for tests)
};

// Registers the look-alike fonts with the application, once per process: the first call
// decides the source for the life of the process.
void LoadWindowFonts(FontSource source = FontSource::LookAlikesFirst);

// True when the window draws in the faces it was laid out with, on whole pixels: the
// look-alikes at a device pixel ratio of 1. Texts spaced with blanks line up only then.
bool DrawsAsDesigned(qreal devicePixelRatio);

// "Tahoma" -11: the window's, the labels' and the buttons' font.
QFont TahomaFont(bool bold, qreal devicePixelRatio = 1);

// "Fixedsys" -16: the value and stack edits; a scalable monospace bold of the same
// height wherever the bitmap face cannot be drawn sharply.
QFont FixedsysFont(qreal devicePixelRatio = 1);

// -13 font for the arrow buttons, whose captions are arrow symbols: "Marlett" where the
// system has it (Windows), a face with Unicode arrows otherwise.
QFont ArrowFont();

// The caption drawn for a caption character of the arrow buttons ("3" left, "4" right,
// "t" up, "u" down, "v" swap): the character itself in "Marlett", otherwise the Unicode
// arrow; other characters are returned as they are.
QString ArrowCaption(char symbolCharacter);
