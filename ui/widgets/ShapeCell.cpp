#include "widgets/ShapeCell.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ShapeCell::ShapeCell(QWidget* parent) : QWidget(parent) {
    // Not opaque: at a fractional device pixel ratio the cell's edge cuts through device
    // pixels that it does not paint, and its panel must paint them.
    // A click on a cell is the cell's own; its group must not see it as a double click.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ShapeCell::SetPenColor(const QColor& color) {
    if (pen_ != color) {
        pen_ = color;
        update();
    }
}

void ShapeCell::SetBrushColor(const QColor& color) {
    if (brush_ == color) {
        return;
    }
    const bool wasTicked = IsTicked();
    brush_ = color;
    update();
    if (IsTicked() != wasTicked) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ShapeCell::SetMarked(bool marked) {
    if (marked_ != marked) {
        marked_ = marked;
        update();
    }
}

void ShapeCell::SetCursor(bool shown) {
    if (cursor_ != shown) {
        cursor_ = shown;
        update();
    }
}

void ShapeCell::Click() {
    emit MouseUp();
}

// Drawn on device pixels: at a fractional ratio (1.25, 1.5) a one-pixel line of the
// layout would cover one and a half device pixels and come out blurred or of uneven
// width. Each border line is snapped from its layout column to whole device pixels, one
// or more pixels wide, so that a border two neighbouring cells share (they overlap by
// one pixel) falls on the same device pixels from both, and every cell's frame looks
// alike. At a ratio of 1 this is the plain one-pixel frame.
void ShapeCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const int line = std::max(1, static_cast<int>(ratio));
    // The device pixel where a layout column or row of this cell starts.
    const auto column = [&toDevice](int x) {
        return static_cast<int>(std::lround(toDevice.map(QPointF(x, 0)).x()));
    };
    const auto row = [&toDevice](int y) {
        return static_cast<int>(std::lround(toDevice.map(QPointF(0, y)).y()));
    };
    const int left = column(0);
    const int top = row(0);
    const int right = column(width() - 1) + line; // just past the right border
    const int bottom = row(height() - 1) + line;

    painter.setWorldTransform(toDevice.inverted()); // one unit is one device pixel
    painter.fillRect(QRect(left, top, right - left, bottom - top), brush_);
    const QColor frame = marked_ ? QColor(0x00, 0x5A, 0xD2) : pen_;
    const int thickness = marked_ ? 2 * line : line;
    painter.fillRect(QRect(left, top, right - left, thickness), frame);
    painter.fillRect(QRect(left, bottom - thickness, right - left, thickness), frame);
    painter.fillRect(QRect(left, top, thickness, bottom - top), frame);
    painter.fillRect(QRect(right - thickness, top, thickness, bottom - top), frame);
    if (cursor_) {
        PaintCursor(painter, QRect(left, top, right - left, bottom - top), line);
    }
}

// Drawn over the frame, so a cell without the cursor paints exactly as before.
void ShapeCell::PaintCursor(QPainter& painter, const QRect& cell, int line) {
    const auto ring = [&painter](const QRect& r, int width, const QColor& color) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), color);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), color);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), color);
    };
    ring(cell, 2 * line, QColor(0xE6, 0x61, 0x00));
    const int in = 2 * line;
    ring(cell.adjusted(in, in, -in, -in), line,
         brush_ == QColor(Qt::black) ? Qt::white : Qt::black);
}

void ShapeCell::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ShapeCell::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit MouseUp();
}

void ShapeCell::enterEvent(QEnterEvent*) {
    emit MouseEnter();
}

void ShapeCell::leaveEvent(QEvent*) {
    emit MouseLeave();
}
