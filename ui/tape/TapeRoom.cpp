/*
 * Connects the tape's model, its list and the calculator. Undo-history events become model
 * changes, and each is followed by Refresh, which passes the model's gathered changes to the list
 * only while it is shown. The list is built on the first Show, and its requests (pick up, copy,
 * clear, keep, leave, hide) come back here through signals. A pick-up records an outside step,
 * then lifts the stack and sets X.
 */
#include "tape/TapeRoom.h"

#include "accessibility/Announcer.h"
#include "tape/TapeView.h"
#include "tape/model/StepLine.h"

#include "CalcState.h"
#include "OperationFlags.h"
#include "StepRecord.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace {

QString ItemCaption(bool shown) {
    return shown ? QCoreApplication::translate("TapeRoom", "Hide Tape")
                 : QCoreApplication::translate("TapeRoom", "Show Tape");
}

// The notation used for every number this file turns into text: the keyboard base and the signed
// setting.
LineNotation CurrentNotation() {
    return {CalcState.KeyboardBase, CalcState.Signed};
}

} // namespace

// seenRecords_ starts at the recorder's current count, so the first StepRecorded compares against
// the count at construction.
TapeRoom::TapeRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus,
                   std::function<void()> focusX)
    : QObject(window), window_(window), announcer_(announcer), focusX_(std::move(focusX)),
      seenRecords_(RecordedSteps()) {
    // Beside "Show Inspector", the last item of every value view's menu.
    for (QMenu* menu : menus) {
        QAction* item = menu->addAction(ItemCaption(false));
        // Each item's object name is its menu's name plus "_tape", which keeps the names distinct
        // across menus.
        item->setObjectName(menu->objectName() + QStringLiteral("_tape"));
        connect(item, &QAction::triggered, this, &TapeRoom::Toggle);
        items_.append(item);
    }
}

bool TapeRoom::IsShown() const {
    return view_ != nullptr && !view_->isHidden();
}

void TapeRoom::CreateView() {
    view_ = new TapeView(window_, Width);
    // The list is built hidden; Show fills it before it becomes visible.
    view_->hide();
    view_->SetKeepBetweenRuns(keep_);
    connect(view_, &TapeView::PickUpAsked, this, &TapeRoom::PickUp);
    connect(view_, &TapeView::CopyTextAsked, this, &TapeRoom::Copy);
    connect(view_, &TapeView::CopyResultAsked, this, [this](int row) {
        const auto& lines = model_.Lines();
        // The row comes from the list and is checked against the model before it is used.
        if (row >= 0 && static_cast<std::size_t>(row) < lines.size()) {
            const Word result = lines[static_cast<std::size_t>(row)].Result;
            Copy(QString::fromStdString(NumberText(result, CurrentNotation())));
        }
    });
    connect(view_, &TapeView::ClearAsked, this, [this] {
        model_.Clear();
        Refresh();
        announcer_.AnnounceLater(tr("Tape cleared"));
        emit LinesChanged();
    });
    connect(view_, &TapeView::KeepBetweenRunsAsked, this, &TapeRoom::SetKeepBetweenRuns);
    connect(view_, &TapeView::LeaveAsked, this, [this] { focusX_(); });
    connect(view_, &TapeView::HideAsked, this, [this] { Show(false); });
}

void TapeRoom::Show(bool shown) {
    if (shown == IsShown()) {
        return;
    }
    if (view_ == nullptr) {
        CreateView();
    }
    // X takes the focus while the list still has it, before the list hides.
    if (!shown && view_->hasFocus()) {
        focusX_();
    }
    for (QAction* item : items_) {
        item->setText(ItemCaption(shown));
    }
    if (shown) {
        // IsShown() is still false at this point, so `true` makes Refresh fill the list before it
        // appears.
        Refresh(true);
    }
    view_->setVisible(shown);
    announcer_.AnnounceLater(shown ? tr("Tape shown") : tr("Tape hidden"));
    emit ShownChanged(shown);
}

void TapeRoom::Enter() {
    Show(true);
    // Show(true) has created view_ if it was missing, so this dereference needs no check.
    view_->setFocus(Qt::ShortcutFocusReason);
    view_->GoToLastLine();
}

