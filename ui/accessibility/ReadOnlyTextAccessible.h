// The text interface of a control whose text assistive tools may read but not change:
// the text comes from Text(), one run of attributes covers all of it, and every request
// to select in it or move its caret is let pass. By default it has no selection, its
// caret stands at the start and no character has a place on screen; a control that knows
// better says so (and one that can be edited offers an editable interface of its own).
#pragma once

#include <QAccessibleWidget>

class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;
    using QAccessibleWidget::text;

    // QAccessibleTextInterface, over Text()
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The whole text the interface offers.
    virtual QString Text() const = 0;
};
