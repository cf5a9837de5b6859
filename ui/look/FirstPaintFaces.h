// The faces the window's first paint draws in, loaded before it.
#pragma once

class QWidget;

// Loads every face the window's controls show text in, with the advances and the drawn
// glyphs of the characters they show. Between showing the window and its first paint the program
// waits for the window manager to put the window on screen; done then, the paint finds the faces
// ready instead of loading them itself. Calling it later costs little and changes nothing.
void LoadFacesOfFirstPaint(const QWidget& window);
