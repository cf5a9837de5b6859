// What a screen reader hears from the window, and when. The focus stays on one input
// edit, so the reader reads out each new line of its spoken line: X in the keyboard base,
// after the notes of what else changed ("Signed off", "Copied 0x0000007F"). One key may
// refresh the views more than once and change several things; the line follows once the
// key is handled, so it is read once, with the result.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class SpokenLine;

class Announcer : public QObject {
public:
    // `window`: its visibility and whether it has the keyboard decide what is said;
    // `input`: the edit that keeps the focus, which gets the spoken line.
    Announcer(QWidget* window, QWidget* input);

    SpokenLine* Line() const { return line_; }

    // A note to say before X, once the current event is handled. `namesBase`: the note
    // names the keyboard base, so X follows as digits alone. Before the window is shown
    // nothing is said (the settings and the command line set it up).
    void AnnounceLater(const QString& note, bool namesBase = false);
    // A note to say after X, once the current event is handled: what a result did
    // beyond its word ("overflow").
    void AnnounceAfterXLater(const QString& note);
    // A line said alone, without X, once the current event is handled: where a cursor
    // is ("Bit 7, set, 0x80"). Notes that come with it wait for the next line.
    void SayAloneLater(const QString& line);
    // The line of X and the pending notes, once the current event is handled.
    void AnnounceXLater();
    // The same at once.
    void AnnounceX();
    // The change of X that comes is a typed digit, which the key echo has read already.
    void EchoedDigitLater();
    // The line of X said once the current event is handled follows an undo by its key
    // (called after the registers were restored).
    void UndoneLater();
    // Counts the refreshes of the views of X, to tell a digit that changed nothing.
    void CountValueRefresh() { ++valueRefreshes_; }
    int ValueRefreshes() const { return valueRefreshes_; }
    // Tells assistive tools again that the input edit has the focus, once the window has
    // the keyboard again (after a popup menu, for one).
    void ReportFocusLater();
    // No popup menu or other window has the keys.
    bool HasKeyboard() const;

private:
    QWidget* window_;
    QWidget* input_;
    SpokenLine* line_;
    QStringList pendingNotes_;
    QStringList notesAfterX_;
    QString aloneLine_;
    bool noteNamesBase_ = false;
    bool announcePending_ = false;
    bool lineOwed_ = false;  // a line to say once the window has the keyboard again
    bool undone_ = false;    // the next line follows an undo
    int valueRefreshes_ = 0; // counts the refreshes of the views of X
    int echoedRefresh_ = -1; // valueRefreshes_ after the last typed digit
};
