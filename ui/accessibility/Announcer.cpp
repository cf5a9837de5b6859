#include "accessibility/Announcer.h"

#include "CalcState.h"
#include "SpokenForm.h"
#include "accessibility/SpokenLine.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

Announcer::Announcer(QWidget* window, QWidget* input)
    : QObject(window), window_(window), input_(input), line_(new SpokenLine(input)) {}

void Announcer::AnnounceXLater() {
    if (announcePending_) {
        return;
    }
    announcePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcePending_ = false;
            AnnounceX();
        },
        Qt::QueuedConnection);
}

// Notes wait for the line of X.
void Announcer::AnnounceLater(const QString& note, bool namesBase) {
    if (!window_->isVisible()) {
        return;
    }
    pendingNotes_.append(note);
    noteNamesBase_ = namesBase;
    AnnounceXLater();
}

void Announcer::AnnounceAfterXLater(const QString& note) {
    if (!window_->isVisible()) {
        return;
    }
    notesAfterX_.append(note);
    AnnounceXLater();
}

void Announcer::SayAloneLater(const QString& line) {
    if (!window_->isVisible()) {
        return;
    }
    aloneLine_ = line;
    AnnounceXLater();
}

void Announcer::UndoneLater() {
    undone_ = true;
    // Posted after the line's own call, so that it lasts for that line alone.
    QMetaObject::invokeMethod(
        this, [this] { undone_ = false; }, Qt::QueuedConnection);
}

// The digit a key typed is read out by the screen reader's key echo already.
void Announcer::EchoedDigitLater() {
    echoedRefresh_ = valueRefreshes_;
    AnnounceXLater();
}

void Announcer::AnnounceX() {
    if (!aloneLine_.isEmpty()) {
        const QString line = std::exchange(aloneLine_, QString());
        if (HasKeyboard()) {
            line_->Say(line, true);
        } else {
            line_->Keep(line);
            lineOwed_ = true;
        }
        return;
    }
    const SpokenValue x = SpeakValue(CalcState.X(), CalcState.KeyboardBase);
    const QString full = QString::fromStdString(x.Full());

    QString line = full;
    if (!pendingNotes_.isEmpty()) {
        // A note that names the base is followed by X's digits alone.
        line = pendingNotes_.join(QStringLiteral(", ")) + QStringLiteral(", ") +
               (noteNamesBase_ ? QString::fromStdString(x.Digits) : full);
    }
    const bool noted = !pendingNotes_.isEmpty() || !notesAfterX_.isEmpty();
    if (!notesAfterX_.isEmpty()) {
        line += QStringLiteral(", ") + notesAfterX_.join(QStringLiteral(", "));
    }
    const bool news = noted || line != line_->Text();
    // Quiet only when nothing changed X after the typed digit (keys may come in a burst).
    const bool echoed = echoedRefresh_ == valueRefreshes_;
    const bool heard = window_->isVisible() && (noted || !echoed);
    pendingNotes_.clear();
    notesAfterX_.clear();
    noteNamesBase_ = false;
    echoedRefresh_ = -1;
    const bool undone = std::exchange(undone_, false);
    if (!news) {
        return;
    }
    if (HasKeyboard()) {
        if (undone && heard) {
            line_->SayAfterUndo(line);
        } else {
            line_->Say(line, heard);
        }
    } else {
        line_->Keep(line);
        lineOwed_ = heard;
    }
}

// While a popup menu or a message box has the keyboard, the screen reader follows that
// window, and a line said meanwhile is lost. When the window has the keys again, Qt
// reports no focus change (the input edit never lost the focus) and the reader stays on
// the frame. So the line kept meanwhile is said now; without one, the focus is reported
// again, so that the reader returns to the edit and reads it.
void Announcer::ReportFocusLater() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!HasKeyboard() || !input_->hasFocus()) {
                return;
            }
            if (lineOwed_) {
                lineOwed_ = false;
                line_->Say(line_->Text(), true);
                return;
            }
            line_->Unselect(); // read as the edit's text, not as "selected"
            QAccessibleEvent focused(input_, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        },
        Qt::QueuedConnection);
}

bool Announcer::HasKeyboard() const {
    return QGuiApplication::focusWindow() == window_->windowHandle() &&
           QApplication::activePopupWidget() == nullptr;
}
