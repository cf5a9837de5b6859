// The undo history: scripted sessions against the registers they must end in, the history
// on its own (grouping, depth), and random sessions undone and redone all the way.
#include "UndoHistory.h"
#include "CalcState.h"
#include "DigitEntry.h"
#include "Parsing.h"
#include "RecordingViewHook.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives the engine the way the window does: one step per action, digits and backspaces
// recorded as typing.
class Session {
public:
    void Act(StepKind kind, const std::function<void()>& action) {
        const StackState before = CurrentStack();
        action();
        history.Record(before, CurrentStack(), kind);
    }
    void Undo() {
        if (const auto state = history.Undo()) {
            RestoreStack(*state);
        }
    }
    void Redo() {
        if (const auto state = history.Redo()) {
            RestoreStack(*state);
        }
    }

    // Words separated by spaces: a run of decimal digits is typed one key at a time, "<" is
    // a backspace, "bit:N" a click on the cell of bit N, "paste:TEXT" a paste of TEXT
    // in hexadecimal; E, CLR, AC, up, down, swap, + - * / ~ and notY are the buttons.
    void Run(const std::string& script) {
        std::istringstream words(script);
        std::string word;
        while (words >> word) {
            RunWord(word);
        }
    }

    UndoHistory history;

private:
    void RunWord(const std::string& word) {
        const auto action = [this](void (*op)()) { Act(StepKind::Action, op); };
        if (word.find_first_not_of("0123456789") == std::string::npos) {
            for (const char digit : word) {
                Act(StepKind::Typing, [digit] { EnterDecDigit(digit - '0'); });
            }
        } else if (word == "<") {
            Act(StepKind::Typing, BackspaceDec);
        } else if (word.starts_with("bit:")) {
            const int bit = std::stoi(word.substr(4));
            Act(StepKind::Action, [bit] { ToggleBit(bit); });
        } else if (word.starts_with("paste:")) {
            const std::string text = word.substr(6);
            Act(StepKind::Action, [&text] {
                BeginEntry();
                SetX(ParseInBase(BaseHex, text));
            });
        } else if (word == "undo") {
            Undo();
        } else if (word == "redo") {
            Redo();
        } else if (word == "E") {
            action(OpEnter);
        } else if (word == "CLR") {
            action(OpClearX);
        } else if (word == "AC") {
            action(ClearAll);
        } else if (word == "up") {
            action(OpRollUp);
        } else if (word == "down") {
            action(OpRollDown);
        } else if (word == "swap") {
            action(OpSwapXY);
        } else if (word == "+") {
            action(OpAdd);
        } else if (word == "-") {
            action(OpSubtract);
        } else if (word == "*") {
            action(OpMultiply);
        } else if (word == "/") {
            action(OpDivide);
        } else if (word == "~") {
            action(OpNotX);
        } else if (word == "notY") {
            Act(StepKind::Action, [] { OpNotRegister(RegY); });
        } else {
            FAIL() << "unknown word in script: " << word;
        }
    }
};

StackState Stack(Word x, Word y, Word z, Word t, bool needPush, bool needClear) {
    return {{x, y, z, t}, needPush, needClear};
}

std::string Describe(const StackState& s) {
    std::ostringstream out;
    out << "X=" << s.Reg[RegX] << " Y=" << s.Reg[RegY] << " Z=" << s.Reg[RegZ]
        << " T=" << s.Reg[RegT] << " NeedPush=" << s.NeedPush << " NeedClear=" << s.NeedClear;
    return out.str();
}

struct ScriptCase {
    const char* script;
    StackState expected;
};

class UndoScriptTest : public ::testing::TestWithParam<ScriptCase> {
protected:
    void SetUp() override { ResetCalcState(); }
    void TearDown() override { ResetCalcState(); }
};

TEST_P(UndoScriptTest, EndsInTheExpectedRegistersAndFlags) {
    const ScriptCase& c = GetParam();
    Session session;
    session.Run(c.script);
    EXPECT_EQ(CurrentStack(), c.expected) << c.script << "\n  got      " << Describe(CurrentStack())
                                          << "\n  expected " << Describe(c.expected);
}

