// The reading strip of the main window: showing it, its field, its entries and the field
// operations.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"

#include "FloatFields.h"
#include "OperationFlags.h"
#include "StrictReading.h"
#include "WordReadings.h"
#include "strip/FieldDrag.h"
#include "strip/WordStrip.h"
#include "widgets/ShapeCell.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

// The window's fixed size without the strip; ShowStrip adds WordStrip::Height to the height while
// the strip shows and keeps the width.
constexpr int DesignedWidth = 559;
constexpr int DesignedHeight = 277;

// The caption names the opposite of the current state, which is what choosing the item will do:
// while the strip is hidden it reads "Show Inspector".
QString StripItemCaption(bool shown) {
    return shown ? QStringLiteral("Hide Inspector") : QStringLiteral("Show Inspector");
}

} // namespace

// The last item of every value view's menu, after a separator.
void TfrmMain::AddStripMenuItems() {
    // Every value view's menu gets its own item, named after its menu with "_strip"; all are kept
    // in stripItems_ so ShowStrip can relabel them together.
    for (QMenu* menu : {pm_hex, pm_dec, pm_bin, pm_label, pm_oct, pm_ascii}) {
        menu->addSeparator();
        QAction* item = menu->addAction(StripItemCaption(false));
        item->setObjectName(menu->objectName() + QStringLiteral("_strip"));
        connect(item, &QAction::triggered, this, &TfrmMain::ToggleStrip);
        stripItems_.append(item);
    }
}

bool TfrmMain::IsStripShown() const {
    return strip_ != nullptr && !strip_->isHidden();
}

void TfrmMain::ToggleStrip() {
    ShowStrip(!IsStripShown());
}

// Runs once, from ShowStrip on the first show. The strip's typed, clicked and asked signals all
// end in the window's handlers, and the field drag works on the bit cells and is handed
// IsStripShown as its test.
void TfrmMain::CreateStrip() {
    strip_ = new WordStrip(this);
    connect(strip_, &WordStrip::FloatTyped, this, &TfrmMain::FloatTyped);
    connect(strip_, &WordStrip::FieldTyped, this, &TfrmMain::FieldTyped);
    connect(strip_, &WordStrip::FieldValueTyped, this, &TfrmMain::FieldValueTyped);
    connect(strip_, &WordStrip::ExtractClicked, this, &TfrmMain::ExtractFieldClick);
    connect(strip_, &WordStrip::DepositClicked, this, &TfrmMain::DepositFieldClick);
    connect(strip_, &WordStrip::ExtractAsked, this, &TfrmMain::ExtractFieldClick);
    connect(strip_, &WordStrip::DepositAsked, this, &TfrmMain::DepositFieldClick);
    connect(strip_, &WordStrip::CopyAsked, this,
            [this](const QString& text) { CopyText(text.toStdString()); });
    connect(strip_, &WordStrip::LeaveAsked, this, &TfrmMain::LeaveStrip);
    connect(strip_, &WordStrip::HideAsked, this, [this] { ShowStrip(false); });
    fieldDrag_ = new FieldDrag(
        this, bitCells_, [this] { return IsStripShown(); },
        [this](BitField field, FieldDrag::Step step) {
            // Only a finished drag or click goes through ChooseField, which checks the field,
            // stores it and announces it; the other steps only repaint the marks and leave field_
            // as it was.
            if (step == FieldDrag::Step::Done) {
                ChooseField(field);
            } else {
                // Marked live while moving; back to the chosen field when it ends as a click.
                MarkField(step == FieldDrag::Step::Moving ? field : field_);
            }
        });
}

void TfrmMain::ShowStrip(bool shown) {
    // When nothing changes nothing is done, so the announcement and ChoicesChanged fire only when
    // the state really flips.
    if (shown == IsStripShown()) {
        return;
    }
    if (shown && strip_ == nullptr) {
        CreateStrip();
    }
    // strip_ is never null here: hiding a strip that was never created matches the current state
    // and returned above.
    if (!shown && strip_->HoldsFocus()) {
        LeaveStrip();
    }
    // The window grows downwards and keeps its place.
    setFixedSize(DesignedWidth, DesignedHeight + (shown ? WordStrip::Height : 0));
    strip_->setVisible(shown);
    for (QAction* item : stripItems_) {
        item->setText(StripItemCaption(shown));
    }
    // With the strip hidden, MarkField clears every cell's mark and RefreshStrip does nothing.
    MarkField(field_);
    RefreshStrip();
    announcer_->AnnounceLater(shown ? QStringLiteral("Inspector shown")
                                    : QStringLiteral("Inspector hidden"));
    emit ChoicesChanged();
}

