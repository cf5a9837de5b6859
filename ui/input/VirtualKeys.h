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

// Virtual-key numbers the keyboard commands name.
namespace Vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Apps = 93; // the Menu key
inline constexpr int Numpad0 = 96;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int OemMinus = 189;
} // namespace Vk

// Whether the native key code a platform attaches to its key events is a virtual-key
// number already (Windows) or something else (an X keysym, or nothing at all).
enum class NativeKeyCodes { Other, VirtualKeys };

// The native key codes of the platform the application runs on.
NativeKeyCodes PlatformNativeKeyCodes();

// The virtual-key code of the key of an event (0 when the key has none).
// Where the event carries a native virtual-key code, that code is the answer, whatever the
// keyboard layout. Otherwise keys are named by their place on the keyboard, as a US layout
// labels it: Shift+1 ("!") is the key 1 (49), Shift+minus ("_") the minus key (189); keypad
// keys, which come with Qt::KeypadModifier, have codes of their own (keypad 1 with Num Lock
// is 97).
int VirtualKeyOf(const QKeyEvent& event, NativeKeyCodes native = PlatformNativeKeyCodes());

// The modifier flags held during an event. Backtab counts as Shift held, whatever the
// platform reports with it.
ShiftState ShiftStateOf(const QKeyEvent& event);

// The single character a key press types, for characters 1..255; 0 when the press types
// nothing, or more than one character, or one above 255, or Ctrl (without Alt) is held.
unsigned char TypedCharacterOf(const QKeyEvent& event);
