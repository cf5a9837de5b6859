#include "window/UndoRecorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

UndoRecorder::UndoRecorder(QWidget* window)
    : QObject(window), window_(window), settled_(CurrentStack()) {
    // On the application, the filter sees a mouse button before the control it is for
    // acts on it.
    qApp->installEventFilter(this);
}

UndoRecorder::~UndoRecorder() {
    qApp->removeEventFilter(this);
}

void UndoRecorder::NoteChange() {
    CloseStepLater();
}

void UndoRecorder::NoteTyping() {
    typing_ = true;
    // Also when the digit is refused: the mark must not pass on to the next action.
    CloseStepLater();
}

void UndoRecorder::CloseStepLater() {
    if (closePending_) {
        return;
    }
    closePending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { CloseStep(); }, Qt::QueuedConnection);
}

void UndoRecorder::CloseStep() {
    closePending_ = false;
    const StackState now = CurrentStack();
    const StepKind kind = typing_ ? StepKind::Typing : StepKind::Action;
    const Recorded what = history_.Record(settled_, now, kind);
    if (listener_ != nullptr) {
        listener_->StepRecorded(what, settled_, now, kind);
    }
    settled_ = now;
    typing_ = false;
}

void UndoRecorder::StartHere() {
    settled_ = CurrentStack();
    typing_ = false;
    if (listener_ != nullptr) {
        listener_->HistoryStarted();
    }
}

void UndoRecorder::Undo() {
    CloseStep();
    if (const auto state = history_.Undo()) {
        Restore(*state);
        if (listener_ != nullptr) {
            listener_->StepUndone();
        }
    }
}

void UndoRecorder::Redo() {
    CloseStep();
    if (const auto state = history_.Redo()) {
        Restore(*state);
        if (listener_ != nullptr) {
            listener_->StepRedone();
        }
    }
}

void UndoRecorder::Restore(const StackState& state) {
    // Settled first: the notifications of the restore find nothing new to record.
    settled_ = state;
    RestoreStack(state);
}

bool UndoRecorder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == window_ && !started_) {
            started_ = true;
            StartHere();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (const auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && widget->window() == window_) {
            CloseStep();
        }
        break;
    default:
        break;
    }
    return false;
}
