/*
 * Adds an inspector strip below the calculator window, and ties it to X and the bit cells. The
 * strip is made on first showing, and its signals are wired to handlers here. These handlers read
 * typed text, record each accepted entry as a step, and set X. The chosen field is held here and
 * marked on the bit cells. It can be chosen by dragging across the cells or by typing it. Whenever
 * X, the numbering or visibility changes, the strip's lines are rebuilt from CalcState and the
 * last operation's flags, and the change is announced.
 */
#include "strip/StripRoom.h"

#include "accessibility/Announcer.h"
#include "strip/FieldDrag.h"
#include "strip/WordStrip.h"
#include "widgets/ShapeCell.h"

#include "CalcState.h"
#include "FieldNumbering.h"
#include "FloatFields.h"
#include "OperationFlags.h"
#include "StepRecord.h"
#include "StrictReading.h"
#include "WordReadings.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include <string>
#include <utility>

namespace {

// The caption names what a click will do, so it reads "Hide" while the strip shows.
QString ItemCaption(bool shown) {
    return shown ? QCoreApplication::translate("StripRoom", "Hide Inspector")
                 : QCoreApplication::translate("StripRoom", "Show Inspector");
}

// The tape's record of a value typed into an entry.
void RecordOutside(const QString& source, const std::string& text, const QString& note) {
    // The typed text is stored quoted, beside the entry's source and a note of how it was read.
    StepRecord record;
    record.Op = StepOp::Outside;
    record.Source = source.toStdString();
    record.Text = QuotedForMessage(text);
    record.Note = note.toStdString();
    RecordStep(std::move(record));
}

} // namespace

// The items start as "Show Inspector" because no strip exists yet. Each item is named after its
// menu's object name, so each menu's item can be told apart.
StripRoom::StripRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus,
                     const std::array<ShapeCell*, 32>& bitCells, std::function<void()> focusX)
    : QObject(window), window_(window), announcer_(announcer), bitCells_(bitCells),
      focusX_(std::move(focusX)) {
    // The last item of every value view's menu, after a separator.
    for (QMenu* menu : menus) {
        menu->addSeparator();
        QAction* item = menu->addAction(ItemCaption(false));
        item->setObjectName(menu->objectName() + QStringLiteral("_strip"));
        connect(item, &QAction::triggered, this, &StripRoom::Toggle);
        items_.append(item);
    }
}

// False until Create has made the strip, since it is made lazily.
bool StripRoom::IsShown() const {
    return strip_ != nullptr && !strip_->isHidden();
}

void StripRoom::Create() {
    // The clicked and key-asked forms of each field operation go to the same handler.
    strip_ = new WordStrip(window_);
    connect(strip_, &WordStrip::FloatTyped, this, &StripRoom::FloatTyped);
    connect(strip_, &WordStrip::FieldTyped, this, &StripRoom::FieldTyped);
    connect(strip_, &WordStrip::FieldValueTyped, this, &StripRoom::FieldValueTyped);
    connect(strip_, &WordStrip::ExtractClicked, this, &StripRoom::ExtractField);
    connect(strip_, &WordStrip::DepositClicked, this, &StripRoom::DepositField);
    connect(strip_, &WordStrip::ExtractAsked, this, &StripRoom::ExtractField);
    connect(strip_, &WordStrip::DepositAsked, this, &StripRoom::DepositField);
    connect(strip_, &WordStrip::CopyAsked, this, &StripRoom::Copy);
    connect(strip_, &WordStrip::LeaveAsked, this, [this] { focusX_(); });
    connect(strip_, &WordStrip::HideAsked, this, [this] { Show(false); });
    fieldDrag_ = new FieldDrag(
        this, bitCells_, [this] { return IsShown(); },
        [this](BitField field, FieldDrag::Step step) {
            // Done goes through ChooseField, which validates, announces and emits. Starting and
            // moving only repaint the marks.
            if (step == FieldDrag::Step::Done) {
                ChooseField(field);
            } else {
                // Marked live while moving; back to the chosen field when it ends as a click.
                MarkField(step == FieldDrag::Step::Moving ? field : field_);
            }
        });
}

