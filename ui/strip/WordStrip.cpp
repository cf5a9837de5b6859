#include "strip/WordStrip.h"

#include "WordReadings.h"
#include "accessibility/LineEditAccessible.h"
#include "look/GroupInterior.h"
#include "look/Palette.h"
#include "look/WindowFonts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Rows of the strip, in the group's own pixels; the designed window above is 277 high.
constexpr int Top = 275;
constexpr int Width = 545;
constexpr int GroupHeight = 181;
constexpr int Rows[] = {21, 47, 73, 99, 125, 151};
constexpr int EditHeight = 22;
constexpr int LabelHeight = 13;
constexpr int ValueLeft = 50;
constexpr int ValueWidth = 130;
constexpr int DetailsLeft = 186;
constexpr int DetailsWidth = Width - 8 - DetailsLeft;
constexpr int LineCount = 5; // the lines of WordStrip::Line, which Up and Down step through

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

void ShowText(QLineEdit* edit, const QString& text) {
    // An entry being typed in is left alone until it is entered or left.
    if (edit->hasFocus() && edit->isModified()) {
        return;
    }
    if (edit->text() != text) {
        edit->setText(text);
    }
    edit->setModified(false);
}

void ShowText(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

} // namespace

WordStrip::WordStrip(QWidget* window) : QGroupBox(window) {
    setObjectName(QStringLiteral("grp_strip"));
    setTitle(tr("Inspector"));
    setGeometry(7, Top, Width, GroupHeight);
    CreateLines();
    ApplyFonts(window->devicePixelRatioF());
    // The window's input edit, which keeps the keyboard for X, lies below the designed
    // window's edge, where the strip now is: the strip covers it.
    setAutoFillBackground(true);
    raise();
    hide();
}

