#include "bitops/BitOpsRoom.h"

#include "CalcState.h"

#include <QMenu>
#include <QWidget>

namespace {

// The engine operation of a command; nullptr for a command that is none of these.
using Operation = void (*)();

Operation OperationOf(KeyCommand command) {
    switch (command) {
    case KeyCommand::RotateLeft:
        return OpRotateLeftX;
    case KeyCommand::RotateRight:
        return OpRotateRightX;
    case KeyCommand::RotateLeftByX:
        return OpRotateLeftN;
    case KeyCommand::RotateRightByX:
        return OpRotateRightN;
    case KeyCommand::CountOnes:
        return OpCountOnes;
    case KeyCommand::ReverseBits:
        return OpReverseBits;
    case KeyCommand::SwapBytes:
        return OpSwapBytes;
    case KeyCommand::MaskRight:
        return OpMaskRight;
    case KeyCommand::MaskLeft:
        return OpMaskLeft;
    default:
        return nullptr;
    }
}

QString ItemName(KeyCommand command) {
    return QStringLiteral("mni_bitop%1").arg(static_cast<int>(command));
}

} // namespace

BitOpsRoom::BitOpsRoom(QWidget* window, QWidget* panel)
    : QObject(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("pm_bitops"));
    // The keys in the words of the help window and the README's key table.
    AddItem(KeyCommand::RotateLeft, tr("Rotate X Left by One"), tr("Ctrl+Left"));
    AddItem(KeyCommand::RotateRight, tr("Rotate X Right by One"), tr("Ctrl+Right"));
    AddItem(KeyCommand::RotateLeftByX, tr("Rotate Y Left by X"), tr("Ctrl+Shift+Left"));
    AddItem(KeyCommand::RotateRightByX, tr("Rotate Y Right by X"), tr("Ctrl+Shift+Right"));
    menu_->addSeparator();
    AddItem(KeyCommand::CountOnes, tr("Count the Ones of X"), QStringLiteral("#"));
    AddItem(KeyCommand::ReverseBits, tr("Reverse the Bits of X"), tr("Ctrl+U"));
    AddItem(KeyCommand::SwapBytes, tr("Swap the Bytes of X"), tr("Ctrl+J"));
    menu_->addSeparator();
    AddItem(KeyCommand::MaskRight, tr("X Ones at the Right End"), tr("Ctrl+M"));
    AddItem(KeyCommand::MaskLeft, tr("X Ones at the Left End"), tr("Ctrl+Shift+M"));

    // The buttons leave their right click to the panel; the stack edits keep theirs silent.
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, menu_,
            [this, panel](const QPoint& at) { menu_->popup(panel->mapToGlobal(at)); });
}

// The key is shown after a tab, in the menu's key column.
void BitOpsRoom::AddItem(KeyCommand command, const QString& caption, const QString& key) {
    QAction* item = menu_->addAction(caption + QLatin1Char('\t') + key);
    item->setObjectName(ItemName(command));
    connect(item, &QAction::triggered, this, [this, command] { RunCommand(command); });
}

bool BitOpsRoom::RunCommand(KeyCommand command) {
    const Operation operation = OperationOf(command);
    if (operation == nullptr) {
        return false;
    }
    operation();
    return true;
}
