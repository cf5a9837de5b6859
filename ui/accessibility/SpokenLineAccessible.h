// What assistive tools see of the input edit: an editable text whose name, description
// and text come from its SpokenLine, so that the screen reader's ordinary handling of the
// focused text reads X.
#pragma once

#include "accessibility/ReadOnlyTextAccessible.h"

class SpokenLine;

class SpokenLineAccessible : public ReadOnlyTextAccessible {
public:
    explicit SpokenLineAccessible(QWidget* edit);

    using ReadOnlyTextAccessible::text;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // The whole line is selected while it is new; the caret stands at its end.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override;

protected:
    QString Text() const override; // the line, or nothing before it is set up
};
