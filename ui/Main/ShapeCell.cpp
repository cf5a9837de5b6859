/*
 * A rectangle filled with the brush colour and outlined with the pen colour, which turns mouse
 * release, enter and leave into signals; Click emits the same MouseUp as a release. A brush change
 * that flips IsTicked also tells assistive tools that the checked state changed.
 */
#include "ShapeCell.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

ShapeCell::ShapeCell(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void ShapeCell::Click() {
    emit MouseUp();
}

void ShapeCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), brush_);
    painter.setPen(pen_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShapeCell::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes the cell the mouse grabber, so it gets the release even when the
    // mouse has left it.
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
