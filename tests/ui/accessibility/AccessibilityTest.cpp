// What a screen reader finds in the window and does with it, through QAccessible as the
// platform's accessibility bridge reads it: roles and names, actions, and the line the
// input edit hands over after each kind of change.
#include "WindowUnderTest.h"

#include "CalcState.h"
#include "accessibility/SpokenLine.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// A line the window handed to the accessibility layer, with whether the input edit
// reported it as selected (what makes the screen reader speak it) at that moment.
struct Insertion {
    QString text;
    // True only when the edit reported one selection spanning the whole line at the moment it was
    // said.
    bool selected;
};

} // namespace

// Checks what a screen reader finds and hears through QAccessible. Each test gets a freshly opened
// active window, and init records every line the input edit says. The data-driven tests put the
// window into a named state with Prepare and make a change with Act. They then read the result
// with Observe or from the recorded insertions.
class AccessibilityTest : public QObject {
    Q_OBJECT

    WindowUnderTest window_;
    // Filled by the handler connected in init; tests clear it just before their change, so only
    // lines caused by that change remain.
    QList<Insertion> Insertions;

    QObject* Object(const QString& name) const {
        // The window itself is matched by name because findChild searches only its children.
        QObject* object =
            name == QLatin1String("frmMain") ? window_.get() : window_->findChild<QObject*>(name);
        if (object == nullptr) {
            // qFatal stops the whole run, not just the row, when a table names a control that does
            // not exist.
            qFatal("no control %s", qPrintable(name));
        }
        return object;
    }
    QAccessibleInterface* Accessible(const QString& name) const {
        return QAccessible::queryAccessibleInterface(Object(name));
    }

    // Puts the window into one of the states the tables name.
    void Prepare(const QString& state) {
        if (state == QLatin1String("unsigned")) {
            window_.Control<QCheckBox>(QStringLiteral("chk_signed"))->setChecked(false);
        } else if (state == QLatin1String("IP view")) {
            window_.Control<QPushButton>(QStringLiteral("btn_to_ip"))->click();
        } else if (state == QLatin1String("scheme 0-31")) {
            window_.Control<QAction>(QStringLiteral("mni_lb_0_31"))->trigger();
        } else if (state == QLatin1String("hexadecimal base")) {
            window_->SelectKeyboardBase(BaseHex);
        } else if (state == QLatin1String("character base")) {
            window_->SelectKeyboardBase(BaseChar);
        } else if (state.startsWith(QLatin1String("typed "))) {
            // The text after the six-character "typed " prefix is typed after an Enter; "typed
            // 2147483647" becomes "key:\n2147483647".
            Act(QStringLiteral("key:\n") + state.mid(6));
        } else {
            // Anything other than the empty state is an unknown name and fails, showing that name.
            QVERIFY2(state.isEmpty(), qPrintable(state));
        }
    }

    // What an action changed, as one text per kind of control.
    QString Observe(const QString& control) const {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Any active popup here is taken to be a menu; the result names the menu and the item
            // it starts on.
            auto* menu = static_cast<QMenu*>(popup);
            return QStringLiteral("menu %1 at %2")
                .arg(menu->objectName(), menu->activeAction()->objectName());
        }
        if (control == QLatin1String("chk_signed")) {
            // The Signed flag appears as a number beside the sign button's text, as in "0 2's".
            return QStringLiteral("%1 %2")
                .arg(CalcState.Signed)
                .arg(window_.Control<QPushButton>(QStringLiteral("btn_dec_sign"))->text());
        }
        if (control == QLatin1String("chk_hex")) {
            // The Hex View flag appears beside register X's text, as in "1 0000 0010".
            return QStringLiteral("%1 %2")
                .arg(CalcState.HexView)
                .arg(window_.Control<QLineEdit>(QStringLiteral("edt_stack0"))->text());
        }
        // X as eight zero-padded hex digits: 0x10 reads "00000010".
        const QString x = QStringLiteral("%1").arg(CalcState.X(), 8, 16, QLatin1Char('0'));
        if (control.startsWith(QLatin1String("shp"))) {
            // Bit cells also report whether their accessible state is checked.
            const bool ticked = Accessible(control)->state().checked;
            return x + (ticked ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
        }
        return x;
    }

