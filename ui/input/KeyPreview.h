// Shows every key of one window to that window's key handlers before any control sees it.
#pragma once

#include "input/VirtualKeys.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

struct KeyHandlers {
    std::function<void(int key, ShiftState shift)> KeyDown;
    std::function<void(unsigned char key)> KeyPress;
    std::function<void(int key, ShiftState shift)> KeyUp;
    // A widget of the window that takes its own keys (an entry the user types into);
    // its key events pass untouched.
    std::function<bool(const QWidget* widget)> TakesOwnKeys;
};

// An application-wide event filter that takes the key events of the widgets of one window
// and hands them to its handlers: a press to KeyDown and, when it types a character, to
// KeyPress; a release that is not an auto-repeat to KeyUp. The events are consumed, so no
// control of the window edits text, moves the focus (Tab) or runs a shortcut from a key.
// Key events of other windows, the window's popup menus and message boxes among them,
// pass untouched, as do those of a widget that takes its own keys. Lives as a child of
// the window.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* window, KeyHandlers handlers);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOwnWidget(QObject* object) const;
    void Dispatch(const QKeyEvent& event) const;

    QWidget* window_;
    KeyHandlers handlers_;
};
