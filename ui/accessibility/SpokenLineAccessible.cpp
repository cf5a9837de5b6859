#include "accessibility/SpokenLineAccessible.h"

#include "accessibility/SpokenLine.h"

#include <QWidget>

SpokenLineAccessible::SpokenLineAccessible(QWidget* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

void* SpokenLineAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString SpokenLineAccessible::Line() const {
    const SpokenLine* line = SpokenLine::Of(widget());
    return line != nullptr ? line->Text() : QString();
}

QString SpokenLineAccessible::text(QAccessible::Text kind) const {
    const SpokenLine* line = SpokenLine::Of(widget());
    if (line == nullptr) {
        return QAccessibleWidget::text(kind);
    }
    switch (kind) {
    case QAccessible::Name:
        return line->Name();
    case QAccessible::Description:
        return line->Description();
    case QAccessible::Value:
        return line->Text();
    default:
        return QAccessibleWidget::text(kind);
    }
}

// Editable, not read-only: the keys typed while it has the focus are what change X.
QAccessible::State SpokenLineAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = false;
    state.selectableText = true;
    return state;
}

void SpokenLineAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const SpokenLine* line = SpokenLine::Of(widget());
    const bool selected = selectionIndex == 0 && line != nullptr && line->IsSelected();
    *startOffset = 0;
    *endOffset = selected ? static_cast<int>(line->Text().size()) : 0;
}

int SpokenLineAccessible::selectionCount() const {
    const SpokenLine* line = SpokenLine::Of(widget());
    return line != nullptr && line->IsSelected() && !line->Text().isEmpty() ? 1 : 0;
}

// The line is a reading of X, not an editor: assistive tools may read it but not change
// its selection or caret.
void SpokenLineAccessible::addSelection(int, int) {}
void SpokenLineAccessible::removeSelection(int) {}
void SpokenLineAccessible::setSelection(int, int, int) {}
void SpokenLineAccessible::setCursorPosition(int) {}
void SpokenLineAccessible::scrollToSubstring(int, int) {}

int SpokenLineAccessible::cursorPosition() const {
    return characterCount();
}

QString SpokenLineAccessible::text(int startOffset, int endOffset) const {
    const QString line = Line();
    if (endOffset < 0 || endOffset > line.size()) {
        endOffset = static_cast<int>(line.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
        return {};
    }
    return line.mid(startOffset, endOffset - startOffset);
}

int SpokenLineAccessible::characterCount() const {
    return static_cast<int>(Line().size());
}

// The edit lies outside the window's visible area, so no character has a place on screen.
QRect SpokenLineAccessible::characterRect(int) const {
    return {};
}

int SpokenLineAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

QString SpokenLineAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = offset < 0 ? 0 : characterCount();
    return {};
}
