// Keeping a stay-on-top window above the others.
#pragma once

class QWidget;

// Puts a window that asks to stay on top back at the top of the top-most layer, without
// moving, resizing or activating it. Called when the application becomes active, because
// another top-most window may have come above it meanwhile.
void ReassertStayOnTop(QWidget* window);
