/*
 * Offers a group box's title both as its accessible name and as text placed where the style draws
 * the caption. Character places are measured with the group's font metrics inside the label
 * rectangle the style reports, and offsetAtPoint finds a character by testing each of those places
 * in turn.
 */
#include "accessibility/GroupAccessible.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

GroupAccessible::GroupAccessible(QGroupBox* group)
    : ReadOnlyTextAccessible(group, QAccessible::Grouping) {}

QGroupBox* GroupAccessible::Group() const {
    return static_cast<QGroupBox*>(widget());
}

QString GroupAccessible::Text() const {
    return Group()->title();
}

QString GroupAccessible::text(QAccessible::Text kind) const {
    // An accessible name set on the box wins; only an empty one falls back to the title.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Group()->title();
    }
    return QAccessibleWidget::text(kind);
}

QRect GroupAccessible::CaptionRect() const {
    QGroupBox* group = Group();
    QStyleOptionGroupBox option;
    option.initFrom(group);
    // The title and alignment decide where the style puts the label, so they are copied from the
    // box.
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
}

// Each character's share of the caption's place on screen.
QRect GroupAccessible::characterRect(int offset) const {
    const QString caption = Group()->title();
    if (offset < 0 || offset >= caption.size()) {
        return {};
    }
    const QRect captionRect = CaptionRect();
    const QFontMetrics metrics = Group()->fontMetrics();
    // For the caption "Hex" and offset 1, left is the label's left edge plus the width of "H", and
    // the width is that of "e".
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
    // A point outside every character, or any point when the title is empty, gives -1.
    return -1;
}
