// Turns the changes of the registers into undo steps, one for each user action, and
// carries out the window's undo and redo.
#pragma once

#include "UndoHistory.h"

#include <QObject>

class QWidget;

// Follows the history step by step (the tape): each closed step with what it did to the
// history (Nothing too), each undo and redo that restored a state.
class UndoStepListener {
public:
    virtual ~UndoStepListener() = default;
    virtual void StepRecorded(Recorded what, const StackState& before, const StackState& after,
                              StepKind kind) = 0;
    virtual void StepUndone() = 0;
    virtual void StepRedone() = 0;
    // The history starts here (the window's first show): what came before is no step.
    virtual void HistoryStarted() = 0;
};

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
    void SetListener(UndoStepListener* listener) { listener_ = listener; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseStepLater();
    void StartHere();
    void Restore(const StackState& state);

    QWidget* window_;
    UndoHistory history_;
    UndoStepListener* listener_ = nullptr;
    StackState settled_; // the registers as the last closed step left them
    bool typing_ = false;
    bool closePending_ = false;
    bool started_ = false;
};
