// The window's static definition: places, parents, stacking, captions, hints, fonts and
// menus of the controls, and that no text is cut off.
#include "EditTextRoom.h"
#include "TestLanguage.h"
#include "WidestTexts.h"
#include "WindowUnderTest.h"
#include "look/WindowFonts.h"

#include "CalcState.h"
#include "Formatting.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QtTest>

#include <memory>

namespace {

// One designed control: its object name, the object name of the parent it must sit in, and its
// rectangle in that parent's coordinates, in the same order QRect's constructor takes them.
struct Place {
    const char* name;
    const char* parent;
    int left, top, width, height;
};

// Every named control with the place the window was designed with.
const Place Places[] = {
    {"grp_oct", "frmMain", 7, 107, 153, 163},     {"grp_hex", "frmMain", 7, 107, 153, 163},
    {"grp_dec", "frmMain", 166, 107, 134, 163},   {"grp_bitmap", "frmMain", 7, 5, 545, 97},
    {"grp_rpn", "frmMain", 306, 107, 246, 163},   {"edt_paste", "frmMain", 467, 256, 92, 21},
    {"edt_null", "frmMain", 8, 321, 22, 22},      {"btn_to_oct", "frmMain", 117, 105, 35, 17},
    {"chk_top", "frmMain", 462, 5, 82, 14},       {"chk_signed", "frmMain", 238, 107, 54, 14},
    {"chk_hex", "frmMain", 478, 107, 66, 14},     {"btn_to_ip", "frmMain", 388, 3, 33, 17},
    {"btn_shl", "grp_bitmap", 8, 21, 17, 22},     {"edt_bin", "grp_bitmap", 27, 21, 333, 22},
    {"btn_shr", "grp_bitmap", 362, 21, 17, 22},   {"btn_not", "grp_bitmap", 381, 21, 33, 22},
    {"lbl_2", "grp_bitmap", 422, 25, 26, 13},     {"edt_ch0", "grp_bitmap", 455, 21, 19, 22},
    {"edt_ch1", "grp_bitmap", 476, 21, 19, 22},   {"edt_ch2", "grp_bitmap", 497, 21, 19, 22},
    {"edt_ch3", "grp_bitmap", 518, 21, 19, 22},   {"pl_bin", "grp_bitmap", 8, 48, 529, 42},
    {"lbl_rule", "pl_bin", 10, 4, 507, 13},       {"edt_hex", "grp_hex", 8, 21, 100, 22},
    {"btn_hex_del", "grp_hex", 110, 21, 35, 22},  {"btn_hex7", "grp_hex", 8, 50, 35, 27},
    {"btn_hex8", "grp_hex", 42, 50, 35, 27},      {"btn_hex9", "grp_hex", 76, 50, 35, 27},
    {"btn_hex15", "grp_hex", 110, 50, 35, 27},    {"btn_hex4", "grp_hex", 8, 76, 35, 27},
    {"btn_hex5", "grp_hex", 42, 76, 35, 27},      {"btn_hex6", "grp_hex", 76, 76, 35, 27},
    {"btn_hex14", "grp_hex", 110, 76, 35, 27},    {"btn_hex1", "grp_hex", 8, 102, 35, 27},
    {"btn_hex2", "grp_hex", 42, 102, 35, 27},     {"btn_hex3", "grp_hex", 76, 102, 35, 27},
    {"btn_hex13", "grp_hex", 110, 102, 35, 27},   {"btn_hex0", "grp_hex", 8, 128, 35, 27},
    {"btn_hex10", "grp_hex", 42, 128, 35, 27},    {"btn_hex11", "grp_hex", 76, 128, 35, 27},
    {"btn_hex12", "grp_hex", 110, 128, 35, 27},   {"edt_oct", "grp_oct", 8, 21, 120, 22},
    {"btn_oct_del", "grp_oct", 130, 21, 15, 22},  {"pl_oct", "grp_oct", 8, 48, 137, 49},
    {"btn_oct4", "grp_oct", 8, 102, 35, 27},      {"btn_oct5", "grp_oct", 42, 102, 35, 27},
    {"btn_oct6", "grp_oct", 76, 102, 35, 27},     {"btn_oct7", "grp_oct", 110, 102, 35, 27},
    {"btn_oct0", "grp_oct", 8, 128, 35, 27},      {"btn_oct1", "grp_oct", 42, 128, 35, 27},
    {"btn_oct2", "grp_oct", 76, 128, 35, 27},     {"btn_oct3", "grp_oct", 110, 128, 35, 27},
    {"Label2", "pl_oct", 10, 4, 119, 13},         {"Label1", "pl_oct", 13, 32, 114, 13},
    {"shp_oct8", "pl_oct", 7, 20, 13, 13},        {"shp_oct7", "pl_oct", 19, 20, 13, 13},
    {"shp_oct6", "pl_oct", 31, 20, 13, 13},       {"shp_oct5", "pl_oct", 50, 20, 13, 13},
    {"shp_oct4", "pl_oct", 62, 20, 13, 13},       {"shp_oct3", "pl_oct", 74, 20, 13, 13},
    {"shp_oct2", "pl_oct", 93, 20, 13, 13},       {"shp_oct1", "pl_oct", 105, 20, 13, 13},
    {"shp_oct0", "pl_oct", 117, 20, 13, 13},      {"edt_dec", "grp_dec", 8, 21, 118, 22},
    {"btn_dec7", "grp_dec", 8, 50, 40, 27},       {"btn_dec8", "grp_dec", 47, 50, 40, 27},
    {"btn_dec9", "grp_dec", 86, 50, 40, 27},      {"btn_dec4", "grp_dec", 8, 76, 40, 27},
    {"btn_dec5", "grp_dec", 47, 76, 40, 27},      {"btn_dec6", "grp_dec", 86, 76, 40, 27},
    {"btn_dec1", "grp_dec", 8, 102, 40, 27},      {"btn_dec2", "grp_dec", 47, 102, 40, 27},
    {"btn_dec3", "grp_dec", 86, 102, 40, 27},     {"btn_dec0", "grp_dec", 8, 128, 40, 27},
    {"btn_dec_sign", "grp_dec", 47, 128, 40, 27}, {"btn_dec_del", "grp_dec", 86, 128, 40, 27},
    {"lbl_t", "grp_rpn", 11, 25, 7, 13},          {"lbl_z", "grp_rpn", 11, 46, 7, 13},
    {"lbl_y", "grp_rpn", 11, 67, 7, 13},          {"lbl_x", "grp_rpn", 12, 88, 7, 13},
    {"btn_shl3", "grp_rpn", 25, 21, 17, 22},      {"btn_shl2", "grp_rpn", 25, 42, 17, 22},
    {"btn_shl1", "grp_rpn", 25, 63, 17, 22},      {"btn_shl0", "grp_rpn", 25, 84, 17, 22},
    {"edt_stack3", "grp_rpn", 44, 21, 118, 22},   {"edt_stack2", "grp_rpn", 44, 42, 118, 22},
    {"edt_stack1", "grp_rpn", 44, 63, 118, 22},   {"edt_stack0", "grp_rpn", 44, 84, 118, 22},
    {"btn_shr3", "grp_rpn", 164, 21, 17, 22},     {"btn_shr2", "grp_rpn", 164, 42, 17, 22},
    {"btn_sh1", "grp_rpn", 164, 63, 17, 22},      {"btn_shr0", "grp_rpn", 164, 84, 17, 22},
    {"btn_not3", "grp_rpn", 183, 21, 33, 22},     {"btn_not2", "grp_rpn", 183, 42, 33, 22},
    {"btn_not1", "grp_rpn", 183, 63, 33, 22},     {"btn_not0", "grp_rpn", 183, 84, 33, 22},
    {"btn_up", "grp_rpn", 218, 21, 20, 22},       {"btn_down", "grp_rpn", 218, 42, 20, 22},
    {"btn_swap", "grp_rpn", 218, 63, 20, 43},     {"btn_add", "grp_rpn", 8, 112, 32, 22},
    {"btn_sub", "grp_rpn", 39, 112, 32, 22},      {"btn_and", "grp_rpn", 73, 112, 33, 22},
    {"btn_or", "grp_rpn", 105, 112, 33, 22},      {"btn_xor", "grp_rpn", 137, 112, 33, 22},
    {"btn_clr", "grp_rpn", 172, 112, 33, 22},     {"btn_ac", "grp_rpn", 204, 112, 34, 22},
    {"btn_mul", "grp_rpn", 8, 133, 32, 22},       {"btn_div", "grp_rpn", 39, 133, 32, 22},
    {"btn_shln", "grp_rpn", 73, 133, 33, 22},     {"btn_shrn", "grp_rpn", 105, 133, 33, 22},
    {"btn_mod", "grp_rpn", 137, 133, 33, 22},     {"btn_enter", "grp_rpn", 172, 133, 66, 22},
};

// Left edges of the bit cells shp1..shp32, all at top 19, 16 x 16 inside pl_bin.
const int BitCellLefts[32] = {10,  25,  40,  55,  74,  89,  104, 119, 138, 153, 168,
                              183, 202, 217, 232, 247, 266, 281, 296, 311, 330, 345,
                              360, 375, 394, 409, 424, 439, 458, 473, 488, 503};

} // namespace

