// Whether the user holds a mouse button down right now.
#pragma once

// True while any mouse button is held. On X11 the server is asked: while the window
// manager drags a window, the program itself sees no button events.
bool PointerButtonHeld();
