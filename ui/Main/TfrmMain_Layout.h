// The window's static definition: every control with its place, caption, hint and font,
// and the popup menus with their items. No behaviour lives here.
#pragma once

#include <QtGlobal>

class QWidget;

// Creates every control as a child of the window, in stacking order (bottom first), with
// the faces for the window's device pixel ratio.
void CreateWindowControls(QWidget* window);

// Gives every control the face of its kind for a device pixel ratio, and lets labels
// and check boxes grow to their texts again.
void ApplyWindowFonts(QWidget* window, qreal devicePixelRatio);

// Creates the popup menus and their items, owned by the window.
void CreateWindowMenus(QWidget* window);

// Sets the background (QPalette::Base) of an edit to a colour of the definition.
void SetEditBackground(QWidget* edit, unsigned rgb);

// Colours of the definition.
inline constexpr unsigned MoneyGreenRgb = 0xC0DCC0; // red 192, green 220, blue 192
inline constexpr unsigned SkyBlueRgb = 0xA6CAF0;    // red 166, green 202, blue 240
inline constexpr unsigned HighlightRgb = 0xF5F6BE;  // red 245, green 246, blue 190
