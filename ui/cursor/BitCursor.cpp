/*
 * Keeps one position over 41 cells, the 32 bit cells followed by the 9 permission cells, and marks
 * the cell under it through SetCursor while shown_ is set. Each move first clears the old cell's
 * mark, then marks the new one only when the cursor is shown, so the cursor's moves never leave a
 * second cell marked.
 */
#include "cursor/BitCursor.h"

#include "widgets/ShapeCell.h"

#include <QCoreApplication>

#include <algorithm>

BitCursor::BitCursor(QObject* owner, const std::array<ShapeCell*, 32>& bits,
                     const std::array<ShapeCell*, 9>& permissions)
    : QObject(owner) {
    std::copy(bits.begin(), bits.end(), cells_.begin());
    std::copy(permissions.begin(), permissions.end(), cells_.begin() + BitCount);
}

ShapeCell* BitCursor::CellAt(int position) const {
    return cells_[static_cast<std::size_t>(position)];
}

ShapeCell* BitCursor::Cell() const {
    return CellAt(position_);
}

bool BitCursor::Shows(int position) const {
    const ShapeCell* cell = CellAt(position);
    return cell->isVisibleTo(cell->window());
}

bool BitCursor::OnShownCell() const {
    return Shows(position_);
}

// A position whose cell is hidden falls back to bit cell 0, then to the first permission cell
// (position 32); with both hidden the cursor stays off and the position is kept.
bool BitCursor::Show() {
    if (!Shows(position_)) {
        if (Shows(0)) {
            position_ = 0;
        } else if (Shows(BitCount)) {
            position_ = BitCount;
        } else {
            return false;
        }
    }
    shown_ = true;
    Cell()->SetCursor(true);
    return true;
}

void BitCursor::Hide() {
    shown_ = false;
    Cell()->SetCursor(false);
}

void BitCursor::MoveTo(int position) {
    Cell()->SetCursor(false);
    position_ = position;
    Cell()->SetCursor(shown_);
}

bool BitCursor::Step(int delta) {
    const int next = position_ + delta;
    // A hidden cell stops the step, so while the permission panel is hidden a step right from bit
    // cell 31 fails.
    if (next < 0 || next >= CellCount || !Shows(next)) {
        return false;
    }
    MoveTo(next);
    return true;
}

void BitCursor::ToRowStart() {
    MoveTo(position_ < BitCount ? 0 : BitCount);
}

void BitCursor::ToRowEnd() {
    MoveTo(position_ < BitCount ? BitCount - 1 : CellCount - 1);
}

QString BitCursor::SpokenCell() const {
    const QString state = Cell()->IsTicked() ? QCoreApplication::translate("BitCursor", "set")
                                             : QCoreApplication::translate("BitCursor", "clear");
    const QString named = QStringLiteral("%1, %2").arg(Cell()->accessibleName(), state);
    if (position_ >= BitCount) {
        return named;
    }
    // The bit's weight in X, whatever the numbering calls it.
    const unsigned weight = 1U << (BitCount - 1 - position_);
    // Position 0 is the most significant bit: position 0 weighs 0x80000000 and position 24 weighs
    // 1 << 7, spoken as 0x80.
    return QStringLiteral("%1, 0x%2").arg(named, QString::number(weight, 16).toUpper());
}
