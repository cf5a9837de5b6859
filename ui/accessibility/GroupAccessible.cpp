#include "accessibility/GroupAccessible.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

GroupAccessible::GroupAccessible(QGroupBox* group)
    : QAccessibleWidget(group, QAccessible::Grouping) {}

QGroupBox* GroupAccessible::Group() const {
    return static_cast<QGroupBox*>(widget());
}

void* GroupAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString GroupAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Group()->title();
    }
    return QAccessibleWidget::text(kind);
}

QRect GroupAccessible::CaptionRect() const {
    QGroupBox* group = Group();
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
}

QString GroupAccessible::text(int startOffset, int endOffset) const {
    const QString caption = Group()->title();
    if (endOffset < 0 || endOffset > caption.size()) {
        endOffset = static_cast<int>(caption.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
        return {};
    }
    return caption.mid(startOffset, endOffset - startOffset);
}

int GroupAccessible::characterCount() const {
    return static_cast<int>(Group()->title().size());
}

// Each character's share of the caption's place on screen.
QRect GroupAccessible::characterRect(int offset) const {
    const QString caption = Group()->title();
    if (offset < 0 || offset >= caption.size()) {
        return {};
    }
    const QRect captionRect = CaptionRect();
    const QFontMetrics metrics = Group()->fontMetrics();
    const int left = captionRect.left() + metrics.horizontalAdvance(caption.left(offset));
    const int width = metrics.horizontalAdvance(caption.at(offset));
    const QRect local(left, captionRect.top(), width, captionRect.height());
    return QRect(Group()->mapToGlobal(local.topLeft()), local.size());
}

int GroupAccessible::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

// A caption is read, never edited or selected.
void GroupAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}
int GroupAccessible::selectionCount() const {
    return 0;
}
void GroupAccessible::addSelection(int, int) {}
void GroupAccessible::removeSelection(int) {}
void GroupAccessible::setSelection(int, int, int) {}
int GroupAccessible::cursorPosition() const {
    return 0;
}
void GroupAccessible::setCursorPosition(int) {}
void GroupAccessible::scrollToSubstring(int, int) {}

QString GroupAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = offset < 0 ? 0 : characterCount();
    return {};
}
