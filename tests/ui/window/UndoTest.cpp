// Undo and redo on the shown window: the keys in every keyboard base, and one step for
// each kind of action, whatever its source.
#include "WindowUnderTest.h"

#include "CalcState.h"
#include "widgets/ShapeCell.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>

using Stack = std::array<Word, 4>; // X, Y, Z, T

class UndoTest : public QObject {
    Q_OBJECT

    WindowUnderTest window_;

    QWindow* Native() const { return window_->windowHandle(); }

    // Keys sent straight to the focused edit, with no event handled between them, as keys
    // arrive from a busy machine or a fast typist. "\n" is Enter, "\x1b" Escape; every
    // other character is typed as it is.
    void Type(const QByteArray& keys) {
        for (const char c : keys) {
            if (c == '\n') {
                QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")),
                                Qt::Key_Return);
            } else if (c == '\x1b') {
                QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")),
                                Qt::Key_Escape);
            } else {
                QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")), c);
            }
        }
    }

    void Undo() {
        QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")), Qt::Key_Z,
                        Qt::ControlModifier);
    }
    void RedoY() {
        QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")), Qt::Key_Y,
                        Qt::ControlModifier);
    }
    void RedoShiftZ() {
        QTest::keyClick(window_.Control<QLineEdit>(QStringLiteral("edt_null")), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }

    void Click(const char* name) {
        auto* control = window_->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control != nullptr, name);
        QTest::mouseClick(control, Qt::LeftButton);
    }

    static Stack Registers() { return CalcState.Reg; }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() { QVERIFY(window_.Open(WindowUnderTest::Shown::Active)); }

    void cleanup() { window_.Close(); }

    void keysUndoAndRedoInEveryKeyboardBase_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<uint>("firstValue");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<uint>("secondValue");
        QTest::newRow("binary") << BaseBin << QByteArray("101") << 5u << QByteArray("11") << 3u;
        QTest::newRow("octal") << BaseOct << QByteArray("17") << 15u << QByteArray("7") << 7u;
        QTest::newRow("decimal") << BaseDec << QByteArray("42") << 42u << QByteArray("7") << 7u;
        QTest::newRow("hexadecimal")
            << BaseHex << QByteArray("fF") << 255u << QByteArray("a") << 10u;
        // Operator characters are characters here; z and y too, without Ctrl.
        QTest::newRow("ASCII") << BaseChar << QByteArray("z+") << 0x7A2Bu << QByteArray("y")
                               << 0x79u;
        QTest::newRow("IP address")
            << BaseIp << QByteArray("1.2") << 0x0102u << QByteArray("3") << 3u;
    }

    void keysUndoAndRedoInEveryKeyboardBase() {
        QFETCH(int, base);
        QFETCH(QByteArray, first);
        QFETCH(uint, firstValue);
        QFETCH(QByteArray, second);
        QFETCH(uint, secondValue);
        window_->SelectKeyboardBase(base);

        Type(first + "\n" + second + "\x1b"); // Escape clears X
        QCOMPARE(Registers(), (Stack{0, firstValue, 0, 0}));

        Undo();
        QCOMPARE(Registers(), (Stack{secondValue, firstValue, 0, 0}));
        Undo(); // the whole second number
        QCOMPARE(Registers(), (Stack{firstValue, firstValue, 0, 0}));
        QVERIFY(CalcState.NeedClear);
        RedoY();
        QCOMPARE(Registers(), (Stack{secondValue, firstValue, 0, 0}));
        QVERIFY(!CalcState.NeedClear);
        RedoShiftZ();
        QCOMPARE(Registers(), (Stack{0, firstValue, 0, 0}));
        RedoY(); // nothing left to redo
        QCOMPARE(Registers(), (Stack{0, firstValue, 0, 0}));

        for (int n = 0; n < 5; ++n) { // two more than there are steps
            Undo();
        }
        QCOMPARE(Registers(), (Stack{0, 0, 0, 0}));
        QVERIFY(!CalcState.NeedPush && !CalcState.NeedClear);
        QCOMPARE(CalcState.KeyboardBase, base);
    }

    // Buttons, cells, paste, the register rows and an assistive tool each make one step;
    // the view choices make none and stay as they are when the numbers come back.
    void everySourceIsOneStepAndViewsStay() {
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        Click("btn_dec4");
        Click("btn_dec2"); // one number with the 4
        Click("btn_enter");
        Click("shp32"); // bit 0, after ENTER: X starts over
        QTest::keyClick(Native(), Qt::Key_V, Qt::ControlModifier);
        Click("btn_not1");
        // An assistive tool's action arrives as an event of its own.
        QCoreApplication::processEvents();
        auto* bit1 = window_->findChild<ShapeCell*>(QStringLiteral("shp31"));
        QAccessible::queryAccessibleInterface(bit1)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QCOMPARE(Registers(), (Stack{97, ~42u, 0, 0}));

        // Views: none is a step, and none comes back.
        QTest::keyClick(Native(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(Native(), Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(Native(), Qt::Key_H, Qt::ControlModifier);
        Click("btn_to_ip");
        const bool signedView =
            window_.Control<QCheckBox>(QStringLiteral("chk_signed"))->isChecked();
        const bool hexView = window_.Control<QCheckBox>(QStringLiteral("chk_hex"))->isChecked();

        const Stack expected[] = {
            {99, ~42u, 0, 0}, // the cell toggled by the assistive tool
            {99, 42, 0, 0},   // the Y row's NOT
            {1, 42, 0, 0},    // the paste
            {42, 42, 0, 0},   // the cell click
            {42, 0, 0, 0},    // ENTER
            {0, 0, 0, 0},     // the number typed on the buttons
        };
        for (const Stack& registers : expected) {
            Undo();
            QCOMPARE(Registers(), registers);
        }
        QCOMPARE(window_.Control<QCheckBox>(QStringLiteral("chk_signed"))->isChecked(), signedView);
        QCOMPARE(window_.Control<QCheckBox>(QStringLiteral("chk_hex"))->isChecked(), hexView);
        QCOMPARE(CalcState.KeyboardBase, BaseHex);
        QVERIFY(!window_->IsBinaryView());

        // What comes back is shown and read out like any other change of X.
        RedoY();
        RedoY();
        QCOMPARE(window_.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(),
                 QStringLiteral("42"));
        QAccessibleInterface* input = QAccessible::queryAccessibleInterface(
            window_.Control<QLineEdit>(QStringLiteral("edt_null")));
        QTRY_COMPARE(input->text(QAccessible::Name), QStringLiteral("X hex 2A"));
        QTRY_VERIFY(input->textInterface()->text(0, -1).endsWith(QLatin1String("hex 2A")));
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
