// The tape beside the window, driven by keys and the menus as a user would.
#include "TapeWindowTest.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

class TapeTest : public TapeWindowTest {
    Q_OBJECT

private:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    QStringList Lines() const {
        QStringList lines;
        const auto* tape = qobject_cast<TapeView*>(Tape());
        for (int row = 0; row < Tape()->count(); ++row) {
            if (tape->IsContinuation(row)) {
                continue;
            }
            const QString text = tape->LineText(row);
            lines << (Tape()->item(row)->font().strikeOut() ? QStringLiteral("(%1)").arg(text)
                                                            : text);
        }
        return lines;
    }
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void cleanup() { window_.Close(); }

    void hiddenUntilAskedAndTheWindowKeepsItsDesign() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        QCOMPARE(window_->size(), QSize(559, 277));
        QVERIFY(Tape() == nullptr); // not even made
        const QImage designed = window_->grab().toImage();
        // The test screen is narrower than the window with the tape: the fixed size says
        // what the window asks for.

        Key(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(window_->minimumSize(), QSize(559 + 300, 277));
        QCOMPARE(Tape()->geometry(), QRect(559, 0, 300, 277));
        QCOMPARE(Tape()->accessibleName(), QStringLiteral("Tape"));
        // Typing stays on X, and nothing in the list is selected for a reader to say.
        QCOMPARE(Focused(), window_.Control<QLineEdit>(QStringLiteral("edt_null")));
        QAction* item = window_.Control<QMenu>(QStringLiteral("pm_dec"))
                            ->findChild<QAction*>(QStringLiteral("pm_dec_tape"));
        QCOMPARE(item->text(), QStringLiteral("Hide Tape"));

        item->trigger();
        QCOMPARE(window_->size(), QSize(559, 277));
        QVERIFY(!Tape()->isVisible());
        QCOMPARE(item->text(), QStringLiteral("Show Tape"));
        QCOMPARE(window_->grab().toImage(), designed);

        // With the inspector the tape runs the whole height.
        Key(Qt::Key_E, Qt::ControlModifier);
        Key(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(window_->minimumSize(), QSize(559 + 300, 277 + 186));
        QCOMPARE(Tape()->geometry(), QRect(559, 0, 300, 277 + 186));
    }

    // What the window grows by moves it back onto its screen, no further than it must,
    // and hiding the additions leaves it where it is.
    void aGrownWindowStaysOnItsScreen() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::No));
        const QRect screen = window_->screen()->availableGeometry();
        QVERIFY2(screen.width() < 559 + 300, "the test screen is narrower than the tape");
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        const int top = screen.bottom() + 1 - window_->frameGeometry().height() - 23;
        window_->move(200, top); // 23 px to spare below
        QTRY_COMPARE(window_->frameGeometry().topLeft(), QPoint(200, top));

        Key(Qt::Key_K, Qt::ControlModifier); // 300 wider: no further than the left edge
        QTRY_COMPARE(window_->frameGeometry().topLeft(), QPoint(0, top));
        Key(Qt::Key_E, Qt::ControlModifier); // 186 higher: up to the bottom edge
        QTRY_COMPARE(window_->frameGeometry().topLeft(), QPoint(0, top - 186 + 23));
        QCOMPARE(window_->frameGeometry().bottom(), screen.bottom());
        Key(Qt::Key_K, Qt::ControlModifier);
        Key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(window_->size(), QSize(559, 277));
        QCOMPARE(window_->frameGeometry().topLeft(), QPoint(0, top - 186 + 23));
    }

    void recordsEachStepAndFollowsUndo() {
        OpenWithTape(BaseHex);
        TypeText(QStringLiteral("2A"));
        Key(Qt::Key_Return);
        TypeText(QStringLiteral("7*"));
        TypeText(QStringLiteral("7FFFFFFF"));
        Key(Qt::Key_Return);
        TypeText(QStringLiteral("1+"));
        QCOMPARE(
            Lines(),
            (QStringList{QStringLiteral("ENTER 2A"), QStringLiteral("2A \u00D7 7 = 126"),
                         QStringLiteral("ENTER 7FFF FFFF"),
                         QStringLiteral("7FFF FFFF + 1 = 8000 0000  overflow, exact 2147483648")}));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Lines().constLast(),
                 QStringLiteral("(7FFF FFFF + 1 = 8000 0000  overflow, exact 2147483648)"));
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!Lines().constLast().startsWith(QLatin1Char('(')));
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier); // the typed 1: no line changes
        QCOMPARE(Lines().size(), 4);
        // A new step drops the undone line.
        Key(Qt::Key_Left);
        QCOMPARE(Lines().size(), 4);
        QCOMPARE(Lines().constLast(),
                 QStringLiteral("7FFF FFFF << 1 = FFFF FFFE  overflow, exact 4294967294"));
    }

    void aPasteSaysHowItWasRead() {
        OpenWithTape(BaseDec);
        Paste(QStringLiteral("3.7"));
        QCOMPARE(CalcState.X(), 37u);
        QCOMPARE(Lines().constLast(),
                 QStringLiteral(R"(paste "3.7" read as decimal 37; "." ignored)"));
        QTRY_VERIFY(!said_.isEmpty());
        QVERIFY2(said_.constLast().contains(QStringLiteral("read as decimal, dot ignored")),
                 qPrintable(said_.join(QLatin1Char('|'))));

        window_->SelectKeyboardBase(BaseHex);
        Paste(QStringLiteral("0x1Fzz"));
        QCOMPARE(Lines().constLast(),
                 QStringLiteral(R"(paste "0x1Fzz" read as hexadecimal 1F; "zz" ignored)"));
    }

    void f8EntersEnterPicksUpEscapeLeaves() {
        OpenWithTape(BaseDec);
        TypeText(QStringLiteral("6"));
        Key(Qt::Key_Return);
        TypeText(QStringLiteral("7*"));
        Key(Qt::Key_Escape); // clear X
        QCOMPARE(CalcState.X(), 0u);
        Key(Qt::Key_F8);
        QCOMPARE(Focused(), Tape());
        QCOMPARE(Tape()->currentRow(), Tape()->count() - 1);
        Key(Qt::Key_Up); // to the product
        Key(Qt::Key_Return);
        QCOMPARE(CalcState.X(), 42u);
        QCOMPARE(Lines().constLast(), QStringLiteral("pick up 42"));

        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Lines().join(QLatin1Char('\n')) + '\n');
        Key(Qt::Key_Escape);
        QCOMPARE(Focused(), window_.Control<QLineEdit>(QStringLiteral("edt_null")));
        // Undo from X takes the pick-up back.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0u);
    }

    void aLongLineGoesOnInRowsWithinTheTape() {
        OpenWithTape(BaseDec);
        TypeText(QStringLiteral("5\n"));
        const QString pasted = QStringLiteral("0x1Fzz, then more words than the tape holds");
        Paste(pasted);
        const QString line = Lines().constLast();
        QVERIFY2(line.startsWith(QStringLiteral("paste \"0x1Fzz")) &&
                     line.endsWith(QStringLiteral("ignored")),
                 qPrintable(line));
        // Every row fits: nothing lies behind a scroll bar.
        const auto* tape = qobject_cast<TapeView*>(Tape());
        QVERIFY(tape->IsContinuation(Tape()->count() - 1));
        const auto everyRowFits = [this] {
            for (int row = 0; row < Tape()->count(); ++row) {
                QVERIFY2(Tape()->fontMetrics().horizontalAdvance(Tape()->item(row)->text()) <
                             Tape()->viewport()->width(),
                         qPrintable(Tape()->item(row)->text()));
            }
            QCOMPARE(Tape()->horizontalScrollBar()->maximum(), 0);
        };
        everyRowFits();

        // The keys go line by line; the line is heard, copied and picked up whole.
        Key(Qt::Key_F8);
        const int first = Tape()->currentRow();
        QVERIFY(!tape->IsContinuation(first));
        QCOMPARE(tape->LineText(first), line);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Tape());
        QCOMPARE(list->child(first)->text(QAccessible::Name), line);
        Key(Qt::Key_Down); // nothing below the line but its own rows
        QCOMPARE(Tape()->currentRow(), first);
        Key(Qt::Key_End);
        QCOMPARE(Tape()->currentRow(), first);
        Key(Qt::Key_Up);
        QCOMPARE(tape->LineText(Tape()->currentRow()), QStringLiteral("ENTER 5"));
        Key(Qt::Key_Down);
        QCOMPARE(Tape()->currentRow(), first);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), line);
        Key(Qt::Key_Return);
        QCOMPARE(Lines().constLast(), QStringLiteral("pick up 1"));
        QCOMPARE(CalcState.X(), 1u);
        // Undone, the broken line keeps its rows, struck through.
        Key(Qt::Key_Escape);
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier);
        const QStringList undone = Lines();
        QCOMPARE(undone.at(undone.size() - 2), QStringLiteral("(%1)").arg(line));
        const int lastOfLine = Tape()->count() - 2; // the pick-up's row comes after it
        QVERIFY(tape->IsContinuation(lastOfLine));
        QVERIFY(Tape()->item(lastOfLine)->font().strikeOut());

        // The vertical scroll bar takes its width from the rows once the tape is long.
        Key(Qt::Key_Y, Qt::ControlModifier);
        for (int n = 0; n < 30; ++n) {
            TypeText(QStringLiteral("1\n"));
        }
        QTRY_VERIFY(Tape()->verticalScrollBar()->isVisible());
        QCoreApplication::processEvents();
        everyRowFits();
        // Broken again, the tape still shows its newest line.
        QCOMPARE(Tape()->verticalScrollBar()->value(), Tape()->verticalScrollBar()->maximum());
        QVERIFY(Lines().contains(line));
    }

    void theListIsReadAsAListNamedTape() {
        OpenWithTape(BaseDec);
        TypeText(QStringLiteral("5"));
        Key(Qt::Key_Return);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Tape());
        QVERIFY(list != nullptr);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Tape"));
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("ENTER 5"));
    }
};

QTEST_MAIN(TapeTest)
#include "TapeTest.moc"
