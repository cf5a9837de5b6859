// The window as a measurement needs it: fresh registers, the inspector and the tape shown
// or hidden, on screen and active.
#pragma once

#include "window/TfrmMain.h"

#include "CalcState.h"

#include <QTest>

inline bool ShowForMeasuring(TfrmMain& window, bool additions) {
    ViewChoices choices = window.Choices();
    choices.readingStrip = additions;
    choices.tape = additions;
    window.ApplyChoices(choices);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    window.activateWindow();
    return true;
}
