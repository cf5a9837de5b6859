/*
 * After Qt has sized the shown box, adds the owner window's frame margins (the box's own when it
 * has no parent) to its geometry, clamps that frame into the screen's available area, and moves
 * only if the corner changed.
 */
#include "desktop/OnScreenMessageBox.h"

#include "desktop/FrameMargins.h"
#include "desktop/SnapGeometry.h"

#include <QScreen>

void OnScreenMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // sizes the box to its text
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = geometry().marginsAdded(FrameMargins(owner != nullptr ? *owner : *this));
    const QPoint corner = WithinArea(frame, screen->availableGeometry());
    if (corner != frame.topLeft()) {
        move(corner);
    }
}