void TfrmMain::RefreshStrip() {
    // Skipped while hidden; the strip catches up when ShowStrip calls this after making it
    // visible.
    if (!IsStripShown()) {
        return;
    }
    strip_->ShowReadings(ReadingsOf(CalcState.X(), CalcState.Signed, CalcState.BitNumScheme, field_,
                                    LastOperationFlags()));
}

// While the strip shows, a result that wrapped says so after its value.
void TfrmMain::NoteWrapOfOperation() {
    // The count tells whether a new operation happened since the last call, and it is stored even
    // while the strip is hidden, so showing the strip later does not speak an old wrap.
    const unsigned operations = RecordedOperations();
    if (operations == spokenOperations_) {
        return;
    }
    spokenOperations_ = operations;
    const std::string wrap = SpokenFlags(LastOperationFlags());
    if (IsStripShown() && !wrap.empty()) {
        announcer_->AnnounceAfterXLater(QString::fromStdString(wrap));
    }
}

void TfrmMain::MarkField(BitField field) {
    const bool shown = IsStripShown();
    // Cell k shows bit 31 - k: a field with Low 4 and High 7 marks cells 24 to 27.
    for (int k = 0; k < 32; ++k) {
        const int position = 31 - k;
        bitCells_[static_cast<std::size_t>(k)]->SetMarked(shown && position <= field.High &&
                                                          position >= field.Low);
    }
}

void TfrmMain::ChooseField(BitField field) {
    // An invalid field is dropped without a word. The choice is announced even when unchanged, but
    // ChoicesChanged fires only on a real change.
    if (!IsValidField(field)) {
        return;
    }
    const bool changed = field != field_;
    field_ = field;
    MarkField(field_);
    if (strip_ != nullptr) {
        strip_->ShowNote(QString());
    }
    RefreshStrip();
    announcer_->AnnounceLater(
        QString::fromStdString(SpokenFieldChoice(CalcState.X(), CalcState.BitNumScheme, field_)));
    if (changed) {
        emit ChoicesChanged();
    }
}

void TfrmMain::EnterStrip(bool atEnd) {
    // Shows the strip first, creating it if needed, so strip_ is set before the focus moves in.
    ShowStrip(true);
    if (atEnd) {
        strip_->EnterLast();
    } else {
        strip_->EnterFirst();
    }
}

void TfrmMain::EnterStripLine(int line) {
    ShowStrip(true);
    strip_->EnterLine(static_cast<WordStrip::Line>(line));
}

void TfrmMain::LeaveStrip() {
    edt_null->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::RefuseEntry(const std::string& note) {
    // Called only from handlers of the strip's own signals, so strip_ exists.
    const QString text = QString::fromStdString(note);
    strip_->ShowNote(text);
    RefreshStrip(); // the refused text gives way to what the line reads
    announcer_->AnnounceLater(text);
}

void TfrmMain::FloatTyped(const QString& text) {
    const FloatEntry entry = ReadFloatEntry(text.toStdString());
    if (!entry.Accepted) {
        RefuseEntry(entry.Refusal);
        return;
    }
    strip_->ShowNote(QString());
    // A new number, as a paste is: a finished result is lifted first.
    BeginEntry();
    SetX(entry.Bits);
}

void TfrmMain::FieldTyped(const QString& text) {
    // The field text is read in the current bit numbering; an accepted field still goes through
    // ChooseField.
    const FieldReading reading = ReadFieldText(CalcState.BitNumScheme, text.toStdString());
    if (!reading.Accepted) {
        RefuseEntry(reading.Refusal);
        return;
    }
    ChooseField(reading.Field);
}

// The value replaces the field's bits of X; the other bits stay.
void TfrmMain::FieldValueTyped(const QString& text) {
    const std::string typed = text.toStdString();
    const StrictReading reading = ReadStrictValue(typed, StrictRules{});
    // Text that does not read as a value is refused with a "Not a value: " prefix; a deposit
    // refusal is shown as it comes.
    if (!reading.Accepted()) {
        RefuseEntry("Not a value: " + reading.Refusal);
        return;
    }
    // A minus sign anywhere in the text makes the deposit signed even while the signed box is off.
    const bool negative = typed.find('-') != std::string::npos;
    const FieldDeposit deposit =
        DepositFieldValue(CalcState.X(), field_, reading.Value, CalcState.Signed || negative);
    if (!deposit.Accepted) {
        RefuseEntry(deposit.Refusal);
        return;
    }
    strip_->ShowNote(QString());
    SetX(deposit.Result);
}

void TfrmMain::ExtractFieldClick() {
    // Both the strip's button and its request land here; nothing happens while the strip is
    // hidden.
    if (IsStripShown()) {
        OpExtractField(field_);
    }
}

void TfrmMain::DepositFieldClick() {
    if (IsStripShown()) {
        OpDepositField(field_);
    }
}
