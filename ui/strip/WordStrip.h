// The reading strip below the window: X read as a float, its bytes, a field of its bits,
// the counts of its bits and what the last operation did beyond the word, one line each, with
// entries for the float and the field and the field's two operations. It shows what it is given and
// reports what the user asks for; the window does the work.
#pragma once

#include "WordReadings.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class WordStrip : public QGroupBox {
    Q_OBJECT

public:
    // The window grows by this much while the strip shows.
    static constexpr int Height = 186;

    // In the order they show, from the top.
    enum class Line { Float, Bytes, Flags, Bits, Field };

    // Made as a child of the window, hidden, below the designed controls.
    explicit WordStrip(QWidget* window);

    void ShowReadings(const WordReadings& readings);
    // A refused entry: the note shows (and has a tooltip for its whole text) until the
    // next entry or field choice.
    void ShowNote(const QString& note);
    void ApplyFonts(qreal devicePixelRatio);

    // Keyboard focus: the first or last of the strip's controls, or the entry of a line.
    void EnterFirst();
    void EnterLast();
    void EnterLine(Line line);
    bool HoldsFocus() const;

    // What a line's copy takes: the value ("1.5") or the whole line as it is read.
    QString LineValue(Line line) const;
    QString LineText(Line line) const;

signals:
    void FloatTyped(const QString& text);
    void FieldTyped(const QString& text);
    void FieldValueTyped(const QString& text);
    void ExtractClicked();
    void DepositClicked();
    void CopyAsked(const QString& text);
    // Escape, Enter, F6 or Ctrl+E: typing goes back to X (Ctrl+E also hides the strip).
    void LeaveAsked();
    void HideAsked();
    // Ctrl+G and Ctrl+P, as from X; typing goes back to X first.
    void ExtractAsked();
    void DepositAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLines();
    void AttachLineMenu(QLineEdit* edit, Line line);
    bool HandleKey(QWidget* control, const class QKeyEvent& key);
    void MoveFocus(QWidget* from, int step);
    void FocusControl(QWidget* control);
    void Submit(QWidget* control);
    Line LineOf(const QWidget* control) const;

    QLineEdit* edt_float = nullptr;
    QLabel* lbl_float = nullptr;
    QLineEdit* edt_bytes = nullptr;
    QLabel* lbl_bytes = nullptr;
    QLineEdit* edt_field = nullptr;
    QLineEdit* edt_field_value = nullptr;
    QLabel* lbl_field = nullptr;
    QPushButton* btn_extract = nullptr;
    QPushButton* btn_deposit = nullptr;
    QLineEdit* edt_flags = nullptr;
    QLabel* lbl_flags = nullptr;
    QLineEdit* edt_bits = nullptr;
    QLabel* lbl_bits = nullptr;
    QLabel* lbl_note = nullptr;
    std::array<QLabel*, 5> captions_{};
    QList<QWidget*> focusOrder_;
    WordReadings shown_;              // what the lines show when nothing is being typed
    QLineEdit* freshEntry_ = nullptr; // an entry just reached by a key, not typed in yet
};
