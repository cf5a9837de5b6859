// Builds the window from its definition (WindowDefinition): creates the controls and
// menus, and gives the controls the faces for a device pixel ratio.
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