void StripRoom::Show(bool shown) {
    // This also keeps Show(false) before creation from reaching strip_, which is null then.
    if (shown == IsShown()) {
        return;
    }
    if (shown && strip_ == nullptr) {
        Create();
    }
    // Typing is handed back to X before the strip hides, so the keyboard is not left on a hidden
    // entry.
    if (!shown && strip_->HoldsFocus()) {
        focusX_();
    }
    strip_->setVisible(shown);
    for (QAction* item : items_) {
        item->setText(ItemCaption(shown));
    }
    // Runs after setVisible, because MarkField reads IsShown: hiding unmarks every cell.
    MarkField(field_);
    Refresh();
    announcer_.AnnounceLater(shown ? tr("Inspector shown") : tr("Inspector hidden"));
    emit ShownChanged(shown);
}

void StripRoom::Refresh() {
    if (!IsShown()) {
        return;
    }
    // Refresh does nothing while hidden, so Show calls it only after the strip is visible.
    strip_->ShowReadings(ReadingsOf(CalcState.X(), CalcState.Signed, CalcState.BitNumScheme, field_,
                                    LastOperationFlags()));
}

void StripRoom::XChanged() {
    NoteWrapOfOperation();
    Refresh();
}

void StripRoom::NoteWrapOfOperation() {
    // Comparing operation counts means each operation's wrap is spoken at most once. The count is
    // stored even while hidden, so showing the strip later does not replay an old wrap.
    const unsigned operations = RecordedOperations();
    if (operations == spokenOperations_) {
        return;
    }
    spokenOperations_ = operations;
    const std::string wrap = SpokenFlags(LastOperationFlags());
    if (IsShown() && !wrap.empty()) {
        announcer_.AnnounceAfterXLater(QString::fromStdString(wrap));
    }
}

void StripRoom::MarkField(BitField field) {
    const bool shown = IsShown();
    // Cells run left to right from bit 31, so position = 31 - k. For field 11:8, cells k = 20 to
    // 23 are marked.
    for (int k = 0; k < 32; ++k) {
        const int position = 31 - k;
        bitCells_[static_cast<std::size_t>(k)]->SetMarked(shown && position <= field.High &&
                                                          position >= field.Low);
    }
}

void StripRoom::ChooseField(BitField field) {
    // An invalid field is ignored: no marks, no announcement.
    if (!IsValidField(field)) {
        return;
    }
    // Taken before field_ is overwritten. The choice is announced every time, but FieldChanged
    // fires only for a different field.
    const bool changed = field != field_;
    field_ = field;
    MarkField(field_);
    // ChooseField can run before the strip exists, so the note is cleared only when there is a
    // strip.
    if (strip_ != nullptr) {
        strip_->ShowNote(QString());
    }
    Refresh();
    announcer_.AnnounceLater(
        QString::fromStdString(SpokenFieldChoice(CalcState.X(), CalcState.BitNumScheme, field_)));
    if (changed) {
        emit FieldChanged();
    }
}

void StripRoom::Enter(bool atEnd) {
    // Showing first guarantees strip_ exists before focus moves into it.
    Show(true);
    if (atEnd) {
        strip_->EnterLast();
    } else {
        strip_->EnterFirst();
    }
}

void StripRoom::EnterLine(int line) {
    Show(true);
    // The int must be one of WordStrip::Line's values.
    strip_->EnterLine(static_cast<WordStrip::Line>(line));
}

void StripRoom::RefuseEntry(const std::string& note) {
    const QString text = QString::fromStdString(note);
    // Reached only from the strip's own signals, so strip_ is set here.
    strip_->ShowNote(text);
    Refresh(); // the refused text gives way to what the line reads
    announcer_.AnnounceLater(text);
}

void StripRoom::Copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    announcer_.AnnounceLater(tr("Copied %1").arg(text));
}

