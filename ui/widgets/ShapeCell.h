// A small rectangle cell with a pen and a brush colour: the bit and permission cells.
// A cell painted black shows a set bit; assistive tools see the cell as a check box
// (CellAccessible), ticked while it is black.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

class ShapeCell : public QWidget {
    Q_OBJECT

public:
    explicit ShapeCell(QWidget* parent = nullptr);

    QColor PenColor() const { return pen_; }
    QColor BrushColor() const { return brush_; }
    void SetPenColor(const QColor& color);
    void SetBrushColor(const QColor& color);
    bool IsTicked() const { return brush_ == QColor(Qt::black); }
    // A marked cell belongs to the chosen field: its frame is drawn twice as thick in a
    // blue that shows on a black and on a white cell, so the bit stays readable.
    void SetMarked(bool marked);
    bool IsMarked() const { return marked_; }
    // The keyboard's cursor is on the cell: a thick orange frame with a thin ring inside
    // it in the colour the cell is not, which shows on a set and a clear cell, marked or not.
    void SetCursor(bool shown);
    bool HasCursor() const { return cursor_; }
    // Does what a mouse button released on the cell does: the accessible toggle action.
    void Click();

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
    void PaintCursor(QPainter& painter, const QRect& cell, int line);

    QColor pen_{Qt::gray};
    QColor brush_{Qt::white};
    bool marked_ = false;
    bool cursor_ = false;
};
