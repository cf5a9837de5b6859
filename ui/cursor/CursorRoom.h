// The bit cursor's glue: F7 shows it (made on first use); while it shows it takes its keys
// before X does, says each cell it reaches, and Space toggles the cell as a click does.
#pragma once

#include "window/WindowAddition.h"

#include <QCoreApplication>
#include <QObject>

#include <array>

class Announcer;
class BitCursor;
class ShapeCell;

class CursorRoom : public QObject, public WindowAddition {
    Q_DECLARE_TR_FUNCTIONS(CursorRoom)

public:
    // The bit cells from bit 31 on, the permission cells by bit number.
    CursorRoom(QWidget* window, Announcer& announcer, const std::array<ShapeCell*, 32>& bits,
               const std::array<ShapeCell*, 9>& permissionsByBitNumber);

    bool IsShown() const;

    bool RunCommand(KeyCommand command) override;
    bool TakesKeyFirst(int key, ShiftState shift) override;
    bool TakesCharacter(unsigned char c) override;

private:
    void Show();
    void Move(KeyCommand command);
    void AnnounceCell();

    Announcer& announcer_;
    std::array<ShapeCell*, 32> bits_;
    std::array<ShapeCell*, 9> permissions_; // owner read first
    BitCursor* cursor_ = nullptr;
};
