// A label whose words name cells below it: the bit ruler over the bit cells, and the
// "User Group Other" and "r w x" captions of the permission cells. Its text places the
// words with blanks, which line up only in the faces the window was laid out with;
// wherever the face or the scale differs, each word is drawn centred over its span of
// cells, taken from the cells' geometry, so it cannot drift off them. The text itself
// stays as it is, for the views and for assistive tools.
#pragma once

#include <QLabel>
#include <QList>

class CellLabel : public QLabel {
    Q_OBJECT

public:
    explicit CellLabel(QWidget* parent = nullptr);

    // For each word of the text, from the left, the cells it names (siblings of the
    // label); a word over several cells is centred over all of them.
    void SetWordCells(const QList<QList<QWidget*>>& cellsOfWords);

    // Widens the label to span all its cells, keeping the designed part.
    void CoverCells();

    struct Word {
        QString text;
        QRectF box; // where it is drawn, in the label's coordinates
    };
    // The words of the text, each centred over its cells; empty when the text has not
    // as many words as there are spans of cells.
    QList<Word> PlacedWords() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QList<QWidget*>> cellsOfWords_;
};
