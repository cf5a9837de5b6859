// Undo and redo of the register stack: the registers and entry flags before and after each
// user action, kept for the session.
#pragma once

#include "CalcState.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>

// What undo puts back: the four registers and the entry flags, never a view choice.
struct StackState {
    std::array<Word, 4> Reg{};
    bool NeedPush = false;
    bool NeedClear = false;

    bool operator==(const StackState&) const = default;
};

StackState CurrentStack();

// Writes a state into the calculator and publishes it through the view hook, as every
// other change of the registers is published.
void RestoreStack(const StackState& state);

enum class StepKind {
    Typing, // a digit or a backspace: consecutive ones build one number and form one step
    Action, // anything else: always a step of its own
};

// What a record did to the history.
enum class Recorded {
    Nothing,  // no change, no step
    NewStep,  // a step of its own (the oldest may have gone, the redoable ones went)
    Extended, // the number being typed grew or shrank
    Removed,  // the number typed was deleted again: its step went
};

class UndoHistory {
public:
    static constexpr std::size_t DefaultDepth = 10'000;

    explicit UndoHistory(std::size_t depth = DefaultDepth);

    // One user action took the stack from before to after. An action that changed nothing
    // is no step; a new step drops whatever could have been redone; the oldest step goes
    // once the history is full.
    Recorded Record(const StackState& before, const StackState& after, StepKind kind);

    // The state to restore, or nothing when there is no step to undo or redo.
    std::optional<StackState> Undo();
    std::optional<StackState> Redo();

    std::size_t UndoCount() const { return done_; }
    std::size_t RedoCount() const { return steps_.size() - done_; }

private:
    struct Step {
        StackState before;
        StackState after;
    };

    bool ExtendsTyping(const StackState& before, StepKind kind) const;

    std::deque<Step> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are undoable, the rest redoable
    std::size_t depth_;
    bool typingOpen_ = false; // the last step is a number still being typed
};
