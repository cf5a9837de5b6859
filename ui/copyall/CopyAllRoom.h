// "Copy All": X in every notation at once, one line each, as tarnwick-conv lists them
// (the engine's NotationReport writes both), for a bug report or a chat. The last item of
// every value view's menu and a key of the key table.
#pragma once

#include "window/WindowAddition.h"

#include <QList>
#include <QObject>

class Announcer;
class QMenu;

class CopyAllRoom : public QObject, public WindowAddition {
    Q_OBJECT

public:
    CopyAllRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus);

    bool RunCommand(KeyCommand command) override;

private:
    void CopyAll();

    Announcer& announcer_;
};
