// Chooses a field of bits by dragging across the bit cells: a press on one cell and a
// release on another choose the bits between them, both included. A press and release
// on the same cell stay a click, which toggles the bit as always. Drags choose fields only
// while `active` says so; otherwise every release is the cells' own.
#pragma once

#include "BitField.h"

#include <QObject>

#include <array>
#include <functional>

class QPoint;
class ShapeCell;

class FieldDrag : public QObject {
public:
    using Cells = std::array<ShapeCell*, 32>; // shp1..shp32: bit 31 first

    // Moving: the field the mouse spans now; Done: the field chosen on release;
    // Cancelled: the drag came back to its cell and ends as a click.
    enum class Step { Moving, Done, Cancelled };

    FieldDrag(QObject* parent, const Cells& cells, std::function<bool()> active,
              std::function<void(BitField field, Step step)> chosen);

    // The cell under a point of the screen, by column: between two cells or above and
    // below the row, the cell whose column holds it; -1 outside the row's ends.
    int CellAt(const QPoint& global) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BitField FieldBetween(int cell) const;

    Cells cells_;
    std::function<bool()> active_;
    std::function<void(BitField, Step)> chosen_;
    int pressed_ = -1; // the cell the drag started on
    int reached_ = -1; // the cell it last reached
};
