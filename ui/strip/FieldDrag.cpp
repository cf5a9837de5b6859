/*
 * Watches the mouse events of the 32 cells and turns a press, drag and release into a bit field. A
 * press records the starting cell, and each move into a new cell reports the spanned field as
 * Moving. The release reports Done, or Cancelled if the drag came back to its cell. Presses and
 * moves always pass on to the cells. Only a release that ends a drag is consumed, so it does not
 * act as a click.
 */
#include "strip/FieldDrag.h"

#include "widgets/ShapeCell.h"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

FieldDrag::FieldDrag(QObject* parent, const Cells& cells, std::function<bool()> active,
                     std::function<void(BitField, Step)> chosen)
    : QObject(parent), cells_(cells), active_(std::move(active)), chosen_(std::move(chosen)) {
    for (ShapeCell* cell : cells_) {
        cell->installEventFilter(this);
    }
}

int FieldDrag::CellAt(const QPoint& global) const {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        const ShapeCell* cell = cells_[k];
        const int x = cell->mapFromGlobal(global).x();
        // Up to the next cell: the gaps between nibbles belong to the cell on their left.
        const int right = k + 1 < cells_.size() ? cells_[k + 1]->x() - cell->x() : cell->width();
        if (x >= 0 && x < right) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

BitField FieldDrag::FieldBetween(int cell) const {
    const int left = std::min(pressed_, cell);
    const int right = std::max(pressed_, cell);
    // Cell k shows bit 31 - k, so the left cell gives the high bit: cells 0 and 3 give bits 31
    // down to 28.
    return BitField{31 - left, 31 - right};
}

bool FieldDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        const auto found = std::find(cells_.begin(), cells_.end(), watched);
        // A press with another button, not on a cell, or while drags are inactive sets pressed_ to
        // -1. The moves and release that follow are then ignored.
        const bool starts = mouse->button() == Qt::LeftButton && found != cells_.end() && active_();
        pressed_ = starts ? static_cast<int>(found - cells_.begin()) : -1;
        reached_ = pressed_;
        return false;
    }
    if (pressed_ < 0) {
        return false;
    }
    const int cell = CellAt(mouse->globalPosition().toPoint());
    if (type == QEvent::MouseMove) {
        // A point outside the row leaves reached_ unchanged.
        if (cell >= 0 && cell != reached_) {
            reached_ = cell;
            chosen_(FieldBetween(cell), Step::Moving);
        }
        return false;
    }
    // The release: a drag that left its cell chooses a field and is no click.
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    // This is taken before the release point updates reached_. A drag that went out and came back
    // reports Cancelled after its Moving steps.
    const bool moved = reached_ != pressed_;
    if (cell >= 0) {
        reached_ = cell;
    }
    const bool dragged = reached_ != pressed_;
    const BitField field = FieldBetween(reached_);
    pressed_ = -1;
    if (!dragged) {
        if (moved) {
            chosen_(field, Step::Cancelled);
        }
        return false;
    }
    chosen_(field, Step::Done);
    return true;
}