void WordStrip::CreateLines() {
    const auto caption = [this](int row, const char* text) {
        auto* label = new QLabel(tr(text), this);
        label->setGeometry(8, Rows[row] + 4, 40, LabelHeight);
        return label;
    };
    const auto edit = [this](const char* name, const char* spoken, int row, int left, int width,
                             bool entry, const char* hint) {
        auto* e = new QLineEdit(this);
        LineEditAccessible::Install(e);
        e->setObjectName(QString::fromLatin1(name));
        e->setAccessibleName(tr(spoken));
        e->setGeometry(left, Rows[row], width, EditHeight);
        e->setReadOnly(!entry);
        e->setToolTip(tr(hint));
        QPalette palette = e->palette();
        palette.setColor(QPalette::Text, Qt::black);
        e->setPalette(palette);
        SetEditBackground(e, MoneyGreenRgb);
        e->setTextMargins(-2, 0, -2, 0);
        // Opaque on the strip's background: a new reading repaints the line alone.
        FillWithGroupInterior(e, this);
        // Entries take a click; the lines that only show are reached by Tab, so a click
        // there leaves typing on X.
        e->setFocusPolicy(entry ? Qt::StrongFocus : Qt::TabFocus);
        e->installEventFilter(this);
        return e;
    };
    const auto details = [this](const char* name, int row, int left, int width) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(left, Rows[row] + 4, width, LabelHeight);
        FillWithGroupInterior(label, this);
        return label;
    };
    const auto button = [this](const char* name, const char* text, int left, const char* hint) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, Rows[5], 64, EditHeight);
        b->setToolTip(tr(hint));
        b->setAccessibleName(tr(hint));
        // A click leaves typing on X; Tab reaches the button from the strip's lines.
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
        return b;
    };

    // Float, Bytes and Flags read one value each, with its details beside it; the Field
    // has its bounds and its value, and its two operations on the row below.
    captions_ = {caption(0, QT_TR_NOOP("Float")), caption(1, QT_TR_NOOP("Bytes")),
                 caption(2, QT_TR_NOOP("Flags")), caption(3, QT_TR_NOOP("Bits")),
                 caption(4, QT_TR_NOOP("Field"))};
    edt_float = edit("edt_float", QT_TR_NOOP("Float"), 0, ValueLeft, ValueWidth, true,
                     QT_TR_NOOP("Type a Float and Press Enter to Set X"));
    lbl_float = details("lbl_float", 0, DetailsLeft, DetailsWidth);
    edt_bytes = edit("edt_bytes", QT_TR_NOOP("Bytes"), 1, ValueLeft, ValueWidth, false,
                     QT_TR_NOOP("X with Its Bytes Swapped"));
    lbl_bytes = details("lbl_bytes", 1, DetailsLeft, DetailsWidth);
    edt_flags = edit("edt_flags", QT_TR_NOOP("Flags"), 2, ValueLeft, ValueWidth, false,
                     QT_TR_NOOP("Carry and Overflow of the Last Operation"));
    lbl_flags = details("lbl_flags", 2, DetailsLeft, DetailsWidth);
    // The count is short and its details long: the details begin further left.
    edt_bits = edit("edt_bits", QT_TR_NOOP("Bits"), 3, ValueLeft, 80, false,
                    QT_TR_NOOP("The Ones of X, Its Zeros at Each End and Its Parity"));
    lbl_bits = details("lbl_bits", 3, ValueLeft + 86, Width - 8 - ValueLeft - 86);
    edt_field =
        edit("edt_field", QT_TR_NOOP("Field"), 4, ValueLeft, 90, true,
             QT_TR_NOOP("Type the Field's Bits (11:8) and Press Enter,\nor Drag Across the Bits"));
    edt_field_value =
        edit("edt_field_value", QT_TR_NOOP("Field value"), 4, 144, 90, true,
             QT_TR_NOOP("Type the Field's Value and Press Enter to Set Its Bits of X"));
    lbl_field = details("lbl_field", 4, 240, 297);
    btn_extract = button("btn_extract", QT_TR_NOOP("Extract"), ValueLeft,
                         QT_TR_NOOP("Extract the Field into X (Ctrl+G)"));
    btn_deposit = button("btn_deposit", QT_TR_NOOP("Deposit"), ValueLeft + 68,
                         QT_TR_NOOP("Deposit X into the Field of Y (Ctrl+P)"));
    lbl_note = new QLabel(this);
    lbl_note->setObjectName(QStringLiteral("lbl_note"));
    lbl_note->setGeometry(ValueLeft + 140, Rows[5], Width - 8 - ValueLeft - 140, EditHeight);
    lbl_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Each caption labels its line's entry for assistive tools.
    captions_[0]->setBuddy(edt_float);
    captions_[1]->setBuddy(edt_bytes);
    captions_[2]->setBuddy(edt_flags);
    captions_[3]->setBuddy(edt_bits);
    captions_[4]->setBuddy(edt_field);
    connect(btn_extract, &QPushButton::clicked, this, &WordStrip::ExtractClicked);
    connect(btn_deposit, &QPushButton::clicked, this, &WordStrip::DepositClicked);
    AttachLineMenu(edt_float, Line::Float);
    AttachLineMenu(edt_bytes, Line::Bytes);
    AttachLineMenu(edt_field, Line::Field);
    AttachLineMenu(edt_field_value, Line::Field);
    AttachLineMenu(edt_flags, Line::Flags);
    AttachLineMenu(edt_bits, Line::Bits);
    focusOrder_ = {edt_float, edt_bytes,       edt_flags,   edt_bits,
                   edt_field, edt_field_value, btn_extract, btn_deposit};
}

void WordStrip::ApplyFonts(qreal devicePixelRatio) {
    setFont(TahomaFont(true, devicePixelRatio));
    const QFont regular = TahomaFont(false, devicePixelRatio);
    const QFont bold = TahomaFont(true, devicePixelRatio);
    for (QLabel* caption : captions_) {
        caption->setFont(bold);
    }
    for (QLabel* label : {lbl_float, lbl_bytes, lbl_field, lbl_flags, lbl_bits, lbl_note}) {
        label->setFont(regular);
    }
    for (QLineEdit* edit :
         {edt_float, edt_bytes, edt_field, edt_field_value, edt_flags, edt_bits}) {
        edit->setFont(FixedsysFont(devicePixelRatio));
    }
    btn_extract->setFont(bold);
    btn_deposit->setFont(bold);
}

