// The tape's list: one row for each line, undone ones greyed and struck through, the
// lines of earlier runs above their "ended" line. It shows what it is given and reports
// what the user asks for; the tape does the work.
#pragma once

#include "tape/model/TapeModel.h"

#include <QListWidget>

class QMenu;

class TapeView : public QListWidget {
    Q_OBJECT

public:
    explicit TapeView(QWidget* parent);

    // Follows the model: only the rows that changed are touched (a step adds one line).
    void ShowLines(const TapeModel& model, const TapeChanges& changes);
    void SetKeepBetweenRuns(bool keep);

    // The whole tape as plain text, one line each, as it reads.
    QString WholeText() const;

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

private:
    void CreateMenu();
    void ShowRow(QListWidgetItem* item, const TapeLine& line) const;
    void OpenMenuAt(const QPoint& at);
    bool CanPickUp(int row) const;

    QMenu* menu_ = nullptr;
    QAction* pickUpItem_ = nullptr;
    QAction* copyResultItem_ = nullptr;
    QAction* copyLineItem_ = nullptr;
    QAction* keepItem_ = nullptr;
};
