// The help window F1 opens beside the main window: every key from the key table, grouped
// under headings, the notations a value is read in, and the About part. A filter field at
// the top, which has the keyboard, narrows both lists. F1 or Escape closes it.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // A tool window of `mainWindow`; `settingsPath` is the file the program writes.
    HelpWindow(QWidget* mainWindow, const QString& settingsPath);

    // The digit keys and the note follow the keyboard base.
    void SetKeyboardBase(int keyboardBase);
    // Shows the window beside the main window, with the keyboard in the filter field.
    void ShowBesideMainWindow();

signals:
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* MakeKeysPage();
    QWidget* MakeNotationsPage();
    QWidget* MakeAboutPage(const QString& settingsPath);
    void FillKeys();
    void ApplyFilter(const QString& text);
    void TakeKeysOf(QWidget* widget);
    void EnterList(QTreeWidget* list);
    void PlaceByRealFrame();

    QWidget* mainWindow_;
    QLineEdit* filter_ = nullptr;
    QLabel* baseNote_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTreeWidget* keys_ = nullptr;
    QTreeWidget* notations_ = nullptr;
    int keyboardBase_ = 0;
    bool opening_ = false; // shown beside the main window, not yet exposed
};