void StripRoom::FloatTyped(const QString& text) {
    const FloatEntry entry = ReadFloatEntry(text.toStdString());
    if (!entry.Accepted) {
        RefuseEntry(entry.Refusal);
        return;
    }
    // An accepted entry clears any earlier refusal note.
    strip_->ShowNote(QString());
    // A new number, as a paste is: a finished result is lifted first.
    BeginEntry();
    RecordOutside(tr("float"), text.toStdString(), tr("read as float"));
    SetX(entry.Bits);
}

void StripRoom::FieldTyped(const QString& text) {
    // The bounds are read in the current numbering scheme, so the same text can name different
    // bits under another scheme.
    const FieldReading reading = ReadFieldText(CalcState.BitNumScheme, text.toStdString());
    if (!reading.Accepted) {
        RefuseEntry(reading.Refusal);
        return;
    }
    ChooseField(reading.Field);
}

// The value replaces the field's bits of X; the other bits stay.
void StripRoom::FieldValueTyped(const QString& text) {
    const std::string typed = text.toStdString();
    const StrictReading reading = ReadStrictValue(typed, StrictRules{});
    if (!reading.Accepted()) {
        RefuseEntry(
            tr("Not a value: %1").arg(QString::fromStdString(reading.Refusal)).toStdString());
        return;
    }
    // Any minus sign in the text makes the deposit signed, even when the calculator is unsigned.
    const bool negative = typed.find('-') != std::string::npos;
    const FieldDeposit deposit =
        DepositFieldValue(CalcState.X(), field_, reading.Value, CalcState.Signed || negative);
    // A refused deposit leaves X unchanged and shows the refusal as the note.
    if (!deposit.Accepted) {
        RefuseEntry(deposit.Refusal);
        return;
    }
    strip_->ShowNote(QString());
    // For field 11:8 the note reads "into bits 11:8". The record is made before X changes.
    RecordOutside(tr("field value"), typed, tr("into bits %1:%2").arg(field_.High).arg(field_.Low));
    SetX(deposit.Result);
}

void StripRoom::ExtractField() {
    // While hidden, Ctrl+G and Ctrl+P from X do nothing.
    if (IsShown()) {
        OpExtractField(field_);
    }
}

void StripRoom::DepositField() {
    if (IsShown()) {
        OpDepositField(field_);
    }
}

// The strip's keys on X: Ctrl+E shows or hides it, F6 and Shift+F6 go to its first and
// last line, Ctrl+F to the float entry and Ctrl+L to the field; Ctrl+G and Ctrl+P run
// the field operations. Letters are matched by their own codes, so that the keypad keys
// that share a lower-case letter's code keep doing nothing here.
bool StripRoom::RunCommand(KeyCommand command) {
    // True means the key was used here; false leaves it to other handlers.
    switch (command) {
    case KeyCommand::ToggleInspector:
        Toggle();
        return true;
    case KeyCommand::InspectorFirst:
    case KeyCommand::InspectorLast:
        Enter(command == KeyCommand::InspectorLast);
        return true;
    case KeyCommand::InspectorFloat:
        EnterLine(static_cast<int>(WordStrip::Line::Float));
        return true;
    case KeyCommand::InspectorField:
        EnterLine(static_cast<int>(WordStrip::Line::Field));
        return true;
    case KeyCommand::ExtractField:
        ExtractField();
        return true;
    case KeyCommand::DepositField:
        DepositField();
        return true;
    default:
        return false;
    }
}

bool StripRoom::TakesOwnKeys(const QWidget* widget) const {
    // False before creation. Afterwards, true for any widget inside the strip.
    return strip_ != nullptr && strip_->isAncestorOf(widget);
}

QSize StripRoom::AddedSpace() const {
    // The window grows by WordStrip::Height (186) only while the strip shows.
    return IsShown() ? QSize(0, WordStrip::Height) : QSize(0, 0);
}

void StripRoom::Place(QSize window) {
    static_cast<void>(window); // the strip places itself below the designed controls
}

void StripRoom::ApplyFonts(qreal devicePixelRatio) {
    // A strip made later gets its fonts in its own constructor, so nothing is lost by skipping
    // here.
    if (strip_ != nullptr) {
        strip_->ApplyFonts(devicePixelRatio);
    }
}
