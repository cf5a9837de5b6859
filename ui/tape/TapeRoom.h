// The tape: a record of every step of the registers, beside the window on request. It
// follows the undo history (UndoStepListener), keeps its lines in a TapeModel whether
// shown or not, and makes its list only when first shown. The window reaches it through
// WindowAddition alone; the settings and the tape file through the public face below.
#pragma once

#include "tape/model/TapeModel.h"
#include "window/UndoRecorder.h"
#include "window/WindowAddition.h"

#include <QList>
#include <QObject>

#include <functional>

class Announcer;
class QAction;
class QMenu;
class TapeView;

class TapeRoom : public QObject, public WindowAddition, public UndoStepListener {
    Q_OBJECT

public:
    static constexpr int Width = 300;

    // Adds "Show Tape" to each of the menus; focusX gives typing back to X.
    TapeRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus,
             std::function<void()> focusX);

    bool IsShown() const;
    void Show(bool shown);
    void Toggle() { Show(!IsShown()); }
    // Shows the tape and moves typing into it, at its newest line.
    void Enter();

    TapeModel& Model() { return model_; }
    const TapeModel& Model() const { return model_; }
    // Lines were put into the model from outside (the tape file): the list follows.
    void ModelChanged();

    bool KeepsBetweenRuns() const { return keep_; }
    void SetKeepBetweenRuns(bool keep);

    // A value from outside, before the first step (the command line): a line of its own
    // that undo does not know.
    void AddStartLine(const std::string& text, Word result);
    // What was asked and changed nothing, with X as it stays (a refused paste).
    void AddNote(const std::string& text);

    // WindowAddition
    bool RunCommand(KeyCommand command) override;
    bool TakesOwnKeys(const QWidget* widget) const override;
    QSize AddedSpace() const override;
    void Place(QSize window) override;
    void ApplyFonts(qreal devicePixelRatio) override;

    // UndoStepListener
    void StepRecorded(Recorded what, const StackState& before, const StackState& after,
                      StepKind kind) override;
    void StepUndone() override;
    void StepRedone() override;
    void HistoryStarted() override;

signals:
    // The window fits its size to the additions and saves its choices.
    void ShownChanged(bool shown);
    // The lines or the keep choice changed: the tape file follows.
    void LinesChanged();
    void KeepChanged(bool keep);

private:
    void CreateView();
    void Refresh(bool showing = false);
    void PickUp(int row);
    void Copy(const QString& text);

    QWidget* window_;
    Announcer& announcer_;
    std::function<void()> focusX_;
    QList<QAction*> items_;
    TapeModel model_;
    TapeView* view_ = nullptr;
    bool viewFilled_ = false;
    unsigned seenRecords_ = 0;
    bool keep_ = true;
};
