/*
 * Draws the bit ruler either as the label's own text or, where the faces or the scale differ from
 * the design, as sixteen numbers each centred over its cell. PlacedNumbers splits the text at
 * blanks and pairs number i with the cell that CellOfNumber picks from the list SetCells stores;
 * paintEvent falls back to QLabel's painting whenever that list comes back empty.
 */
#include "RulerLabel.h"

#include "WindowFonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int CellCount = 32;
constexpr int NumberCount = 16;

// The ruler names the first and the last cell of every hexadecimal digit (four cells):
// number i sits over cell 1, 4, 5, 8, 9, ... from the left, counted from 0 here.
int CellOfNumber(int i) {
    // Pairs of numbers share a digit: i = 0, 1, 2, 3 give cells 0, 3, 4, 7, and i = 15 gives 7 * 4
    // + 3 = 31.
    return (i / 2) * 4 + (i % 2 == 0 ? 0 : 3);
}

} // namespace

RulerLabel::RulerLabel(QWidget* parent) : QLabel(parent) {}

void RulerLabel::SetCells(const QList<QWidget*>& cells) {
    cells_ = cells;
    update();
}

QList<RulerLabel::Number> RulerLabel::PlacedNumbers() const {
    const QStringList texts = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (texts.size() != NumberCount || cells_.size() != CellCount) {
        return {};
    }
    const QFontMetricsF metrics(font());
    QList<Number> numbers;
    for (int i = 0; i < NumberCount; ++i) {
        const QRect cell = cells_.at(CellOfNumber(i))->geometry().translated(-pos());
        const qreal width = metrics.horizontalAdvance(texts.at(i));
        const QRectF box(cell.left() + cell.width() / 2.0 - width / 2.0, 0, width, height());
        numbers.append({texts.at(i), box});
    }
    return numbers;
}

void RulerLabel::paintEvent(QPaintEvent* event) {
    const QList<Number> numbers =
        DrawsAsDesigned(devicePixelRatioF()) ? QList<Number>() : PlacedNumbers();
    if (numbers.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (const Number& number : numbers) {
        painter.drawText(number.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         number.text);
    }
}
