// The bit operations in the real window: by their keys and from the operation buttons'
// menu, each one step of undo, a line on the tape and the new X spoken; and "Copy All".
#include "TapeWindowTest.h"

#include "NotationReport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QtTest>

// Each test opens the window with its tape in hexadecimal input, drives it by keys or by menu
// items, then checks X, the hexadecimal edit, the new tape lines and the last spoken line in
// said_.
class BitOpsTest : public TapeWindowTest {
    Q_OBJECT

private:
    QMenu* BitMenu() const { return window_.Control<QMenu>(QStringLiteral("pm_bitops")); }
    // The edit groups the digits by four with a space, so 3 reads "0000 0003".
    QString Hex() const { return window_.Control<QLineEdit>(QStringLiteral("edt_hex"))->text(); }
    void OpenInHex() { OpenWithTape(BaseHex); }
    // A right click, as the mouse gives it, on a control of the operation buttons' panel.
    void RightClick(QWidget* control) {
        // The event carries both the local point and its global twin from mapToGlobal, and
        // processEvents lets the menu it opens show before the caller checks it.
        const QPoint at = control->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &event);
        QCoreApplication::processEvents();
    }

private slots:
    void cleanup() { window_.Close(); }

    void rotateTwiceCountAndUndoInTheWindow() {
        OpenInHex();
        TypeText(QStringLiteral("80000001"));
        // Counting the lines first keeps lines from opening and typing out of the comparison
        // below.
        const auto linesBefore = TapeLines().size();

        // Ctrl+Left rotates left by one: the top bit of 8000 0001 wraps round to bit 0, giving 3;
        // the tape drops leading zeros where the edit keeps them.
        Key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x00000003u);
        QCOMPARE(Hex(), QStringLiteral("0000 0003"));
        Key(Qt::Key_Right, Qt::ControlModifier);
        Key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0xC0000000u);
        TypeText(QStringLiteral("#"));
        QCOMPARE(CalcState.X(), 2u);
        QVERIFY2(said_.last().contains(QStringLiteral("2")), qPrintable(said_.last()));

        const QStringList lines = TapeLines();
        QCOMPARE(lines.mid(linesBefore), (QStringList{QStringLiteral("8000 0001 ROL 1 = 3"),
                                                      QStringLiteral("3 ROR 1 = 8000 0001"),
                                                      QStringLiteral("8000 0001 ROR 1 = C000 0000"),
                                                      QStringLiteral("ones in C000 0000 = 2")}));

        // Each operation, the count included, is one undo step: the first Ctrl+Z restores C000
        // 0000, the second 8000 0001.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0xC0000000u);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x80000001u);
    }

    // The design's keys keep their meaning beside the new ones.
    void theDesignsKeysStay() {
        OpenInHex();
        TypeText(QStringLiteral("80000001"));
        // Plain Left shifts by one and drops the top bit: 8000 0001 becomes 2.
        Key(Qt::Key_Left);
        QCOMPARE(CalcState.X(), 0x00000002u);
        Key(Qt::Key_Left, Qt::ShiftModifier); // nothing, as the design has it
        QCOMPARE(CalcState.X(), 0x00000002u);
        window_->SelectKeyboardBase(BaseChar);
        TypeText(QStringLiteral("#")); // a character in the ASCII base
        // In the character base "#" (0x23) is a digit, appended as a byte: 2 shifted by 8 plus
        // 0x23 is 0x0223.
        QCOMPARE(CalcState.X(), 0x0223u);
    }

    void rotateYByXDropsTheStack() {
        OpenInHex();
        TypeText(QStringLiteral("F0000000\n4"));
        // ENTER put F000 0000 in Y and X is 4; rotating Y left by X gives 0000 000F and leaves Y
        // 0.
        Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(CalcState.X(), 0x0000000Fu);
        QCOMPARE(CalcState.Y(), 0u);
        TypeText(QStringLiteral("4"));
        Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(CalcState.X(), 0xF0000000u);
    }

    void lettersRunTheirOperations() {
        OpenInHex();
        TypeText(QStringLiteral("11223344"));
        // Ctrl+J reverses the bytes, Ctrl+U then reverses every bit: 44 33 22 11 becomes 88 44 CC
        // 22.
        Key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x44332211u);
        Key(Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x8844CC22u);
        Key(Qt::Key_Escape);
        TypeText(QStringLiteral("C"));
        // Ctrl+M on 12 builds a mask of the low 12 bits; Ctrl+Shift+M on 4, of the top 4 bits.
        Key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x00000FFFu);
        Key(Qt::Key_Escape);
        TypeText(QStringLiteral("4"));
        Key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(CalcState.X(), 0xF0000000u);
    }

    // A right click on a button of the panel, or on its free area, opens the menu; each
    // item names its key and runs its operation as an undo step of its own.
    void theMenuOfTheOperationButtons() {
        OpenInHex();
        // Two buttons and the panel's free area all open the same menu, hidden again before the
        // next click.
        for (const char* name : {"btn_add", "btn_not0", "grp_rpn"}) {
            RightClick(window_.Control(QString::fromLatin1(name)));
            QTRY_VERIFY2(BitMenu()->isVisible(), name);
            BitMenu()->hide();
        }
        // The stack edits keep their right click silent.
        RightClick(window_.Control(QStringLiteral("edt_stack0")));
        QVERIFY(!BitMenu()->isVisible());

        const QList<QAction*> items = BitMenu()->actions();
        QStringList keys;
        for (const QAction* item : items) {
            if (!item->isSeparator()) {
                keys << item->text().section(QLatin1Char('\t'), 1);
            }
        }
        QCOMPARE(keys,
                 (QStringList{"Ctrl+Left", "Ctrl+Right", "Ctrl+Shift+Left", "Ctrl+Shift+Right", "#",
                              "Ctrl+U", "Ctrl+J", "Ctrl+M", "Ctrl+Shift+M"}));

        // The indexes count the separators too, at 4 and 8: 7 is Ctrl+J (0300 0000), 6 Ctrl+U
        // (C0), 5 "#" (2), 9 Ctrl+M (low 2 bits, 3), 10 Ctrl+Shift+M (top 3 bits, E000 0000), 1
        // Ctrl+Right (7000 0000).
        TypeText(QStringLiteral("80000001"));
        const struct {
            int item;
            Word expected;
        } steps[] = {{0, 0x00000003u}, {7, 0x03000000u},  {6, 0x000000C0u}, {5, 2},
                     {9, 0x00000003u}, {10, 0xE0000000u}, {1, 0x70000000u}};
        for (const auto& step : steps) {
            items.at(step.item)->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(CalcState.X(), step.expected);
        }
        // The undo takes back only the last item's rotation.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0xE0000000u);
    }

    void copyAllIsTheLastItemOfEveryValueMenuAndF2() {
        OpenInHex();
        TypeText(QStringLiteral("C0A8012D"));
        for (const char* name : {"pm_hex", "pm_dec", "pm_bin", "pm_oct", "pm_ascii", "pm_label"}) {
            const QList<QAction*> items =
                window_.Control<QMenu>(QString::fromLatin1(name))->actions();
            QCOMPARE(items.last()->text(), QStringLiteral("Copy All"));
        }
        // Clearing first keeps text already on the clipboard from passing the check.
        QGuiApplication::clipboard()->clear();
        Key(Qt::Key_F2);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, QString::fromStdString(EveryViewText(0xC0A8012Du)));
        QVERIFY(copied.startsWith(QStringLiteral("hex                   C0A8012D\n")));
        // C0 A8 01 2D read as octets is 192.168.1.45.
        QVERIFY(copied.contains(QStringLiteral("\nip                    192.168.1.45\n")));
        QVERIFY(said_.last().contains(QStringLiteral("Copied every notation")));
        // Copying leaves X as it was.
        QCOMPARE(CalcState.X(), 0xC0A8012Du);
    }
};

QTEST_MAIN(BitOpsTest)
#include "BitOpsTest.moc"
