/*
 * Draws the label's words centred over the cells given for each word. PlacedWords splits the text
 * on blanks, unites each word's cells into one span in the label's coordinates, and centres the
 * word's advance width over it. paintEvent draws these boxes unless DrawsAsDesigned holds for the
 * current ratio, and falls back to QLabel's own painting when no boxes result.
 */
#include "widgets/CellLabel.h"

#include "look/WindowFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

CellLabel::CellLabel(QWidget* parent) : QLabel(parent) {}

void CellLabel::SetWordCells(const QList<QList<QWidget*>>& cellsOfWords) {
    cellsOfWords_ = cellsOfWords;
    update();
}

void CellLabel::CoverCells() {
    // Starting from the label's own geometry means it only grows, and only sideways.
    QRect span = geometry();
    for (const QList<QWidget*>& cells : cellsOfWords_) {
        for (const QWidget* cell : cells) {
            span.setLeft(std::min(span.left(), cell->x()));
            span.setRight(std::max(span.right(), cell->geometry().right()));
        }
    }
    setGeometry(span);
}

QList<CellLabel::Word> CellLabel::PlacedWords() const {
    // SkipEmptyParts keeps runs of blanks used for spacing from counting as words.
    const QStringList texts = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (texts.size() != cellsOfWords_.size()) {
        return {};
    }
    const QFontMetricsF metrics(font());
    QList<Word> words;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QRect span;
        for (const QWidget* cell : cellsOfWords_.at(i)) {
            span = span.united(cell->geometry());
        }
        span.translate(-pos());
        const qreal width = metrics.horizontalAdvance(texts.at(i));
        // Each box is the label's full height, and the text is drawn from its top.
        const QRectF box(span.left() + span.width() / 2.0 - width / 2.0, 0, width, height());
        words.append({texts.at(i), box});
    }
    return words;
}

void CellLabel::paintEvent(QPaintEvent* event) {
    const QList<Word> words = DrawsAsDesigned(devicePixelRatioF()) ? QList<Word>() : PlacedWords();
    if (words.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (const Word& word : words) {
        painter.drawText(word.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, word.text);
    }
}
