/*
 * Answers the read side of the text interface from the subclass's Text(): empty defaults for
 * selection, caret and screen places, and no effect for any request to change them.
 */
#include "accessibility/ReadOnlyTextAccessible.h"

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
    const QString whole = Text();
    // An end below 0 or past the text means the text's end, so (2, -1) on "0x7F" gives "7F"; a
    // start that is negative or not before the end gives nothing.
    if (endOffset < 0 || endOffset > whole.size()) {
        endOffset = static_cast<int>(whole.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
        return {};
    }
    return whole.mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextAccessible::characterCount() const {
    return static_cast<int>(Text().size());
}

QRect ReadOnlyTextAccessible::characterRect(int) const {
    return {};
}

int ReadOnlyTextAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

void ReadOnlyTextAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int ReadOnlyTextAccessible::selectionCount() const {
    return 0;
}

int ReadOnlyTextAccessible::cursorPosition() const {
    return 0;
}

// Read, never edited: assistive tools may not change the selection or the caret.
void ReadOnlyTextAccessible::addSelection(int, int) {}
void ReadOnlyTextAccessible::removeSelection(int) {}
void ReadOnlyTextAccessible::setSelection(int, int, int) {}
void ReadOnlyTextAccessible::setCursorPosition(int) {}
void ReadOnlyTextAccessible::scrollToSubstring(int, int) {}

QString ReadOnlyTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = offset < 0 ? 0 : characterCount();
    return {};
}
