// Each button of the window reaches its own operation: clicked for real on a known stack.
#include "WindowUnderTest.h"

#include "CalcState.h"
#include "Formatting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>

using Stack = std::array<Word, 4>; // X, Y, Z, T

// Registers the four-register array with Qt's meta-type system so it can serve as a column type in
// the test data.
Q_DECLARE_METATYPE(Stack)

class MainWindowButtonsTest : public QObject {
    Q_OBJECT

    WindowUnderTest window;

    // Fails with the button's name when it is missing or hidden, so a button that the current view
    // hides is never clicked; otherwise it sends a real left click.
    void Click(const QString& name) {
        auto* button = window->findChild<QPushButton*>(name);
        QVERIFY2(button != nullptr, qPrintable(name));
        QVERIFY2(button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    // The window is opened exposed so that its buttons are visible and can take mouse clicks.
    void init() { QVERIFY(window.Open(WindowUnderTest::Shown::Exposed)); }
    void cleanup() { window.Close(); }

    // Two-operand buttons combine Y with X and drop the stack, with T repeated: 20 + 6 = 26, 20 /
    // 6 = 3, 20 mod 6 = 2, 20 & 6 = 4 and 20 << 6 = 1280, while Z moves to Y and T to Z. Enter
    // copies X into Y and loses the old T.
    void operationButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Stack>("after"); // from X 6, Y 20, Z 3, T 0x80000004, signed
        const Word t = 0x80000004U;
        QTest::newRow("btn_add") << "btn_add" << Stack{26, 3, t, t};
        QTest::newRow("btn_sub") << "btn_sub" << Stack{14, 3, t, t};
        QTest::newRow("btn_mul") << "btn_mul" << Stack{120, 3, t, t};
        QTest::newRow("btn_div") << "btn_div" << Stack{3, 3, t, t};
        QTest::newRow("btn_mod") << "btn_mod" << Stack{2, 3, t, t};
        QTest::newRow("btn_and") << "btn_and" << Stack{4, 3, t, t};
        QTest::newRow("btn_or") << "btn_or" << Stack{22, 3, t, t};
        QTest::newRow("btn_xor") << "btn_xor" << Stack{18, 3, t, t};
        QTest::newRow("btn_shln") << "btn_shln" << Stack{1280, 3, t, t};
        QTest::newRow("btn_shrn") << "btn_shrn" << Stack{0, 3, t, t};
        QTest::newRow("btn_enter") << "btn_enter" << Stack{6, 6, 20, 3};
        QTest::newRow("btn_up") << "btn_up" << Stack{t, 6, 20, 3};
        QTest::newRow("btn_down") << "btn_down" << Stack{20, 3, t, 6};
        QTest::newRow("btn_swap") << "btn_swap" << Stack{20, 6, 3, t};
        QTest::newRow("btn_clr") << "btn_clr" << Stack{0, 20, 3, t};
        QTest::newRow("btn_ac") << "btn_ac" << Stack{0, 0, 0, 0};
        QTest::newRow("btn_not0") << "btn_not0" << Stack{~6U, 20, 3, t};
        QTest::newRow("btn_not") << "btn_not" << Stack{~6U, 20, 3, t};
        QTest::newRow("btn_shl0") << "btn_shl0" << Stack{12, 20, 3, t};
        QTest::newRow("btn_shl") << "btn_shl" << Stack{12, 20, 3, t};
        QTest::newRow("btn_shr0") << "btn_shr0" << Stack{3, 20, 3, t};
        QTest::newRow("btn_shr") << "btn_shr" << Stack{3, 20, 3, t};
        QTest::newRow("btn_dec_sign") << "btn_dec_sign" << Stack{0xFFFFFFFAU, 20, 3, t};
        QTest::newRow("btn_not1") << "btn_not1" << Stack{6, ~20U, 3, t};
        QTest::newRow("btn_not2") << "btn_not2" << Stack{6, 20, ~3U, t};
        QTest::newRow("btn_not3") << "btn_not3" << Stack{6, 20, 3, ~t};
        QTest::newRow("btn_shl1") << "btn_shl1" << Stack{6, 40, 3, t};
        QTest::newRow("btn_shl2") << "btn_shl2" << Stack{6, 20, 6, t};
        // Shifting T left by one loses its top bit: 0x80000004 gives 8.
        QTest::newRow("btn_shl3") << "btn_shl3" << Stack{6, 20, 3, 8};
        QTest::newRow("btn_sh1") << "btn_sh1" << Stack{6, 10, 3, t};
        QTest::newRow("btn_shr2") << "btn_shr2" << Stack{6, 20, 1, t};
        // Shifting T right by one keeps the top bit: 0x80000004 gives 0xC0000002.
        QTest::newRow("btn_shr3") << "btn_shr3" << Stack{6, 20, 3, 0xC0000002U};
    }
    // Starts every row from the same four registers and compares the whole stack, then checks that
    // the Y and T fields show those registers in grouped decimal.
    void operationButtons() {
        QFETCH(QString, button);
        QFETCH(Stack, after);
        CalcState.Reg = {6, 20, 3, 0x80000004U};
        Click(button);
        QCOMPARE(Stack(CalcState.Reg), after);
        // The stack view shows the registers the button left.
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack3"))->text(),
                 QString::fromStdString(FormatDecGrouped(CalcState.T())));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack1"))->text(),
                 QString::fromStdString(FormatDecGrouped(CalcState.Y())));
    }

    // Each digit is clicked twice after a clear, so digit d gives 17d in hex, 11d in decimal and
    // 9d in octal. The octal view is switched on first because Click refuses hidden buttons.
    void digitButtonsEnterTheDigitOfTheirName() {
        for (int digit = 0; digit < 16; ++digit) {
            Click(QStringLiteral("btn_clr"));
            Click(QStringLiteral("btn_hex%1").arg(digit));
            Click(QStringLiteral("btn_hex%1").arg(digit));
            QCOMPARE(CalcState.X(), static_cast<Word>(digit * 17));
        }
        for (int digit = 0; digit < 10; ++digit) {
            Click(QStringLiteral("btn_clr"));
            Click(QStringLiteral("btn_dec%1").arg(digit));
            Click(QStringLiteral("btn_dec%1").arg(digit));
            QCOMPARE(CalcState.X(), static_cast<Word>(digit * 11));
        }
        Click(QStringLiteral("btn_to_oct"));
        for (int digit = 0; digit < 8; ++digit) {
            Click(QStringLiteral("btn_clr"));
            Click(QStringLiteral("btn_oct%1").arg(digit));
            Click(QStringLiteral("btn_oct%1").arg(digit));
            QCOMPARE(CalcState.X(), static_cast<Word>(digit * 9));
        }
    }

    // The hex digits 1, 2, 3 and 4 give 0x1234. Each delete button then divides by its own base:
    // hex leaves 0x123 (291), decimal leaves 29, and octal leaves 3, which the X field shows.
    void backspaceButtonsDropTheLastDigitOfTheirBase() {
        for (const char* digit : {"btn_hex1", "btn_hex2", "btn_hex3", "btn_hex4"}) {
            Click(QString::fromLatin1(digit));
        }
        Click(QStringLiteral("btn_hex_del"));
        QCOMPARE(CalcState.X(), 0x123U);
        Click(QStringLiteral("btn_dec_del"));
        QCOMPARE(CalcState.X(), 0x123U / 10);
        Click(QStringLiteral("btn_to_oct"));
        Click(QStringLiteral("btn_oct_del"));
        QCOMPARE(CalcState.X(), 0x123U / 10 / 8);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack0"))->text(),
                 QString::number(0x123 / 10 / 8));
    }

    // 4, Enter, 5 and plus leave 9; the digit typed next lifts the 9 into Y and starts a new X of
    // 2.
    void digitsAfterAnOperationLiftTheStack() {
        Click(QStringLiteral("btn_dec4"));
        Click(QStringLiteral("btn_enter"));
        Click(QStringLiteral("btn_dec5"));
        Click(QStringLiteral("btn_add"));
        Click(QStringLiteral("btn_dec2"));
        QCOMPARE(CalcState.X(), 2U);
        QCOMPARE(CalcState.Y(), 9U);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack1"))->text(),
                 QStringLiteral("9"));
    }
};

QTEST_MAIN(MainWindowButtonsTest)
#include "MainWindowButtonsTest.moc"
