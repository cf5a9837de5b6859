// "Paste Expression": the clipboard read as a C expression from the view menus and F9,
// with the stack, the tape, undo and a screen reader, as a user meets it.
#include "TapeWindowTest.h"

#include "CalcState.h"
#include "UndoHistory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QtTest>

class ExpressionPasteTest : public TapeWindowTest {
    Q_OBJECT

private:
    void Open() { OpenWithTape(BaseHex); }
    void PasteExpression(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_F9);
    }
    QString LastLine() const {
        const QStringList lines = TapeLines();
        return lines.isEmpty() ? QString() : lines.last();
    }

private slots:
    void cleanup() { window_.Close(); }

    // After "Paste from Clipboard" in every value view's menu, and nowhere else.
    void everyValueMenuOffersItAfterItsPaste() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Exposed));
        for (const char* name : {"pm_hex", "pm_dec", "pm_bin", "pm_oct", "pm_ascii"}) {
            const QList<QAction*> items =
                window_.Control<QMenu>(QString::fromLatin1(name))->actions();
            QVERIFY(items.size() > 2);
            QVERIFY2(items.at(0)->objectName().endsWith(QLatin1String("Paste")), name);
            QCOMPARE(items.at(1)->text(), QStringLiteral("Paste Expression"));
        }
        for (const QAction* item : window_.Control<QMenu>(QStringLiteral("pm_label"))->actions()) {
            QVERIFY(item->text() != QStringLiteral("Paste Expression"));
        }
    }

    void aValueLiftsTheStackAndTheTapeSaysHowItWasRead() {
        Open();
        QGuiApplication::clipboard()->setText(QStringLiteral("(1u << 31) | 0x7F"));
        window_.Control<QMenu>(QStringLiteral("pm_dec"))
            ->findChild<QAction*>(QStringLiteral("pm_dec_expression"))
            ->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(CalcState.X(), 0x8000007Fu);
        QCOMPARE(LastLine(), QStringLiteral("paste expression \"(1u << 31) | 0x7F\" = 0x8000007F"));
        QVERIFY2(said_.join(' ').contains(QStringLiteral("8000007F")), qPrintable(said_.join('|')));
        // After ENTER the value replaces X as a paste does; undo takes the step back.
        Key(Qt::Key_Return);
        PasteExpression(QStringLiteral("'A' + 1"));
        QCOMPARE(CalcState.X(), 0x42u);
        QCOMPARE(CalcState.Y(), 0x8000007Fu);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x8000007Fu);
        // Bits beyond the word are said on the tape and to a screen reader.
        said_.clear();
        PasteExpression(QStringLiteral("1ull << 40 | 5"));
        QCOMPARE(CalcState.X(), 5u);
        QCOMPARE(LastLine(),
                 QStringLiteral("paste expression \"1ull << 40 | 5\" = 0x00000005; bits "
                                "above 31 lost from 1099511627781"));
        QTRY_VERIFY2(said_.join(' ').contains(QStringLiteral("bits above 31 lost")),
                     qPrintable(said_.join('|')));
    }

    void aRefusalChangesNothingAndSaysWhy() {
        Open();
        QGuiApplication::clipboard()->setText(QStringLiteral("2A"));
        Key(Qt::Key_V, Qt::ControlModifier);
        Key(Qt::Key_Return);
        Key(Qt::Key_Z, Qt::ControlModifier); // something to redo
        const StackState before = CurrentStack();
        said_.clear();
        PasteExpression(QStringLiteral("1 << 40"));
        QCOMPARE(CurrentStack().Reg, before.Reg);
        QCOMPARE(LastLine(), QStringLiteral("paste expression \"1 << 40\" refused: shift by 40, "
                                            "not less than the 32 bits of int"));
        QTRY_VERIFY2(said_.join(' ').contains(QStringLiteral("Expression refused: shift by 40")),
                     qPrintable(said_.join('|')));
        // The refusal is no step: redo still has the ENTER.
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(CalcState.Y(), 0x2Au);
        PasteExpression(QStringLiteral("SIZE * 4"));
        QCOMPARE(LastLine(), QStringLiteral("paste expression \"SIZE * 4\" refused: unknown name "
                                            "\"SIZE\""));
    }

    // The design's paste reads leniently, as it always did.
    void theDesignsPasteIsUnchanged() {
        Open();
        QGuiApplication::clipboard()->setText(QStringLiteral("(1 << 12) - 1"));
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0x1121u); // its hexadecimal digits
    }
};

QTEST_MAIN(ExpressionPasteTest)
#include "ExpressionPasteTest.moc"
