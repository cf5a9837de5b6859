// Windows: the top-most layer is a z-order band that SetWindowPos places windows into.
#include "StayOnTop.h"

#include <QWidget>

#include <windows.h>

void ReassertStayOnTop(QWidget* window) {
    const WId id = window->internalWinId();
    if (id == 0) {
        return; // not shown yet: Qt places it in the band when it creates it
    }
    SetWindowPos(reinterpret_cast<HWND>(id), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