// Checks the window's fixed definition: geometry, parents, stacking, start state, captions, hints,
// menus and fonts, and that texts fit their controls. QtTest calls init before each test function
// and cleanup after it, so every test reads a freshly opened window and no test's changes carry
// into the next.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    WindowUnderTest window;

private slots:
    // QtTest runs initTestCase once, before any test function. If installing the test language
    // fails, the QVERIFY fails here and no test function runs, because the captions and hints
    // compared below are in that language.
    void initTestCase() { QVERIFY(InstallTestLanguage()); }
    // Shown::No is enough here: these tests read geometry and properties and send no mouse input.
    void init() { window.Open(WindowUnderTest::Shown::No); }
    void cleanup() { window.Close(); }

    // Checks the top-level frame: object name, title, size, position and title-bar hints.
    void windowFrame() {
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Ostrevan Tarnwick 1.0.4 by Pellamere"));
        QCOMPARE(window->size(), QSize(559, 277));
        // Equal minimum and maximum sizes pin the window at 559 x 277. Together with the missing
        // maximize hint, the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->pos(), QPoint(200, 420));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Each Place is looked up by name. Its parent is matched by object name rather than by
    // pointer, so a control moved into another container fails here even if its rectangle happens
    // to match.
    void everyControlSitsWhereDesigned() {
        for (const Place& place : Places) {
            const QWidget* control = window.Control(place.name);
            QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(place.parent));
            const QRect designed(place.left, place.top, place.width, place.height);
            // Labels get a looser check. The designed rectangle must lie inside the actual one,
            // with the same top and height, and the left or the right edge must be unchanged.
            // Example: lbl_2 designed at 422,25 26x13 that grows to 30 wide keeps left 422, so its
            // right edge moves from 447 to 451 and the check still passes.
            if (qobject_cast<const QLabel*>(control) != nullptr) {
                // Labels size themselves to their text, keeping the edge they align to.
                const QRect actual = control->geometry();
                QVERIFY2(actual.contains(designed), place.name);
                // QRect::right() is left + width - 1, so comparing right() against the designed
                // right keeps right-aligned labels exact to the pixel.
                QVERIFY2(actual.left() == designed.left() || actual.right() == designed.right(),
                         place.name);
                QCOMPARE(actual.top(), designed.top());
                QCOMPARE(actual.height(), designed.height());
                continue;
            }
            // Every control that is not a label must match its designed rectangle exactly, in
            // position and in size.
            QCOMPARE(control->geometry(), QRect(place.left, place.top, place.width, place.height));
        }
        // The 32 bit cells are checked from their generated names shp1..shp32 rather than from
        // Places. Cell k takes its left edge from BitCellLefts[k - 1], so shp1 sits at 10,19 and
        // shp32 at 503,19, each 16 x 16 inside pl_bin.
        for (int k = 1; k <= 32; ++k) {
            const QWidget* cell = window.Control(qPrintable(QStringLiteral("shp%1").arg(k)));
            QCOMPARE(cell->parentWidget()->objectName(), QStringLiteral("pl_bin"));
            QCOMPARE(cell->geometry(), QRect(BitCellLefts[k - 1], 19, 16, 16));
        }
    }

    // QObject::children() puts a raised widget last and a lowered one first, so the list's order
    // is the stacking order from bottom to top. The test compares that order with the designed
    // one.
    void windowControlsStackInDesignedOrder() {
        const QStringList bottomToTop = {"grp_oct", "grp_hex",    "grp_dec",  "grp_bitmap",
                                         "grp_rpn", "edt_paste",  "edt_null", "btn_to_oct",
                                         "chk_top", "chk_signed", "chk_hex",  "btn_to_ip"};
        QStringList actual;
        for (QObject* child : window->children()) {
            // Other children of the window, such as menus, actions and controls not in the list,
            // are filtered out by name, so only the relative order of the twelve listed controls
            // is compared.
            if (child->isWidgetType() && bottomToTop.contains(child->objectName())) {
                actual << child->objectName();
            }
        }
        QCOMPARE(actual, bottomToTop);
    }

    // Checks the start state the definition gives before any user action. The octal panel and the
    // paste edit start hidden; the null edit is visible, read-only and limited to one character.
    void startStateOfTheDefinition() {
        QVERIFY(window.Control("grp_oct")->isHidden());
        QVERIFY(!window.Control("grp_hex")->isHidden());
        QVERIFY(window.Control("edt_paste")->isHidden());
        QVERIFY(!window.Control("edt_null")->isHidden());
        QCOMPARE(window.Control<QPushButton>("btn_to_oct")->text(), QStringLiteral("Oct"));
        QCOMPARE(window.Control<QPushButton>("btn_to_ip")->text(), QStringLiteral("IP"));
        QVERIFY(window.Control<QCheckBox>("chk_signed")->isChecked());
        QVERIFY(!window.Control<QCheckBox>("chk_hex")->isChecked());
        QVERIFY(!window.Control<QCheckBox>("chk_top")->isChecked());
        QVERIFY(window.Control<QLineEdit>("edt_dec")->isReadOnly());
        QVERIFY(window.Control<QLineEdit>("edt_stack0")->isReadOnly());
        QVERIFY(window.Control<QLineEdit>("edt_null")->isReadOnly());
        QCOMPARE(window.Control<QLineEdit>("edt_null")->maxLength(), 1);
        QVERIFY(!window.Control<QLineEdit>("edt_paste")->isReadOnly());
    }

    // Each row is named after its control, so a failing row names the control that has the wrong
    // caption.
    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The arrow captions are written as universal character names in narrow literals and read
        // back with fromUtf8. This relies on UTF-8 as the execution character set. Leading and
        // inner spaces in the two permission labels are part of the expected text.
        const char* const rows[][2] = {
            {"grp_hex", "Hexadecimal"},
            {"grp_oct", "Octal"},
            {"grp_rpn", "RPN Calculator"},
            {"chk_top", "Stay On Top"},
            {"chk_signed", "Signed"},
            {"chk_hex", "Hex View"},
            {"btn_not", "Not"},
            {"lbl_2", "Char"},
            {"btn_hex_del", "Bsp"},
            {"btn_hex10", "A"},
            {"btn_hex15", "F"},
            {"btn_dec_sign", "+/-"},
            {"btn_dec_del", "Bsp"},
            {"Label2", " User    Group    Other"},
            {"Label1", "r  w  x    r  w  x    r  w  x"},
            {"lbl_t", "T"},
            {"lbl_x", "X"},
            {"btn_clr", "CLx"},
            {"btn_ac", "CLR"},
            {"btn_shln", "Shl"},
            {"btn_shrn", "Shr"},
            {"btn_enter", "ENTER"},
            {"btn_shl", "\u25C0"},
            {"btn_sh1", "\u25B6"},
            {"btn_up", "\u25B2"},
            {"btn_down", "\u25BC"},
            {"btn_swap", "\u21C5"},
            {"btn_oct_del", "\u25C0"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
        }
    }
    // The control is found as a plain QObject so that one lookup serves group boxes, buttons,
    // check boxes and labels alike.
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QObject* control = window->findChild<QObject*>(name);
        QVERIFY(control != nullptr);
        // QObject::property returns an invalid QVariant when there is no such property. Group
        // boxes are therefore read through "title", and every other control falls back to "text".
        const QString text = control->property("title").isValid()
                                 ? control->property("title").toString()
                                 : control->property("text").toString();
        QCOMPARE(text, caption);
    }

    // Controls in the silent list must have no tooltip at all. The shown list must match exactly,
    // and the eight value edits share one two-line hint.
    void hintsShowOnlyWhereSwitchedOn() {
        const char* const silent[] = {
            "grp_bitmap", "grp_hex",  "grp_oct",    "grp_dec",    "grp_rpn",
            "edt_paste",  "edt_null", "edt_stack0", "edt_stack1", "edt_stack2",
            "edt_stack3", "lbl_t",    "lbl_z",      "lbl_y",      "lbl_x",
            "lbl_2",      "Label1",   "Label2",     "btn_hex0",   "btn_hex15",
            "btn_dec9",   "btn_oct7", "pl_bin",     "pl_oct",     "btn_dec_sign"};
        for (const char* name : silent) {
            QVERIFY2(window.Control(name)->toolTip().isEmpty(), name);
        }
        const char* const shown[][2] = {
            {"btn_to_oct", "Switch to Octal"},
            {"btn_to_ip", "Switch to IP"},
            {"chk_top", "Set Main Form Stay On Top"},
            {"chk_signed", "Switch Signed/Unsigned"},
            {"chk_hex", "Switch Hex Stack View"},
            {"btn_shl", "Shift Left"},
            {"btn_not", "Invert All Bits"},
            {"lbl_rule", "Right Click to Select Bit Numbering Scheme"},
            {"btn_hex_del", "Backspace"},
            {"btn_oct_del", "Backspace"},
            {"btn_dec_del", "Backspace"},
            {"shp_oct8", "User(Owner) Read"},
            {"shp_oct4", "User Group Write"},
            {"shp_oct0", "Others Execute"},
            {"btn_sh1", "Shift Y Register Right"},
            {"btn_not3", "Invert T Register"},
            {"btn_swap", "X-Y Swap"},
            {"btn_mod", "Arithmetic Modulo"},
            {"btn_enter", "Push X Register to Stack"},
        };
        // Each row is a pair of C strings. The hint is read as Latin-1, which covers the plain
        // ASCII texts in these rows.
        for (const auto& [name, hint] : shown) {
            QCOMPARE(window.Control(name)->toolTip(), QString::fromLatin1(hint));
        }
        // The value edits share this hint, with a newline between its two lines.
        const QString valueHint = QStringLiteral(
            "Double Click to Set the Base for Keyboard\nRight Click to Show Pop-up Menu");
        for (const char* name : {"edt_bin", "edt_ch0", "edt_ch1", "edt_ch2", "edt_ch3", "edt_oct",
                                 "edt_hex", "edt_dec"}) {
            QCOMPARE(window.Control(name)->toolTip(), valueHint);
        }
    }

    // Each expected item is written as objectName=caption, with "-" standing for the caption of a
    // separator. A caption is compared exactly as stored in the action, so "&&" is a doubled
    // ampersand as written.
    void menusHoldTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items"); // name=caption, separators with "-"
        QTest::newRow("pm_hex") << "pm_hex"
                                << QStringList{"mni_HexPaste=Paste from Clipboard",
                                               "N1=-",
                                               "mni_CopyHexC=Copy As 0x#### (C-Style)",
                                               "mni_CopyHexIA=Copy As ####h (Intel ASM)",
                                               "mni_CopyHexMA=Copy As $#### (Motorola  ASM)",
                                               "mni_CopyHexBasic=Copy As &&H#### (Basic)",
                                               "mni_CopyHexPure=Copy As #### (Pure Number)"};
        QTest::newRow("pm_dec") << "pm_dec"
                                << QStringList{"mni_DecPaste=Paste from Clipboard", "MenuItem2=-",
                                               "mni_CopyDecGroup=Copy As ###,### (Grouped)",
                                               "mni_CopyDecGMK=Copy As #.###K (G/M/K)",
                                               "mni_CopyDec=Copy As #### (Pure Number)"};
        QTest::newRow("pm_bin") << "pm_bin"
                                << QStringList{
                                       "mni_BinPaste=Paste from Clipboard", "MenuItem3=-",
                                       "mni_CopyBinIA=Copy As ####B (Intel ASM)",
                                       "mni_CopyBinIP=Copy As ###.###.###.### (IP Subnet Mask)",
                                       "mni_CopyBinPure=Copy As #### (Pure Number)"};
        QTest::newRow("pm_oct") << "pm_oct"
                                << QStringList{
                                       "mni_OctPaste=Paste from Clipboard",
                                       "MenuItem4=-",
                                       "mni_CopyOctC=Copy As 0#### (C-Style)",
                                       "mni_CopyOctIA=Copy As ####O (Intel ASM)",
                                       "mni_CopyOctIAQ=Copy As ####Q (Intel ASM)",
                                       "mni_CopyOctBasic=Copy As &&O#### (Basic)",
                                       "mni_CopyOctFile=Copy As rwxrwxrwx (UNIX File Permission)",
                                       "mni_CopyOctPure=Copy As #### (Pure Number)"};
        QTest::newRow("pm_ascii") << "pm_ascii"
                                  << QStringList{"mni_AsciiPaste=Paste from Clipboard",
                                                 "MenuItem5=-", "mni_CopyAscii=Copy As \"####\""};
        QTest::newRow("pm_label") << "pm_label"
                                  << QStringList{"mni_lb_31_0=31 - 0 (LSB 0)",
                                                 "mni_lb_15_0=15 - 0",
                                                 "mni_lb_7_0=7 - 0",
                                                 "mni_lb_63_32=63 - 32",
                                                 "N3=-",
                                                 "mni_lb_0_31=0 - 31 (MSB 0)",
                                                 "mni_lb_0_15=0 - 15",
                                                 "mni_lb_0_7=0 - 7",
                                                 "mni_lb_32_63=32 - 63"};
        // pm_null expects no items at all. The test below also exempts it from the five trailing
        // items, so its action list must be empty.
        QTest::newRow("pm_null") << "pm_null" << QStringList{};
    }
    // Compares one popup menu with its designed items. First it checks and strips the items added
    // at the end and the added paste item, then compares what remains in order, together with each
    // action's state.
    void menusHoldTheirItems() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        const auto* popup = window->findChild<QMenu*>(menu);
        QVERIFY(popup != nullptr);
        // For the clipboard menus other than pm_hex and pm_label, only the part before '=' is
        // compared. Example: "mni_DecPaste=Paste from Clipboard" becomes "mni_DecPaste".
        if (menu != QLatin1String("pm_hex") && menu != QLatin1String("pm_label")) {
            // The clipboard menus' copy captions are rewritten when they open; only
            // their names and separators are fixed before that.
            for (QString& item : items) {
                item = item.section(QLatin1Char('='), 0, 0);
            }
        }
        // The value views' menus end in the inspector's and the tape's items, after a
        // separator, and "Copy All" after one more; the design's items come first.
        QList<QAction*> designed = popup->actions();
        // The five trailing actions are checked from the end: separator, "Show Inspector", "Show
        // Tape", separator, "Copy All". They are then cut off, so the index checks below only see
        // the designed actions and the added paste item.
        if (menu != QLatin1String("pm_null")) {
            QVERIFY(designed.size() >= 5);
            QVERIFY(designed.at(designed.size() - 5)->isSeparator());
            QCOMPARE(designed.at(designed.size() - 4)->text(), QStringLiteral("Show Inspector"));
            QCOMPARE(designed.at(designed.size() - 3)->text(), QStringLiteral("Show Tape"));
            QVERIFY(designed.at(designed.size() - 2)->isSeparator());
            QCOMPARE(designed.constLast()->text(), QStringLiteral("Copy All"));
            designed.resize(designed.size() - 5);
        }
        // "Paste Expression" follows each value view's own paste item.
        if (!items.isEmpty() && items.first().contains(QLatin1String("Paste"))) {
            // The expression action must sit at index 1, directly after the view's own paste item,
            // and be named after the menu, such as "pm_hex_expression". Removing it lines the
            // remaining actions up with the design.
            QVERIFY(designed.size() >= 2);
            QCOMPARE(designed.at(1)->objectName(), menu + QStringLiteral("_expression"));
            QCOMPARE(designed.at(1)->text(), QStringLiteral("Paste Expression"));
            designed.removeAt(1);
        }
        QStringList actual;
        for (const QAction* action : designed) {
            const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
            // The expected form decides what each action is turned into. Rows still holding '='
            // (pm_hex and pm_label) get name=caption; the stripped rows get the name only. The
            // empty-items case only arises for pm_null, whose designed list is empty by then, so
            // the loop body does not run for it.
            actual << (items.isEmpty() || items.first().contains(QLatin1Char('=')) ||
                               menu == QLatin1String("pm_hex")
                           ? action->objectName() + QLatin1Char('=') + caption
                           : action->objectName());
            // Every designed action must be enabled and have no shortcut.
            QVERIFY(action->isEnabled());
            // Only the bit numbering menu marks a choice: the scheme in use.
            QCOMPARE(action->isCheckable(),
                     menu == QLatin1String("pm_label") && !action->isSeparator());
            QVERIFY(action->shortcut().isEmpty());
        }
        QCOMPARE(actual, items);
    }

    // The family checks depend on the fonts installed on the machine, so they run only when the
    // Tahoma file under the Wine fonts path exists. The size and boldness checks run everywhere.
    void fontsOfTheDefinition() {
        const QFileInfo lookAlike(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        if (lookAlike.exists()) {
            QCOMPARE(QFontInfo(window->font()).family(), QStringLiteral("Tahoma"));
            QCOMPARE(QFontInfo(window.Control("edt_dec")->font()).family(),
                     QStringLiteral("Fixedsys"));
        }
        QCOMPARE(window->font().pixelSize(), 11);
        QVERIFY(!window->font().bold());
        QVERIFY(window.Control("grp_rpn")->font().bold());
        QVERIFY(window.Control("btn_add")->font().bold());
        QVERIFY(!window.Control("btn_to_ip")->font().bold());
        QVERIFY(!window.Control("chk_signed")->font().bold());
        QVERIFY(!window.Control("lbl_rule")->font().bold());
        QVERIFY(window.Control("Label2")->font().bold());
        QCOMPARE(window.Control("btn_up")->font().pixelSize(), 13);
        // The stack edits' pixel size depends on the same file: 16 with it, 13 without.
        QCOMPARE(window.Control("edt_stack0")->font().pixelSize(), lookAlike.exists() ? 16 : 13);
    }

    // QRawFont::fromFont gives the raw font the button's font resolves to. Each button's first
    // character must have a glyph in it. The captions test shows that these captions are single
    // arrow characters.
    void arrowGlyphsExistInTheirFont() {
        for (const char* name :
             {"btn_shl", "btn_shr", "btn_oct_del", "btn_up", "btn_down", "btn_swap"}) {
            const auto* button = window.Control<QPushButton>(name);
            const QRawFont raw = QRawFont::fromFont(button->font());
            QVERIFY2(raw.supportsCharacter(button->text().at(0)), name);
        }
    }

    // The rows come from AddWidestTextRows and must provide the "edit" and "text" columns fetched
    // below.
    void widestTextsFitTheirEdits_data() { AddWidestTextRows(); }
    void widestTextsFitTheirEdits() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        // The line edit is found by the row's edit name, and CheckWidestTextFits decides whether
        // the row's text fits in it.
        CheckWidestTextFits(window.Control<QLineEdit>(qPrintable(edit)), text);
    }

    // Eight schemes are tried, 0 to 7, the same count as the numbering menu's checkable items.
    // Each ruler text's advance at the label's font must not exceed the label's fixed width.
    void everyRulerFitsItsLabel() {
        const auto* ruler = window.Control<QLabel>("lbl_rule");
        const QFontMetrics metrics(ruler->font());
        for (int scheme = 0; scheme < 8; ++scheme) {
            const QString text = QString::fromStdString(RulerText(scheme));
            QVERIFY2(metrics.horizontalAdvance(text) <= ruler->width(), qPrintable(text));
        }
    }

    // Checks every button, check box and label in the window with its own font. For a push button,
    // the room is the width less two pixels.
    void captionsFitTheirControls() {
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QFontMetrics metrics(button->font());
            int room = button->width() - 2;
            // A check box's text shares the width with its indicator, so the style's contents
            // rectangle is used as the room instead, built from an option that carries the real
            // caption.
            if (qobject_cast<const QCheckBox*>(button) != nullptr) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                room = button->style()
                           ->subElementRect(QStyle::SE_CheckBoxContents, &option, button)
                           .width();
            }
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= room,
                     qPrintable(QStringLiteral("%1: %2 px in %3 px")
                                    .arg(button->objectName())
                                    .arg(metrics.horizontalAdvance(button->text()))
                                    .arg(room)));
        }
        // A label's text must fit its full current width.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
        }
        // Every group caption, starred as the keyboard base, ends before the check box that
        // lies on the same border (or the group's own end).
        const struct {
            const char* group;
            const char* box;
            int base;
        } borders[] = {{"grp_dec", "chk_signed", BaseDec},   {"grp_rpn", "chk_hex", BaseDec},
                       {"grp_hex", nullptr, BaseHex},        {"grp_oct", nullptr, BaseOct},
                       {"grp_bitmap", "btn_to_ip", BaseBin}, {"grp_bitmap", "btn_to_ip", BaseIp},
                       {"grp_bitmap", "btn_to_ip", BaseChar}};
        for (const auto& border : borders) {
            // Selecting the base first puts the starred title in place, so the widest form of the
            // caption is the one measured.
            window->SelectKeyboardBase(border.base);
            auto* group = window.Control<QGroupBox>(QString::fromLatin1(border.group));
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            // The style returns the label rectangle in the group's own coordinates. Translating it
            // by the group's position puts it in the window's coordinates, where the check box's
            // x() also lies, since both are children of frmMain.
            const QRect caption =
                group->style()
                    ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
                    .translated(group->pos());
            const int end =
                border.box != nullptr ? window.Control(border.box)->x() : group->geometry().right();
            // The comparison is strict, so the caption's last pixel column must lie left of the
            // box's first column or of the group's right edge.
            QVERIFY2(caption.right() < end, qPrintable(group->title()));
        }
    }
};

// QTEST_MAIN supplies main(). Including the .moc file is needed because the Q_OBJECT test class is
// declared in this .cpp.
QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
