// What a screen reader finds in the window and does with it, through QAccessible as the
// platform's accessibility bridge reads it: roles and names, actions, and the new X in
// the name of the input edit after every key.
#include "TfrmMain.h"

#include "CalcState.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Each test gets a fresh window after the shared CalcState is reset, and any open popup is closed
// before the window goes.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmMain> window_;

    QObject* Object(const QString& name) const {
        // The window is matched by its own name, since findChild looks only among its descendants;
        // an unknown name stops the run at once.
        QObject* object =
            name == QLatin1String("frmMain") ? window_.get() : window_->findChild<QObject*>(name);
        if (object == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return object;
    }
    QAccessibleInterface* Accessible(const QString& name) const {
        return QAccessible::queryAccessibleInterface(Object(name));
    }

    // Puts the window into one of the states the tables name.
    void Prepare(const QString& state) {
        // An empty state leaves the window as built; any other unknown name fails with the name as
        // the message.
        if (state == QLatin1String("unsigned")) {
            window_->chk_signed->setChecked(false);
        } else if (state == QLatin1String("IP view")) {
            window_->btn_to_ipClick();
        } else if (state == QLatin1String("scheme 0-31")) {
            window_->mni_lb_0_31Click();
        } else if (state == QLatin1String("hexadecimal base")) {
            window_->SelectKeyboardBase(BaseHex);
        } else if (state == QLatin1String("character base")) {
            window_->SelectKeyboardBase(BaseChar);
        } else {
            QVERIFY2(state.isEmpty(), qPrintable(state));
        }
    }

    // What an action changed, as one text per kind of control.
    QString Observe(const QString& control) const {
        // An open popup menu wins over everything else and is reported by its object name, which
        // is how key presses that open a context menu are checked.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return QStringLiteral("menu ") + popup->objectName();
        }
        if (control == QLatin1String("chk_signed")) {
            // Signed shows as 0 or 1 next to the sign button's text, so clearing it from the
            // signed start gives 0 2's.
            return QStringLiteral("%1 %2").arg(CalcState.Signed).arg(window_->btn_dec_sign->text());
        }
        if (control == QLatin1String("chk_hex")) {
            // With X at 0x10, turning Hex View on gives 1 0000 0010.
            return QStringLiteral("%1 %2").arg(CalcState.HexView).arg(window_->edt_stack0->text());
        }
        // X is written as eight zero-padded hex digits, so 0x10 gives 00000010.
        const QString x = QStringLiteral("%1").arg(CalcState.X(), 8, 16, QLatin1Char('0'));
        if (control.startsWith(QLatin1String("shp"))) {
            // Bit cells also report whether the cell reads as checked through its accessible
            // state.
            const bool ticked = Accessible(control)->state().checked;
            return x + (ticked ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
        }
        return x;
    }

private slots:
    // The C locale keeps number texts in names the same on every system.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() {
        ResetCalcState();
        window_ = std::make_unique<TfrmMain>();
        window_->show();
        // Waiting for the window to become active lets the key clicks in the tests reach it.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() {
        // Closing a menu a key test opened keeps it from staying up after its window is destroyed.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        window_.reset();
    }

    // Each row names a state for Prepare, a control, the role and accessible name it should
    // report, and whether its description calls it the keyboard base.
    void controlsHaveRoleAndName_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("keyboardBase"); // its description says it takes the typing
        const int button = QAccessible::PushButton;
        const int checkBox = QAccessible::CheckBox;
        const int edit = QAccessible::EditableText;
        const QString none;

        QTest::newRow("window") << none << "frmMain" << int(QAccessible::Window)
                                << "Ostrevan Tarnwick 1.0.4 by Pellamere" << false;
        // Bit cells run shp1 to shp32 from the left, so with the default numbering shp1 is bit 31
        // and shp32 bit 0; in the 0-31 scheme shp1 becomes bit 0.
        QTest::newRow("leftmost bit cell") << none << "shp1" << checkBox << "Bit 31" << false;
        QTest::newRow("rightmost bit cell") << none << "shp32" << checkBox << "Bit 0" << false;
        QTest::newRow("bit cell numbered from the left") << "scheme 0-31"
                                                         << "shp1" << checkBox << "Bit 0" << false;
        QTest::newRow("bit ruler") << "scheme 0-31"
                                   << "lbl_rule" << int(QAccessible::StaticText)
                                   << "Bit numbering 0 - 31 (MSB 0)" << false;
        QTest::newRow("owner read") << none << "shp_oct8" << checkBox << "Owner read" << false;
        QTest::newRow("others execute")
            << none << "shp_oct0" << checkBox << "Others execute" << false;
        QTest::newRow("binary shift arrow") << none << "btn_shl" << button << "Shift Left" << false;
        QTest::newRow("T row arrow")
            << none << "btn_shl3" << button << "Shift T Register Left" << false;
        QTest::newRow("Y row arrow")
            << none << "btn_sh1" << button << "Shift Y Register Right" << false;
        QTest::newRow("roll up") << none << "btn_up" << button << "Stack Up" << false;
        QTest::newRow("swap") << none << "btn_swap" << button << "X-Y Swap" << false;
        QTest::newRow("octal backspace") << none << "btn_oct_del" << button << "Backspace" << false;
        // The sign button's name follows the Signed box.
        QTest::newRow("sign, signed") << none << "btn_dec_sign" << button << "Change Sign" << false;
        QTest::newRow("sign, unsigned") << "unsigned"
                                        << "btn_dec_sign" << button << "2's Complement" << false;
        QTest::newRow("panel switch") << none << "btn_to_ip" << button << "Switch to IP" << false;
        QTest::newRow("panel switch, IP view")
            << "IP view"
            << "btn_to_ip" << button << "Switch to Binary" << false;
        QTest::newRow("digit") << none << "btn_hex10" << button << "A" << false;
        QTest::newRow("check box") << none << "chk_signed" << checkBox << "Signed" << false;
        QTest::newRow("register T") << none << "edt_stack3" << edit << "Register T" << false;
        QTest::newRow("register X") << none << "edt_stack0" << edit << "Register X" << false;
        QTest::newRow("character 1") << none << "edt_ch0" << edit << "Character 1" << false;
        // Only the control of the current keyboard base carries Keyboard base: decimal by default,
        // so selecting hexadecimal moves it from edt_dec to edt_hex.
        QTest::newRow("character 4, base") << "character base"
                                           << "edt_ch3" << edit << "Character 4" << true;
        QTest::newRow("binary") << none << "edt_bin" << edit << "Binary" << false;
        QTest::newRow("binary, IP view") << "IP view"
                                         << "edt_bin" << edit << "IP Address" << false;
        QTest::newRow("octal") << none << "edt_oct" << edit << "Octal" << false;
        QTest::newRow("hexadecimal") << none << "edt_hex" << edit << "Hexadecimal" << false;
        QTest::newRow("hexadecimal, base") << "hexadecimal base"
                                           << "edt_hex" << edit << "Hexadecimal" << true;
        QTest::newRow("decimal, base") << none << "edt_dec" << edit << "Decimal" << true;
        QTest::newRow("decimal group, base")
            << none << "grp_dec" << int(QAccessible::Grouping) << "Decimal" << true;
        QTest::newRow("decimal, hexadecimal base") << "hexadecimal base"
                                                   << "edt_dec" << edit << "Decimal" << false;
        // The input edit's name carries the value of X, starting at X 0.
        QTest::newRow("input edit") << none << "edt_null" << edit << "X 0" << false;
    }

    void controlsHaveRoleAndName() {
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, keyboardBase);
        // The state is prepared before the interface is queried, so the name and description
        // reflect it.
        Prepare(state);
        QAccessibleInterface* accessible = Accessible(control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The description is only searched for the words Keyboard base, not compared whole.
        QCOMPARE(
            accessible->text(QAccessible::Description).contains(QLatin1String("Keyboard base")),
            keyboardBase);
    }

    void actionsChangeTheState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action"); // an accessible action, or a key
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString press = QAccessibleActionInterface::pressAction();
        const QString none;
        const int plain = Qt::NoModifier;

        // X starts at 0x10: bit 0's cell sets 0x11, shp28 is bit 4 and clears it to 0, and owner
        // read is octal 0400, so 0x10 becomes 0x110.
        QTest::newRow("bit 0 cell") << none << "shp32" << toggle << plain << "00000011 ticked";
        QTest::newRow("bit 4 cell, set") << none << "shp28" << toggle << plain << "00000000 clear";
        QTest::newRow("owner read cell")
            << none << "shp_oct8" << toggle << plain << "00000110 ticked";
        QTest::newRow("Signed") << none << "chk_signed" << toggle << plain << "0 2's";
        QTest::newRow("Hex View") << none << "chk_hex" << toggle << plain << "1 0000 0010";
        // The arrow shifts X one place left, 0x10 to 0x20.
        QTest::newRow("shift X left arrow") << none << "btn_shl0" << press << plain << "00000020";
        // With no control, the action is a key sent to the window; the menu it opens depends on
        // the keyboard base, and Ctrl+Shift+F10 opens the label menu.
        QTest::newRow("Menu key") << none << none << "Menu" << plain << "menu pm_dec";
        QTest::newRow("Shift+F10, hexadecimal base")
            << "hexadecimal base" << none << "F10" << int(Qt::ShiftModifier) << "menu pm_hex";
        QTest::newRow("Menu key, character base")
            << "character base" << none << "Menu" << plain << "menu pm_ascii";
        QTest::newRow("Ctrl+Shift+F10")
            << none << none << "F10" << int(Qt::ControlModifier | Qt::ShiftModifier)
            << "menu pm_label";
    }

    void actionsChangeTheState() {
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        // X is set before the state, so every row starts from the same value.
        SetX(0x10);
        Prepare(state);
        if (control.isEmpty()) {
            // Only the Menu and F10 keys are used; the modifiers come from the row.
            const Qt::Key key = action == QLatin1String("Menu") ? Qt::Key_Menu : Qt::Key_F10;
            QTest::keyClick(window_->windowHandle(), key, Qt::KeyboardModifiers(modifiers));
        } else {
            QAccessibleActionInterface* actions = Accessible(control)->actionInterface();
            QVERIFY(actions != nullptr);
            // The action must be among those the control offers.
            QVERIFY(actions->actionNames().contains(action));
            actions->doAction(action);
        }
        // A button's press is an animated click that lands a moment later.
        QTRY_COMPARE(Observe(control), after);
    }

    void newXIsReadOutFromTheInputEdit_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("keys"); // "\n" is Enter
        QTest::addColumn<QStringList>("announced");
        // Hexadecimal names show X grouped as two four-digit halves.
        QTest::newRow("decimal digits") << int(BaseDec) << "42" << QStringList{"X 4", "X 42"};
        QTest::newRow("hexadecimal digits")
            << int(BaseHex) << "fF" << QStringList{"X 0000 000F", "X 0000 00FF"};
        // Enter leaves X at 6, so only the new values 7 and 42 follow.
        QTest::newRow("result of an operation")
            << int(BaseDec) << "6\n7*" << QStringList{"X 6", "X 7", "X 42"};
    }

    // Qt sends a name change event whenever the name changes; the offscreen platform has
    // no accessibility bridge to receive it, so the name is read after every key instead.
    // After Enter, typing 7 clears X before it enters the digit: only 7 is read out.
    void newXIsReadOutFromTheInputEdit() {
        QFETCH(int, base);
        QFETCH(QString, keys);
        QFETCH(QStringList, announced);
        window_->SelectKeyboardBase(base);
        QAccessibleInterface* input = Accessible(QStringLiteral("edt_null"));
        QStringList names;
        // Keys are sent one at a time so the name can be read after each.
        for (const QChar key : keys) {
            if (key == QLatin1Char('\n')) {
                QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
            } else {
                // Each other character is sent as its Latin-1 key.
                QTest::keyClick(window_->windowHandle(), key.toLatin1());
            }
            QCoreApplication::processEvents(); // the name follows once the key is handled
            const QString name = input->text(QAccessible::Name);
            // A name equal to the last one read is dropped, so keys that leave X unchanged add
            // nothing.
            if (names.isEmpty() || names.last() != name) {
                names << name;
            }
        }
        QCOMPARE(names, announced);
        // Typing must leave focus on the input edit.
        QVERIFY(input->state().focused);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
