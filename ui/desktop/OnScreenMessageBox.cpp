#include "desktop/OnScreenMessageBox.h"

#include "desktop/SnapGeometry.h"

#include <QScreen>

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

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