void TapeRoom::Refresh(bool showing) {
    // Hidden, the list waits: it catches up when shown, from the changes since it last
    // looked, or from the first line the first time.
    if (!showing && !IsShown()) {
        return;
    }
    TapeChanges changes = model_.TakeChanges();
    // The list starts empty, so on its first fill the gathered changes are dropped. {0, 0} then
    // shows every line from the first, with none removed at the front.
    if (!viewFilled_) {
        viewFilled_ = true;
        changes = TapeChanges{0, 0};
    }
    view_->ShowLines(model_, changes);
}

void TapeRoom::ModelChanged() {
    Refresh();
}

void TapeRoom::SetKeepBetweenRuns(bool keep) {
    if (keep == keep_) {
        return;
    }
    keep_ = keep;
    if (view_ != nullptr) {
        view_->SetKeepBetweenRuns(keep);
    }
    emit KeepChanged(keep);
}

void TapeRoom::AddNote(const std::string& text) {
    TapeLine line;
    line.Text = text;
    line.Result = CalcState.X();
    model_.AddNote(std::move(line));
    Refresh();
    emit LinesChanged();
}

void TapeRoom::AddStartLine(const std::string& text, Word result) {
    TapeLine line;
    line.Text = text;
    line.Result = result;
    model_.AddLineOutsideUndo(std::move(line));
    Refresh();
    emit LinesChanged();
}

void TapeRoom::PickUp(int row) {
    const auto& lines = model_.Lines();
    if (row < 0 || static_cast<std::size_t>(row) >= lines.size() ||
        lines[static_cast<std::size_t>(row)].Marker) {
        return;
    }
    const Word result = lines[static_cast<std::size_t>(row)].Result;
    // The stack lifts, whatever X holds, and the value stands as a finished result: the
    // next digit starts a number of its own. The line says where X came from.
    StepRecord record;
    // The order matters: the record is made first, then the stack lifts, X is set and the entry is
    // marked done.
    record.Op = StepOp::Outside;
    record.Source = tr("pick up").toStdString();
    record.Note = NumberText(result, CurrentNotation());
    RecordStep(std::move(record));
    PushStack();
    SetX(result);
    MarkBinaryDone();
}

void TapeRoom::Copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    announcer_.AnnounceLater(tr("Copied %1").arg(text));
}

bool TapeRoom::RunCommand(KeyCommand command) {
    switch (command) {
    case KeyCommand::ToggleTape:
        Toggle();
        return true;
    case KeyCommand::EnterTape:
        Enter();
        return true;
    default:
        return false;
    }
}

bool TapeRoom::TakesOwnKeys(const QWidget* widget) const {
    return view_ != nullptr && (widget == view_ || view_->isAncestorOf(widget));
}

QSize TapeRoom::AddedSpace() const {
    return IsShown() ? QSize(Width, 0) : QSize(0, 0);
}

void TapeRoom::Place(QSize window) {
    if (view_ != nullptr) {
        // The list is pinned to the window's right edge at full height. AddedSpace widens the
        // window by the same Width while the list is shown.
        view_->setGeometry(window.width() - Width, 0, Width, window.height());
    }
}

void TapeRoom::ApplyFonts(qreal devicePixelRatio) {
    // The list takes the window's face, which follows the ratio itself.
    static_cast<void>(devicePixelRatio);
}

void TapeRoom::StepRecorded(Recorded what, const StackState& before, const StackState& after,
                            StepKind kind) {
    const unsigned records = RecordedSteps();
    // fresh is true only when the recorder's count moved since the last call. For example, a count
    // of 5 and then 5 again gives false, and LineOfStep then gets null and works from the stack
    // states alone.
    const bool fresh = records != seenRecords_;
    seenRecords_ = records;
    switch (what) {
    case Recorded::NewStep:
        if (kind == StepKind::Typing) {
            model_.StepAdded(std::nullopt); // the number shows where it is used
        } else {
            model_.StepAdded(LineOfStep(fresh ? &LastStep() : nullptr, before, after,
                                        LastOperationFlags(), CurrentNotation()));
        }
        break;
    case Recorded::Removed:
        model_.LastStepRemoved();
        break;
    // Any other kind of record changes nothing, so there is no refresh and no signal.
    default:
        return;
    }
    Refresh();
    emit LinesChanged();
}

void TapeRoom::HistoryStarted() {
    // A new history restarts the count, so the next step is compared against the count at that
    // start.
    seenRecords_ = RecordedSteps();
}

void TapeRoom::StepUndone() {
    model_.StepUndone();
    Refresh();
    emit LinesChanged();
}

void TapeRoom::StepRedone() {
    model_.StepRedone();
    Refresh();
    emit LinesChanged();
}
