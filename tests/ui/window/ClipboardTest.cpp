// Copy and paste through the clipboard menus and keys, with the real (in-process) clipboard.
#include "WindowUnderTest.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

class ClipboardTest : public QObject {
    Q_OBJECT

private:
    // The window under test is opened fresh in init and closed in cleanup, so no test sees the
    // stack or menus another test left behind.
    WindowUnderTest window_;

    // Searches the whole window tree for an action with this object name; the result is null when
    // there is none.
    QAction* Item(const QString& name) const { return window_->findChild<QAction*>(name); }

    // Fails with the item's name in the message when no action has that name, and otherwise
    // triggers it as a menu click would.
    void Trigger(const QString& name) {
        QAction* action = Item(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }

    // The application's clipboard, shared by every test in this process; init clears it so no text
    // carries over from one test to the next.
    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

    // Used before each copy and each paste so that X holds a known value and the entry state does
    // not make the next paste lift the stack.
    static void MakeX(Word x) {
        SetX(x);
        MarkStackMoved(); // as if just typed: a paste replaces X
    }

    // Clicks the IP button only while the binary view is shown. In IP view the binary menu's copy
    // and paste use dotted addresses, which the rows that set ipView depend on.
    void UseIpView() {
        if (window_->IsBinaryView()) {
            window_.Control<QPushButton>(QStringLiteral("btn_to_ip"))->click();
        }
    }

    // Opens a menu as a right click does and returns the captions of its items.
    QStringList OpenMenu(QMenu* menu) {
        // Pops the menu up so that it can refresh its captions for the current X before they are
        // read, then hides it again so that no menu stays open into the next step.
        menu->popup(QPoint(10, 10));
        QStringList captions;
        const QList<QAction*> actions = menu->actions();
        for (const QAction* action : actions) {
            captions << action->text();
        }
        menu->hide();
        return captions;
    }

    // Finds which of the five context menus holds the item; returns null when none does, which
    // captionsPreviewTheCopy checks before opening it.
    QMenu* MenuOf(const QString& itemName) const {
        const QList<QMenu*> menus = {window_.Control<QMenu>(QStringLiteral("pm_hex")),
                                     window_.Control<QMenu>(QStringLiteral("pm_dec")),
                                     window_.Control<QMenu>(QStringLiteral("pm_bin")),
                                     window_.Control<QMenu>(QStringLiteral("pm_oct")),
                                     window_.Control<QMenu>(QStringLiteral("pm_ascii"))};
        for (QMenu* menu : menus) {
            if (menu->actions().contains(Item(itemName))) {
                return menu;
            }
        }
        return nullptr;
    }

private slots:
    // The C locale fixes the separators in the expected texts, such as the commas of "1,234,567"
    // and the period of "4.000G", whatever the machine's locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Each test starts with a hidden window, decimal as the keyboard base and an empty clipboard.
    void init() {
        window_.Open(WindowUnderTest::Shown::No);
        window_->SelectKeyboardBase(BaseDec);
        Clipboard()->clear();
    }

    void cleanup() { window_.Close(); }

    // Each row names a copy item, the value of X, whether the calculator is signed, and the exact
    // text the copy must put on the clipboard.
    void copyItemsWriteTheirNotation_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<uint>("x");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QString>("text");
        QTest::newRow("hex C") << "mni_CopyHexC" << 42u << false << "0x0000002A";
        QTest::newRow("hex Intel") << "mni_CopyHexIA" << 0x9FFFFFFFu << false << "9FFFFFFFH";
        // Intel notation puts a 0 in front when the first hex digit is a letter: 0x9FFFFFFF stays
        // "9FFFFFFFH", but 0xA0000000 becomes "0A0000000H".
        QTest::newRow("hex Intel A...") << "mni_CopyHexIA" << 0xA0000000u << false << "0A0000000H";
        QTest::newRow("hex Motorola") << "mni_CopyHexMA" << 42u << false << "$0000002A";
        QTest::newRow("hex Basic") << "mni_CopyHexBasic" << 42u << false << "&H0000002A";
        QTest::newRow("hex pure") << "mni_CopyHexPure" << 0xFFu << false << "000000FF";
        QTest::newRow("dec grouped") << "mni_CopyDecGroup" << 1234567u << false << "1,234,567";
        // The expected 4.000G for 4294967295 fits a G of 2^30 (about 3.9999999991, rounded to
        // three places); a G of 10^9 would have given 4.294G.
        QTest::newRow("dec G/M/K") << "mni_CopyDecGMK" << 0xFFFFFFFFu << false << "4.000G";
        // The same bits copy as "-1" when signed and as "4294967295" when unsigned.
        QTest::newRow("dec signed") << "mni_CopyDec" << 0xFFFFFFFFu << true << "-1";
        QTest::newRow("dec unsigned") << "mni_CopyDec" << 0xFFFFFFFFu << false << "4294967295";
        QTest::newRow("bin Intel")
            << "mni_CopyBinIA" << 5u << false << "00000000000000000000000000000101B";
        QTest::newRow("bin pure") << "mni_CopyBinPure" << 5u << false
                                  << "00000000000000000000000000000101";
        // The highest byte comes first: C0 A8 00 01 gives 192.168.0.1.
        QTest::newRow("bin IP") << "mni_CopyBinIP" << 0xC0A80001u << false << "192.168.0.1";
        QTest::newRow("oct C zero") << "mni_CopyOctC" << 0u << false << "00";
        QTest::newRow("oct Intel O") << "mni_CopyOctIA" << 0u << false << "0O";
        QTest::newRow("oct Intel Q") << "mni_CopyOctIAQ" << 0u << false << "0Q";
        QTest::newRow("oct Basic") << "mni_CopyOctBasic" << 0u << false << "&O0";
        // Only the low nine bits count: 0xFFFFFFED masked to 0x1ED is octal 755, that is
        // rwxr-xr-x.
        QTest::newRow("oct permission") << "mni_CopyOctFile" << 0xFFFFFFEDu << false << "rwxr-xr-x";
        QTest::newRow("oct pure") << "mni_CopyOctPure" << 0x1EDu << false << "755";
        // The highest byte comes first, so the bytes 41 26 42 43 read left to right as A&BC.
        QTest::newRow("ascii") << "mni_CopyAscii" << 0x41264243u << false << "A&BC";
        // Each of the three zero bytes shows as a dot, and 0x2A is the asterisk.
        QTest::newRow("ascii unprintable") << "mni_CopyAscii" << 0x0000002Au << false << "...*";
    }