    // Runs a change the way a user makes it: "key:..." types keys ("\n" is Enter,
    // "^x" is Ctrl+x, "<Esc>", "<Up>", "<Back>"), "click:button", "toggle:cell",
    // "item:action" triggers a menu item, "burst:..." types keys with no pause between.
    void Act(const QString& action) {
        // The text after the first colon, with any later colons kept.
        const QString what = action.section(QLatin1Char(':'), 1);
        QWindow* window = window_->windowHandle();
        if (action.startsWith(QLatin1String("key:"))) {
            for (int i = 0; i < what.size(); ++i) {
                const QChar key = what.at(i);
                if (key == QLatin1Char('\n')) {
                    QTest::keyClick(window, Qt::Key_Return);
                } else if (key == QLatin1Char('^')) {
                    // A caret consumes the next character and sends it with Ctrl.
                    QTest::keyClick(window, what.at(++i).toLatin1(), Qt::ControlModifier);
                } else if (key == QLatin1Char('<')) {
                    const int close = static_cast<int>(what.indexOf(QLatin1Char('>'), i));
                    // The name runs up to the next '>', and i jumps there so the loop carries on
                    // after it.
                    const QString name = what.mid(i + 1, close - i - 1);
                    i = close;
                    const Qt::Key named = name == QLatin1String("Esc")   ? Qt::Key_Escape
                                          : name == QLatin1String("Up")  ? Qt::Key_Up
                                          : name == QLatin1String("Tab") ? Qt::Key_Tab
                                                                         : Qt::Key_Backspace;
                    QTest::keyClick(window, named);
                } else {
                    QTest::keyClick(window, key.toLatin1());
                }
            }
        } else if (action.startsWith(QLatin1String("burst:"))) {
            for (const QChar key : what) { // keys that arrive before the window is idle
                // Sent to the input edit itself rather than to the window's native handle.
                QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")),
                                key.toLatin1());
            }
        } else if (action.startsWith(QLatin1String("click:"))) {
            window_->findChild<QAbstractButton*>(what)->click();
        } else if (action.startsWith(QLatin1String("toggle:"))) {
            // Toggled through the accessible action interface, as a screen reader would do it.
            Accessible(what)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        } else if (action.startsWith(QLatin1String("item:"))) {
            window_->findChild<QAction*>(what)->trigger();
        } else {
            // An action with no known prefix fails the test, showing the action text.
            QFAIL(qPrintable(action));
        }
    }

