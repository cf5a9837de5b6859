// Turns the changes of the registers into undo steps, one for each user action, and
// carries out the window's undo and redo.
#pragma once

#include "UndoHistory.h"

#include <QObject>

class QWidget;

// A step closes once the event that made the change has been handled, or earlier, when
// the next key or mouse button reaches the window: events that arrive together (a busy
// machine, a fast typist) are still steps of their own. What the registers hold when the
// window is first shown (the settings, the command line) is where the history starts.
// Lives as a child of the window.
class UndoRecorder : public QObject {
public:
    explicit UndoRecorder(QWidget* window);
    ~UndoRecorder() override;

    // The registers may have changed: called wherever the window is told so.
    void NoteChange();
    // The current action types or deletes a digit.
    void NoteTyping();
    // Closes the step of the actions before the current one.
    void CloseStep();

    void Undo();
    void Redo();

    const UndoHistory& History() const { return history_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseStepLater();
    void StartHere();
    void Restore(const StackState& state);

    QWidget* window_;
    UndoHistory history_;
    StackState settled_; // the registers as the last closed step left them
    bool typing_ = false;
    bool closePending_ = false;
    bool started_ = false;
};