    void copyItemsWriteTheirNotation() {
        QFETCH(QString, item);
        QFETCH(uint, x);
        QFETCH(bool, isSigned);
        QFETCH(QString, text);
        CalcState.Signed = isSigned;
        MakeX(x);
        // A sentinel is placed first, so a copy item that writes nothing leaves the sentinel
        // behind and the comparison fails.
        Clipboard()->setText(QStringLiteral("sentinel"));
        // The whole state is saved, but only the four registers are compared after the copy.
        const CalcStateData before = CalcState;
        Trigger(item);
        QCOMPARE(Clipboard()->text(), text);
        QCOMPARE(CalcState.Reg, before.Reg); // copying never touches the stack
    }

    // The caption column is the raw action text, in which a single ampersand marks an access key;
    // the drawn column is the text the menu shows.
    void captionsPreviewTheCopy_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<uint>("x");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("drawn"); // as the menu draws it, access-key marks removed
        QTest::newRow("hex C 42") << "mni_CopyHexC" << 42u << false
                                  << "Copy As \"0x0000002A\" (C-Style)"
                                  << "Copy As \"0x0000002A\" (C-Style)";
        QTest::newRow("hex Intel 42")
            << "mni_CopyHexIA" << 42u << false << "Copy As \"0000002AH\" (Intel ASM)"
            << "Copy As \"0000002AH\" (Intel ASM)";
        QTest::newRow("hex Motorola 42")
            << "mni_CopyHexMA" << 42u << false << "Copy As \"$0000002A\" (Motorola  ASM)"
            << "Copy As \"$0000002A\" (Motorola  ASM)";
        // The Basic prefix is written with a doubled ampersand in the caption, so the menu draws
        // one ampersand and no access key.
        QTest::newRow("hex Basic 42")
            << "mni_CopyHexBasic" << 42u << false << "Copy As \"&&H0000002A\" (Basic)"
            << "Copy As \"&H0000002A\" (Basic)";
        QTest::newRow("hex pure 42")
            << "mni_CopyHexPure" << 42u << false << "Copy As \"0000002A\" (Pure Number)"
            << "Copy As \"0000002A\" (Pure Number)";
        QTest::newRow("hex Basic 0")
            << "mni_CopyHexBasic" << 0u << false << "Copy As \"&&H00000000\" (Basic)"
            << "Copy As \"&H00000000\" (Basic)";
        QTest::newRow("hex Intel 9FFFFFFF")
            << "mni_CopyHexIA" << 0x9FFFFFFFu << false << "Copy As \"9FFFFFFFH\" (Intel ASM)"
            << "Copy As \"9FFFFFFFH\" (Intel ASM)";
        QTest::newRow("hex Intel A0000000")
            << "mni_CopyHexIA" << 0xA0000000u << false << "Copy As \"0A0000000H\" (Intel ASM)"
            << "Copy As \"0A0000000H\" (Intel ASM)";
        QTest::newRow("hex Intel FFFFFFFF")
            << "mni_CopyHexIA" << 0xFFFFFFFFu << false << "Copy As \"0FFFFFFFFH\" (Intel ASM)"
            << "Copy As \"0FFFFFFFFH\" (Intel ASM)";
        QTest::newRow("dec signed -1")
            << "mni_CopyDec" << 0xFFFFFFFFu << true << "Copy As \"-1\" (Pure Number)"
            << "Copy As \"-1\" (Pure Number)";
        QTest::newRow("dec unsigned")
            << "mni_CopyDec" << 0xFFFFFFFFu << false << "Copy As \"4294967295\" (Pure Number)"
            << "Copy As \"4294967295\" (Pure Number)";
        QTest::newRow("oct Basic 0")
            << "mni_CopyOctBasic" << 0u << false << "Copy As \"&&O0\" (Basic)"
            << "Copy As \"&O0\" (Basic)";
        QTest::newRow("oct permission")
            << "mni_CopyOctFile" << 0x1EDu << false << "Copy As \"rwxr-xr-x\" (File Permission)"
            << "Copy As \"rwxr-xr-x\" (File Permission)";
        QTest::newRow("bin IP") << "mni_CopyBinIP" << 0xC0A80001u << false
                                << "Copy As \"192.168.0.1\" (IP Address)"
                                << "Copy As \"192.168.0.1\" (IP Address)";
        // The ampersand of the characters is an access-key mark: the menu draws "ABC".
        QTest::newRow("ascii A&BC") << "mni_CopyAscii" << 0x41264243u << false << "Copy As \"A&BC\""
                                    << "Copy As \"ABC\"";
    }

    // Besides the item's own caption, this checks that the first item of its menu is the paste
    // item; across the rows, each of the five menus is opened.
    void captionsPreviewTheCopy() {
        QFETCH(QString, item);
        QFETCH(uint, x);
        QFETCH(bool, isSigned);
        QFETCH(QString, caption);
        QFETCH(QString, drawn);
        CalcState.Signed = isSigned;
        MakeX(x);
        QMenu* menu = MenuOf(item);
        QVERIFY(menu);
        const QStringList captions = OpenMenu(menu);
        // text() returns the raw caption with its ampersand escapes, and iconText() returns the
        // caption as the menu draws it.
        QCOMPARE(Item(item)->text(), caption);
        QCOMPARE(Item(item)->iconText(), drawn);
        QCOMPARE(captions.first(), QStringLiteral("Paste from Clipboard"));
    }

    // One menu is opened twice with different values of X, and the newer value must show;
    // switching to signed then makes the decimal caption for 0xFFFFFFFE read "-2".
    void captionsAreRebuiltOnEveryOpening() {
        MakeX(1);
        OpenMenu(window_.Control<QMenu>(QStringLiteral("pm_hex")));
        QCOMPARE(Item("mni_CopyHexPure")->text(),
                 QStringLiteral("Copy As \"00000001\" (Pure Number)"));
        MakeX(0xBEEF);
        OpenMenu(window_.Control<QMenu>(QStringLiteral("pm_hex")));
        QCOMPARE(Item("mni_CopyHexPure")->text(),
                 QStringLiteral("Copy As \"0000BEEF\" (Pure Number)"));
        CalcState.Signed = true;
        MakeX(0xFFFFFFFE);
        OpenMenu(window_.Control<QMenu>(QStringLiteral("pm_dec")));
        QCOMPARE(Item("mni_CopyDec")->text(), QStringLiteral("Copy As \"-2\" (Pure Number)"));
    }

    // Every copy notation, pasted back through the paste item of its own menu, must restore the
    // same X.
    void menuRoundTrips_data() {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<uint>("x");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<bool>("ipView");
        const uint v = 0xC0A8012Au;
        for (const char* copy : {"mni_CopyHexC", "mni_CopyHexIA", "mni_CopyHexMA",
                                 "mni_CopyHexBasic", "mni_CopyHexPure"}) {
            QTest::newRow(copy) << copy << "mni_HexPaste" << v << false << false;
        }
        // This row checks that the 0 added before a leading letter is read back and does not shift
        // the value.
        QTest::newRow("hex Intel 0A...") << "mni_CopyHexIA"
                                         << "mni_HexPaste" << 0xA0000001u << false << false;
        for (const char* copy : {"mni_CopyDecGroup", "mni_CopyDec"}) {
            QTest::newRow(copy) << copy << "mni_DecPaste" << v << false << false;
            // The signed rows use 0xFFFFF000, which copies as a negative decimal number (-4096)
            // and must paste back to the same bits.
            QTest::newRow(qPrintable(QStringLiteral("%1 signed").arg(QLatin1String(copy))))
                << copy << "mni_DecPaste" << 0xFFFFF000u << true << false;
        }
        for (const char* copy : {"mni_CopyBinIA", "mni_CopyBinPure"}) {
            QTest::newRow(copy) << copy << "mni_BinPaste" << v << false << false;
        }
        // The dotted copy only reads back as an address in IP view; in bit view the same text
        // would be taken as binary digits.
        QTest::newRow("mni_CopyBinIP") << "mni_CopyBinIP"
                                       << "mni_BinPaste" << v << false << true;
        for (const char* copy : {"mni_CopyOctC", "mni_CopyOctIA", "mni_CopyOctIAQ",
                                 "mni_CopyOctBasic", "mni_CopyOctPure"}) {
            QTest::newRow(copy) << copy << "mni_OctPaste" << v << false << false;
        }
        QTest::newRow("mni_CopyAscii") << "mni_CopyAscii"
                                       << "mni_AsciiPaste" << 0x41262B7Eu << false << false;
    }

    // Pastes over an X of 0 and also checks the hex field, so both the register and the display
    // must follow the paste. Spaces are removed from the field text before comparing, and the
    // expected text is X as eight uppercase hex digits.
    void menuRoundTrips() {
        QFETCH(QString, copy);
        QFETCH(QString, paste);
        QFETCH(uint, x);
        QFETCH(bool, isSigned);
        QFETCH(bool, ipView);
        CalcState.Signed = isSigned;
        if (ipView) {
            // The view is switched before X is set, so that X is set last and the switch cannot
            // disturb it.
            UseIpView();
        }
        MakeX(x);
        Trigger(copy);
        MakeX(0);
        Trigger(paste);
        QCOMPARE(CalcState.X(), Word(x));
        QCOMPARE(
            window_.Control<QLineEdit>(QStringLiteral("edt_hex"))->text().remove(QLatin1Char(' ')),
            QStringLiteral("%1").arg(x, 8, 16, QLatin1Char('0')).toUpper());
    }

    // The base column takes 2, 8, 10 and 16, plus the values that the row names give for
    // characters and the IP address; the text is what Ctrl+C must copy in that keyboard base.
    void keyboardRoundTrips_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<uint>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("binary") << 2 << 5u << "00000000000000000000000000000101";
        QTest::newRow("octal") << 8 << 0x1EDu << "755";
        QTest::newRow("decimal") << 10 << 1234u << "1234";
        QTest::newRow("hexadecimal") << 16 << 0xFFu << "000000FF";
        QTest::newRow("characters") << 128 << 0x4F4B2121u << "OK!!";
        QTest::newRow("IP address") << 256 << 0xC0A80001u << "192.168.0.1";
    }

    // The window has to be shown and active for the key clicks to reach it. Ctrl+C copies X,
    // Ctrl+Backspace brings X to 0, and Ctrl+V and Ctrl+F7 must each paste the original value
    // back.
    void keyboardRoundTrips() {
        QFETCH(int, base);
        QFETCH(uint, x);
        QFETCH(QString, text);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QWindow* native = window_->windowHandle();
        window_->SelectKeyboardBase(base);
        MakeX(x);
        QTest::keyClick(native, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard()->text(), text);
        QTest::keyClick(native, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), Word(0));
        QTest::keyClick(native, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), Word(x));
        QTest::keyClick(native, Qt::Key_F7, Qt::ControlModifier); // F7 is V's code
        QCOMPARE(CalcState.X(), Word(x));
        // Neither copying nor pasting may change the keyboard base chosen at the start.
        QCOMPARE(CalcState.KeyboardBase, base);
    }

    // The paste item's menu decides how the text is read: "0x1f" read as hex gives 31, the comma
    // of "1,234" is skipped, and "xyz" holds no digit, so X becomes 0.
    void pasteReadsTheBaseOfItsMenu_data() {
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ipView");
        QTest::addColumn<uint>("x");
        QTest::newRow("0x1f as hex") << "mni_HexPaste"
                                     << "0x1f" << false << 31u;
        QTest::newRow("1,234 as decimal") << "mni_DecPaste"
                                          << "1,234" << false << 1234u;
        QTest::newRow("IP text, IP view") << "mni_BinPaste"
                                          << "10.0.0.1" << true << 0x0A000001u;
        // In bit view the dots are skipped and the digits 1 0 0 0 1 are read as binary 10001,
        // which is 17.
        QTest::newRow("IP text, bit view") << "mni_BinPaste"
                                           << "10.0.0.1" << false << 17u;
        QTest::newRow("777 as octal") << "mni_OctPaste"
                                      << "777" << false << 0x1FFu;
        // Each character becomes one byte with the last character lowest: "AB" gives 0x4142.
        QTest::newRow("characters") << "mni_AsciiPaste"
                                    << "AB" << false << 0x4142u;
        QTest::newRow("nothing readable") << "mni_HexPaste"
                                          << "xyz" << false << 0u;
    }

    // The keyboard base is set to characters so that a paste reading by the keyboard base and not
    // by its menu would give another value. The starting X of 0xDEAD shows that even unreadable
    // text replaces X, with 0.
    void pasteReadsTheBaseOfItsMenu() {
        QFETCH(QString, paste);
        QFETCH(QString, text);
        QFETCH(bool, ipView);
        QFETCH(uint, x);
        if (ipView) {
            UseIpView();
        }
        window_->SelectKeyboardBase(BaseChar);
        MakeX(0xDEAD);
        Clipboard()->setText(text);
        Trigger(paste);
        QCOMPARE(CalcState.X(), Word(x));
        QCOMPARE(CalcState.KeyboardBase, BaseChar);
    }

    void ctrlVInIpModeReadsTheIpAddress() {
        UseIpView();
        window_->SelectKeyboardBase(BaseIp);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Clipboard()->setText(QStringLiteral("10.0.0.1"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), Word(0x0A000001));
    }

    // Where a paste lands depends on the entry state, as a typed number would.
    void pasteAfterOperationEnterAndTyping() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QWindow* native = window_->windowHandle();
        // Clicks each character as a key on the active window, with a newline sent as Return.
        const auto type = [native](const char* keys) {
            for (const char* k = keys; *k != '\0'; ++k) {
                if (*k == '\n') {
                    QTest::keyClick(native, Qt::Key_Return);
                } else {
                    QTest::keyClick(native, *k);
                }
            }
        };
        Clipboard()->setText(QStringLiteral("9"));

        // 3, Return, 4 and plus leave X at 7; the pasted 9 then lifts the 7 into Y.
        type("3\n4+"); // after an operation the result is lifted into Y
        Trigger("mni_DecPaste");
        QCOMPARE(CalcState.X(), Word(9));
        QCOMPARE(CalcState.Y(), Word(7));
        type("1"); // digits continue the pasted value
        QCOMPARE(CalcState.X(), Word(91));

        // Return copies 91 into Y, the paste replaces X with 9, and the 7 moves up to Z.
        type("\n"); // after ENTER the paste replaces the copy of X
        Trigger("mni_DecPaste");
        QCOMPARE(CalcState.X(), Word(9));
        QCOMPARE(CalcState.Y(), Word(91));
        QCOMPARE(CalcState.Z(), Word(7));

        // Return copies 9 into Y and the 91 moves to Z; typing 56 replaces X, and the paste of 4
        // replaces the 56, so the minus then gives 9 - 4 = 5.
        type("\n56"); // in the middle of typing: replaced, no lift
        Clipboard()->setText(QStringLiteral("4"));
        Trigger("mni_DecPaste");
        QCOMPARE(CalcState.X(), Word(4));
        QCOMPARE(CalcState.Y(), Word(9));
        QCOMPARE(CalcState.Z(), Word(91));
        type("-");
        QCOMPARE(CalcState.X(), Word(5));
    }

    // After 3 + 4 an empty clipboard still lifts 7 into Y and sets X to 0. It also clears both
    // entry flags, and the decimal field shows the 0.
    void emptyClipboardAfterOperationGivesZero() {
        CalcState.Reg = {3, 4, 0, 0};
        OpAdd();
        Clipboard()->clear();
        Trigger("mni_HexPaste");
        QCOMPARE(CalcState.X(), Word(0));
        QCOMPARE(CalcState.Y(), Word(7));
        QVERIFY(!CalcState.NeedPush && !CalcState.NeedClear);
        QCOMPARE(window_.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(),
                 QStringLiteral("0"));
    }

    // The clipboard carries only raw bytes and no text, so the paste gives 0 even though those
    // bytes are digits.
    void nonTextClipboardGivesZero() {
        MakeX(5);
        // setMimeData takes ownership of the data, so the test does not delete it.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/octet-stream"), QByteArray("123", 3));
        Clipboard()->setMimeData(data);
        Trigger("mni_DecPaste");
        QCOMPARE(CalcState.X(), Word(0));
    }

    // Each row gives text that is awkward to read and the X it must yield: line breaks and blanks
    // between digits are skipped, accented letters and non-ASCII characters are skipped,
    // full-width digits count as no digits, and an emoji between the octal digits 7 and 7 gives
    // 077.
    void awkwardTexts_data() {
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("x");
        QTest::newRow("line breaks between digits") << "mni_DecPaste"
                                                    << "12\r\n34\n"
                                                    << 1234u;
        QTest::newRow("surrounding blank lines") << "mni_HexPaste"
                                                 << "\n\n  ff \r\n"
                                                 << 0xFFu;
        QTest::newRow("accented letters skipped") << "mni_DecPaste"
                                                  << "\u00E91\u00FC2" << 12u;
        QTest::newRow("full-width digits are no digits") << "mni_DecPaste"
                                                         << "\uFF14\uFF12" << 0u;
        QTest::newRow("non-ASCII characters skipped") << "mni_AsciiPaste"
                                                      << "\u00C4BC\u20AC" << 0x4243u;
        // The explicit length of 5 keeps the NUL in the string; the NUL and the control bytes are
        // skipped, leaving A and B.
        QTest::newRow("NUL and control bytes") << "mni_AsciiPaste"
                                               << QString::fromLatin1("A\0\x01\x7F"
                                                                      "B",
                                                                      5)
                                               << 0x4142u;
        QTest::newRow("emoji between digits") << "mni_OctPaste"
                                              << "7\U0001F600"
                                                 "7"
                                              << 077u;
    }

    void awkwardTexts() {
        QFETCH(QString, paste);
        QFETCH(QString, text);
        QFETCH(uint, x);
        Clipboard()->setText(text);
        Trigger(paste);
        QCOMPARE(CalcState.X(), Word(x));
    }

    // 100 MB of hostile text must neither crash nor hang; every parser is linear and most
    // stop early. (The time of each paste is reported, never asserted.)
    void hugePastes_data() {
        QTest::addColumn<QString>("paste");
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("x");
        constexpr int digits = 0;
        constexpr int garbage = 1;
        constexpr int lineBreaks = 2;
        QTest::newRow("digits as hex") << "mni_HexPaste" << digits << 0x11111111u;
        QTest::newRow("digits as decimal") << "mni_DecPaste" << digits << 1111111111u;
        QTest::newRow("digits as binary") << "mni_BinPaste" << digits << 0xFFFFFFFFu;
        QTest::newRow("digits as octal") << "mni_OctPaste" << digits << 011111111111u;
        QTest::newRow("digits as characters") << "mni_AsciiPaste" << digits << 0x31313131u;
        for (const char* paste :
             {"mni_HexPaste", "mni_DecPaste", "mni_BinPaste", "mni_OctPaste", "mni_AsciiPaste"}) {
            QTest::newRow(qPrintable(QStringLiteral("garbage %1").arg(QLatin1String(paste))))
                << paste << garbage << 0u;
        }
        // A hex paste of line breaks with one z in the middle finds no hex digit and gives 0.
        QTest::newRow("line breaks and one letter") << "mni_HexPaste" << lineBreaks << 0u;
    }

    void hugePastes() {
        QFETCH(QString, paste);
        QFETCH(int, kind);
        QFETCH(uint, x);
        // Each text is 100,000,000 UTF-16 units long.
        constexpr qsizetype size = 100 * 1000 * 1000;
        if (kind == 0) {
            Clipboard()->setText(QString(size, QLatin1Char('1')));
        } else if (kind == 1) {
            // Any UTF-16 unit, lone surrogates and NULs included; made once for all rows.
            static const QString garbage = [] {
                QString text(size, Qt::Uninitialized);
                // The fixed seed makes the garbage the same on every run.
                QRandomGenerator random(42);
                for (QChar& c : text) {
                    c = QChar(char16_t(random.generate() & 0xFFFFu));
                }
                return text;
            }();
            Clipboard()->setText(garbage);
        } else {
            QString text(size, QLatin1Char('\n'));
            // The letter sits halfway, so a reader that skips line breaks must go through half the
            // text before it reaches the letter.
            text[size / 2] = QLatin1Char('z');
            Clipboard()->setText(text);
        }
        // X starts at a value no row expects, so a paste that left X alone fails the comparison.
        MakeX(0xDEADBEEF);
        // QBENCHMARK_ONCE runs the paste a single time and reports how long it took.
        QBENCHMARK_ONCE { // reports the time of one paste
            Trigger(paste);
        }
        if (kind != 1) { // the value garbage gives is whatever digits it happens to hold
            QCOMPARE(CalcState.X(), Word(x));
        }
        // Whatever was read, the paste must leave both entry flags cleared, as the empty-clipboard
        // test also requires.
        QVERIFY(!CalcState.NeedPush && !CalcState.NeedClear);
    }
};

// QTEST_MAIN creates the GUI application that the clipboard and the window need, and the moc
// include supplies the meta-object code for the class declared in this file.
QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
