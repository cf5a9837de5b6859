// A room that adds to the designed window (the inspector, the tape, the help window, the
// bit cursor): the window hands it its keys and its state and asks for the room it takes,
// and the room does the rest itself, so the window's class does not grow with it. A room
// answers only what concerns it; the rest keeps the defaults.
#pragma once

#include "input/VirtualKeys.h"
#include "keys/KeyTable.h"

#include <QSize>

#include <vector>

class QWidget;

class WindowAddition {
public:
    virtual ~WindowAddition() = default;

    // A key down, before the key table is asked (a cursor that takes the arrows while it
    // shows); true when the addition took it.
    virtual bool TakesKeyFirst(int key, ShiftState shift) {
        (void)key;
        (void)shift;
        return false;
    }
    // A typed character, before X takes it as a digit; true when the addition took it.
    virtual bool TakesCharacter(unsigned char c) {
        (void)c;
        return false;
    }
    // The key table's command of a key on X (before the window's own commands); true
    // when the addition ran it.
    virtual bool RunCommand(KeyCommand command) {
        (void)command;
        return false;
    }
    // A widget of the addition that takes its own keys while it has the focus.
    virtual bool TakesOwnKeys(const QWidget* widget) const {
        (void)widget;
        return false;
    }
    // The room it takes while shown: width to the right of the window, height below it.
    virtual QSize AddedSpace() const { return {0, 0}; }
    // Places itself in a window of the size given.
    virtual void Place(QSize window) { (void)window; }
    virtual void ApplyFonts(qreal devicePixelRatio) { (void)devicePixelRatio; }
    // The stack, or a choice the views follow (the keyboard base, the bit numbering),
    // changed.
    virtual void StateChanged() {}
    // X was shown anew: after an operation, an entry or a choice that changes its reading.
    virtual void XChanged() {}
};

// Runs one of the hooks above on every addition, in the order they see the keys.
inline void TellAdditions(const std::vector<WindowAddition*>& additions,
                          void (WindowAddition::*hook)()) {
    for (WindowAddition* addition : additions) {
        (addition->*hook)();
    }
}
