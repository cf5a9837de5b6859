/*
 * Measures each side's gap between the window's frame rectangle and its client geometry, returned
 * as left, top, right and bottom margins.
 */
#include "desktop/FrameMargins.h"

#include <QWidget>

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}