private slots:
    // The C locale keeps number formatting the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        // The offscreen platform has no accessibility bridge to receive the insertion
        // events, so the lines are taken where the input edit reports them.
        auto* spokenLine =
            window_.Control<QLineEdit>(QStringLiteral("edt_null"))->findChild<SpokenLine*>();
        // The emitted text is ignored; the line is read back through the edit's text interface.
        // For "decimal 84" a single selection from 0 to 10 marks it as selected.
        connect(spokenLine, &SpokenLine::Said, this, [this] {
            QAccessibleTextInterface* text =
                Accessible(QStringLiteral("edt_null"))->textInterface();
            int start = 0;
            int end = 0;
            text->selection(0, &start, &end);
            const QString line = text->text(0, -1);
            Insertions.append({line, text->selectionCount() == 1 && end - start == line.size()});
        });
    }

    void cleanup() {
        // Menu tests leave a popup open, and it is closed before the window goes.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        window_.Close();
    }

    void controlsHaveRoleAndName_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // A data column that is true when the description mentions the keyboard base.
        QTest::addColumn<bool>("keyboardBase"); // its description says it takes the typing
        const int button = QAccessible::PushButton;
        const int checkBox = QAccessible::CheckBox;
        const int edit = QAccessible::EditableText;
        const QString none;

        QTest::newRow("window") << none << "frmMain" << int(QAccessible::Window)
                                << "Ostrevan Tarnwick 1.0.4 by Pellamere" << false;
        // By default shp1 is bit 31 and shp32 bit 0; the 0-31 scheme renames shp1 to Bit 0.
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
        QTest::newRow("sign, signed") << none << "btn_dec_sign" << button << "Change Sign" << false;
        // The sign button's name follows the Signed setting.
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
            << none << "grp_dec" << int(QAccessible::Grouping) << "Decimal *" << true;
        QTest::newRow("hexadecimal group, base")
            << "hexadecimal base"
            << "grp_hex" << int(QAccessible::Grouping) << "Hexadecimal *" << true;
        QTest::newRow("bit cells' panel")
            << none << "pl_bin" << int(QAccessible::Pane) << "Binary" << false;
        QTest::newRow("decimal, hexadecimal base") << "hexadecimal base"
                                                   << "edt_dec" << edit << "Decimal" << false;
        // The input edit's name carries X and the keyboard base.
        QTest::newRow("input edit") << none << "edt_null" << edit << "X decimal 0" << false;
        QTest::newRow("input edit, hexadecimal base") << "hexadecimal base"
                                                      << "edt_null" << edit << "X hex 0" << false;
    }

    void controlsHaveRoleAndName() {
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, keyboardBase);
        Prepare(state);
        QAccessibleInterface* accessible = Accessible(control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // Only the presence of the keyboard-base wording is compared, not the whole description.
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

        // X starts at 0x10. shp32 is bit 0, giving 0x11. shp28 is bit 4, already set, so it clears
        // it to 0. Owner read adds 0x100, giving 0x110.
        QTest::newRow("bit 0 cell") << none << "shp32" << toggle << plain << "00000011 ticked";
        QTest::newRow("bit 4 cell, set") << none << "shp28" << toggle << plain << "00000000 clear";
        QTest::newRow("owner read cell")
            << none << "shp_oct8" << toggle << plain << "00000110 ticked";
        QTest::newRow("Signed") << none << "chk_signed" << toggle << plain << "0 2's";
        QTest::newRow("Hex View") << none << "chk_hex" << toggle << plain << "1 0000 0010";
        // Shifting 0x10 left once gives 0x20.
        QTest::newRow("shift X left arrow") << none << "btn_shl0" << press << plain << "00000020";
        // A menu opened by key starts on its first item, which the reader reads at once.
        QTest::newRow("Menu key") << none << none << "Menu" << plain
                                  << "menu pm_dec at mni_DecPaste";
        QTest::newRow("Shift+F10, hexadecimal base")
            << "hexadecimal base" << none << "F10" << int(Qt::ShiftModifier)
            << "menu pm_hex at mni_HexPaste";
        QTest::newRow("Menu key, character base")
            << "character base" << none << "Menu" << plain << "menu pm_ascii at mni_AsciiPaste";
        // Ctrl+Shift+F10 opens the bit numbering menu on its first item.
        QTest::newRow("Ctrl+Shift+F10")
            << none << none << "F10" << int(Qt::ControlModifier | Qt::ShiftModifier)
            << "menu pm_label at mni_lb_31_0";
    }

    void actionsChangeTheState() {
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        SetX(0x10);
        Prepare(state);
        if (control.isEmpty()) {
            // An empty control means the action column names a key: "Menu" or, otherwise, F10 with
            // the row's modifiers.
            const Qt::Key key = action == QLatin1String("Menu") ? Qt::Key_Menu : Qt::Key_F10;
            QTest::keyClick(window_->windowHandle(), key, Qt::KeyboardModifiers(modifiers));
        } else {
            QAccessibleActionInterface* actions = Accessible(control)->actionInterface();
            QVERIFY(actions != nullptr);
            // The action must be listed before it is invoked, so a missing action fails instead of
            // doing nothing.
            QVERIFY(actions->actionNames().contains(action));
            actions->doAction(action);
        }
        // A button's press is an animated click that lands a moment later.
        QTRY_COMPARE(Observe(control), after);
    }

    // A review of the screen reads a group's caption where it is drawn, on the line of the
    // controls beside it.
    void groupCaptionIsTextAtItsPlace() {
        // The hexadecimal base gives grp_hex its starred caption.
        window_->SelectKeyboardBase(BaseHex);
        QAccessibleTextInterface* caption = Accessible(QStringLiteral("grp_hex"))->textInterface();
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->text(0, -1), QStringLiteral("Hexadecimal *"));
        const QRect group = Accessible(QStringLiteral("grp_hex"))->rect();
        const QRect first = caption->characterRect(0);
        const QRect last = caption->characterRect(caption->characterCount() - 1);
        QVERIFY(group.contains(first) && group.contains(last));
        QVERIFY(first.left() < last.left());
        // The last character must lie within 20 px of the group's top, on the caption line.
        QVERIFY(last.bottom() < group.top() + 20); // the caption line, not the group's middle
    }

    // The clipboard channel is never shown and carries nothing for a reader.
    void hiddenClipboardChannelIsNotInTheTree() {
        QAccessibleInterface* frame = Accessible(QStringLiteral("frmMain"));
        QAccessibleInterface* input = Accessible(QStringLiteral("edt_null"));
        QVERIFY(frame->indexOfChild(input) >= 0);
        // Every child's index must map back to itself, and the hidden edt_paste must not be among
        // them.
        for (int i = 0; i < frame->childCount(); ++i) {
            QVERIFY(frame->child(i)->object()->objectName() != QLatin1String("edt_paste"));
            QCOMPARE(frame->indexOfChild(frame->child(i)), i);
        }
    }

    // Each kind of change hands the screen reader one line to speak (reported as
    // selected): the notes first, then X in the keyboard base. A digit the key echo has
    // read already is handed over unselected; a change that leaves the line as it was
    // hands over nothing. X is 42 in decimal before each change.
    void eachChangeHandsOverOneLine_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("spoken");
        const QString none;
        const QString hexBase = QStringLiteral("hexadecimal base");

        // X is 42, so the digit 7 makes 427, handed over unselected because the key echo has read
        // it already.
        QTest::newRow("typed digit") << none << "key:7"
                                     << "decimal 427" << false;
        QTest::newRow("digit and result in one burst") << none << "burst:7+"
                                                       << "decimal 427" << true;
        // Enter pushes 42, then 2 and * give 84, which is 54 in hexadecimal.
        QTest::newRow("result") << none << "key:\n2*"
                                << "decimal 84" << true;
        QTest::newRow("result in hexadecimal") << hexBase << "key:\n2*"
                                               << "hex 54" << true;
        QTest::newRow("clear") << none << "key:<Esc>"
                               << "decimal 0" << true;
        // Backspace drops the last digit, so 42 becomes 4.
        QTest::newRow("backspace") << none << "key:<Back>"
                                   << "decimal 4" << true;
        QTest::newRow("roll") << none << "key:<Up>"
                              << "decimal 0" << true;
        QTest::newRow("swap") << none << "click:btn_swap"
                              << "decimal 0" << true;
        // The test puts "0x7F" on the clipboard before each row.
        QTest::newRow("paste") << hexBase << "key:^v"
                               << "hex 7F" << true;
        // Bit 0 turns 42 into 43; owner read adds 256, giving 298.
        QTest::newRow("bit cell") << none << "toggle:shp32"
                                  << "decimal 43" << true;
        QTest::newRow("permission cell") << none << "toggle:shp_oct8"
                                         << "decimal 298" << true;
        // 42 in hexadecimal is 2A; in octal, further down, it is 52.
        QTest::newRow("keyboard base") << none << "key:^h"
                                       << "Keyboard input in Hexadecimal, 2A" << true;
        QTest::newRow("keyboard base by Tab") << none << "key:<Tab>"
                                              << "Keyboard input in Hexadecimal, 2A" << true;
        QTest::newRow("Signed") << none << "key:^s"
                                << "Signed off, decimal 42" << true;
        QTest::newRow("Hex View") << none << "key:^r"
                                  << "Hex View on, decimal 42" << true;
        QTest::newRow("octal panel") << none << "click:btn_to_oct"
                                     << "Showing Octal, decimal 42" << true;
        QTest::newRow("octal panel, hexadecimal base")
            << hexBase << "click:btn_to_oct"
            << "Showing Octal, Keyboard input in Octal, 52" << true;
        QTest::newRow("IP panel") << none << "click:btn_to_ip"
                                  << "Showing IP Address, decimal 42" << true;
        QTest::newRow("bit numbering") << none << "item:mni_lb_0_31"
                                       << "Bit numbering 0 - 31 (MSB 0), decimal 42" << true;
        QTest::newRow("copy as") << none << "item:mni_CopyHexC"
                                 << "Copied 0x0000002A, decimal 42" << true;
        // 2147483647 is the largest signed 32-bit value, so one more 9 does not fit and X stays as
        // it was.
        QTest::newRow("refused digit") << "typed 2147483647"
                                       << "key:9"
                                       << "Does not fit, decimal 2147483647" << true;
        // An empty line means no insertion at all may follow the change.
        QTest::newRow("Enter leaves X") << none << "key:\n" << QString() << false;
    }

    void eachChangeHandsOverOneLine() {
        QFETCH(QString, state);
        QFETCH(QString, action);
        QFETCH(QString, line);
        QFETCH(bool, spoken);
        QGuiApplication::clipboard()->setText(QStringLiteral("0x7F"));
        SetX(42);
        Prepare(state);
        // Lets the line caused by Prepare arrive before the list is cleared, so it is not counted
        // as the change's line.
        QCoreApplication::processEvents(); // the line of the state
        Insertions.clear();
        Act(action);
        QCoreApplication::processEvents(); // the line follows once the change is handled
        if (line.isEmpty()) {
            QVERIFY(Insertions.isEmpty());
            return;
        }
        // Digits typed on the way are handed over quietly; the change itself once.
        QStringList heard;
        // Only selected insertions count as heard. The last insertion must be the row's line,
        // heard exactly once when spoken and never when not.
        for (const Insertion& insertion : std::as_const(Insertions)) {
            if (insertion.selected) {
                heard << insertion.text;
            }
        }
        QVERIFY(!Insertions.isEmpty());
        QCOMPARE(Insertions.last().text, line);
        QCOMPARE(heard, spoken ? QStringList{line} : QStringList{});
        QAccessibleInterface* input = Accessible(QStringLiteral("edt_null"));
        QCOMPARE(input->textInterface()->text(0, -1), line);
        QVERIFY(input->text(QAccessible::Name).startsWith(QLatin1String("X ")));
        // The edit must keep its "X " name and the focus after the change.
        QVERIFY(input->state().focused);
    }

    // The name and description of the focused edit change without a change event (the
    // reader would stop reading the edit); they follow X and the keyboard base all the same.
    void inputNameFollowsXWithoutChangeEvents() {
        QAccessibleInterface* input = Accessible(QStringLiteral("edt_null"));
        Insertions.clear();
        window_->SelectKeyboardBase(BaseBin);
        // X 5 in the binary base reads "1 0 1" in the name.
        SetX(5);
        QCoreApplication::processEvents();
        QCOMPARE(input->text(QAccessible::Name), QStringLiteral("X binary 1 0 1"));
        QCOMPARE(input->text(QAccessible::Description), QStringLiteral("Keyboard input in Binary"));
        // The base change and the new X together must give exactly one insertion.
        QCOMPARE(Insertions.size(), 1); // the base and the value in one line
    }

    void bitNumberingMenuMarksTheChoice() {
        window_.Control<QAction>(QStringLiteral("mni_lb_7_0"))->trigger();
        // Choosing 7-0 checks it and unchecks 31-0, so only one numbering is marked.
        QVERIFY(window_->findChild<QAction*>(QStringLiteral("mni_lb_7_0"))->isChecked());
        QVERIFY(!window_->findChild<QAction*>(QStringLiteral("mni_lb_31_0"))->isChecked());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
