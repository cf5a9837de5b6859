// X11 reports the frame where the window was put: the frame is saved as it is.
#include "settings/SavedPlace.h"

#include <QWidget>

void NoteGivenPlace(QWidget& /*window*/, WindowPosition /*given*/) {}

ScreenRect PlaceToSave(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}
