/*
 * Breaks a string into rows that fit a pixel width, using Qt's text layout with wrapping at word
 * boundaries or anywhere. Every row after the first gets `width` less `indent` pixels.
 */
#include "tape/LineWrap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

QStringList WrappedRows(const QString& text, const QFont& font, int width, int indent) {
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
        return {text};
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A row keeps at least one character, however narrow the list.
        line.setLineWidth(std::max(1, rows.isEmpty() ? width : width - indent));
        QString row = text.mid(line.textStart(), line.textLength());
        // The layout leaves the space at a break on the row before it, so it is chopped off here.
        while (row.endsWith(QLatin1Char(' '))) {
            row.chop(1);
        }
        rows << row;
    }
    layout.endLayout();
    return rows;
}
