// The text interface that the group captions and the input edit share, over a fixed text:
// the ranges a screen reader asks for, and the requests to edit that it must let pass.
#include "accessibility/ReadOnlyTextAccessible.h"

#include <QWidget>
#include <QtTest>

#include <utility>

namespace {

class FixedText : public ReadOnlyTextAccessible {
public:
    FixedText(QWidget* widget, QString text)
        : ReadOnlyTextAccessible(widget, QAccessible::StaticText), text_(std::move(text)) {}

protected:
    QString Text() const override { return text_; }

private:
    QString text_;
};

} // namespace

class ReadOnlyTextAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // Offsets out of range are clamped to the text, not refused: -1 as the end is "to the
    // end", as the bridges ask for the whole text.
    void textReturnsTheRangeClampedToTheText_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 0 << -1 << "Hex *";
        QTest::newRow("middle") << 1 << 3 << "ex";
        QTest::newRow("end past the text") << 2 << 99 << "x *";
        QTest::newRow("last character") << 4 << 5 << "*";
        QTest::newRow("empty range") << 2 << 2 << "";
        QTest::newRow("reversed range") << 3 << 1 << "";
        QTest::newRow("negative start") << -1 << 3 << "";
        QTest::newRow("start at the end") << 5 << -1 << "";
    }
    void textReturnsTheRangeClampedToTheText() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        QWidget widget;
        FixedText accessible(&widget, QStringLiteral("Hex *"));
        QCOMPARE(accessible.text(start, end), expected);
    }

    void offersTheTextInterfaceAndNoSelection() {
        QWidget widget;
        FixedText accessible(&widget, QStringLiteral("Hex *"));
        QAccessibleTextInterface* text = accessible.textInterface();
        QVERIFY(text == static_cast<QAccessibleTextInterface*>(&accessible));
        QCOMPARE(text->characterCount(), 5);

        // Requests to change the selection or the caret change nothing.
        text->addSelection(0, 3);
        text->setSelection(0, 1, 2);
        text->setCursorPosition(4);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 0);
        QCOMPARE(text->selectionCount(), 0);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(text->text(0, -1), QStringLiteral("Hex *"));

        QVERIFY(text->characterRect(0).isNull());
        QCOMPARE(text->offsetAtPoint(QPoint(0, 0)), -1);
    }

    // One run of no attributes over the whole text.
    void attributesSpanTheWholeText() {
        QWidget widget;
        FixedText accessible(&widget, QStringLiteral("Hex *"));
        int start = -1;
        int end = -1;
        QCOMPARE(accessible.attributes(2, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 5);
        accessible.attributes(-1, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 0);
    }
};

QTEST_MAIN(ReadOnlyTextAccessibleTest)
#include "ReadOnlyTextAccessibleTest.moc"
