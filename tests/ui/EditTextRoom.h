// The room for text inside a line edit, as QLineEdit lays it out: the style's contents
// rectangle less the text margins and the edit's fixed inner margin of 2 on each side.
#pragma once

#include <QLineEdit>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>

inline QRect EditTextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}
