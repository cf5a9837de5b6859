// What assistive tools see of a group box: a panel named by its caption that also offers
// the caption as text where it is drawn, so that a screen reader's review of the screen
// reads "Hexadecimal *" on the caption's line, as a sighted user sees it.
#pragma once

#include "accessibility/ReadOnlyTextAccessible.h"

class QGroupBox;

class GroupAccessible : public ReadOnlyTextAccessible {
public:
    explicit GroupAccessible(QGroupBox* group);

    using ReadOnlyTextAccessible::text;
    QString text(QAccessible::Text kind) const override; // the name is the caption

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

protected:
    QString Text() const override; // the caption

private:
    QGroupBox* Group() const;
    QRect CaptionRect() const; // in the group's coordinates
};
