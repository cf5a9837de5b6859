// A small rectangle cell with a pen and a brush colour: the bit and permission cells.
#pragma once

#include <QColor>
#include <QWidget>

class ShapeCell : public QWidget {
    Q_OBJECT

public:
    explicit ShapeCell(QWidget* parent = nullptr);

    QColor PenColor() const { return pen_; }
    QColor BrushColor() const { return brush_; }
    void SetPenColor(const QColor& color);
    void SetBrushColor(const QColor& color);

signals:
    // A mouse button that was pressed on the cell is released (wherever the mouse is).
    void MouseUp();
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor pen_{Qt::gray};
    QColor brush_{Qt::white};
};
