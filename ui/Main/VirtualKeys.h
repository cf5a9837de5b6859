// Key codes as the keyboard commands compare them: Windows virtual-key numbers,
// taken from Qt key events.
#pragma once

class QKeyEvent;

// The modifiers that matter to the keyboard commands.
struct ShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool None() const { return !Shift && !Alt && !Ctrl; }
};

// The virtual-key code of the key of an event (0 when the key has none).
int VirtualKeyOf(const QKeyEvent& event);

// The modifier flags held during an event.
ShiftState ShiftStateOf(const QKeyEvent& event);
