// The bit operations beyond the design's buttons: rotations, the count of ones, the
// reversals and the masks. Their keys come from the key table; a mouse user finds them
// in the menu of the operation buttons' panel (a right click on its buttons or its free
// area), each item with its key. Each runs one engine operation: one undo step, a line
// on the tape and the new X spoken, as the design's buttons are.
#pragma once

#include "window/WindowAddition.h"

#include <QObject>

class QMenu;

class BitOpsRoom : public QObject, public WindowAddition {
    Q_OBJECT

public:
    // panel: the operation buttons' group, whose right click opens the menu.
    BitOpsRoom(QWidget* window, QWidget* panel);

    QMenu* Menu() const { return menu_; }

    // WindowAddition: the key table's commands of the bit operations.
    bool RunCommand(KeyCommand command) override;

private:
    void AddItem(KeyCommand command, const QString& caption, const QString& key);

    QMenu* menu_;
};