// After "12 E" the stack is X=12 Y=12 with NeedClear set; a number typed after it has both
// flags clear; a binary operation sets both.
const ScriptCase ScriptCases[] = {
    // An operation.
    {"12 E 30 + undo", Stack(30, 12, 0, 0, false, false)},
    {"12 E 30 + undo redo", Stack(42, 0, 0, 0, true, true)},
    {"12 E 30 + 5 - undo undo undo", Stack(30, 12, 0, 0, false, false)},
    {"12 E 30 + ~ undo", Stack(42, 0, 0, 0, true, true)},
    {"12 E notY undo", Stack(12, 12, 0, 0, false, true)},
    {"1 E 2 E 3 up undo", Stack(3, 2, 1, 0, false, false)},
    {"1 E 2 E 3 down swap undo undo", Stack(3, 2, 1, 0, false, false)},
    // A whole typed number, backspaces included, is one step.
    {"12 E 345 undo", Stack(12, 12, 0, 0, false, true)},
    {"12 E 345 < < 6 undo", Stack(12, 12, 0, 0, false, true)},
    {"12 E 345 undo redo", Stack(345, 12, 0, 0, false, false)},
    {"12 E 30 + 7 undo", Stack(42, 0, 0, 0, true, true)},
    {"12 E 3 < undo", Stack(12, 12, 0, 0, false, true)},
    // Digits typed and deleted again are no step: undo goes to the step before them.
    {"5 bit:4 6 < undo", Stack(5, 0, 0, 0, false, false)},
    // CLR and AC.
    {"12 E 34 CLR undo", Stack(34, 12, 0, 0, false, false)},
    {"12 E 34 AC undo", Stack(34, 12, 0, 0, false, false)},
    {"12 E 34 AC undo redo", Stack(0, 0, 0, 0, false, false)},
    // A cell click is a step of its own, also between digits.
    {"5 bit:4 undo", Stack(5, 0, 0, 0, false, false)},
    {"5 bit:4 bit:0 undo", Stack(21, 0, 0, 0, false, false)},
    {"5 bit:4 6 undo", Stack(21, 0, 0, 0, false, false)},
    {"5 E bit:0 undo", Stack(5, 5, 0, 0, false, true)},
    // A paste.
    {"5 E paste:0x1F undo", Stack(5, 5, 0, 0, false, true)},
    {"5 E paste:0x1F undo redo", Stack(0x1F, 5, 0, 0, false, false)},
    {"5 + paste:0x1F 2 undo", Stack(0x1F, 5, 0, 0, false, false)},
    // Undo, a new change, then redo: nothing to redo.
    {"1 E 2 + undo 7 redo", Stack(27, 1, 0, 0, false, false)},
    {"1 E 2 + undo undo E redo redo", Stack(1, 1, 1, 0, false, true)},
    // Digits typed after an undo start a step of their own.
    {"12 undo 3 undo", Stack(0, 0, 0, 0, false, false)},
    {"12 undo 3 undo redo", Stack(3, 0, 0, 0, false, false)},
    // Undo past the first step, redo past the last.
    {"undo", Stack(0, 0, 0, 0, false, false)},
    {"5 E undo undo undo", Stack(0, 0, 0, 0, false, false)},
    {"5 E undo undo undo redo", Stack(5, 0, 0, 0, false, false)},
    {"5 E 6 undo undo redo redo redo redo", Stack(6, 5, 0, 0, false, false)},
    // Actions that change nothing make no step and keep what can be redone.
    {"5 E CLR CLR undo", Stack(5, 5, 0, 0, false, true)},
    {"5 E CLR E undo / redo", Stack(0, 0, 5, 0, false, true)},
    {"5 E 6 undo AC AC undo", Stack(5, 5, 0, 0, false, true)},
};

INSTANTIATE_TEST_SUITE_P(Scripts, UndoScriptTest, ::testing::ValuesIn(ScriptCases));

StackState Numbered(Word n) {
    return Stack(n, 0, 0, 0, false, false);
}

TEST(UndoHistoryTest, KeepsAThousandStepsByDefaultAndDropsTheOldestBeyondItsDepth) {
    UndoHistory history;
    for (Word n = 0; n < 1000; ++n) {
        history.Record(Numbered(n), Numbered(n + 1), StepKind::Action);
    }
    std::optional<StackState> last;
    for (int n = 0; n < 1000; ++n) {
        last = history.Undo();
        ASSERT_TRUE(last.has_value()) << "undo " << n;
    }
    EXPECT_EQ(last, Numbered(0));

    UndoHistory shallow(3);
    for (Word n = 0; n < 5; ++n) {
        shallow.Record(Numbered(n), Numbered(n + 1), StepKind::Action);
    }
    EXPECT_EQ(shallow.UndoCount(), 3u);
    shallow.Undo();
    shallow.Undo();
    EXPECT_EQ(shallow.Undo(), Numbered(2));
    EXPECT_EQ(shallow.Undo(), std::nullopt);
    EXPECT_EQ(shallow.RedoCount(), 3u);
}

TEST(UndoHistoryTest, TypingJoinsOnlyAnUnbrokenRunOfTyping) {
    UndoHistory history;
    history.Record(Numbered(0), Numbered(1), StepKind::Typing);
    history.Record(Numbered(1), Numbered(12), StepKind::Typing);
    EXPECT_EQ(history.UndoCount(), 1u);

    // An action ends the run: the typing after each action is a step of its own.
    history.Record(Numbered(12), Numbered(13), StepKind::Action);
    history.Record(Numbered(13), Numbered(130), StepKind::Typing);
    history.Record(Numbered(130), Numbered(131), StepKind::Action);
    history.Record(Numbered(131), Numbered(1310), StepKind::Typing);
    EXPECT_EQ(history.UndoCount(), 5u);

    // A step that does not start where the run ended cannot continue it.
    history.Record(Numbered(7), Numbered(70), StepKind::Typing);
    EXPECT_EQ(history.UndoCount(), 6u);
    EXPECT_EQ(history.Undo(), Numbered(7));
    EXPECT_EQ(history.Undo(), Numbered(131));
}

