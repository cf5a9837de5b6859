// "Paste Expression": the clipboard read as a C integer constant expression, such as
// "(1u << 31) | 0x7F", exactly as the compiler reads it (engine/CExpression). An item in
// every value view's menu after "Paste from Clipboard", and a key (KeyCommand::
// PasteExpression). A value lifts the stack as a paste does and the tape says how it was
// read; a refusal changes nothing and the tape and a screen reader say why.
#pragma once

#include "window/WindowAddition.h"

#include <QList>
#include <QObject>

class Announcer;
class QMenu;
class TapeRoom;

class ExpressionPasteRoom : public QObject, public WindowAddition {
    Q_OBJECT

public:
    ExpressionPasteRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus,
                        TapeRoom& tape);

    void PasteExpression();

    // WindowAddition
    bool RunCommand(KeyCommand command) override;

private:
    Announcer& announcer_;
    TapeRoom& tape_;
};
