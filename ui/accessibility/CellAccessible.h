// What assistive tools see of a bit or permission cell: a check box that is ticked while
// its bit is set, whose toggle action does what a click does.
#pragma once

#include <QAccessibleWidget>

class ShapeCell;

class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(ShapeCell* cell);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ShapeCell* Cell() const;
};
