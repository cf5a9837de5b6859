// Keys typed into the shown window, routed through its native window like a real keyboard.
#include "WindowUnderTest.h"

#include "input/VirtualKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

// Snapshot of everything a stray key could change: the calculator state plus the three option
// check boxes. keysThatDoNothing compares one taken before a key with one taken after.
struct StateSnapshot {
    CalcStateData state;
    bool hexChecked;
    bool signedChecked;
    bool topChecked;
    // Compares only the listed CalcStateData fields and the three check states, so a change in any
    // field left out here never makes two snapshots differ.
    bool operator==(const StateSnapshot& other) const {
        return state.Reg == other.state.Reg && state.Signed == other.state.Signed &&
               state.HexView == other.state.HexView && state.NeedPush == other.state.NeedPush &&
               state.NeedClear == other.state.NeedClear &&
               state.KeyboardBase == other.state.KeyboardBase && hexChecked == other.hexChecked &&
               signedChecked == other.signedChecked && topChecked == other.topChecked;
    }
};

} // namespace

// Each test starts from a freshly opened window at the decimal base and sends keys to its native
// window. It then reads the results from the global CalcState, the clipboard, the check boxes and
// the focus widget.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    // Opened in init and closed in cleanup, so no state carries from one test function to the
    // next. The -> operator reaches the window widget, and Control<T> finds its named children.
    WindowUnderTest window_;

    // Events posted to the QWindow are delivered by Qt to the focus widget and the window's own
    // key handling, rather than to a widget the test picks.
    QWindow* Native() const { return window_->windowHandle(); }

    // Types text as a user would: "\n" is Enter, "\b" Backspace, "\x1b" Escape.
    void Type(const QByteArray& keys) {
        // One key click per byte. For example, "7\n2-" becomes 7, Return, 2, minus.
        for (const char c : keys) {
            switch (c) {
            case '\n':
                QTest::keyClick(Native(), Qt::Key_Return);
                break;
            case '\b':
                QTest::keyClick(Native(), Qt::Key_Backspace);
                break;
            case '\x1b':
                QTest::keyClick(Native(), Qt::Key_Escape);
                break;
            default:
                // QTest's char overload derives both the Qt key and the event text from the byte,
                // so 'a' and 'A' both reach the calculator as characters.
                QTest::keyClick(Native(), c);
                break;
            }
        }
    }

    // The brace order must match StateSnapshot's member order: state, hex, signed, top.
    StateSnapshot Snapshot() const {
        return {CalcState, window_.Control<QCheckBox>(QStringLiteral("chk_hex"))->isChecked(),
                window_.Control<QCheckBox>(QStringLiteral("chk_signed"))->isChecked(),
                window_.Control<QCheckBox>(QStringLiteral("chk_top"))->isChecked()};
    }

    // A Tab as the X server reports it: Shift+Tab comes as Backtab, its release as Tab.
    void PressTab(Qt::KeyboardModifiers mods) {
        const bool back = mods.testFlag(Qt::ShiftModifier);
        // A single press event with text "\t" and no auto-repeat. Unlike keyClick, this allows
        // tests to send a press and a release separately.
        QTest::simulateEvent(Native(), true, back ? Qt::Key_Backtab : Qt::Key_Tab, mods,
                             QStringLiteral("\t"), false);
    }
    void ReleaseTab(Qt::KeyboardModifiers mods, bool autoRepeat = false) {
        QTest::simulateEvent(Native(), false, Qt::Key_Tab, mods, QStringLiteral("\t"), autoRepeat);
    }
    // Press then release with the same modifiers. tabStepsOnReleaseOnly shows that the base only
    // moves on the release.
    void Tab(Qt::KeyboardModifiers mods = Qt::NoModifier) {
        PressTab(mods);
        ReleaseTab(mods);
    }

