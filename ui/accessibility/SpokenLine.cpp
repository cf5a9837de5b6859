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
    text_ = line;
    selected_ = heard;
    QAccessibleTextInsertEvent inserted(edit_, 0, line);
    QAccessible::updateAccessibility(&inserted);
    emit Said(line, heard);
}
