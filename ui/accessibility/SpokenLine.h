// What a screen reader hears from the input edit that holds the focus: its name, its
// description and one line of text, the last thing said about X. The edit itself stays
// empty (the keys go to the window, not into it); assistive tools read this line instead,
// through SpokenLineAccessible.
//
// Orca speaks a new text in the focused edit only when it sees a cause for it: a Ctrl
// command, or an insertion that is selected. The reader learns of a key later than the
// window does, so even after a Ctrl command it often sees no command yet; a line meant to
// be heard is therefore always reported as selected, a quiet one (the digit a key echo
// has already read out) never.
// Name and description change without a change event: the Qt 6.4 bridge sends those
// events in a form Orca 43 fails on, and stops reading the edit after the first one.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class SpokenLine : public QObject {
    Q_OBJECT

public:
    explicit SpokenLine(QWidget* edit); // owned by the edit
    static SpokenLine* Of(const QObject* edit);

    void SetName(const QString& name) { name_ = name; }
    void SetDescription(const QString& description) { description_ = description; }
    // Replaces the line and tells the accessibility layer that it was inserted.
    void Say(const QString& line, bool heard);
    // The same for a line meant to be heard after an undo, reported unselected: Orca takes
    // a selected insertion after Ctrl+Z for a restored selection and says "Selection
    // restored." instead of it, while it speaks an unselected one as the result of the
    // Ctrl command it saw. (Ctrl+Y is no undo to Orca: a redo's line stays selected.)
    void SayAfterUndo(const QString& line);
    // Replaces the line without telling anyone: it is read when the edit is next read.
    void Keep(const QString& line) {
        text_ = line;
        selected_ = false;
    }
    // Keeps the line but no longer reports it as selected.
    void Unselect() { selected_ = false; }

signals:
    // After the insertion is reported; `heard` as given to Say.
    void Said(const QString& line, bool heard);

public:
    QString Name() const { return name_; }
    QString Description() const { return description_; }
    QString Text() const { return text_; }
    bool IsSelected() const { return selected_; }

private:
    void Report(const QString& line, bool heard, bool selected);

    QWidget* edit_;
    QString name_;
    QString description_;
    QString text_;
    bool selected_ = false;
};
