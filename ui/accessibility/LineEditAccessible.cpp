#include "accessibility/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

void LineEditAccessible::Install(QLineEdit* edit) {
    edit->setProperty(Property, true);
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit);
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
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Edit()->text();
    }
    if (const QVariant details = Edit()->property(DetailsProperty);
        t == QAccessible::Description && details.isValid()) {
        return details.toString();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    state.focusable = Edit()->focusPolicy() != Qt::NoFocus;
    return state;
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString whole = Edit()->text();
    if (endOffset < 0 || endOffset > whole.size()) {
        endOffset = static_cast<int>(whole.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
        return {};
    }
    return whole.mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(Edit()->text().size());
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
    }
}

int LineEditAccessible::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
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
    const QString shown = edit->displayText();
    const int beforeCaret = metrics.horizontalAdvance(shown.left(caret));
    const int left = caretX - beforeCaret + metrics.horizontalAdvance(shown.left(offset));
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    const QRect local(left, atCaret.top(), width, atCaret.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int, int) {}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = offset < 0 ? 0 : characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* edit = Edit();
    if (edit->isReadOnly()) {
        return;
    }
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = std::clamp(endOffset, startOffset, count);
    edit->setSelection(startOffset, endOffset - startOffset);
    edit->insert(text); // as typed: the edit is marked as changed
}
