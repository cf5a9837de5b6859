// A room that adds to the designed window (the tape beside it): the window hands it its
// keys and asks for the room it takes, and the room does the rest itself, so the
// window's class does not grow with it.
#pragma once

#include "keys/KeyTable.h"

#include <QSize>

class QWidget;

class WindowAddition {
public:
    virtual ~WindowAddition() = default;

    // The key table's command of a key on X (before the window's own commands); true
    // when the addition ran it.
    virtual bool RunCommand(KeyCommand command) = 0;
    // A widget of the addition that takes its own keys while it has the focus.
    virtual bool TakesOwnKeys(const QWidget* widget) const = 0;
    // The room it takes while shown: width to the right of the window, height below it.
    virtual QSize AddedSpace() const = 0;
    // Places itself in a window of the size given.
    virtual void Place(QSize window) = 0;
    virtual void ApplyFonts(qreal devicePixelRatio) = 0;
};
