// The keyboard's cursor on the cells of the shown window, driven by keys through the native
// window: where F7 puts it, how it moves and toggles (one undo step), what is said at each
// cell, which keys it leaves to X, and that the window paints as before once it is gone.
#include "WindowUnderTest.h"

#include "accessibility/SpokenLine.h"
#include "widgets/ShapeCell.h"

#include <QtTest>

class BitCursorTest : public QObject {
    Q_OBJECT

private:
    WindowUnderTest window_;
    QStringList said_;

    QWindow* Native() const { return window_->windowHandle(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Native(), key, mods);
    }
    void Press(char c) { QTest::keyClick(Native(), c); }
    ShapeCell* Cell(const char* name) const {
        return window_.Control<ShapeCell>(QString::fromLatin1(name));
    }
    // The cell that has the cursor, by its object name; empty for none.
    QString CursorCell() const {
        QString found;
        for (ShapeCell* cell : window_->findChildren<ShapeCell*>()) {
            if (cell->HasCursor()) {
                found += cell->objectName();
            }
        }
        return found;
    }
    QString LastSaid() {
        QCoreApplication::processEvents();
        return said_.isEmpty() ? QString() : said_.constLast();
    }
    // Typed, and left in entry: a click after ENTER would start a new number.
    void SetX(const char* decimal) {
        Key(Qt::Key_Escape);
        for (const char* c = decimal; *c != '\0'; ++c) {
            Press(*c);
        }
    }

private slots:
    void init() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        window_->SelectKeyboardBase(BaseDec);
        auto* line =
            window_.Control<QLineEdit>(QStringLiteral("edt_null"))->findChild<SpokenLine*>();
        said_.clear();
        connect(line, &SpokenLine::Said, this, [this](const QString& text) { said_ << text; });
    }

    void cleanup() { window_.Close(); }

    // Bits 0 to 3 of 5, toggling bit 1: what a screen reader user hears.
    void walksAndTogglesWithTheReadersLines() {
        SetX("5");
        Key(Qt::Key_F7);
        QCOMPARE(CursorCell(), QStringLiteral("shp1"));
        QCOMPARE(LastSaid(), QStringLiteral("Bit 31, clear, 0x80000000"));
        Key(Qt::Key_End);
        QCOMPARE(LastSaid(), QStringLiteral("Bit 0, set, 0x1"));
        Key(Qt::Key_Left);
        QCOMPARE(LastSaid(), QStringLiteral("Bit 1, clear, 0x2"));
        Key(Qt::Key_Space);
        QCOMPARE(CalcState.X(), Word(7));
        QCOMPARE(LastSaid(), QStringLiteral("decimal 7")); // as after a click
        Key(Qt::Key_Left);
        QCOMPARE(LastSaid(), QStringLiteral("Bit 2, set, 0x4"));
        Key(Qt::Key_Left);
        QCOMPARE(LastSaid(), QStringLiteral("Bit 3, clear, 0x8"));
        QCOMPARE(CursorCell(), QStringLiteral("shp29"));
        Key(Qt::Key_Z, Qt::ControlModifier); // the toggle is one step
        QCOMPARE(CalcState.X(), Word(5));
    }

    void digitsDoNothingOnTheCellsOperatorsStillAct() {
        SetX("5");
        Key(Qt::Key_F7);
        Press('9');
        QCOMPARE(CalcState.X(), Word(5));
        Key(Qt::Key_Up); // not a cursor key: rolls the stack as on X
        Key(Qt::Key_Down);
        QCOMPARE(CalcState.X(), Word(5));
        window_->SelectKeyboardBase(BaseChar); // every printable character is a digit here
        Key(Qt::Key_Home);
        Key(Qt::Key_Space);
        QCOMPARE(CalcState.X(), Word(0x80000005));
        Press('A');
        QCOMPARE(CalcState.X(), Word(0x80000005));
    }

    void leavingGivesTheKeysBackToX_data() {
        QTest::addColumn<int>("leave");
        QTest::newRow("F7") << int(Qt::Key_F7);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void leavingGivesTheKeysBackToX() {
        QFETCH(int, leave);
        SetX("5");
        Key(Qt::Key_F7);
        Key(Qt::Key(leave));
        QCOMPARE(CursorCell(), QString());
        QCOMPARE(CalcState.X(), Word(5)); // neither ENTER nor a cleared X
        QVERIFY2(LastSaid().startsWith(QStringLiteral("Typing into X")), qPrintable(LastSaid()));
        Key(Qt::Key_Left); // shifts X again
        QCOMPARE(CalcState.X(), Word(10));
        Key(Qt::Key_F7); // back where it was
        QCOMPARE(CursorCell(), QStringLiteral("shp1"));
    }

    void continuesOntoThePermissionCellsWhileOctalShows() {
        Key(Qt::Key_F7);
        Key(Qt::Key_End);
        Key(Qt::Key_Right); // hexadecimal shows: no permission cells
        QCOMPARE(CursorCell(), QStringLiteral("shp32"));
        window_->SelectKeyboardBase(BaseOct); // shows the octal panel
        Key(Qt::Key_Right);
        QCOMPARE(CursorCell(), QStringLiteral("shp_oct8"));
        Key(Qt::Key_Right);
        QCOMPARE(LastSaid(), QStringLiteral("Owner write, clear"));
        Key(Qt::Key_Space);
        QCOMPARE(CalcState.X(), Word(0200));
        Key(Qt::Key_End);
        QCOMPARE(CursorCell(), QStringLiteral("shp_oct0"));
        Key(Qt::Key_Home);
        QCOMPARE(CursorCell(), QStringLiteral("shp_oct8"));
        Key(Qt::Key_Left);
        QCOMPARE(CursorCell(), QStringLiteral("shp32"));
    }

    void speaksTheNumberingInUse() {
        window_->SetBitNumScheme(1); // 0 - 31: the leftmost cell is bit 0
        Key(Qt::Key_F7);
        QCOMPARE(LastSaid(), QStringLiteral("Bit 0, clear, 0x80000000"));
    }

    // The IP line shows the same cells below it: the cursor walks the octets' bits.
    void walksTheOctetsBitsBesideTheIpLine() {
        window_->SelectKeyboardBase(BaseIp);
        for (const char c : QByteArray("192.168.0.1")) {
            Press(c);
        }
        Key(Qt::Key_F7);
        QCOMPARE(CursorCell(), QStringLiteral("shp1"));
        QCOMPARE(LastSaid(), QStringLiteral("Bit 31, set, 0x80000000"));
        Key(Qt::Key_Space);
        QCOMPARE(CalcState.X(), Word(0x40A80001));
    }

    // The cursor only adds paint: once it is off, every pixel is as it was.
    void paintsNothingOnceOff() {
        SetX("5");
        const QImage before = window_->grab().toImage();
        Key(Qt::Key_F7);
        Key(Qt::Key_End);
        QVERIFY(window_->grab().toImage() != before);
        Key(Qt::Key_F7);
        QCOMPARE(window_->grab().toImage(), before);
    }
};

QTEST_MAIN(BitCursorTest)
#include "BitCursorTest.moc"
