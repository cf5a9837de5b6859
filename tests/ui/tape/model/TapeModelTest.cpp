/*
 * Checks that TapeModel keeps one step for each undoable action, with or without a line. Typing is
 * passed as std::nullopt, so undo and redo stay in step with the calculator's history. Undone
 * lines stay on the tape, marked, until a new step drops them. Earlier lines sit above the current
 * run and are never undone. TakeChanges tells a view which rows to show again, and LinesToKeep
 * picks the lines that outlast the run.
 */
#include "tape/model/TapeModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Makes a line with only its text and result set. The result defaults to 0.
TapeLine Line(const std::string& text, Word result = 0) {
    TapeLine line;
    line.Text = text;
    line.Result = result;
    return line;
}

// The lines as "text" or "(text)" when undone, "[text]" for an earlier run's line.
std::string Shown(const TapeModel& tape) {
    std::string shown;
    for (const TapeLine& line : tape.Lines()) {
        std::string text = line.Text;
        // Undone is wrapped first, so a line that is both undone and earlier would show as
        // "[(text)]".
        if (line.Undone) {
            text = "(" + text + ")";
        }
        if (line.Earlier) {
            text = "[" + text + "]";
        }
        // The space goes only between lines, so an empty tape shows as "".
        shown += (shown.empty() ? "" : " ") + text;
    }
    return shown;
}

TEST(TapeModelTest, UndoAndRedoFollowTheStepsTypingIncluded) {
    TapeModel tape;
    tape.StepAdded(std::nullopt); // 2A typed
    tape.StepAdded(Line("a"));
    tape.StepAdded(std::nullopt); // 7 typed
    tape.StepAdded(Line("b"));
    EXPECT_EQ(Shown(tape), "a b");
    tape.StepUndone();
    EXPECT_EQ(Shown(tape), "a (b)");
    // The step with no line still uses up an undo, so this undo changes nothing on the tape.
    tape.StepUndone(); // the typing: no line changes
    EXPECT_EQ(Shown(tape), "a (b)");
    tape.StepUndone();
    EXPECT_EQ(Shown(tape), "(a) (b)");
    tape.StepRedone();
    tape.StepRedone();
    EXPECT_EQ(Shown(tape), "a (b)");
    // A new step drops what could have been redone.
    tape.StepAdded(Line("c"));
    EXPECT_EQ(Shown(tape), "a c");
    tape.StepRedone(); // nothing to redo
    EXPECT_EQ(Shown(tape), "a c");
}

TEST(TapeModelTest, ATypedNumberDeletedAgainTakesItsStepAlong) {
    TapeModel tape;
    tape.StepAdded(Line("a"));
    tape.StepAdded(std::nullopt);
    // Removing the nullopt step means the next undo reaches "a" directly.
    tape.LastStepRemoved();
    tape.StepUndone();
    EXPECT_EQ(Shown(tape), "(a)");
}

TEST(TapeModelTest, ClearEmptiesTheTapeButUndoStillMatchesItsSteps) {
    TapeModel tape;
    tape.StepAdded(Line("a"));
    tape.StepAdded(Line("b"));
    // Clear removes the lines but keeps the steps, so undo and redo keep their count.
    tape.Clear();
    EXPECT_EQ(Shown(tape), "");
    tape.StepAdded(Line("c"));
    tape.StepUndone();
    // This undo reaches b's step, whose line is gone; redoing twice then brings back only "c".
    tape.StepUndone(); // b's step: its line is gone
    EXPECT_EQ(Shown(tape), "(c)");
    tape.StepRedone();
    tape.StepRedone();
    EXPECT_EQ(Shown(tape), "c");
}

TEST(TapeModelTest, EarlierLinesSitAboveAndAreNeverUndone) {
    TapeModel tape;
    TapeLine marker = Line("ended yesterday");
    marker.Marker = true;
    // The marker line reads like any other line. Earlier lines have no steps, so the second undo
    // finds nothing.
    tape.SetEarlier({Line("old", 5), marker});
    tape.StepAdded(Line("new"));
    tape.StepUndone();
    tape.StepUndone(); // nothing more to undo
    EXPECT_EQ(Shown(tape), "[old] [ended yesterday] (new)");
}

