// The tape's lines, kept in step with the undo history: each step of undo is one entry,
// a line or, for a number being typed, none. Undo marks a step's line undone, redo
// clears the mark, a new step drops the undone lines. Lines from earlier runs sit above
// and take no part in undo.
#pragma once

#include "tape/model/TapeLine.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// What changed since a view last looked: lines gone from the top, and the first line
// that changed or came (every line from it on is to be shown again).
struct TapeChanges {
    std::size_t RemovedAtFront = 0;
    std::size_t ChangedFrom = static_cast<std::size_t>(-1); // none
};

class TapeModel {
public:
    // The lines kept between runs, markers included.
    static constexpr std::size_t KeptLines = 1000;

    explicit TapeModel(std::size_t depth = 10'000);

    // The lines of earlier runs, before any step of this one.
    void SetEarlier(std::vector<TapeLine> lines);

    // The undo history took a new step (nullopt: one without a line, a typed number); the
    // oldest step went when the history is full, as the depth given says.
    void StepAdded(std::optional<TapeLine> line);
    // The last step went again (a typed number deleted): it had no line.
    void LastStepRemoved();
    void StepUndone();
    void StepRedone();

    // A line of this run that no step of undo stands for (the value given at start).
    void AddLineOutsideUndo(TapeLine line);
    // A line of what was asked and changed nothing (a refused paste): no step of undo
    // stands for it, and what can be redone stays.
    void AddNote(TapeLine line);

    // Empties the tape; undo keeps its steps, which have no line any more.
    void Clear();

    const std::deque<TapeLine>& Lines() const { return lines_; }
    // The changes since the last call, for a view that showed every line then.
    TapeChanges TakeChanges();

    // The lines to keep when this run ends at the time given: the earlier ones, the
    // steps not undone and a marker closing this run, the last KeptLines of them.
    std::vector<TapeLine> LinesToKeep(const std::string& endedText) const;

private:
    std::optional<std::size_t> IndexOf(long long id) const;
    void DropUndone();
    void Changed(std::size_t from);

    std::deque<TapeLine> lines_;
    std::deque<long long> steps_; // the id of each undo step's line, -1 for none
    std::size_t done_ = 0;        // steps_[0, done_) are undoable
    long long firstId_ = 0;       // the id of lines_.front()
    std::size_t depth_;
    TapeChanges changes_;
};