private slots:
    // Fixes the default QLocale to C, so any text built with the default locale, such as copied
    // numbers, does not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() {
        window_.Open(WindowUnderTest::Shown::No);
        window_->SelectKeyboardBase(BaseDec);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { window_.Close(); }

    // Expected codes: letters and digits give their uppercase ASCII value whatever the modifiers
    // (Z is 90). Keypad digits give 96 plus the digit (9 gives 105). A symbol typed with Shift
    // gives the code of the key that made it ("!" gives 49, the "1" key). A key with no mapping
    // gives 0.
    void virtualKeyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("code");
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("A") << int(Qt::Key_A) << none << 65;
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << 90;
        QTest::newRow("7") << int(Qt::Key_7) << none << 55;
        QTest::newRow("Shift+1 (!)") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 49;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96;
        QTest::newRow("keypad 1") << int(Qt::Key_1) << keypad << 97;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 105;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 106;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 107;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 109;
        QTest::newRow("keypad .") << int(Qt::Key_Period) << keypad << 110;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 111;
        // Keypad Enter shares 13 with Return, so both act as Enter.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
        QTest::newRow("keypad Home (Num Lock off)") << int(Qt::Key_Home) << keypad << 36;
        // Minus and the Shift-typed underscore come from the same key, so both expect 189.
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 189;
        QTest::newRow("Shift+minus (_)")
            << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << 189;
        QTest::newRow("Shift+= (+)") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 187;
        QTest::newRow("Shift+8 (*)") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << 56;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F5") << int(Qt::Key_F5) << none << 116;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 9;
        // Backtab arrives with Shift but still maps to Tab's code 9.
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 9;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 16;
        QTest::newRow("a-umlaut (no code)") << int(Qt::Key_Adiaeresis) << none << 0;
    }

    void virtualKeyCodes() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, code);
        // The event is only built, not sent; VirtualKeyOf reads its key and modifiers. No native
        // code is given, so the Qt key decides the result.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
        QCOMPARE(VirtualKeyOf(event), code);
    }

    // Windows hands over the key's own code; the Qt key a layout makes of it is not used.
    void nativeVirtualKeyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("nativeCode");
        QTest::addColumn<int>("code");
        // AltGr + the German "+" key types "~": still the key 187, not the US tilde key.
        QTest::newRow("German tilde") << int(Qt::Key_AsciiTilde) << 187u << 187;
        QTest::newRow("French 1 key (&)") << int(Qt::Key_Ampersand) << 49u << 49;
        QTest::newRow("F5") << int(Qt::Key_F5) << 116u << 116;
        QTest::newRow("keypad 1") << int(Qt::Key_1) << 97u << 97;
        // No native code (a synthesised event): the key is mapped as on other platforms.
        QTest::newRow("synthesised Shift+1") << int(Qt::Key_Exclam) << 0u << 49;
        // The mapper does not use the native code 0x1234 here and falls back to the Qt key, so A
        // still gives 65.
        QTest::newRow("out of range") << int(Qt::Key_A) << 0x1234u << 65;
    }

    void nativeVirtualKeyCodes() {
        QFETCH(int, key);
        QFETCH(quint32, nativeCode);
        QFETCH(int, code);
        // Arguments: native scan code 0, native virtual key nativeCode, native modifiers 0.
        // NativeKeyCodes::VirtualKeys tells VirtualKeyOf to use that native value when it accepts
        // it.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, 0, nativeCode, 0);
        QCOMPARE(VirtualKeyOf(event, NativeKeyCodes::VirtualKeys), code);
    }

    // With NativeKeyCodes::Other the native value 0x7e is not taken as a code. The tilde is mapped
    // from its Qt key to 192 instead.
    void x11KeysymIsNoVirtualKey() {
        const QKeyEvent x11(QEvent::KeyPress, Qt::Key_AsciiTilde, Qt::NoModifier, 0, 0x7e, 0);
        QCOMPARE(VirtualKeyOf(x11, NativeKeyCodes::Other), 192);
    }

    // Backtab alone sets Shift even though the event has no ShiftModifier. The keypad flag adds
    // nothing: Ctrl and Alt are set, Shift is not.
    void backtabCountsAsShift() {
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_Backtab, Qt::NoModifier);
        QVERIFY(ShiftStateOf(event).Shift);
        const QKeyEvent ctrlAlt(QEvent::KeyPress, Qt::Key_X,
                                Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier);
        const ShiftState state = ShiftStateOf(ctrlAlt);
        QVERIFY(state.Ctrl && state.Alt && !state.Shift);
    }

    // TypedCharacterOf returns the event text's single character when it fits in 8 bits. More than
    // one character, a character above 0xFF, empty text, or a Ctrl press give 0.
    void typedCharacters() {
        const auto typed = [](const QString& text) {
            return int(TypedCharacterOf(
                QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text)));
        };
        QCOMPARE(typed(QStringLiteral("7")), int('7'));
        QCOMPARE(typed(QString(QChar(0xE9))), 0xE9); // Latin-1 passes, and is never a digit
        QCOMPARE(typed(QString(QChar(0x20AC))), 0);  // the euro sign has no 8-bit code
        QCOMPARE(typed(QStringLiteral("ab")), 0);
        const QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier,
                              QStringLiteral("c"));
        QCOMPARE(int(TypedCharacterOf(ctrlC)), 0); // never a hexadecimal digit
        QCOMPARE(typed(QString()), 0);
    }

    // Each row types keys in a base and expects X and Y afterwards. For example, "3\n4+5": Enter
    // pushes 3, 4 + gives 7, and typing 5 after the operation pushes 7 to Y and starts X at 5.
    // "17\n5%" leaves 17 mod 5 = 2.
    void typedSequencesCompute_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<uint>("x");
        QTest::addColumn<uint>("y");
        QTest::newRow("7 Enter 2 -") << 10 << QByteArray("7\n2-") << 5u << 0u;
        QTest::newRow("3 Enter 4 + then 5 pushes") << 10 << QByteArray("3\n4+5") << 5u << 7u;
        QTest::newRow("6 Enter 3 /") << 10 << QByteArray("6\n3/") << 2u << 0u;
        QTest::newRow("17 Enter 5 %") << 10 << QByteArray("17\n5%") << 2u << 0u;
        // 1 shifted left by 4 gives 16; the next row is 64 shifted right by 3, giving 8.
        QTest::newRow("1 Enter 4 <") << 10 << QByteArray("1\n4<") << 16u << 0u;
        QTest::newRow("64 Enter 3 >") << 10 << QByteArray("64\n3>") << 8u << 0u;
        QTest::newRow("5 ~") << 10 << QByteArray("5~") << ~5u << 0u;
        QTest::newRow("123 Backspace") << 10 << QByteArray("123\b") << 12u << 0u;
        // Escape clears only X: 4 Enter 5 Escape leaves X 0 and Y 4.
        QTest::newRow("Escape clears X") << 10 << QByteArray("4\n5\x1b") << 0u << 4u;
        QTest::newRow("hex ff") << 16 << QByteArray("ff") << 0xFFu << 0u;
        QTest::newRow("hex a and A") << 16 << QByteArray("aA") << 0xAAu << 0u;
        // c & 6 = 4; Enter pushes 4, and 3 ^ gives 4 xor 3 = 7, leaving Y 0.
        QTest::newRow("hex c Enter 6 & then 3 ^") << 16 << QByteArray("c\n6&\n3^") << 7u << 0u;
        QTest::newRow("hex 9 Enter 6 |") << 16 << QByteArray("9\n6|") << 0xFu << 0u;
        // Digits invalid in the base are ignored: in octal only 7 counts; in binary "1021" keeps
        // 1, 0, 1, giving 5.
        QTest::newRow("octal skips 8 and 9") << 8 << QByteArray("789") << 7u << 0u;
        QTest::newRow("binary skips 2") << 2 << QByteArray("1021") << 5u << 0u;
        QTest::newRow("binary 11 Enter 1 *") << 2 << QByteArray("11\n1*") << 3u << 0u;
        // In the character base "+" is a typed character (43), not addition. "AB" packs 0x41 then
        // 0x42 into 0x4142.
        QTest::newRow("characters take +") << 128 << QByteArray("+") << 43u << 0u;
        QTest::newRow("characters AB") << 128 << QByteArray("AB") << 0x4142u << 0u;
        QTest::newRow("characters backspace") << 128 << QByteArray("AB\b") << 0x41u << 0u;
        QTest::newRow("IP address") << 256 << QByteArray("10.0.0.1") << 0x0A000001u << 0u;
        QTest::newRow("IP then minus subtracts") << 256 << QByteArray("5\n2-") << 3u << 0u;
    }

    // The base is set directly rather than by keys, so only the typed sequence is under test. Z
    // and T are not checked.
    void typedSequencesCompute() {
        QFETCH(int, base);
        QFETCH(QByteArray, keys);
        QFETCH(uint, x);
        QFETCH(uint, y);
        window_->SelectKeyboardBase(base);
        Type(keys);
        QCOMPARE(CalcState.X(), Word(x));
        QCOMPARE(CalcState.Y(), Word(y));
    }

    // Left doubles X (6 to 12) and Right halves it (12 to 6 to 3). Then Enter 9 leaves X 9 and Y
    // 3. Down moves 9 into T, and Up brings it back to X with 3 in Y.
    void arrowKeys() {
        Type("6");
        QTest::keyClick(Native(), Qt::Key_Left);
        QCOMPARE(CalcState.X(), Word(12));
        QTest::keyClick(Native(), Qt::Key_Right);
        QTest::keyClick(Native(), Qt::Key_Right);
        QCOMPARE(CalcState.X(), Word(3));
        Type("\n9");
        QTest::keyClick(Native(), Qt::Key_Down); // roll down: X takes Y
        QCOMPARE(CalcState.X(), Word(3));
        QCOMPARE(CalcState.T(), Word(9));
        QTest::keyClick(Native(), Qt::Key_Up);
        QCOMPARE(CalcState.X(), Word(9));
        QCOMPARE(CalcState.Y(), Word(3));
    }

    // Real keypad presses carry KeypadModifier. Here they must still type digits and operators: 4
    // Enter 2 * gives 8.
    void keypadTypesDigitsAndOperators() {
        QTest::keyClick(Native(), Qt::Key_4, Qt::KeypadModifier);
        QTest::keyClick(Native(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(Native(), Qt::Key_2, Qt::KeypadModifier);
        QTest::keyClick(Native(), Qt::Key_Asterisk, Qt::KeypadModifier);
        QCOMPARE(CalcState.X(), Word(8));
    }

    // The clipboard is preset so that a Ctrl+C which copied nothing would fail the check. In hex,
    // X is copied as eight zero-padded digits.
    void hexDigitsThenCtrlCCopies() {
        QTest::keyClick(Native(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseHex);
        Type("ff");
        QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
        QTest::keyClick(Native(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("000000FF"));
    }

    // Ctrl+X copies X in the current decimal base but leaves X at 1234. The clipboard already
    // holds "1234", so the last check only shows that Ctrl+F9 leaves it at X's text.
    void ctrlXCopiesAndKeepsX() {
        Type("1234");
        QTest::keyClick(Native(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234"));
        QCOMPARE(CalcState.X(), Word(1234));
        QTest::keyClick(Native(), Qt::Key_F9, Qt::ControlModifier); // F9 is X's code
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234"));
    }

    // Expected bases as numbers. Every row starts from hex (16), so the rows that do nothing
    // expect 16. Ctrl on main-block digits and Alt on letters select nothing.
    void ctrlSelectsKeyboardBase_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("base");
        const int ctrl = Qt::ControlModifier;
        const int ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << 128;
        QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(ctrl | Qt::ShiftModifier) << 128;
        QTest::newRow("Ctrl+keypad 1") << int(Qt::Key_1) << ctrlKeypad << 128;
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << ctrl << 2;
        QTest::newRow("Ctrl+keypad 2") << int(Qt::Key_2) << ctrlKeypad << 2;
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << 16;
        QTest::newRow("Ctrl+keypad 8") << int(Qt::Key_8) << ctrlKeypad << 16;
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << 256;
        QTest::newRow("Ctrl+keypad 9") << int(Qt::Key_9) << ctrlKeypad << 256;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << 8;
        QTest::newRow("Ctrl+keypad /") << int(Qt::Key_Slash) << ctrlKeypad << 8;
        QTest::newRow("Ctrl+1 (main block) does nothing") << int(Qt::Key_1) << ctrl << 16;
        QTest::newRow("Alt+A does nothing") << int(Qt::Key_A) << int(Qt::AltModifier) << 16;
    }

    // Besides the row's key, each run also checks that Ctrl+D and Ctrl+keypad 4 both select
    // decimal, resetting to hex before each.
    void ctrlSelectsKeyboardBase() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, base);
        window_->SelectKeyboardBase(BaseHex);
        QTest::keyClick(Native(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(CalcState.KeyboardBase, base);
        QTest::keyClick(Native(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        window_->SelectKeyboardBase(BaseHex);
        QTest::keyClick(Native(), Qt::Key_4, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
    }

    void ctrlTogglesCheckBoxes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << QStringLiteral("chk_signed");
        QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << QStringLiteral("chk_signed");
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << QStringLiteral("chk_hex");
        QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << QStringLiteral("chk_hex");
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << QStringLiteral("chk_top");
        QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << QStringLiteral("chk_top");
    }

    // Each Ctrl key must flip the named box and its effect, then flip both back on a second press.
    void ctrlTogglesCheckBoxes() {
        QFETCH(int, key);
        QFETCH(QString, box);
        auto* check = window_->findChild<QCheckBox*>(box);
        QVERIFY(check);
        // Whether the handler ran is seen in what it applies.
        const auto applied = [&]() {
            if (check == window_.Control<QCheckBox>(QStringLiteral("chk_signed"))) {
                return CalcState.Signed;
            }
            if (check == window_.Control<QCheckBox>(QStringLiteral("chk_hex"))) {
                return CalcState.HexView;
            }
            // For chk_top the effect is the window's stay-on-top flag.
            return window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        };
        const bool before = check->isChecked();
        QTest::keyClick(Native(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(check->isChecked(), !before);
        QCOMPARE(applied(), !before);
        if (!QTest::qWaitForWindowActive(window_.get())) { // stay-on-top may re-create it
            QSKIP("window not active again");
        }
        QTest::keyClick(Native(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(check->isChecked(), before);
        QCOMPARE(applied(), before);
    }

    // "1\n2\n3\n4" leaves X 4, Y 3, Z 2, T 1. Ctrl+minus negates X, wrapping 4 to 0u - 4u in the
    // unsigned Word. Ctrl+Backspace then zeroes all four registers.
    void ctrlBackspaceClearsAllAndCtrlMinusChangesSign() {
        Type("1\n2\n3\n4");
        QTest::keyClick(Native(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), Word(0u - 4u));
        QTest::keyClick(Native(), Qt::Key_Backspace, Qt::ControlModifier);
        const std::array<Word, 4> zero{};
        QCOMPARE(CalcState.Reg, zero);
    }

    // Without Ctrl, minus is subtraction: 9 - 4 = 5.
    void minusWithoutCtrlSubtracts() {
        Type("9\n4");
        QTest::keyClick(Native(), Qt::Key_Minus);
        QCOMPARE(CalcState.X(), Word(5));
    }

    // Keys and modifier pairs that must leave state, check boxes and focus untouched.
    void keysThatDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier);
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier);
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Escape") << int(Qt::Key_Escape) << int(Qt::AltModifier);
        QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+keypad 5")
            << int(Qt::Key_5) << int(Qt::ControlModifier | Qt::KeypadModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << int(Qt::ControlModifier);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier);
    }

    // Any key in the table must leave the snapshot equal and focus on edt_null, so that neither
    // state nor focus changes.
    void keysThatDoNothing() {
        QFETCH(int, key);
        QFETCH(int, mods);
        Type("12\n34"); // digits in progress: Backspace or Escape would show
        const StateSnapshot before = Snapshot();
        QTest::keyClick(Native(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        QVERIFY(Snapshot() == before);
        QCOMPARE(QApplication::focusWidget(),
                 window_.Control<QLineEdit>(QStringLiteral("edt_null")));
    }

    // The forward Tab order depends on the panels: the octal panel puts 8 in place of 16, and the
    // IP view puts 256 in place of 2.
    void tabCycle_data() {
        QTest::addColumn<bool>("octalPanel");
        QTest::addColumn<bool>("ipView");
        QTest::addColumn<QList<int>>("forward");
        QTest::newRow("hexadecimal and binary") << false << false << QList<int>{128, 10, 16, 2};
        QTest::newRow("octal and binary") << true << false << QList<int>{128, 10, 8, 2};
        QTest::newRow("hexadecimal and IP") << false << true << QList<int>{128, 10, 16, 256};
        QTest::newRow("octal and IP") << true << true << QList<int>{128, 10, 8, 256};
    }

    // Starting at the last base makes the first Tab wrap to the first entry, so the forward loop
    // checks the wrap as well as each step.
    void tabCycle() {
        QFETCH(bool, octalPanel);
        QFETCH(bool, ipView);
        QFETCH(QList<int>, forward);
        if (octalPanel) {
            window_.Control<QPushButton>(QStringLiteral("btn_to_oct"))->click();
        }
        if (ipView) {
            window_.Control<QPushButton>(QStringLiteral("btn_to_ip"))->click();
        }
        window_->SelectKeyboardBase(forward.back());
        for (const int base : forward) {
            Tab();
            QCOMPARE(CalcState.KeyboardBase, base);
            QCOMPARE(QApplication::focusWidget(),
                     window_.Control<QLineEdit>(QStringLiteral("edt_null")));
        }
        // Backward with Shift, and with Ctrl, retraces the cycle.
        for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                 Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            // Walks indexes size-2 down to -1, with -1 meaning the last entry. For {128,10,16,2},
            // starting at 2, it expects 16, 10, 128, 2. Ending at the last base lets the Ctrl pass
            // start from the same place.
            for (qsizetype i = forward.size() - 2; i >= -1; --i) {
                Tab(mods);
                QCOMPARE(CalcState.KeyboardBase, forward.at(i < 0 ? forward.size() - 1 : i));
            }
        }
        QCOMPARE(QApplication::focusWidget(),
                 window_.Control<QLineEdit>(QStringLiteral("edt_null")));
    }

    // A press alone must not move the base; only the release does.
    void tabStepsOnReleaseOnly() {
        window_->SelectKeyboardBase(BaseDec);
        PressTab(Qt::NoModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        ReleaseTab(Qt::NoModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseHex);
    }

    // Auto-repeated release and press pairs are ignored. Only the final release without
    // auto-repeat steps once, from 10 to 16.
    void heldTabStepsOnce() {
        window_->SelectKeyboardBase(BaseDec);
        PressTab(Qt::NoModifier);
        for (int i = 0; i < 5; ++i) { // auto-repeat: a release and a press per repeat
            ReleaseTab(Qt::NoModifier, true);
            QTest::simulateEvent(Native(), true, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"),
                                 true);
        }
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        ReleaseTab(Qt::NoModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseHex);
    }

    // Direction comes from the modifiers at release. Shift at press but none at release steps
    // forward from 10 to 16. Alt+Shift at release steps back from 16 to 10.
    void tabDirectionFollowsModifiersAtRelease() {
        window_->SelectKeyboardBase(BaseDec);
        PressTab(Qt::ShiftModifier);
        ReleaseTab(Qt::NoModifier); // Shift was let go before Tab
        QCOMPARE(CalcState.KeyboardBase, BaseHex);
        PressTab(Qt::AltModifier | Qt::ShiftModifier);
        ReleaseTab(Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
    }

    // Escape sent to the open menu must close it without reaching the calculator, so X keeps 42.
    // QTRY_VERIFY retries until the menu hides or the timeout passes.
    void keysOfAnOpenMenuStayInTheMenu() {
        Type("42");
        window_.Control<QMenu>(QStringLiteral("pm_hex"))
            ->popup(window_->mapToGlobal(QPoint(20, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(window_.Control<QMenu>(QStringLiteral("pm_hex"))));
        QTest::keyClick(window_.Control<QMenu>(QStringLiteral("pm_hex")),
                        Qt::Key_Escape); // closes the menu, not CLx
        QTRY_VERIFY(!window_.Control<QMenu>(QStringLiteral("pm_hex"))->isVisible());
        QCOMPARE(CalcState.X(), Word(42));
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
