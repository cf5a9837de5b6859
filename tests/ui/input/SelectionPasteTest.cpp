// Middle-click paste of the primary selection. Only X11 (and some Wayland desktops) have
// a primary selection, so CTest runs this on a private X server where it can.
#include "WindowUnderTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <memory>

class SelectionPasteTest : public QObject {
    Q_OBJECT

private:
    WindowUnderTest window_;

    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

    // The selection and the clipboard hold different texts, to tell which one is read.
    static void Offer(const QString& selection) {
        Clipboard()->setText(selection, QClipboard::Selection);
        Clipboard()->setText(QStringLiteral("99"), QClipboard::Clipboard);
    }

    void MiddleClick(QLineEdit* view) {
        const QPoint at = view->mapTo(window_.get(), view->rect().center());
        QTest::mouseClick(window_->windowHandle(), Qt::MiddleButton, Qt::NoModifier, at);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        if (!Clipboard()->supportsSelection()) {
            QSKIP("this platform has no primary selection");
        }
    }

    void init() { QVERIFY(window_.Open(WindowUnderTest::Shown::Exposed)); }

    void cleanup() { window_.Close(); }

    void pastesTheSelectionInTheViewsBase_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<uint>("x");
        QTest::newRow("hexadecimal") << "edt_hex"
                                     << "0x1f" << 31u;
        QTest::newRow("decimal") << "edt_dec"
                                 << "1,234" << 1234u;
        QTest::newRow("characters") << "edt_ch2"
                                    << "AB" << 0x4142u;
    }

    void pastesTheSelectionInTheViewsBase() {
        QFETCH(QString, view);
        QFETCH(QString, selection);
        QFETCH(uint, x);
        SetX(7);
        MarkStackMoved(); // as if just typed: a paste replaces X
        Offer(selection);
        MiddleClick(window_->findChild<QLineEdit*>(view));
        QCOMPARE(CalcState.X(), Word{x});
        QCOMPARE(CalcState.Y(), Word{0});
        QCOMPARE(Clipboard()->text(QClipboard::Clipboard), QStringLiteral("99"));
    }

    // The same entry preparation as the paste item: after an operation the result is
    // lifted into Y.
    void liftsTheStackAfterAnOperation() {
        SetX(40);
        CalcState.NeedPush = true;
        CalcState.NeedClear = true;
        Offer(QStringLiteral("0x1f"));
        MiddleClick(window_.Control<QLineEdit>(QStringLiteral("edt_hex")));
        QCOMPARE(CalcState.X(), Word{31});
        QCOMPARE(CalcState.Y(), Word{40});
        QVERIFY(!CalcState.NeedPush && !CalcState.NeedClear);
    }

    void stackEditsStayInert() {
        SetX(5);
        MarkStackMoved();
        Offer(QStringLiteral("123"));
        MiddleClick(window_.Control<QLineEdit>(QStringLiteral("edt_stack0")));
        MiddleClick(window_.Control<QLineEdit>(QStringLiteral("edt_stack3")));
        QCOMPARE(CalcState.X(), Word{5});
        QCOMPARE(window_.Control<QLineEdit>(QStringLiteral("edt_stack0"))->text().contains("123"),
                 false);
    }
};

QTEST_MAIN(SelectionPasteTest)
#include "SelectionPasteTest.moc"
