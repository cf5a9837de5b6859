#include "accessibility/SpokenLine.h"

#include <QAccessible>
#include <QWidget>

SpokenLine::SpokenLine(QWidget* edit) : QObject(edit), edit_(edit) {
    setObjectName(QStringLiteral("spokenLine"));
}

SpokenLine* SpokenLine::Of(const QObject* edit) {
    return edit != nullptr ? edit->findChild<SpokenLine*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
}

// Only an insertion is reported, never the removal of the old line first: Orca reads a
// removed selected text as "selection deleted", and a removal after Backspace aloud.
void SpokenLine::Say(const QString& line, bool heard) {
    Report(line, heard, heard);
}

void SpokenLine::SayAfterUndo(const QString& line) {
    Report(line, true, false);
}

void SpokenLine::Report(const QString& line, bool heard, bool selected) {
    text_ = line;
    selected_ = selected;
    QAccessibleTextInsertEvent inserted(edit_, 0, line);
    QAccessible::updateAccessibility(&inserted);
    emit Said(line, heard);
}
