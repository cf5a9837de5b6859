/*
 * Keeps before/after pairs of the register stack with a cursor between the undoable and redoable
 * steps. Record adds a step or grows the open typing step. Undo and Redo move the cursor and
 * return the state that the caller writes back with RestoreStack.
 */
#include "UndoHistory.h"

#include <algorithm>

StackState CurrentStack() {
    return {CalcState.Reg, CalcState.NeedPush, CalcState.NeedClear};
}

void RestoreStack(const StackState& state) {
    // The flags first, so that whoever the notification reaches sees the whole state.
    CalcState.NeedPush = state.NeedPush;
    CalcState.NeedClear = state.NeedClear;
    CalcState.Reg[RegY] = state.Reg[RegY];
    CalcState.Reg[RegZ] = state.Reg[RegZ];
    CalcState.Reg[RegT] = state.Reg[RegT];
    SetX(state.Reg[RegX]);
}

// A depth of 0 becomes 1, so the step just recorded is always kept.
UndoHistory::UndoHistory(std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {}

// Typing merges only into the last step, and only when that step is an open typing step, nothing
// is redoable and it ended where this one begins.
bool UndoHistory::ExtendsTyping(const StackState& before, StepKind kind) const {
    return kind == StepKind::Typing && typingOpen_ && done_ == steps_.size() && done_ > 0 &&
           steps_.back().after == before;
}

Recorded UndoHistory::Record(const StackState& before, const StackState& after, StepKind kind) {
    if (before == after) {
        return Recorded::Nothing;
    }
    if (ExtendsTyping(before, kind)) {
        steps_.back().after = after;
        if (steps_.back().before == after) {
            // Typed and deleted again: undo would have nothing to show.
            steps_.pop_back();
            --done_;
            typingOpen_ = false;
            return Recorded::Removed;
        }
        return Recorded::Extended;
    }
    // For example, with 3 steps and done_ at 1, the two redoable steps are erased before the push.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back({before, after});
    ++done_;
    // done_ drops with the oldest step so that it still counts the undoable steps.
    if (steps_.size() > depth_) {
        steps_.pop_front();
        --done_;
    }
    typingOpen_ = kind == StepKind::Typing;
    return Recorded::NewStep;
}

std::optional<StackState> UndoHistory::Undo() {
    if (done_ == 0) {
        return std::nullopt;
    }
    typingOpen_ = false; // digits typed after an undo start a step of their own
    --done_;
    return steps_[done_].before;
}

std::optional<StackState> UndoHistory::Redo() {
    if (done_ == steps_.size()) {
        return std::nullopt;
    }
    typingOpen_ = false;
    return steps_[done_++].after;
}
