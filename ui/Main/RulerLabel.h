// The bit ruler above the bit cells: a label whose text is the ruler text of the bit
// numbering scheme (its blanks place the numbers in the faces the window was laid out
// with). Wherever the face or the scale differs, each number is drawn centred over the
// cell it names, taken from the cells' geometry, so it cannot drift off its cell.
#pragma once

#include <QLabel>
#include <QList>

class RulerLabel : public QLabel {
    Q_OBJECT

public:
    explicit RulerLabel(QWidget* parent = nullptr);

    // The 32 bit cells from the left, siblings of the label.
    void SetCells(const QList<QWidget*>& cells);

    struct Number {
        QString text;
        QRectF box; // where it is drawn, in the label's coordinates
    };
    // The numbers of the ruler text and where each is drawn over its cell; empty when
    // the text is not a ruler of 16 numbers or the cells are not known.
    QList<Number> PlacedNumbers() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QWidget*> cells_;
};
