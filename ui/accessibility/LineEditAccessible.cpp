/*
 * Gives a QLineEdit a text interface over its own text, caret and selection, and an editable
 * interface that only writable edits expose. Install and SetDetails work through dynamic
 * properties on the edit. Character places are derived from the caret's rectangle, and every edit
 * request ends in the edit's own setSelection and insert.
 */
#include "accessibility/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : ReadOnlyTextAccessible(edit, QAccessible::EditableText) {}

void LineEditAccessible::Install(QLineEdit* edit) {
    edit->setProperty(Property, true);
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit);
    // The query may itself build the interface; one that is already a LineEditAccessible is kept,
    // and any other is deleted by its id so that a later query builds it anew.
    if (made != nullptr && dynamic_cast<LineEditAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void LineEditAccessible::SetDetails(QLineEdit* edit, const QString& details) {
    edit->setProperty(DetailsProperty, details);
}

QLineEdit* LineEditAccessible::Edit() const {
    return static_cast<QLineEdit*>(widget());
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // A read-only edit falls through to the base classes, which offer no editable interface.
    if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return ReadOnlyTextAccessible::interface_cast(type);
}

QString LineEditAccessible::Text() const {
    return Edit()->text();
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Text();
    }
    // Once SetDetails has stored a value, even an empty one, it replaces the default description.
    if (const QVariant details = Edit()->property(DetailsProperty);
        t == QAccessible::Description && details.isValid()) {
        return details.toString();
    }
    return ReadOnlyTextAccessible::text(t);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = ReadOnlyTextAccessible::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    state.focusable = Edit()->focusPolicy() != Qt::NoFocus;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // Only index 0 exists; with "0x" selected from offset 2, it reports 2 to 4.
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
    }
}

int LineEditAccessible::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit holds one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Edit()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const {
    return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(position);
}

// Where a character is drawn, on the screen: from the caret's place before and after it.
QRect LineEditAccessible::characterRect(int offset) const {
    QLineEdit* edit = Edit();
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const int caret = edit->cursorPosition();
    const QFontMetrics metrics(edit->font());
    // Measured from where the caret stands, so that the edit's margins and scrolling
    // count as drawn.
    const QRect atCaret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = atCaret.center().x();
    // The displayed text is measured, not text(), so a masked edit is measured as it is drawn.
    const QString shown = edit->displayText();
    const int beforeCaret = metrics.horizontalAdvance(shown.left(caret));
    // The text's origin is the caret's centre minus the width before the caret: a caret at 4
    // centred at x 50 with "0x00" 28 wide puts the origin at 22, and offset 2 at 22 plus the width
    // of "0x".
    const int left = caretX - beforeCaret + metrics.horizontalAdvance(shown.left(offset));
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    const QRect local(left, atCaret.top(), width, atCaret.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* edit = Edit();
    // Checked again here because the edit may become read-only after a tool obtained the editable
    // interface.
    if (edit->isReadOnly()) {
        return;
    }
    const int count = characterCount();
    // The end never precedes the start: replacing 5 to 2 in a 4-character text becomes 4 to 4, an
    // insertion at the end.
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = std::clamp(endOffset, startOffset, count);
    edit->setSelection(startOffset, endOffset - startOffset);
    edit->insert(text); // as typed: the edit is marked as changed
}
