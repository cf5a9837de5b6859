/*
 * Adds a "Copy All" item, after a separator, to the end of each given menu; that item or the
 * CopyAll key command puts X, written in every notation by EveryViewText, on the clipboard and has
 * the announcer report it.
 */
#include "copyall/CopyAllRoom.h"

#include "accessibility/Announcer.h"

#include "CalcState.h"
#include "NotationReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

CopyAllRoom::CopyAllRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus)
    : QObject(window), announcer_(announcer) {
    for (QMenu* menu : menus) {
        menu->addSeparator();
        QAction* item = menu->addAction(tr("Copy All"));
        item->setObjectName(menu->objectName() + QStringLiteral("_copyall"));
        connect(item, &QAction::triggered, this, &CopyAllRoom::CopyAll);
    }
}

void CopyAllRoom::CopyAll() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(EveryViewText(CalcState.X())));
    announcer_.AnnounceLater(tr("Copied every notation"));
}

bool CopyAllRoom::RunCommand(KeyCommand command) {
    if (command != KeyCommand::CopyAll) {
        return false;
    }
    CopyAll();
    return true;
}