void WordStrip::ShowReadings(const WordReadings& readings) {
    shown_ = readings;
    ShowText(edt_float, Text(readings.FloatValue));
    ShowText(lbl_float, Text(readings.FloatDetails));
    ShowText(edt_bytes, Text(readings.Swapped));
    ShowText(lbl_bytes, Text(readings.Parts));
    ShowText(edt_field, Text(readings.Field));
    ShowText(edt_field_value, Text(readings.FieldValue));
    ShowText(lbl_field, Text(readings.FieldDetails));
    ShowText(edt_flags, Text(readings.Flags));
    ShowText(lbl_flags, Text(readings.FlagsExact));
    ShowText(edt_bits, Text(readings.Ones));
    ShowText(lbl_bits, Text(readings.BitsDetails));
    // A screen reader hears a line's details with its value.
    LineEditAccessible::SetDetails(edt_float, lbl_float->text());
    LineEditAccessible::SetDetails(edt_bytes, lbl_bytes->text());
    LineEditAccessible::SetDetails(edt_field,
                                   Text(readings.FieldValue + ", " + readings.FieldDetails));
    LineEditAccessible::SetDetails(edt_field_value, lbl_field->text());
    LineEditAccessible::SetDetails(edt_flags, lbl_flags->text());
    LineEditAccessible::SetDetails(edt_bits, lbl_bits->text());
}

void WordStrip::ShowNote(const QString& note) {
    const QFontMetrics metrics(lbl_note->font());
    lbl_note->setText(metrics.elidedText(note, Qt::ElideRight, lbl_note->width()));
    lbl_note->setToolTip(note);
    lbl_note->setAccessibleName(note);
}

void WordStrip::EnterFirst() {
    FocusControl(edt_float);
}

void WordStrip::EnterLast() {
    FocusControl(btn_deposit);
}

void WordStrip::EnterLine(Line line) {
    QLineEdit* const entries[] = {edt_float, edt_bytes, edt_flags, edt_bits, edt_field};
    FocusControl(entries[static_cast<int>(line)]);
}

// A line reached by a key shows its whole text, unselected and with the caret at its
// start: a screen reader then reads all of it (with a selection, or the caret at the end,
// Orca cut the last character off). The first character typed into an entry replaces
// the text, as a selection would, unless a key has moved in it before.
void WordStrip::FocusControl(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr) {
        return;
    }
    edit->deselect();
    edit->home(false);
    freshEntry_ = edit->isReadOnly() ? nullptr : edit;
}

bool WordStrip::HoldsFocus() const {
    const QWidget* focused = focusWidget();
    return focused != nullptr && focused->hasFocus();
}

QString WordStrip::LineValue(Line line) const {
    switch (line) {
    case Line::Float:
        return edt_float->text();
    case Line::Bytes:
        return edt_bytes->text();
    case Line::Field:
        return edt_field_value->text();
    case Line::Bits:
        return edt_bits->text();
    case Line::Flags:
        break;
    }
    return lbl_flags->text().isEmpty()
               ? edt_flags->text()
               : edt_flags->text() + QStringLiteral(", ") + lbl_flags->text();
}

QString WordStrip::LineText(Line line) const {
    const QString caption = captions_[static_cast<std::size_t>(line)]->text();
    switch (line) {
    case Line::Float:
        return caption + QStringLiteral(" ") + edt_float->text() + QStringLiteral(", ") +
               lbl_float->text();
    case Line::Bytes:
        return caption + QStringLiteral(" ") + edt_bytes->text() + QStringLiteral(", ") +
               lbl_bytes->text();
    case Line::Field:
        return caption + QStringLiteral(" ") + edt_field->text() + QStringLiteral(" ") +
               edt_field_value->text() + QStringLiteral(", ") + lbl_field->text();
    case Line::Bits:
        return caption + QStringLiteral(" ") + edt_bits->text() + QStringLiteral(", ") +
               lbl_bits->text();
    case Line::Flags:
        break;
    }
    return caption + QStringLiteral(" ") + LineValue(Line::Flags);
}

