// A tape line broken into rows of a width: where it breaks and what each row holds.
#include "tape/LineWrap.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QtTest>

// Runs WrappedRows with the application's own font, so every width is measured at run time rather
// than fixed in pixels, and checks the rows against expectations written as plain text.
class LineWrapTest : public QObject {
    Q_OBJECT

private slots:
    // Each row width is the advance of the widthOf text plus one, so that text just fits. For
    // example, in "between words" the width of "aaaa bbbb" leaves no room for " cccc".
    void breaksBetweenWordsAndInsideTooLongOnes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf"); // the row width is this text's width
        QTest::addColumn<QString>("indentOf");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("fits") << "2A x 7 = 126"
                              << "2A x 7 = 126 and more"
                              << "" << QStringList{"2A x 7 = 126"};
        // Empty text still gives one empty row, not an empty list.
        QTest::newRow("empty") << ""
                               << "abc"
                               << "" << QStringList{""};
        // The space where the line breaks ends up in neither row.
        QTest::newRow("between words, no space kept") << "aaaa bbbb cccc"
                                                      << "aaaa bbbb"
                                                      << "" << QStringList{"aaaa bbbb", "cccc"};
        // The indent of "aaaa" leaves later rows room for about " bbbb", so "cccc dddd" has to
        // split again.
        QTest::newRow("rows after the first narrower by the indent")
            << "aaaa bbbb cccc dddd"
            << "aaaa bbbb"
            << "aaaa" << QStringList{"aaaa bbbb", "cccc", "dddd"};
    }
    void breaksBetweenWordsAndInsideTooLongOnes() {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(QString, indentOf);
        QFETCH(QStringList, rows);
        const QFont font = QGuiApplication::font();
        const QFontMetrics metrics(font);
        // The indent goes in as its own advance and narrows only the rows after the first.
        QCOMPARE(WrappedRows(text, font, metrics.horizontalAdvance(widthOf) + 1,
                             metrics.horizontalAdvance(indentOf)),
                 rows);
    }

    // The 32 characters have no space to break at, so in rows ten digits wide they need at least
    // three rows.
    void aWordWiderThanTheRowIsBrokenAnywhere() {
        const QFont font = QGuiApplication::font();
        const QFontMetrics metrics(font);
        const QString word = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        const int width = metrics.horizontalAdvance(QStringLiteral("0123456789"));
        const QStringList rows = WrappedRows(word, font, width, 0);
        QVERIFY(rows.size() >= 3);
        // Joining the rows gives the word back, so a break inside a word drops and adds nothing.
        QCOMPARE(rows.join(QString()), word);
        for (const QString& row : rows) {
            QVERIFY2(metrics.horizontalAdvance(row) <= width, qPrintable(row));
        }
        // However narrow the tape, every row holds something.
        const QStringList narrow = WrappedRows(word, font, 1, 5);
        // The indent of 5 is wider than the row width of 1, so later rows have no room at all, yet
        // the word still comes back whole.
        QCOMPARE(narrow.join(QString()), word);
        QVERIFY(!narrow.contains(QString()));
    }
};

QTEST_MAIN(LineWrapTest)
#include "LineWrapTest.moc"
