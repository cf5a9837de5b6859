// The reading strip below the window, driven by keys and the mouse as a user would.
#include "TestLanguage.h"
#include "WidestTexts.h"
#include "WindowUnderTest.h"

#include "BitOperations.h"
#include "OperationFlags.h"
#include "Phrases.h"
#include "accessibility/SpokenLine.h"
#include "look/WindowFonts.h"
#include "widgets/ShapeCell.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// Drives the window through key clicks and mouse events on its native window. Each test opens it
// and cleanup closes it, and said_ collects what the X line's SpokenLine announces.
class WordStripTest : public QObject {
    Q_OBJECT

private:
    WindowUnderTest window_;
    // Filled by the connection made in OpenWithStrip. Tests clear it before an action and wait
    // with QTRY_VERIFY, because an announcement may arrive after the event returns.
    QStringList said_;

    QWindow* Native() const { return window_->windowHandle(); }
    // This is nullptr until the strip is first made, as hiddenUntilAskedAndTheWindowKeepsItsDesign
    // checks.
    QWidget* Strip() const { return window_->findChild<QWidget*>(QStringLiteral("grp_strip")); }
    QLineEdit* Edit(const char* name) const {
        return window_.Control<QLineEdit>(QString::fromLatin1(name));
    }
    QString Label(const char* name) const {
        return window_.Control<QLabel>(QString::fromLatin1(name))->text();
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    ShapeCell* BitCell(int position) const {
        // Cell names count from the top: position 31 is shp1 and position 0 is shp32.
        return window_.Control<ShapeCell>(QStringLiteral("shp%1").arg(32 - position));
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Native(), key, modifiers);
    }
    void TypeText(const QString& text) {
        for (const QChar c : text) {
            // Each character is sent as its Latin-1 code, so only Latin-1 text can be typed this
            // way.
            QTest::keyClick(Native(), c.toLatin1());
        }
    }
    // X as the user leaves it: typed in hexadecimal and finished with ENTER.
    void GivenX(Word x) {
        SetX(x);
        BeginEntry();
    }
    void OpenWithStrip() {
        // The window must be active for key clicks to reach its handlers. Ctrl+E then shows the
        // strip.
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        Key(Qt::Key_E, Qt::ControlModifier);
        QVERIFY(Strip() != nullptr && Strip()->isVisible());
        auto* line = Edit("edt_null")->findChild<SpokenLine*>();
        // said_ is cleared so that announcements from earlier setup are not counted. The
        // connection ends with the window closed in cleanup.
        said_.clear();
        connect(line, &SpokenLine::Said, this, [this](const QString& text) { said_ << text; });
    }
    // The marked cells, as bit positions from the top.
    QList<int> Marked() const {
        QList<int> marked;
        // Cells are scanned from 31 down to 0, so the list is in descending order, matching
        // Positions: Positions(7, 0) is 7, 6, …, 0.
        for (int position = 31; position >= 0; --position) {
            if (BitCell(position)->IsMarked()) {
                marked << position;
            }
        }
        return marked;
    }
    static QList<int> Positions(int high, int low) {
        QList<int> positions;
        for (int p = high; p >= low; --p) {
            positions << p;
        }
        return positions;
    }
    QPoint CentreInWindow(const QWidget* widget) const {
        return widget->mapTo(window_.get(), widget->rect().center());
    }
    void Drag(int fromPosition, int toPosition) {
        // Press, move and release happen at cell centres. With equal positions this is a plain
        // click, which dragAcrossTheCellsChoosesAFieldAndAClickStillToggles relies on.
        QTest::mousePress(Native(), Qt::LeftButton, {}, CentreInWindow(BitCell(fromPosition)));
        QTest::mouseMove(Native(), CentreInWindow(BitCell(toPosition)));
        QTest::mouseRelease(Native(), Qt::LeftButton, {}, CentreInWindow(BitCell(toPosition)));
    }

private slots:
    // CTest runs the widest texts again on scaled screens and with the fallback faces.
    void initTestCase() {
        QVERIFY(InstallTestLanguage());
        // Only the exact value "fallback" selects the fallback faces; unset or any other value
        // loads the look-alikes first.
        const bool fallback = qgetenv("TARNWICK_TEST_FONTS") == "fallback";
        LoadWindowFonts(fallback ? FontSource::FallbackOnly : FontSource::LookAlikesFirst);
    }
    void cleanup() { window_.Close(); }

