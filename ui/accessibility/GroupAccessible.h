// What assistive tools see of a group box: a panel named by its caption that also offers
// the caption as text where it is drawn, so that a screen reader's review of the screen
// reads "Hexadecimal *" on the caption's line, as a sighted user sees it.
#pragma once

#include <QAccessibleWidget>

class QGroupBox;

class GroupAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit GroupAccessible(QGroupBox* group);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override; // the name is the caption

    // QAccessibleTextInterface, over the caption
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
    QGroupBox* Group() const;
    QRect CaptionRect() const; // in the group's coordinates
};
