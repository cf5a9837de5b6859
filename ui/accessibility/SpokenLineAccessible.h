// What assistive tools see of the input edit: an editable text whose name, description
// and text come from its SpokenLine, so that the screen reader's ordinary handling of the
// focused text reads X.
#pragma once

#include <QAccessibleWidget>

class SpokenLine;

class SpokenLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SpokenLineAccessible(QWidget* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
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

private:
    QString Line() const;
};