    void hiddenUntilAskedAndTheWindowKeepsItsDesign() {
        QVERIFY(window_.Open());
        // The expected size of the window without the strip; showing the strip adds 186 pixels of
        // height.
        QCOMPARE(window_->size(), QSize(559, 277));
        QVERIFY(Strip() == nullptr); // not even made
        for (const char* menuName : {"pm_hex", "pm_dec", "pm_bin", "pm_oct", "pm_ascii"}) {
            const QList<QAction*> items =
                window_.Control<QMenu>(QString::fromLatin1(menuName))->actions();
            // The last five items are checked: a separator at size−5 and "Show Inspector" right
            // after it.
            QVERIFY2(items.size() >= 5, menuName);
            // Before "Show Tape" and "Copy All", which follows a separator of its own.
            QVERIFY(items.at(items.size() - 5)->isSeparator());
            QCOMPARE(items.at(items.size() - 4)->text(), QStringLiteral("Show Inspector"));
        }
    }

    void ctrlEAndTheMenuItemShowAndHideIt() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        window_->move(200, 100); // with room below for the inspector
        // The move is awaited because the window system may place the window later than the call
        // returns.
        QTRY_COMPARE(window_->pos(), QPoint(200, 100));
        const QPoint place = window_->pos();
        // The window is captured before the strip is first shown, so a pixel-for-pixel comparison
        // after hiding can show nothing was left behind.
        const QImage designed = window_->grab().toImage();

        Key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(window_->size(), QSize(559, 277 + 186));
        QVERIFY(Strip()->isVisible());
        // The strip grows the window downward and leaves its position unchanged.
        QCOMPARE(window_->pos(), place);
        QAction* item = window_.Control<QMenu>(QStringLiteral("pm_hex"))
                            ->findChild<QAction*>(QStringLiteral("pm_hex_strip"));
        QCOMPARE(item->text(), QStringLiteral("Hide Inspector"));
        // Showing the strip marks the cells of the default field, [7:0].
        QCOMPARE(Marked(), Positions(7, 0));

