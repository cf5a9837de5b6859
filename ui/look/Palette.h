// The window's colours, and how an edit is given one.
#pragma once

class QWidget;

inline constexpr unsigned MoneyGreenRgb = 0xC0DCC0; // red 192, green 220, blue 192
inline constexpr unsigned SkyBlueRgb = 0xA6CAF0;    // red 166, green 202, blue 240
inline constexpr unsigned HighlightRgb = 0xF5F6BE;  // red 245, green 246, blue 190

// Sets the background (QPalette::Base) of an edit to one of the colours above.
void SetEditBackground(QWidget* edit, unsigned rgb);
