#include "accessibility/SpokenLineAccessible.h"

#include "accessibility/SpokenLine.h"

#include <QWidget>

// The line is a reading of X, not an editor: assistive tools may read it but not change
// its selection or caret, which the base lets pass. The edit lies outside the window's
// visible area, so no character has a place on screen either.
SpokenLineAccessible::SpokenLineAccessible(QWidget* edit)
    : ReadOnlyTextAccessible(edit, QAccessible::EditableText) {}

QString SpokenLineAccessible::Text() const {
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

int SpokenLineAccessible::cursorPosition() const {
    return characterCount();
}