        item->trigger();
        QCOMPARE(window_->size(), QSize(559, 277));
        QVERIFY(!Strip()->isVisible());
        // Hiding clears the marks, so the hidden cells draw as designed.
        QVERIFY(Marked().isEmpty());
        QCOMPARE(item->text(), QStringLiteral("Show Inspector"));
        // Shown once and hidden again, the window draws exactly as before.
        QCOMPARE(window_->grab().toImage(), designed);
    }

    void readsTheWord_data() {
        QTest::addColumn<quint32>("x");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("lines"); // float, its details, swapped, parts, field
        // For 0x3FC00000: sign 0, exponent bits 0x7F = 127 (2^0), fraction 0x400000 (one half),
        // which reads as 1.5. Swapping bytes gives 0x0000C03F. The halves are 0x3FC0 = 16320 and
        // 0. The signed bytes are 0x3F = 63 and 0xC0 = -64, then 0 and 0. Field [7:0] is 0.
        QTest::newRow("1.5") << 0x3FC00000u << "7:0"
                             << QStringList{"1.5",
                                            "normal; sign 0, exponent 127 (2^0), fraction 0x400000",
                                            "0x0000C03F", "halves 16320 0, bytes 63 -64 0 0",
                                            "[7:0] 0x0 8 bits, 0, mask 0x000000FF"};
        // An all-ones exponent (255) with a non-zero fraction whose top bit is clear is a
        // signalling NaN, shown with its payload 0x1.
        QTest::newRow("signalling NaN")
            << 0x7F800001u << "7:0"
            << QStringList{"nan(0x1)", "signalling NaN; sign 0, exponent 255, fraction 0x000001",
                           "0x0100807F", "halves 32640 1, bytes 127 -128 0 1",
                           "[7:0] 0x1 8 bits, 1, mask 0x000000FF"};
        // Here 0xC0A8 read as a signed half is 49320 − 65536 = −16216, and 0x012D is 301. Bits
        // 15..8 are 0x01.
        QTest::newRow("address byte")
            << 0xC0A8012Du << "15:8"
            << QStringList{"-5.2501435", "normal; sign 1, exponent 129 (2^2), fraction 0x28012D",
                           "0x2D01A8C0", "halves -16216 301, bytes -64 -88 1 45",
                           "[15:8] 0x1 8 bits, 1, mask 0x0000FF00"};
    }
    void readsTheWord() {
        QFETCH(quint32, x);
        QFETCH(QString, field);
        QFETCH(QStringList, lines);
        OpenWithStrip();
        Key(Qt::Key_L, Qt::ControlModifier);
        // The field is entered and confirmed before X is given, so the field line reads the new X.
        TypeText(field);
        Key(Qt::Key_Return);
        GivenX(x);
        QCOMPARE(Edit("edt_float")->text(), lines[0]);
        QCOMPARE(Label("lbl_float"), lines[1]);
        QCOMPARE(Edit("edt_bytes")->text(), lines[2]);
        QCOMPARE(Label("lbl_bytes"), lines[3]);
        QCOMPARE(Edit("edt_field")->text() + " " + Edit("edt_field_value")->text() + " " +
                     Label("lbl_field"),
                 lines[4]);
        QCOMPARE(Edit("edt_flags")->text(), QStringLiteral("none"));
        QCOMPARE(Edit("edt_float")->accessibleName(), QStringLiteral("Float"));
        // The Bits line follows X, and a reader hears its details with the count.
        const BitCounts counts = CountBits(x);
        QCOMPARE(Edit("edt_bits")->text(), QStringLiteral("%1 ones").arg(counts.Ones));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Edit("edt_bits"))->text(QAccessible::Description),
            Label("lbl_bits"));
        QVERIFY(Label("lbl_bits")
                    .startsWith(QStringLiteral("zeros: %1 leading, %2 trailing; ")
                                    .arg(counts.LeadingZeros)
                                    .arg(counts.TrailingZeros)));
        QCOMPARE(QAccessible::queryAccessibleInterface(Edit("edt_float"))
                     ->text(QAccessible::Description),
                 lines[1]);
    }

    void aWrappedResultShowsItsFlagsAndSaysThem() {
        OpenWithStrip();
        // 2147483647 + 1 wraps to 0x80000000 as a signed 32-bit sum, so the overflow flag is set
        // and the exact sum 2147483648 is shown.
        TypeText(QStringLiteral("2147483647"));
        Key(Qt::Key_Return);
        TypeText(QStringLiteral("1+"));
        QCOMPARE(CalcState.X(), 0x80000000u);
        QCOMPARE(Edit("edt_flags")->text(), QStringLiteral("overflow"));
        QCOMPARE(Label("lbl_flags"), QStringLiteral("exact 2147483648"));
        QTRY_VERIFY(!said_.isEmpty());
        QVERIFY2(said_.constLast().endsWith(QStringLiteral(", overflow")),
                 qPrintable(said_.constLast()));

        // Toggling Signed is no operation: the flags stay, and nothing wraps again.
        said_.clear();
        Key(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!said_.isEmpty());
        QVERIFY(!said_.constLast().contains(QStringLiteral("overflow")));
        QCOMPARE(Edit("edt_flags")->text(), QStringLiteral("overflow"));

        Key(Qt::Key_Return); // ENTER is no operation: it clears them
        QCOMPARE(Edit("edt_flags")->text(), QStringLiteral("none"));
        QCOMPARE(Label("lbl_flags"), QString());
    }

    void floatEntryFromTheKeyboard() {
        OpenWithStrip();
        // F6 moves focus from X into the strip's first line, the float entry.
        Key(Qt::Key_F6);
        QCOMPARE(Focused(), Edit("edt_float"));
        TypeText(QStringLiteral("1.5"));
        Key(Qt::Key_Return);
        // "1.5" is stored as its float bits, 0x3FC00000, as in readsTheWord.
        QCOMPARE(CalcState.X(), 0x3FC00000u);
        QCOMPARE(Focused(), Edit("edt_null")); // Enter brings typing back to X
        Key(Qt::Key_Z, Qt::ControlModifier);   // ... where the entry is one undo step
        QCOMPARE(CalcState.X(), 0u);
        Key(Qt::Key_Y, Qt::ControlModifier);
        Key(Qt::Key_Return); // and Enter is ENTER again
        QCOMPARE(CalcState.Y(), 0x3FC00000u);
    }

    void anEntryReachedByAKeyGivesWayToTyping() {
        OpenWithStrip();
        GivenX(0x3FC00000);
        // Ctrl+F jumps to the float line. The text typed next replaces the whole line.
        Key(Qt::Key_F, Qt::ControlModifier);
        // Shown whole and unselected, as a screen reader reads it.
        QVERIFY(!Edit("edt_float")->hasSelectedText());
        TypeText(QStringLiteral("2"));
        QCOMPARE(Edit("edt_float")->text(), QStringLiteral("2"));
        Key(Qt::Key_Escape);
        // A key that moves or deletes first edits the text as it is.
        Key(Qt::Key_F, Qt::ControlModifier);
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        TypeText(QStringLiteral("7"));
        // End then Backspace trims "1.5" to "1.", and typing 7 makes "1.7". The nearest float to
        // 1.7 is 0x3FD9999A.
        QCOMPARE(Edit("edt_float")->text(), QStringLiteral("1.7"));
        Key(Qt::Key_Return);
        QCOMPARE(CalcState.X(), 0x3FD9999Au);
    }

    void leavingAnEntryDropsWhatWasTyped() {
        OpenWithStrip();
        GivenX(0x3FC00000);
        Key(Qt::Key_F6);
        TypeText(QStringLiteral("2.5"));
        Key(Qt::Key_Escape);
        // Escape restores the line's reading of X without entering the typed text.
        QCOMPARE(Edit("edt_float")->text(), QStringLiteral("1.5"));
        QCOMPARE(CalcState.X(), 0x3FC00000u);

        // A click elsewhere leaves the entry as well; X takes the click.
        Key(Qt::Key_L, Qt::ControlModifier);
        TypeText(QStringLiteral("3:0"));
        QTest::mouseClick(window_.Control(QStringLiteral("btn_not")), Qt::LeftButton);
        QCOMPARE(Edit("edt_field")->text(), QStringLiteral("[7:0]"));
        // The click on NOT both drops the typed "3:0", so the field stays [7:0], and inverts X.
        QCOMPARE(CalcState.X(), ~0x3FC00000u);
        QCOMPARE(Focused(), Edit("edt_null"));
    }

    void refusedEntriesLeaveXAndSayWhy_data() {
        QTest::addColumn<int>("line"); // Ctrl+F float, Ctrl+L field; 2: the field's value
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("float too large") << 0 << "1e39"
                                         << "Too large for a float";
        QTest::newRow("float too small") << 0 << "1e-46"
                                         << "Too small for a float: it would read as 0";
        QTest::newRow("no float") << 0 << "abc"
                                  << "";
        QTest::newRow("no bit 40") << 1 << "40:2"
                                   << "";
        // 0x1F is 31, which is more than four bits can hold. The range −8 to 15 accepts either a
        // signed or an unsigned reading.
        QTest::newRow("value too wide") << 2 << "0x1F"
                                        << "Too wide for 4 bits: -8 to 15";
        QTest::newRow("no value") << 2 << "zz"
                                  << "";
    }
    void refusedEntriesLeaveXAndSayWhy() {
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        OpenWithStrip();
        Key(Qt::Key_L, Qt::ControlModifier);
        TypeText(QStringLiteral("11:8"));
        Key(Qt::Key_Return);
        // The field is [11:8], set before X so the value line reads those bits of 0x12345678.
        GivenX(0x12345678);
        said_.clear();

        if (line == 0) {
            Key(Qt::Key_F, Qt::ControlModifier);
        } else {
            Key(Qt::Key_L, Qt::ControlModifier);
            if (line == 2) {
                // Tab from the field line reaches the field's value line.
                Key(Qt::Key_Tab);
                QCOMPARE(Focused(), Edit("edt_field_value"));
            }
        }
        TypeText(typed); // reached by a key, a line's text gives way to what is typed
        Key(Qt::Key_Return);

        QCOMPARE(CalcState.X(), 0x12345678u);
        QCOMPARE(Focused(), Edit("edt_null"));
        const QString shown = window_.Control<QLabel>(QStringLiteral("lbl_note"))->text();
        QVERIFY(!shown.isEmpty());
        // An empty note column only requires that some note is shown; its exact text is compared
        // when one is given.
        if (!note.isEmpty()) {
            QCOMPARE(shown, note);
        }
        QTRY_VERIFY(!said_.isEmpty());
        // The announcement begins with the shown note, so a screen reader hears the same reason.
        QVERIFY2(said_.constLast().startsWith(shown), qPrintable(said_.constLast()));
        QCOMPARE(Edit("edt_field")->text(), QStringLiteral("[11:8]"));
    }

    void fieldEntrySpeaksAndMarksItInTheNumbering() {
        OpenWithStrip();
        GivenX(0x00000A00);
        // With MSB numbered 0, the typed 20:23 maps to positions 31−20 = 11 and 31−23 = 8. X =
        // 0xA00 holds 0xA in those bits.
        window_->SetBitNumScheme(1); // "0 - 31", MSB 0
        Key(Qt::Key_L, Qt::ControlModifier);
        TypeText(QStringLiteral("20:23"));
        Key(Qt::Key_Return);
        QCOMPARE(Marked(), Positions(11, 8));
        QCOMPARE(Edit("edt_field")->text(), QStringLiteral("[20:23]"));
        QTRY_VERIFY(!said_.isEmpty());
        QVERIFY2(said_.constLast().startsWith(QStringLiteral("Field 20 to 23, 4 bits, hex A")),
                 qPrintable(said_.constLast()));
        // The chosen field is stored in the default numbering, so switching back to scheme 0 shows
        // [11:8].
        QCOMPARE(window_->Choices().field, (BitField{11, 8}));

        window_->SetBitNumScheme(0);
        QCOMPARE(Edit("edt_field")->text(), QStringLiteral("[11:8]"));
    }

    void fieldValueEntrySetsOnlyTheFieldsBits() {
        OpenWithStrip();
        Key(Qt::Key_L, Qt::ControlModifier);
        TypeText(QStringLiteral("11:8"));
        Key(Qt::Key_Return);
        GivenX(0xFFFF00FF);
        Key(Qt::Key_L, Qt::ControlModifier);
        Key(Qt::Key_Tab);
        TypeText(QStringLiteral("0xA"));
        Key(Qt::Key_Return);
        // Only bits 11..8 change: 0xFFFF00FF with 0xA there becomes 0xFFFF0AFF.
        QCOMPARE(CalcState.X(), 0xFFFF0AFFu);
        // A negative value fits as two's complement of the field's width.
        Key(Qt::Key_L, Qt::ControlModifier);
        Key(Qt::Key_Tab);
        TypeText(QStringLiteral("-1"));
        Key(Qt::Key_Return);
        // In a four-bit field, −1 becomes 0xF.
        QCOMPARE(CalcState.X() & 0xF00u, 0xF00u);
    }

    void extractAndDepositAreOneUndoStepEach() {
        OpenWithStrip();
        Key(Qt::Key_L, Qt::ControlModifier);
        TypeText(QStringLiteral("15:8"));
        Key(Qt::Key_Return);
        GivenX(0xC0A8012D);

        Key(Qt::Key_G, Qt::ControlModifier);
        // Ctrl+G replaces X with field 15:8 of 0xC0A8012D, which is 0x01. One Ctrl+Z brings the
        // whole word back.
        QCOMPARE(CalcState.X(), 0x01u);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0xC0A8012Du);

        // Y = 0xC0A8012D, X = 0xFE: Y with bits 15..8 replaced, the stack dropped.
        Key(Qt::Key_Return);
        Key(Qt::Key_Escape);
        CalcState.KeyboardBase = BaseHex;
        // The base is set both in the calculator state and in the window's selection, so "FE" is
        // read as hexadecimal.
        window_->SelectKeyboardBase(BaseHex);
        TypeText(QStringLiteral("FE"));
        window_.Control<QPushButton>(QStringLiteral("btn_deposit"))->click();
        // Bits 15..8 of Y, 0xC0A8012D, are replaced by 0xFE, giving 0xC0A8FE2D. A single undo then
        // restores both X and Y.
        QCOMPARE(CalcState.X(), 0xC0A8FE2Du);
        QCOMPARE(Focused(), Edit("edt_null"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CalcState.X(), 0xFEu);
        QCOMPARE(CalcState.Y(), 0xC0A8012Du);
    }

    void dragAcrossTheCellsChoosesAFieldAndAClickStillToggles() {
        OpenWithStrip();
        GivenX(0);
        Drag(15, 8);
        // A drag marks a field instead of toggling bits. A drag from lower to higher is stored
        // with the higher position first, as {6, 3}.
        QCOMPARE(Marked(), Positions(15, 8));
        QCOMPARE(window_->Choices().field, (BitField{15, 8}));
        QCOMPARE(CalcState.X(), 0u); // no bit toggled
        Drag(3, 6);                  // either way
        QCOMPARE(window_->Choices().field, (BitField{6, 3}));

        Drag(20, 20);
        // Drag(20, 20) is a click: it toggles bit 20 and leaves the field as it was.
        QCOMPARE(CalcState.X(), 1u << 20);
        QCOMPARE(window_->Choices().field, (BitField{6, 3}));

        // Hidden, a drag is the cells' own: the pressed cell toggles, as designed.
        Key(Qt::Key_E, Qt::ControlModifier);
        Drag(1, 2);
        // With the strip hidden, only the pressed cell 1 toggles (2u), and the stored field is
        // untouched.
        QCOMPARE(CalcState.X(), (1u << 20) | 2u);
        QCOMPARE(window_->Choices().field, (BitField{6, 3}));
    }

    void linesCopyTheirValueByKeyAndMenu() {
        OpenWithStrip();
        GivenX(0xC0A8012D);
        Key(Qt::Key_F6);
        Key(Qt::Key_Tab);
        // F6 reaches the float line and Tab moves on to the bytes line.
        QCOMPARE(Focused(), Edit("edt_bytes"));
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0x2D01A8C0"));
        // Ctrl+Shift+C copies the line's name, its value and its details; plain Ctrl+C copies the
        // value alone.
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Bytes 0x2D01A8C0, halves -16216 301, bytes -64 -88 1 45"));
        Key(Qt::Key_Escape);
        QCOMPARE(Focused(), Edit("edt_null"));
        QCOMPARE(CalcState.X(), 0xC0A8012Du); // Escape in the strip is no CLx
    }

    void tabStaysInTheStripAndShiftF6ReachesTheLastLine() {
        OpenWithStrip();
        // The base is saved because Tab outside the strip changes the base; inside the strip it
        // must only move focus.
        const int base = CalcState.KeyboardBase;
        QWidget* const deposit = window_.Control(QStringLiteral("btn_deposit"));
        Key(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(Focused(), deposit);
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), Edit("edt_float"));
        // Tab and Backtab wrap between the last control, Deposit, and the first line, Float.
        QTest::keyClick(Native(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), deposit);
        Key(Qt::Key_Up);
        // Up and Down move between lines, from Deposit to Bits and from Bits to the field line.
        QCOMPARE(Focused(), Edit("edt_bits"));
        Key(Qt::Key_Down);
        QCOMPARE(Focused(), Edit("edt_field"));
        QCOMPARE(CalcState.KeyboardBase, base); // Tab in the strip is no base change
        Key(Qt::Key_F6);
        QCOMPARE(Focused(), Edit("edt_null"));
        Key(Qt::Key_E, Qt::ControlModifier);
        // With the strip hidden, F6 shows it again as well as moving focus into it.
        Key(Qt::Key_F6); // shows the strip again and enters it
        QVERIFY(Strip()->isVisible());
        QCOMPARE(Focused(), Edit("edt_float"));
        Key(Qt::Key_E, Qt::ControlModifier); // hides it from inside; typing is on X
        QVERIFY(!Strip()->isVisible());
        QCOMPARE(Focused(), Edit("edt_null"));
    }

    void widestTextsFit_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("largest float") << "edt_float"
                                       << "-3.4028235e+38";
        QTest::newRow("smallest normal") << "edt_float"
                                         << "-1.1754944e-38";
        QTest::newRow("NaN payload") << "edt_float"
                                     << "-nan(0x7FFFFF)";
        QTest::newRow("swapped") << "edt_bytes"
                                 << "0xFFFFFFFF";
        // The words in the language under test, around the widest numbers.
        const auto words = [](const char* context, const char* english,
                              std::initializer_list<std::string_view> numbers) {
            // Fills the phrase as translated into the language under test, so each width check
            // uses the words that will actually be drawn.
            return QString::fromStdString(Filled(Phrase(context, english), numbers));
        };
        QTest::newRow("both flags") << "edt_flags"
                                    << words("WordReadings", "carry", {}) + QStringLiteral(", ") +
                                           words("WordReadings", "overflow", {});
        QTest::newRow("grouped bounds") << "edt_field"
                                        << "[1.15:0.0]";
        QTest::newRow("field value") << "edt_field_value"
                                     << "0xFFFFFFFF";
        const auto fields = [&words](const char* floatClass, const char* exponent,
                                     const char* fraction) {
            return words("FloatFields", floatClass, {}) + QStringLiteral("; ") +
                   words("FloatFields", "sign %1, exponent %2, fraction %3",
                         {"1", exponent, fraction});
        };
        QTest::newRow("subnormal details")
            << "lbl_float" << fields("subnormal", "0 (2^-126)", "0x7FFFFF");
        QTest::newRow("NaN details") << "lbl_float" << fields("signalling NaN", "255", "0x3FFFFF");
        QTest::newRow("signed parts") << "lbl_bytes"
                                      << words("WordReadings", "halves %1, bytes %2",
                                               {"-32768 -32768", "-128 -128 -128 -128"});
        QTest::newRow("widest field") << "lbl_field"
                                      << words("WordReadings", "%1, %2, mask %3",
                                               {Filled(Phrase("WordReadings", "%1 bits"), {"32"}),
                                                "-2147483648", "0xFFFFFFFF"});
        QTest::newRow("longest exact")
            << "lbl_flags"
            << words("WordReadings", "exact %1", {"-1.9999999995343387126922607421875"});
        QTest::newRow("most ones") << "edt_bits" << words("WordReadings", "%1 ones", {"32"});
        QTest::newRow("widest counts")
            << "lbl_bits"
            << words("WordReadings", "zeros: %1 leading, %2 trailing; %3; %4",
                     {"32", "32", Phrase("WordReadings", "parity even"),
                      Phrase("WordReadings", "no power of two")});
        QTest::newRow("largest product")
            << "lbl_flags" << words("WordReadings", "exact %1", {"18446744065119617025"});
        QTest::newRow("extract") << "btn_extract"
                                 << QCoreApplication::translate("WordStrip", "Extract");
        QTest::newRow("deposit") << "btn_deposit"
                                 << QCoreApplication::translate("WordStrip", "Deposit");
    }
    void widestTextsFit() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        OpenWithStrip();
        const QWidget* widget = window_.Control(control);
        // Line edits are measured by CheckWidestTextFits. Labels and buttons are measured here.
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            CheckWidestTextFits(edit, text);
            return;
        }
        // Labels draw from their left edge; a button's caption needs room for its bevel.
        const int bevel = qobject_cast<const QPushButton*>(widget) != nullptr ? 8 : 0;
        const QFontMetricsF metrics(widget->font());
        QVERIFY2(metrics.horizontalAdvance(text) + bevel <= widget->width(),
                 qPrintable(QStringLiteral("%1 px in %2 px")
                                .arg(metrics.horizontalAdvance(text))
                                .arg(widget->width())));
    }

    void linesReadWholeForScreenReaders() {
        OpenWithStrip();
        GivenX(0x80000000);
        QAccessibleInterface* bytes = QAccessible::queryAccessibleInterface(Edit("edt_bytes"));
        QVERIFY(bytes != nullptr && bytes->textInterface() != nullptr);
        QAccessibleTextInterface* text = bytes->textInterface();
        // X = 0x80000000 with its bytes swapped reads as 0x00000080.
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("0x00000080"));
        // One run of attributes over the whole text, wherever it is asked for.
        for (const int offset : {0, 9, 10}) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 10);
        }
        QCOMPARE(bytes->text(QAccessible::Name), QStringLiteral("Bytes"));
        QCOMPARE(bytes->text(QAccessible::Description),
                 QStringLiteral("halves -32768 0, bytes -128 0 0 0"));
        QVERIFY(bytes->state().readOnly);
        // The bytes line is read-only, so it offers no editable text interface, while the float
        // entry does.
        QVERIFY(bytes->editableTextInterface() == nullptr);

        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(Edit("edt_float"));
        QVERIFY(entry->editableTextInterface() != nullptr);
        entry->editableTextInterface()->replaceText(0, 2, QStringLiteral("2.5"));
        QCOMPARE(Edit("edt_float")->text(), QStringLiteral("2.5"));
        // Editing through the accessible interface marks the entry modified, as typing would.
        QVERIFY(Edit("edt_float")->isModified());
    }

    void theStripsKeysTakeNothingFromTheAsciiBase() {
        OpenWithStrip();
        window_->SelectKeyboardBase(BaseChar);
        TypeText(QStringLiteral("egpf"));
        // In the ASCII base, letters enter their character codes: e, g, p, f are 0x65, 0x67, 0x70
        // and 0x66. Letters that are Ctrl commands elsewhere are plain characters here.
        QCOMPARE(CalcState.X(), 0x65677066u);
        // The keypad keys that share a letter's code with Ctrl do nothing here.
        Key(Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
        // The strip stays visible, so the keypad key was not taken as Ctrl+E.
        QVERIFY(Strip()->isVisible());
    }
};

QTEST_MAIN(WordStripTest)
#include "WordStripTest.moc"
