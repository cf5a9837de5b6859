// The views of X and of the stack, the keyboard base, the panel switches, the bit
// numbering, the check boxes, focus, menus, hints and the error box, driven through the
// window's own controls.
#include "WindowUnderTest.h"

#include "CalcState.h"
#include "Formatting.h"
#include "widgets/ShapeCell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The expected background colours, compared exactly. Money green is the plain value edit and the
// lower stack edits, sky blue the two lowest stack registers, and Highlight the edits of the
// current keyboard base.
const QColor MoneyGreen(192, 220, 192);
const QColor SkyBlue(166, 202, 240);
const QColor Highlight(245, 246, 190);

// A QLineEdit paints its field with the palette's Base role, so that role stands for the edit's
// background.
QColor BackgroundOf(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

} // namespace

// Drives the exposed window through its own controls, with real clicks, double-clicks and events,
// and checks the views and the shared CalcState. Every test opens a fresh window in init and
// closes it in cleanup. The tests rely on each opened window starting from the defaults that the
// first test checks.
class MainWindowViewsTest : public QObject {
    Q_OBJECT

    WindowUnderTest window;

    // Shortcut for looking up a named child of the window, by default as a plain QWidget.
    template <typename T = QWidget> T* Control(const QString& name) const {
        return window.Control<T>(name);
    }
    // Bit and permission cells are ShapeCell widgets, so their brush colour can be read.
    ShapeCell* Cell(const QString& name) const { return Control<ShapeCell>(name); }

