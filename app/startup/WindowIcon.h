// The application's window icon, the image task bars, docks and title bars show.
#pragma once

#include <QIcon>

// The sizes a task bar or a dock may ask the window for: 16 to 128 pixels, and 256 on a
// scaled screen, whose dock may ask for it.
QIcon WindowIcon(bool scaledScreen);
