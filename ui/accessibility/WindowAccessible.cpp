/*
 * Hides named child controls from the window's accessible tree by filtering the base's children
 * again on each call, so counting, indexing and lookup agree on one list.
 */
#include "accessibility/WindowAccessible.h"

#include <utility>

WindowAccessible::WindowAccessible(QWidget* window, QStringList unlisted)
    : QAccessibleWidget(window, QAccessible::Window), unlisted_(std::move(unlisted)) {}

QList<QAccessibleInterface*> WindowAccessible::ListedChildren() const {
    QList<QAccessibleInterface*> listed;
    const int count = QAccessibleWidget::childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        const QObject* object = child != nullptr ? child->object() : nullptr;
        // A child without an object, or whose object's name is in the unlisted list, is left out.
        if (object != nullptr && !unlisted_.contains(object->objectName())) {
            listed.append(child);
        }
    }
    return listed;
}

int WindowAccessible::childCount() const {
    return static_cast<int>(ListedChildren().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    // An index out of range gives nullptr, as QList::value returns its default.
    return ListedChildren().value(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A child that is hidden or not found gives -1.
    return static_cast<int>(ListedChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
}