    // With no position given, QTest clicks the widget's centre.
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Control(name), button);
    }
    // A null point stands for the centre. Since QPoint(0, 0) is null, an explicit request for the
    // top left corner also ends up at the centre.
    void DoubleClick(QWidget* target, QPoint at = QPoint()) {
        if (at.isNull()) {
            at = target->rect().center();
        }
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Each character is turned into its value with base 16 and clicks the matching btn_hexN, so
    // "C" clicks btn_hex12. A character that is not a hex digit gives 0 and clicks btn_hex0.
    void TypeHex(const QString& digits) {
        for (const QChar digit : digits) {
            Click(QStringLiteral("btn_hex%1").arg(QString(digit).toInt(nullptr, 16)));
        }
    }
    // The value edits in the highlight colour; every other one must be money green.
    QStringList HighlightedEdits() const {
        // Names come back in the fixed order of the loop. An edit that is neither highlighted nor
        // money green adds a marker entry, so the comparison fails and names that edit.
        QStringList highlighted;
        for (const char* name : {"edt_bin", "edt_oct", "edt_dec", "edt_hex", "edt_ch0", "edt_ch1",
                                 "edt_ch2", "edt_ch3"}) {
            const QColor colour = BackgroundOf(Control<QLineEdit>(QString::fromLatin1(name)));
            if (colour == Highlight) {
                highlighted << QString::fromLatin1(name);
            } else if (colour != MoneyGreen) {
                highlighted << QStringLiteral("unexpected colour on ") + QString::fromLatin1(name);
            }
        }
        return highlighted;
    }

private slots:
    // Shown::Exposed is needed here because these tests click, double-click and check focus and
    // popups. The result of Open is checked, so a window that never gets exposed fails at once.
    void init() { QVERIFY(window.Open(WindowUnderTest::Shown::Exposed)); }
    void cleanup() { window.Close(); }

    // With no settings, the decimal base is selected and starred. Signed display is on and the hex
    // stack view off, every view shows zero, and the ruler uses scheme 0.
    void windowWithoutSettingsShowsTheDefaults() {
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        QVERIFY(CalcState.Signed);
        QVERIFY(!CalcState.HexView);
        QCOMPARE(HighlightedEdits(), QStringList{"edt_dec"});
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_dec"))->title(),
                 QStringLiteral("Decimal *"));
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("Binary"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_bin"))->text(),
                 QStringLiteral("0000 0000 0000 0000 0000 0000 0000 0000"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(), QStringLiteral("0"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack3"))->text(),
                 QStringLiteral("0"));
        QCOMPARE(window.Control<QLabel>(QStringLiteral("lbl_rule"))->text(),
                 QString::fromStdString(RulerText(0)));
        // Under scheme 0, shp1 is bit 31, shown with weight 2G (2^31), and shp32 is bit 0 with
        // weight 1.
        QCOMPARE(Cell("shp1")->toolTip(), QStringLiteral("31 [2G]"));
        QCOMPARE(Cell("shp32")->toolTip(), QStringLiteral("0 [1]"));
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_dec_sign"))->text(),
                 QStringLiteral("+/-"));
        // Only the two lowest stack edits are sky blue.
        QCOMPARE(BackgroundOf(window.Control<QLineEdit>(QStringLiteral("edt_stack0"))), SkyBlue);
        QCOMPARE(BackgroundOf(window.Control<QLineEdit>(QStringLiteral("edt_stack1"))), SkyBlue);
        QCOMPARE(BackgroundOf(window.Control<QLineEdit>(QStringLiteral("edt_stack2"))), MoneyGreen);
        QCOMPARE(BackgroundOf(window.Control<QLineEdit>(QStringLiteral("edt_stack3"))), MoneyGreen);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->alignment(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_oct"))->alignment(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_hex"))->alignment(),
                 Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_bin"))->alignment(),
                 Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_ch2"))->alignment(),
                 Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack2"))->alignment(),
                 Qt::AlignRight | Qt::AlignVCenter);
        // The open window must be the view hook that gets value notifications.
        QCOMPARE(RegisteredViewHook(), static_cast<ViewHook*>(window.get()));
    }

    // Closing must unregister the hook. SetX afterwards must then run without touching the deleted
    // window; cleanup calls Close again on the already closed window.
    void destroyedWindowNoLongerReceivesNotifications() {
        window.Close();
        QCOMPARE(RegisteredViewHook(), nullptr);
        SetX(5); // must not reach the destroyed window
    }

    // With 0x41424344, ch0 shows the most significant byte (0x41, shown as "A") and ch3 the least
    // significant. In the cells, black means a set bit: shp1 is bit 31, clear, so white; shp2 is
    // bit 30, set, so black; shp32 is bit 0, clear, so white.
    void digitButtonsFillEveryView() {
        TypeHex(QStringLiteral("41424344"));
        QCOMPARE(CalcState.X(), 0x41424344U);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_ch0"))->text(), QStringLiteral("A"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_ch1"))->text(), QStringLiteral("B"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_ch2"))->text(), QStringLiteral("C"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_ch3"))->text(), QStringLiteral("D"));
        QCOMPARE(Cell("shp1")->BrushColor(), QColor(Qt::white));
        QCOMPARE(Cell("shp2")->BrushColor(), QColor(Qt::black));
        QCOMPARE(Cell("shp32")->BrushColor(), QColor(Qt::white));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_hex"))->text(),
                 QStringLiteral("4142 4344"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(),
                 QString::fromStdString(FormatDecGrouped(0x41424344U)));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_oct"))->text(),
                 QString::fromStdString(FormatOctalGrouped(0x41424344U)));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_bin"))->text(),
                 QStringLiteral("0100 0001 0100 0010 0100 0011 0100 0100"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack0"))->text(),
                 window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text());
    }

    // The octal panel starts hidden, so it is shown first. Octal 755 is 493, binary 111 101 101,
    // in which only bits 4 and 1 are clear. shp_octN shows bit N, so exactly shp_oct4 and shp_oct1
    // stay white.
    void permissionCellsShowTheLowNineBits() {
        Click(QStringLiteral("btn_to_oct"));
        for (const char* digit : {"btn_oct7", "btn_oct5", "btn_oct5"}) {
            Click(QString::fromLatin1(digit));
        }
        QCOMPARE(CalcState.X(), 493U);
        for (int n = 0; n <= 8; ++n) {
            const bool white = n == 4 || n == 1;
            QCOMPARE(Cell(QStringLiteral("shp_oct%1").arg(n))->BrushColor(),
                     white ? QColor(Qt::white) : QColor(Qt::black));
        }
    }

    // Any mouse button toggles the bit. shp32 sets bit 0 (1), a right click on shp1 sets bit 31
    // (0x80000001), and a middle click on shp32 clears bit 0 again. On the octal panel, shp_oct8
    // toggles bit 8 (0x100) and shp_oct0 bit 0.
    void releasingAnyButtonOnACellTogglesItsBit() {
        Click(QStringLiteral("shp32"));
        QCOMPARE(CalcState.X(), 1U);
        Click(QStringLiteral("shp1"), Qt::RightButton);
        QCOMPARE(CalcState.X(), 0x80000001U);
        Click(QStringLiteral("shp32"), Qt::MiddleButton);
        QCOMPARE(CalcState.X(), 0x80000000U);
        QCOMPARE(Cell("shp1")->BrushColor(), QColor(Qt::black));

        Click(QStringLiteral("btn_to_oct"));
        Click(QStringLiteral("shp_oct8"));
        QCOMPARE(CalcState.X(), 0x80000100U);
        Click(QStringLiteral("shp_oct0"), Qt::RightButton);
        QCOMPARE(CalcState.X(), 0x80000101U);
    }

    // Each row gives the control to double-click, the base code KeyboardBase must then hold, the
    // edits that must be highlighted, and the group whose title must carry the star.
    // Double-clicking a character edit highlights all four character edits.
    void doubleClicksSelectTheKeyboardBase_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("base");
        QTest::addColumn<QStringList>("highlighted");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        const QStringList chars{"edt_ch0", "edt_ch1", "edt_ch2", "edt_ch3"};
        QTest::newRow("edt_hex") << "edt_hex" << 16 << QStringList{"edt_hex"} << "grp_hex"
                                 << "Hexadecimal *";
        QTest::newRow("edt_dec") << "edt_dec" << 10 << QStringList{"edt_dec"} << "grp_dec"
                                 << "Decimal *";
        QTest::newRow("edt_bin") << "edt_bin" << 2 << QStringList{"edt_bin"} << "grp_bitmap"
                                 << "Binary *";
        QTest::newRow("edt_ch2") << "edt_ch2" << 128 << chars << "grp_bitmap"
                                 << "ASCII Char *";
        QTest::newRow("grp_bitmap free area")
            << "grp_bitmap" << 2 << QStringList{"edt_bin"} << "grp_bitmap"
            << "Binary *";
        QTest::newRow("grp_hex free area") << "grp_hex" << 16 << QStringList{"edt_hex"} << "grp_hex"
                                           << "Hexadecimal *";
        QTest::newRow("grp_dec free area") << "grp_dec" << 10 << QStringList{"edt_dec"} << "grp_dec"
                                           << "Decimal *";
    }
    void doubleClicksSelectTheKeyboardBase() {
        QFETCH(QString, target);
        QFETCH(int, base);
        QFETCH(QStringList, highlighted);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        // Starting from the character base makes every row change the base; the character row is
        // checked through its highlight and title.
        window->SelectKeyboardBase(BaseChar); // start elsewhere
        auto* control = Control(target);
        // A group's free area: its bottom left corner, below every button.
        DoubleClick(control, target.startsWith(QLatin1String("grp_"))
                                 ? QPoint(3, control->height() - 4)
                                 : QPoint());
        QCOMPARE(CalcState.KeyboardBase, base);
        QCOMPARE(HighlightedEdits(), highlighted);
        QCOMPARE(Control<QGroupBox>(group)->title(), caption);
    }

    // The octal panel starts hidden, so btn_to_oct shows it first. A double-click on the group's
    // free area and one on edt_oct must both leave the octal base selected.
    void octalPanelByDoubleClick() {
        Click(QStringLiteral("btn_to_oct"));
        DoubleClick(window.Control<QGroupBox>(QStringLiteral("grp_oct")),
                    QPoint(3, window.Control<QGroupBox>(QStringLiteral("grp_oct"))->height() - 4));
        QCOMPARE(CalcState.KeyboardBase, BaseOct);
        DoubleClick(window.Control<QLineEdit>(QStringLiteral("edt_oct")));
        QCOMPARE(HighlightedEdits(), QStringList{"edt_oct"});
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_oct"))->title(),
                 QStringLiteral("Octal *"));
    }

    // None of these controls may change the base, which stays at the default decimal after each
    // double-click.
    void panelsCellsAndLabelsIgnoreDoubleClicks() {
        for (const char* name : {"pl_bin", "lbl_rule", "shp5", "lbl_2"}) {
            DoubleClick(Control(QString::fromLatin1(name)));
            QCOMPARE(CalcState.KeyboardBase, BaseDec);
        }
    }

    // Base code 3 is not one of the known bases, so decimal is selected, and the hexadecimal star
    // from the step before is removed.
    void unknownBaseCodesMeanDecimal() {
        window->SelectKeyboardBase(BaseHex);
        window->SelectKeyboardBase(3);
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        QCOMPARE(HighlightedEdits(), QStringList{"edt_dec"});
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_hex"))->title(),
                 QStringLiteral("Hexadecimal"));
    }

    // Selecting the IP base also switches the binary edit to the IP view. The button then offers
    // "Bin", and the edit shows four zero-padded octets.
    void ipViewAndKeyboardBase() {
        window->SelectKeyboardBase(BaseIp);
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_to_ip"))->text(),
                 QStringLiteral("Bin"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_bin"))->text(),
                 QStringLiteral("IP Address: < 000 . 000 . 000 . 000 >"));
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("IP Address *"));

        // Moving to the character base leaves the IP view in place; only the group's title
        // changes.
        window->SelectKeyboardBase(BaseChar); // the IP view stays
        QVERIFY(!window->IsBinaryView());
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("ASCII Char *"));

        // The binary base brings the binary view back: the button reads "IP" again, and the value
        // 0 shows as 32 zero digits.
        window->SelectKeyboardBase(BaseBin);
        QVERIFY(window->IsBinaryView());
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_to_ip"))->text(),
                 QStringLiteral("IP"));
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_to_ip"))->toolTip(),
                 QStringLiteral("Switch to IP"));
        QCOMPARE(
            window.Control<QLineEdit>(QStringLiteral("edt_bin"))->text().count(QLatin1Char('0')),
            32);
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("Binary *"));
    }

    // A double-click on edt_bin selects the base of the view it currently shows. Switching the
    // view back while the IP base is selected moves the base to binary with it.
    void doubleClickOnTheBinaryEditFollowsItsView() {
        Click(QStringLiteral("btn_to_ip"));
        DoubleClick(window.Control<QLineEdit>(QStringLiteral("edt_bin")));
        QCOMPARE(CalcState.KeyboardBase, BaseIp);
        Click(QStringLiteral("btn_to_ip"));
        QCOMPARE(CalcState.KeyboardBase, BaseBin); // the base follows the view
        DoubleClick(window.Control<QLineEdit>(QStringLiteral("edt_bin")));
        QCOMPARE(CalcState.KeyboardBase, BaseBin);
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("Binary *"));
    }

    // 0xC0A80001 shows as 192 . 168 . 000 . 001. With the character base selected, the IP button
    // switches views and hints but leaves the base and the starred character title alone.
    void ipButtonWithCharacterBaseKeepsItsCaption() {
        TypeHex(QStringLiteral("C0A80001"));
        window->SelectKeyboardBase(BaseChar);
        Click(QStringLiteral("btn_to_ip"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_bin"))->text(),
                 QStringLiteral("IP Address: < 192 . 168 . 000 . 001 >"));
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_to_ip"))->toolTip(),
                 QStringLiteral("Switch to Binary"));
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("ASCII Char *"));
        QCOMPARE(CalcState.KeyboardBase, BaseChar);
        Click(QStringLiteral("btn_to_ip"));
        QVERIFY(window->IsBinaryView());
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("ASCII Char *"));
    }

    // With the decimal base, the IP button only renames the group, without a star, and the base
    // stays decimal.
    void ipButtonWithDecimalBaseRenamesTheGroup() {
        Click(QStringLiteral("btn_to_ip"));
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("IP Address"));
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        Click(QStringLiteral("btn_to_ip"));
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_bitmap"))->title(),
                 QStringLiteral("Binary"));
    }

    // With the hex base, btn_to_oct swaps the panels and moves the base and the star to octal.
    // Clicking it again moves them back to hex.
    void octalButtonCarriesTheHexBase() {
        window->SelectKeyboardBase(BaseHex);
        Click(QStringLiteral("btn_to_oct"));
        QVERIFY(window.Control<QGroupBox>(QStringLiteral("grp_hex"))->isHidden());
        QVERIFY(window.Control<QGroupBox>(QStringLiteral("grp_oct"))->isVisible());
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_to_oct"))->text(),
                 QStringLiteral("Hex"));
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_to_oct"))->toolTip(),
                 QStringLiteral("Switch to Hexadecimal"));
        QCOMPARE(CalcState.KeyboardBase, BaseOct);
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_oct"))->title(),
                 QStringLiteral("Octal *"));
        QVERIFY(window.Control<QPushButton>(QStringLiteral("btn_to_oct"))->isVisible());

        Click(QStringLiteral("btn_to_oct"));
        QVERIFY(window.Control<QGroupBox>(QStringLiteral("grp_hex"))->isVisible());
        QVERIFY(window.Control<QGroupBox>(QStringLiteral("grp_oct"))->isHidden());
        QCOMPARE(CalcState.KeyboardBase, BaseHex);
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_hex"))->title(),
                 QStringLiteral("Hexadecimal *"));
    }

    // With the decimal base, btn_to_oct only swaps the panels: the base, the highlight and the
    // unstarred octal title stay as they were.
    void octalButtonWithDecimalBaseOnlySwitchesPanels() {
        Click(QStringLiteral("btn_to_oct"));
        QVERIFY(!window->IsHexPanel());
        QCOMPARE(CalcState.KeyboardBase, BaseDec);
        QCOMPARE(window.Control<QGroupBox>(QStringLiteral("grp_oct"))->title(),
                 QStringLiteral("Octal"));
        QCOMPARE(HighlightedEdits(), QStringList{"edt_dec"});
    }

    // Menu items select schemes by their action names: mni_lb_0_15 gives scheme 3, under which
    // shp17 reads "0 [32K]", and mni_lb_32_63 gives scheme 7.
    void bitNumberingMenu() {
        window->findChild<QAction*>(QStringLiteral("mni_lb_0_15"))->trigger();
        QCOMPARE(CalcState.BitNumScheme, 3);
        QCOMPARE(window.Control<QLabel>(QStringLiteral("lbl_rule"))->text(),
                 QString::fromStdString(RulerText(3)));
        QCOMPARE(Cell("shp17")->toolTip(), QStringLiteral("0 [32K]"));
        window->findChild<QAction*>(QStringLiteral("mni_lb_63_32"))->trigger();
        QCOMPARE(Cell("shp1")->toolTip(), QStringLiteral("63 [2G]"));
        window->findChild<QAction*>(QStringLiteral("mni_lb_32_63"))->trigger();
        QCOMPARE(CalcState.BitNumScheme, 7);

        // Out-of-range schemes, 9 and -2, fall back to scheme 0 along with its ruler.
        window->SetBitNumScheme(9);
        QCOMPARE(CalcState.BitNumScheme, 0);
        QCOMPARE(window.Control<QLabel>(QStringLiteral("lbl_rule"))->text(),
                 QString::fromStdString(RulerText(0)));
        window->SetBitNumScheme(-2);
        QCOMPARE(CalcState.BitNumScheme, 0);
    }

    // 1, +/- and ENTER leave -1 in X, with a copy pushed to Y. Unchecking Signed shows both as
    // 4294967295 grouped; the sign button then reads "2's" and gets a hint, which it loses again
    // when Signed is checked.
    void signedBox() {
        Click(QStringLiteral("btn_dec1"));
        Click(QStringLiteral("btn_dec_sign"));
        Click(QStringLiteral("btn_enter"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(),
                 QStringLiteral("-1"));
        Click(QStringLiteral("chk_signed"));
        QVERIFY(!CalcState.Signed);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(),
                 QString::fromStdString(FormatDecGrouped(0xFFFFFFFFU)));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack1"))->text(),
                 window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text());
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_dec_sign"))->text(),
                 QStringLiteral("2's"));
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_dec_sign"))->toolTip(),
                 QStringLiteral("2's Complement"));
        Click(QStringLiteral("chk_signed"));
        QVERIFY(CalcState.Signed);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack1"))->text(),
                 QStringLiteral("-1"));
        QCOMPARE(window.Control<QPushButton>(QStringLiteral("btn_dec_sign"))->text(),
                 QStringLiteral("+/-"));
        QVERIFY(window.Control<QPushButton>(QStringLiteral("btn_dec_sign"))->toolTip().isEmpty());
    }

    // The hex stack view shows every register as two groups of four hex digits, centred. Turning
    // it off brings back grouped decimal, right-aligned.
    void hexViewBox() {
        TypeHex(QStringLiteral("ABCDEF12"));
        Click(QStringLiteral("chk_hex"));
        QVERIFY(CalcState.HexView);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack0"))->text(),
                 QStringLiteral("ABCD EF12"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack3"))->text(),
                 QStringLiteral("0000 0000"));
        for (QLineEdit* edit : {window.Control<QLineEdit>(QStringLiteral("edt_stack0")),
                                window.Control<QLineEdit>(QStringLiteral("edt_stack1")),
                                window.Control<QLineEdit>(QStringLiteral("edt_stack2")),
                                window.Control<QLineEdit>(QStringLiteral("edt_stack3"))}) {
            QCOMPARE(edit->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        }
        Click(QStringLiteral("chk_hex"));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack0"))->text(),
                 QString::fromStdString(FormatDecGrouped(0xABCDEF12U)));
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_stack0"))->alignment(),
                 Qt::AlignRight | Qt::AlignVCenter);
    }

    // Turning on stay-on-top must set the hint on both the widget and its native window. The
    // window must keep the same native window id, stay visible and keep its values, even after the
    // application reports itself active.
    void stayOnTopKeepsTheWindowAndItsControls() {
        TypeHex(QStringLiteral("7"));
        const WId before = window->winId();
        Click(QStringLiteral("chk_top"));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->isVisible());
        QCOMPARE(window->winId(), before);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(), QStringLiteral("7"));
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(window->isVisible());
        Click(QStringLiteral("chk_top"));
        QVERIFY(!window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->isVisible());
    }

    // edt_null must hold the focus after clicks on buttons, edits, check boxes and cells, and
    // after Tab. It is the only widget in the window whose focus policy accepts focus.
    void focusStaysOnTheNullEdit() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(),
                 window.Control<QLineEdit>(QStringLiteral("edt_null")));
        for (const char* name :
             {"btn_add", "edt_dec", "edt_stack2", "chk_hex", "btn_to_oct", "shp3"}) {
            Click(QString::fromLatin1(name));
            QCOMPARE(QApplication::focusWidget(),
                     window.Control<QLineEdit>(QStringLiteral("edt_null")));
        }
        QTest::keyClick(window.Control<QLineEdit>(QStringLiteral("edt_null")), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 window.Control<QLineEdit>(QStringLiteral("edt_null")));
        int focusable = 0;
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            focusable += child->focusPolicy() != Qt::NoFocus ? 1 : 0;
        }
        QCOMPARE(focusable, 1);
    }

    void valueEditsPopUpTheirMenusAndStackEditsNone() {
        // Neither a right click nor a direct context menu event on a stack edit may open a popup.
        QTest::mouseClick(window.Control<QLineEdit>(QStringLiteral("edt_stack1")), Qt::RightButton);
        QContextMenuEvent stackRequest(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(window.Control<QLineEdit>(QStringLiteral("edt_stack1")),
                                &stackRequest);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        const std::pair<QLineEdit*, QMenu*> attached[] = {
            {window.Control<QLineEdit>(QStringLiteral("edt_hex")),
             window.Control<QMenu>(QStringLiteral("pm_hex"))},
            {window.Control<QLineEdit>(QStringLiteral("edt_dec")),
             window.Control<QMenu>(QStringLiteral("pm_dec"))},
            {window.Control<QLineEdit>(QStringLiteral("edt_bin")),
             window.Control<QMenu>(QStringLiteral("pm_bin"))},
            {window.Control<QLineEdit>(QStringLiteral("edt_ch3")),
             window.Control<QMenu>(QStringLiteral("pm_ascii"))}};
        // Each value edit must open its own menu as the active popup. The menu is closed before
        // the next event, so the next check sees a fresh popup.
        for (const auto& [edit, menu] : attached) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
            QApplication::sendEvent(edit, &request);
            QCOMPARE(QApplication::activePopupWidget(), menu);
            menu->close();
        }
        // The ruler label opens the bit numbering menu.
        QContextMenuEvent rulerRequest(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(window.Control<QLabel>(QStringLiteral("lbl_rule")), &rulerRequest);
        QCOMPARE(QApplication::activePopupWidget(),
                 window.Control<QMenu>(QStringLiteral("pm_label")));
        window.Control<QMenu>(QStringLiteral("pm_label"))->close();
    }

    // The style's tooltip wake-up delay is 500 ms by default, 100 ms while the pointer is over a
    // bit cell, and back to 500 ms after leaving it.
    void bitCellsShortenTheHintPause() {
        const auto pause = [] {
            return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
        };
        QCOMPARE(pause(), 500);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(Cell("shp7"), &enter);
        QCOMPARE(pause(), 100);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Cell("shp7"), &leave);
        QCOMPARE(pause(), 500);
    }

    void divisionByZeroShowsTheErrorBox() {
        QString shownText;
        QString shownCaption;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        // The box runs its own modal loop, so the Click on btn_div below does not return until the
        // box closes. The zero-delay timer fires inside that loop, records what the box shows and
        // presses OK. A QVERIFY failure inside the lambda only leaves the lambda.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            shownText = box->text();
            shownCaption = box->windowTitle();
            buttons = static_cast<int>(box->buttons().size());
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        // 7 ENTER CLx ÷ divides 7 by zero. The box must show one button and no icon, and Y must
        // keep 7 afterwards.
        Click(QStringLiteral("btn_dec7"));
        Click(QStringLiteral("btn_enter"));
        Click(QStringLiteral("btn_clr"));
        Click(QStringLiteral("btn_div"));
        QCOMPARE(shownText, QStringLiteral("Can not divide by zero!"));
        QCOMPARE(shownCaption, QStringLiteral("Tarnwick Error"));
        QCOMPARE(buttons, 1);
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(CalcState.Y(), 7U);
    }

    // A main window half off the screen's lower right corner: the box, centred on it,
    // still opens wholly on the screen.
    void errorBoxOpensOnTheScreen() {
        const QRect area = window->screen()->availableGeometry();
        window->move(area.bottomRight() - QPoint(200, 100));
        QRect shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            shown = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        // CLx ÷ divides by zero and opens the box, whose frame must then lie wholly inside the
        // available area.
        Click(QStringLiteral("btn_clr"));
        Click(QStringLiteral("btn_div"));
        QVERIFY(!shown.isEmpty());
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
    }

    void closingRunsTheCloseQueryHandlerOnce() {
        int runs = 0;
        // The handler must run exactly once for a single close(), and the close must be accepted
        // and hide the window.
        window->SetCloseQueryHandler([&runs] { ++runs; });
        QVERIFY(window->close());
        QCOMPARE(runs, 1);
        QVERIFY(!window->isVisible());
    }

    void thousandsSeparatorFollowsTheLocale() {
        // The window takes its thousands separator when it opens, so it is reopened under a German
        // default locale. The previous default is restored right after Open, and the separator
        // must still be ".".
        window.Close();
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window.Open(WindowUnderTest::Shown::No);
        QLocale::setDefault(previous);
        QCOMPARE(ThousandsSeparator(), std::string("."));
        SetX(1234567);
        QCOMPARE(window.Control<QLineEdit>(QStringLiteral("edt_dec"))->text(),
                 QStringLiteral("1.234.567"));
        // Sets the separator to "," so that later test functions do not keep the "." from this
        // test.
        SetThousandsSeparator(",");
    }
};

// QTEST_MAIN supplies main(), and including the .moc file is needed for the Q_OBJECT class
// declared in this .cpp.
QTEST_MAIN(MainWindowViewsTest)
#include "MainWindowViewsTest.moc"
