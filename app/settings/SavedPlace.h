// The window's outer rectangle as the settings file keeps it: where its frame is, except
// where the platform misreports the frame of a window it has just placed.
#pragma once

#include "settings/WindowPlacement.h"

class QWidget;

// The outer top-left corner the window is moved to at start-up, before it is shown.
void NoteGivenPlace(QWidget& window, WindowPosition given);

// The window's outer rectangle to save.
ScreenRect PlaceToSave(const QWidget& window);
