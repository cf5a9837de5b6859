/*
 * Keeps the tape's lines in a deque alongside a deque of undo steps, each step holding the id of
 * its line or NoLine. Ids count up from firstId_, the id of the front line, so an id keeps
 * pointing at the same line as lines are dropped from the front or added above, and IndexOf turns
 * it back into an index. done_ splits the steps into undoable and redoable ones. Every change
 * records the first index that changed in changes_, which a view collects and resets with
 * TakeChanges.
 */
#include "tape/model/TapeModel.h"

#include <algorithm>
#include <utility>

namespace {

// The id stored for a step that has no line.
constexpr long long NoLine = -1;

// Lines held in memory besides the steps of undo; the oldest go first.
constexpr std::size_t LongestTape = 20'000;

} // namespace

// A depth of at least 1 keeps the newest step after StepAdded trims the history.
TapeModel::TapeModel(std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {}

void TapeModel::Changed(std::size_t from) {
    // min keeps the earliest change; the default ChangedFrom, the largest size_t, means no change
    // yet.
    changes_.ChangedFrom = std::min(changes_.ChangedFrom, from);
}

TapeChanges TapeModel::TakeChanges() {
    return std::exchange(changes_, TapeChanges{});
}

std::optional<std::size_t> TapeModel::IndexOf(long long id) const {
    // Ids below firstId_ belong to lines that were dropped or cleared.
    if (id < firstId_) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(id - firstId_);
    return index < lines_.size() ? std::optional<std::size_t>(index) : std::nullopt;
}

void TapeModel::SetEarlier(std::vector<TapeLine> lines) {
    // The lines are walked from the back and pushed at the front, so they keep their order. Each
    // push lowers firstId_ by one, so existing ids still point at the same lines.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        it->Earlier = true;
        it->Undone = false;
        lines_.push_front(std::move(*it));
        --firstId_;
    }
    Changed(0);
}

void TapeModel::DropUndone() {
    // Redoable steps are popped newest first. Each one found erases its line and everything after
    // it, notes included. A step whose line is already gone is popped without erasing anything.
    while (steps_.size() > done_) {
        if (const auto index = IndexOf(steps_.back())) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index), lines_.end());
            Changed(*index);
        }
        steps_.pop_back();
    }
}

void TapeModel::StepAdded(std::optional<TapeLine> line) {
    DropUndone();
    long long id = NoLine;
    if (line) {
        line->Undone = false;
        line->Earlier = false;
        line->Marker = false;
        // The new line's id is the one just past the last line.
        id = firstId_ + static_cast<long long>(lines_.size());
        Changed(lines_.size());
        lines_.push_back(std::move(*line));
    }
    steps_.push_back(id);
    ++done_;
    // Over the depth, the oldest step leaves the history but its line stays on the tape.
    if (steps_.size() > depth_) {
        steps_.pop_front();
        --done_;
    }
    // Over LongestTape, the front line goes. Step ids that pointed at it fall below firstId_, and
    // ChangedFrom moves down by one so it still names the same line; at 0 it stays at 0.
    if (lines_.size() > LongestTape) {
        lines_.pop_front();
        ++firstId_;
        // The view drops its top row as well; the rows after it keep their lines.
        ++changes_.RemovedAtFront;
        if (changes_.ChangedFrom != TapeChanges{}.ChangedFrom && changes_.ChangedFrom > 0) {
            --changes_.ChangedFrom;
        }
    }
}

void TapeModel::AddLineOutsideUndo(TapeLine line) {
    // Redoable steps are dropped as for a new step, but no step is recorded.
    DropUndone();
    line.Undone = false;
    line.Earlier = false;
    line.Marker = false;
    Changed(lines_.size());
    lines_.push_back(std::move(line));
}

// Nothing is dropped here. A later DropUndone still erases from the first undone line to the end,
// which takes with it any note added after that line.
void TapeModel::AddNote(TapeLine line) {
    line.Undone = false;
    line.Earlier = false;
    line.Marker = false;
    Changed(lines_.size());
    lines_.push_back(std::move(line));
}

void TapeModel::LastStepRemoved() {
    // Only acts when nothing is undone, so the last step is also the newest done step.
    if (steps_.empty() || done_ != steps_.size()) {
        return;
    }
    if (const auto index = IndexOf(steps_.back())) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
        Changed(*index);
    }
    steps_.pop_back();
    --done_;
}

void TapeModel::StepUndone() {
    if (done_ == 0) {
        return;
    }
    --done_;
    // After the decrement, steps_[done_] is the newest step that was still done.
    if (const auto index = IndexOf(steps_[done_])) {
        lines_[*index].Undone = true;
        Changed(*index);
    }
}

void TapeModel::StepRedone() {
    if (done_ == steps_.size()) {
        return;
    }
    if (const auto index = IndexOf(steps_[done_])) {
        lines_[*index].Undone = false;
        Changed(*index);
    }
    ++done_;
}

void TapeModel::Clear() {
    // Moving firstId_ past every cleared line makes the ids of the remaining steps find no line.
    firstId_ += static_cast<long long>(lines_.size());
    lines_.clear();
    Changed(0);
}

std::vector<TapeLine> TapeModel::LinesToKeep(const std::string& endedText) const {
    std::vector<TapeLine> kept;
    bool anyOfThisRun = false;
    for (const TapeLine& line : lines_) {
        if (line.Undone) {
            continue;
        }
        kept.push_back(line);
        // Earlier lines alone do not earn a marker; at least one line of this run must be kept.
        anyOfThisRun = anyOfThisRun || !line.Earlier;
    }
    if (anyOfThisRun) {
        TapeLine marker;
        marker.Text = endedText;
        marker.Marker = true;
        kept.push_back(std::move(marker));
    }
    if (kept.size() > KeptLines) {
        // Only the newest KeptLines survive: with 1200 lines kept, the first 200 go.
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(KeptLines));
    }
    // A marker with no line of its run above it says nothing.
    while (!kept.empty() && kept.front().Marker) {
        kept.erase(kept.begin());
    }
    return kept;
}
