#include "input/VirtualKeys.h"

#include "desktop/WindowSystem.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Keys of the numeric keypad. With Num Lock off the keypad sends navigation keys, which
// share the codes of the main navigation block.
int KeypadKeyCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return Vk::Numpad0 + (key - Qt::Key_0);
    }
    switch (key) {
    case Qt::Key_Asterisk:
        return 106; // VK_MULTIPLY
    case Qt::Key_Plus:
        return 107; // VK_ADD
    case Qt::Key_Minus:
        return 109; // VK_SUBTRACT
    case Qt::Key_Period:
    case Qt::Key_Comma: // the keypad's decimal key on layouts with a decimal comma
        return 110;     // VK_DECIMAL
    case Qt::Key_Slash:
        return 111; // VK_DIVIDE
    case Qt::Key_Clear:
        return 12; // VK_CLEAR: keypad 5 without Num Lock
    default:
        return 0;
    }
}

// Punctuation keys of the main block, shifted or not, as the US layout places them.
int PunctuationKeyCode(int key) {
    switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186; // VK_OEM_1
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187; // VK_OEM_PLUS
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188; // VK_OEM_COMMA
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return Vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190; // VK_OEM_PERIOD
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191; // VK_OEM_2
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192; // VK_OEM_3
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219; // VK_OEM_4
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220; // VK_OEM_5
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221; // VK_OEM_6
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222; // VK_OEM_7
    // Shifted digits name the digit key they are typed with.
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    default:
        return 0;
    }
}

int ControlKeyCode(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return Vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Vk::Tab;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Vk::Return;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return Vk::Escape;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return Vk::Left;
    case Qt::Key_Up:
        return Vk::Up;
    case Qt::Key_Right:
        return Vk::Right;
    case Qt::Key_Down:
        return Vk::Down;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Help:
        return 47;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return 91; // VK_LWIN
    case Qt::Key_Super_R:
        return 92;
    case Qt::Key_Menu:
        return Vk::Apps;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

} // namespace

NativeKeyCodes PlatformNativeKeyCodes() {
    return WindowSystemIsWindows() ? NativeKeyCodes::VirtualKeys : NativeKeyCodes::Other;
}

int VirtualKeyOf(const QKeyEvent& event, NativeKeyCodes native) {
    // Synthesised events (and keys Windows has no code for) carry 0.
    const quint32 nativeCode = event.nativeVirtualKey();
    if (native == NativeKeyCodes::VirtualKeys && nativeCode > 0 && nativeCode < 256) {
        return static_cast<int>(nativeCode);
    }
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (const int code = KeypadKeyCode(key)) {
            return code;
        }
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key; // Qt and the virtual keys share the upper-case ASCII codes here
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return Vk::F1 + (key - Qt::Key_F1);
    }
    if (const int code = ControlKeyCode(key)) {
        return code;
    }
    return PunctuationKeyCode(key);
}

ShiftState ShiftStateOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    ShiftState state;
    state.Shift = mods.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    state.Alt = mods.testFlag(Qt::AltModifier);
    state.Ctrl = mods.testFlag(Qt::ControlModifier);
    return state;
}

unsigned char TypedCharacterOf(const QKeyEvent& event) {
    // Ctrl with a key types a control character, never a digit or an operator; some
    // platforms report the plain letter instead. Ctrl+Alt is AltGr on some systems and
    // types real characters.
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) {
        return 0;
    }
    const QString text = event.text();
    if (text.size() != 1) {
        return 0;
    }
    const char16_t code = text.front().unicode();
    return code < 256 ? static_cast<unsigned char>(code) : 0;
}
