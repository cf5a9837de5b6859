// X11: the window manager keeps a window with the above state on top; raising it asks the
// window manager to put it first again among those.
#include "StayOnTop.h"

#include <QWidget>

void ReassertStayOnTop(QWidget* window) {
    window->raise();
}
