// The tape's list: one row for each line, undone ones greyed and struck through, the
// lines of earlier runs above their "ended" line. A line too long for the tape's width
// goes on in indented rows below it, which the keys pass over and which are selected,
// copied and picked up with their line. It shows what it is given and reports what the
// user asks for, by the line's place in the tape; the tape does the work.
#pragma once

#include "tape/model/TapeModel.h"

#include <QListWidget>

class QMenu;

class TapeView : public QListWidget {
    Q_OBJECT

public:
    // `width`: the list's width, which the rows' text fits.
    TapeView(QWidget* parent, int width);

    // Follows the model: only the rows that changed are touched (a step adds one line).
    void ShowLines(const TapeModel& model, const TapeChanges& changes);
    void SetKeepBetweenRuns(bool keep);
    // The newest line becomes the current one.
    void GoToLastLine();

    // The whole tape as plain text, one line each, as it reads.
    QString WholeText() const;
    // Each line whole, as it reads, without the marks.
    QStringList LineTexts() const;
    // The whole line a row belongs to.
    QString LineText(int row) const;
    bool IsContinuation(int row) const;
    // The row's line is the selected one.
    bool IsLineSelected(int row) const;

signals:
    void PickUpAsked(int row);
    void CopyResultAsked(int row);
    void CopyTextAsked(const QString& text);
    void ClearAsked();
    void KeepBetweenRunsAsked(bool keep);
    // Escape or F8: typing goes back to X; Ctrl+K also hides the tape.
    void LeaveAsked();
    void HideAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void CreateMenu();
    int RowWidth() const;
    QFont FaceOf(const TapeLine& line) const;
    QStringList RowsOf(const TapeLine& line) const;
    void ShowRow(QListWidgetItem* item, const TapeLine& line, const QStringList& rows,
                 int part) const;
    void AddLine(const TapeLine& line);
    void RemoveRowsFrom(int row);
    void Rewrap();
    int FirstRowOf(int row) const;
    int RowsAt(int row) const; // the rows of the line whose first row this is
    int RowOfLine(int line) const;
    int LineOfRow(int row) const;
    int LastLineRow() const;
    void OpenMenuAt(const QPoint& at);
    bool CanPickUp(int row) const;
    void PickUpRow(int row);

    QMenu* menu_ = nullptr;
    QAction* pickUpItem_ = nullptr;
    QAction* copyResultItem_ = nullptr;
    QAction* copyLineItem_ = nullptr;
    QAction* keepItem_ = nullptr;
    int width_;
    int lineCount_ = 0; // the lines shown; a broken line takes more rows
};