// The tape follows the history by what each record did to it.
TEST(UndoHistoryTest, EachRecordSaysWhatItDidToTheHistory) {
    UndoHistory history;
    EXPECT_EQ(history.Record(Numbered(0), Numbered(0), StepKind::Action), Recorded::Nothing);
    EXPECT_EQ(history.Record(Numbered(0), Numbered(1), StepKind::Typing), Recorded::NewStep);
    EXPECT_EQ(history.Record(Numbered(1), Numbered(12), StepKind::Typing), Recorded::Extended);
    EXPECT_EQ(history.Record(Numbered(12), Numbered(0), StepKind::Typing), Recorded::Removed);
    EXPECT_EQ(history.UndoCount(), 0u);
    EXPECT_EQ(history.Record(Numbered(0), Numbered(5), StepKind::Action), Recorded::NewStep);
    EXPECT_EQ(history.Record(Numbered(5), Numbered(6), StepKind::Action), Recorded::NewStep);
}

TEST(UndoHistoryTest, RestoreIsPublishedLikeAnyChangeOfTheRegisters) {
    ResetCalcState();
    CalcState.KeyboardBase = BaseHex;
    CalcState.Signed = true;
    CalcState.HexView = true;
    CalcState.BitNumScheme = 3;
    RecordingViewHook hook;
    RegisterViewHook(&hook);

    RestoreStack(Stack(7, 6, 5, 4, true, false));

    EXPECT_EQ(hook.calls, SetXCalls(7));
    EXPECT_EQ(CurrentStack(), Stack(7, 6, 5, 4, true, false));
    // The views are no part of what comes back.
    EXPECT_EQ(CalcState.KeyboardBase, BaseHex);
    EXPECT_TRUE(CalcState.Signed);
    EXPECT_TRUE(CalcState.HexView);
    EXPECT_EQ(CalcState.BitNumScheme, 3);
    RegisterViewHook(nullptr);
    ResetCalcState();
}

// Random sessions of every kind of action, with undos and redos among them, from a random
// start: undoing all the way gives the start back, redoing all the way the end.
TEST(UndoHistoryPropertyTest, UndoAllReturnsTheStartAndRedoAllTheEnd) {
    std::mt19937 random(20261213);
    const auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const auto word = [&random] { return std::uniform_int_distribution<Word>()(random); };
    using Op = void (*)();
    const Op operations[] = {
        OpEnter,       OpRollUp,     OpRollDown,   OpSwapXY,      OpClearX,      ClearAll,
        OpAdd,         OpSubtract,   OpMultiply,   OpDivide,      OpModulo,      OpAnd,
        OpOr,          OpXor,        OpShiftLeftN, OpShiftRightN, OpNotX,        OpShiftLeftX,
        OpShiftRightX, OpChangeSign, BackspaceHex, BackspaceDec,  BackspaceChar, BackspaceIp};
    const int operationCount = static_cast<int>(std::size(operations));

    for (int round = 0; round < 300; ++round) {
        ResetCalcState();
        CalcState.Signed = pick(2) == 1;
        CalcState.Reg = {word(), word(), word(), word()};
        CalcState.NeedPush = pick(2) == 1;
        CalcState.NeedClear = pick(2) == 1;
        const StackState start = CurrentStack();

        Session session;
        const int length = 1 + pick(150);
        for (int i = 0; i < length; ++i) {
            switch (pick(8)) {
            case 0:
            case 1: {
                const int digit = pick(16);
                session.Act(StepKind::Typing, [digit] { EnterHexDigit(digit); });
                break;
            }
            case 2: {
                const int bit = pick(32);
                const int register_ = 1 + pick(3);
                session.Act(StepKind::Action, [bit, register_] {
                    ToggleBit(bit);
                    OpShiftLeftRegister(register_);
                });
                break;
            }
            case 3:
                session.Undo();
                break;
            case 4:
                session.Redo();
                break;
            default: {
                const Op op = operations[pick(operationCount)];
                const StepKind kind = pick(2) == 1 ? StepKind::Typing : StepKind::Action;
                session.Act(kind, op);
                break;
            }
            }
        }
        // A last change that is sure to be one, so nothing is left to redo.
        session.Act(StepKind::Action, [] {
            BeginEntry();
            SetX(CalcState.X() + 1);
        });
        const StackState end = CurrentStack();

        while (session.history.UndoCount() > 0) {
            session.Undo();
        }
        ASSERT_EQ(CurrentStack(), start) << "round " << round;
        while (session.history.RedoCount() > 0) {
            session.Redo();
        }
        ASSERT_EQ(CurrentStack(), end) << "round " << round;
    }
    ResetCalcState();
}

} // namespace
