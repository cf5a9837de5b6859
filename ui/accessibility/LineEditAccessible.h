// The text interface of a line edit as a screen reader needs it: the edit's text, caret
// and selection, and one run of attributes over the whole text. Qt's own interface for a
// line edit reports an empty run at every offset, and Orca, which speaks a line run by
// run, then leaves its last character out ("0x0000008" for "0x00000080"). Entries can be
// edited through it; read-only edits cannot.
#pragma once

#include "accessibility/ReadOnlyTextAccessible.h"

class QLineEdit;

class LineEditAccessible : public ReadOnlyTextAccessible, public QAccessibleEditableTextInterface {
public:
    // The dynamic properties that ask the window's accessibility factory for this
    // interface on a line edit, and hold what it reads after the text.
    static constexpr const char* Property = "wholeTextForReaders";
    static constexpr const char* DetailsProperty = "detailsForReaders";

    explicit LineEditAccessible(QLineEdit* edit);

    // Asks for this interface on the edit, dropping one Qt made while the edit was being
    // built (an interface, once made, is kept).
    static void Install(QLineEdit* edit);
    // What a screen reader reads after the edit's text, as its description. Kept quietly:
    // a screen reader asks for it when the edit gets the focus, and Qt's report of a new
    // description made Orca fail when it came for the edit it still thought focused.
    static void SetDetails(QLineEdit* edit, const QString& details);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    using ReadOnlyTextAccessible::text;
    QAccessible::State state() const override;

    // The caret and the selection are the edit's own.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    QString Text() const override;

private:
    QLineEdit* Edit() const;
};
