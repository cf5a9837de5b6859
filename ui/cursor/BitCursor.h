// The keyboard's cursor on the cells: along the 32 bit cells and, while the octal panel
// shows, on along its nine permission cells. It only marks a cell and says which one it
// is; toggling is the cell's own click, so the cursor never changes what a click does.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class ShapeCell;

class BitCursor : public QObject {
public:
    // Both rows from left to right. Lives as a child of `owner`.
    BitCursor(QObject* owner, const std::array<ShapeCell*, 32>& bits,
              const std::array<ShapeCell*, 9>& permissions);

    bool IsShown() const { return shown_; }
    // Shows the cursor where it was last (on the leftmost bit cell the first time), or on
    // the first row that shows; false when no cell shows. The bit cells show under the
    // IP line too, as the octets' bits.
    bool Show();
    void Hide();
    // Whether the cell under the cursor still shows (a panel may have been switched).
    bool OnShownCell() const;

    // One cell left or right; from the last bit cell on to the permission cells when they
    // show, and back. False at either end.
    bool Step(int delta);
    void ToRowStart();
    void ToRowEnd();

    ShapeCell* Cell() const;
    // What a screen reader says of the cell: "Bit 7, set, 0x80", "Owner write, set".
    QString SpokenCell() const;

private:
    static constexpr int BitCount = 32;
    static constexpr int CellCount = 41;

    ShapeCell* CellAt(int position) const;
    bool Shows(int position) const;
    void MoveTo(int position);

    std::array<ShapeCell*, CellCount> cells_{};
    int position_ = 0;
    bool shown_ = false;
};
