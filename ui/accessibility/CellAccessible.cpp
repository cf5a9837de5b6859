/*
 * Shows a ShapeCell to assistive tools as a check box whose checked state is read from IsTicked on
 * every query; the toggle and press actions both end in the cell's Click.
 */
#include "accessibility/CellAccessible.h"

#include "widgets/ShapeCell.h"

CellAccessible::CellAccessible(ShapeCell* cell) : QAccessibleWidget(cell, QAccessible::CheckBox) {}

ShapeCell* CellAccessible::Cell() const {
    return static_cast<ShapeCell*>(widget());
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Cell()->IsTicked();
    return state;
}

QStringList CellAccessible::actionNames() const {
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void CellAccessible::doAction(const QString& actionName) {
    if (actionName == toggleAction() || actionName == pressAction()) {
        // A disabled cell ignores the action but still consumes it, so the base's own press
        // handling never runs for it.
        if (widget()->isEnabled()) {
            Cell()->Click();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList CellAccessible::keyBindingsForAction(const QString&) const {
    return {}; // the cells take no keys; the keyboard commands act on X as a whole
}