WordStrip::Line WordStrip::LineOf(const QWidget* control) const {
    if (control == edt_float) {
        return Line::Float;
    }
    if (control == edt_bytes) {
        return Line::Bytes;
    }
    if (control == edt_flags) {
        return Line::Flags;
    }
    if (control == edt_bits) {
        return Line::Bits;
    }
    return Line::Field;
}

// Each line has a menu of its own: the value to copy, and the whole line as it reads.
void WordStrip::AttachLineMenu(QLineEdit* edit, Line line) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, line](QPoint at) {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString value = LineValue(line);
        const QString whole = LineText(line);
        // "&&" draws one "&" in a menu caption.
        QString caption = tr("Copy %1").arg(value);
        menu->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")), this,
                        [this, value] { emit CopyAsked(value); });
        menu->addAction(tr("Copy Line"), this, [this, whole] { emit CopyAsked(whole); });
        menu->popup(edit->mapToGlobal(at));
        if (!edit->underMouse()) {
            menu->setActiveAction(menu->actions().constFirst());
        }
    });
}

bool WordStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Left without Enter: what was typed is dropped, the line shows X again. A popup
        // menu or another window taking the focus for a while is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == freshEntry_ && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            freshEntry_ = nullptr;
        }
        if (edit != nullptr && edit->isModified() && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            edit->setModified(false);
            ShowReadings(shown_);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    return control != nullptr && HandleKey(control, *static_cast<QKeyEvent*>(event));
}

bool WordStrip::HandleKey(QWidget* control, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (control == freshEntry_) {
        const QString typed = key.text();
        const bool types = !typed.isEmpty() && typed.at(0).isPrint() &&
                           (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        const bool edits = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right ||
                           key.key() == Qt::Key_Home || key.key() == Qt::Key_End ||
                           key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
        if (types) {
            freshEntry_->clear();
        }
        if (types || edits) {
            freshEntry_ = nullptr;
        }
    }
    switch (key.key()) {
    case Qt::Key_Tab:
        MoveFocus(control, modifiers == Qt::NoModifier ? 1 : -1);
        return true;
    case Qt::Key_Backtab:
        MoveFocus(control, -1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        EnterLine(static_cast<Line>(
            (static_cast<int>(LineOf(control)) + (key.key() == Qt::Key_Down ? 1 : LineCount - 1)) %
            LineCount));
        return true;
    case Qt::Key_Escape:
        emit LeaveAsked();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Submit(control);
        emit LeaveAsked();
        return true;
    case Qt::Key_F6:
        emit LeaveAsked();
        return true;
    case Qt::Key_E:
        if (ctrl) {
            emit HideAsked();
            return true;
        }
        return false;
    case Qt::Key_G:
    case Qt::Key_P:
        if (ctrl) {
            // An operation on X: typing goes back to X, where its result is read out.
            emit LeaveAsked();
            if (key.key() == Qt::Key_G) {
                emit ExtractAsked();
            } else {
                emit DepositAsked();
            }
            return true;
        }
        return false;
    case Qt::Key_C: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
            emit CopyAsked(LineText(LineOf(control)));
            return true;
        }
        // A selection in an entry is copied as any edit copies it.
        if (ctrl && (edit == nullptr || !edit->hasSelectedText() || edit->isReadOnly())) {
            emit CopyAsked(LineValue(LineOf(control)));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void WordStrip::MoveFocus(QWidget* from, int step) {
    const auto count = static_cast<int>(focusOrder_.size());
    const int at = static_cast<int>(focusOrder_.indexOf(from));
    FocusControl(focusOrder_[((at < 0 ? 0 : at) + step + count) % count]);
}

void WordStrip::Submit(QWidget* control) {
    if (control == btn_extract || control == btn_deposit) {
        static_cast<QPushButton*>(control)->click();
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr || !edit->isModified()) {
        return; // Enter on a line as it shows only goes back to X
    }
    const QString typed = edit->text();
    edit->setModified(false);
    if (edit == edt_float) {
        emit FloatTyped(typed);
    } else if (edit == edt_field) {
        emit FieldTyped(typed);
    } else if (edit == edt_field_value) {
        emit FieldValueTyped(typed);
    }
}