// A view that showed every line then, and follows the changes, shows every line now.
TEST(TapeModelTest, ChangesTellAViewWhatToShowAgain) {
    TapeModel tape;
    std::vector<std::string> view;
    // The lambda mimics a view that follows the model. It drops RemovedAtFront rows, trims to the
    // model's size, then rewrites every row from ChangedFrom on.
    const auto follow = [&] {
        const TapeChanges changes = tape.TakeChanges();
        // The min keeps the erase from going past the rows the view holds.
        view.erase(view.begin(), view.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(changes.RemovedAtFront, view.size())));
        view.resize(std::min(view.size(), tape.Lines().size()));
        // ChangedFrom is clamped to the model's size, so the default "nothing changed" value
        // rewrites no rows.
        for (std::size_t row = std::min(changes.ChangedFrom, tape.Lines().size());
             row < tape.Lines().size(); ++row) {
            const TapeLine& line = tape.Lines()[row];
            const std::string text = line.Undone ? "(" + line.Text + ")" : line.Text;
            if (row < view.size()) {
                view[row] = text;
            } else {
                view.push_back(text);
            }
        }
        std::string shown;
        for (const std::string& text : view) {
            shown += (shown.empty() ? "" : " ") + text;
        }
        return shown;
    };
    tape.StepAdded(Line("a"));
    tape.StepAdded(Line("b"));
    EXPECT_EQ(follow(), "a b");
    // A second TakeChanges straight away returns the default, so taking the changes also resets
    // them.
    EXPECT_EQ(tape.TakeChanges().ChangedFrom, TapeChanges{}.ChangedFrom); // nothing new
    tape.StepUndone();
    EXPECT_EQ(follow(), "a (b)");
    tape.StepAdded(Line("c"));
    tape.StepAdded(std::nullopt);
    tape.LastStepRemoved();
    EXPECT_EQ(follow(), "a c");
    tape.SetEarlier({Line("old")});
    // The earlier line goes in at the front, so the changes have to cover row 0.
    EXPECT_EQ(follow(), "old a c");
    tape.Clear();
    tape.StepAdded(Line("d"));
    EXPECT_EQ(follow(), "d");
}

TEST(TapeModelTest, TheOldestStepGoesWithTheHistorysDepth) {
    // A depth of 2 keeps only the last two steps, so the third undo cannot reach "a".
    TapeModel tape(2);
    tape.StepAdded(Line("a"));
    tape.StepAdded(Line("b"));
    tape.StepAdded(Line("c"));
    tape.StepUndone();
    tape.StepUndone();
    tape.StepUndone(); // a's step left the history
    EXPECT_EQ(Shown(tape), "a (b) (c)");
}

TEST(TapeModelTest, KeepsTheLastLinesNotUndoneWithAMarkerClosingTheRun) {
    TapeModel tape;
    tape.SetEarlier({Line("old")});
    tape.StepAdded(Line("a"));
    tape.StepAdded(Line("b"));
    tape.StepUndone();
    const std::vector<TapeLine> kept = tape.LinesToKeep("ended now");
    // Kept lines are the earlier ones plus the run's lines that are not undone, here "old" and
    // "a", closed by a marker. The undone "b" is left out.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].Text, "old");
    EXPECT_EQ(kept[1].Text, "a");
    EXPECT_TRUE(kept[2].Marker);
    EXPECT_EQ(kept[2].Text, "ended now");

    TapeModel untouched;
    untouched.SetEarlier({Line("old")});
    // A run with no lines of its own adds no marker.
    EXPECT_EQ(untouched.LinesToKeep("ended now").size(), 1u); // no empty run

    TapeModel full;
    for (int n = 0; n < 1500; ++n) {
        full.StepAdded(Line(std::to_string(n)));
    }
    const std::vector<TapeLine> capped = full.LinesToKeep("ended");
    ASSERT_EQ(capped.size(), TapeModel::KeptLines);
    // Of the 1500 lines, those from 501 to 1499 are kept, 999 in all. With the marker that makes
    // KeptLines, so KeptLines comes to 1000.
    EXPECT_EQ(capped.front().Text, "501");
    EXPECT_TRUE(capped.back().Marker);
}

} // namespace
