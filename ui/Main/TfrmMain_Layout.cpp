#include "TfrmMain_Layout.h"

#include "CellLabel.h"
#include "ShapeCell.h"
#include "WindowFonts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum class Kind { Group, ValueEdit, StackEdit, Edit, Button, CheckBox, Label, Panel, PermCell };
enum class Face { Regular, Bold, Fixedsys, Arrows };

// Settings beyond the columns, combined with |.
enum Extra : unsigned {
    None = 0,
    Hidden = 1,
    Ticked = 2,
    RightAligned = 4, // label text
    SkyBlue = 8,      // background of the stack edits of X and Y
    ReadOnly = 16,
    CellWords = 32, // label whose words name the cells below it, see LinkCellLabels
};

struct ControlRow {
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the window
    int left, top, width, height;
    const char* caption; // arrow buttons: the symbol character, see ArrowCaption
    const char* hint;    // empty where the control shows no hint
    Face face;
    unsigned extra;
};

// Rows in stacking order within each parent: a later control lies above an earlier one.
const ControlRow Controls[] = {
    // Directly on the window.
    {"grp_oct", Kind::Group, nullptr, 7, 107, 153, 163, "Octal", "", Face::Bold, Hidden},
    {"grp_hex", Kind::Group, nullptr, 7, 107, 153, 163, "Hexadecimal", "", Face::Bold, None},
    {"grp_dec", Kind::Group, nullptr, 166, 107, 134, 163, "Decimal", "", Face::Bold, None},
    {"grp_bitmap", Kind::Group, nullptr, 7, 5, 545, 97, "Binary", "", Face::Bold, None},
    {"grp_rpn", Kind::Group, nullptr, 306, 107, 246, 163, "RPN Calculator", "", Face::Bold, None},
    {"edt_paste", Kind::Edit, nullptr, 467, 256, 92, 21, "edt_paste", "", Face::Regular, Hidden},
    {"edt_null", Kind::Edit, nullptr, 8, 321, 22, 22, "", "", Face::Fixedsys, ReadOnly},
    {"btn_to_oct", Kind::Button, nullptr, 117, 105, 35, 17, "Oct", "Switch to Octal", Face::Regular,
     None},
    {"chk_top", Kind::CheckBox, nullptr, 462, 5, 82, 14, "Stay On Top", "Set Main Form Stay On Top",
     Face::Regular, None},
    {"chk_signed", Kind::CheckBox, nullptr, 238, 107, 54, 14, "Signed", "Switch Signed/Unsigned",
     Face::Regular, Ticked},
    {"chk_hex", Kind::CheckBox, nullptr, 478, 107, 66, 14, "Hex View", "Switch Hex Stack View",
     Face::Regular, None},
    {"btn_to_ip", Kind::Button, nullptr, 388, 3, 33, 17, "IP", "Switch to IP", Face::Regular, None},

    // Binary and character views.
    {"btn_shl", Kind::Button, "grp_bitmap", 8, 21, 17, 22, "3", "Shift Left", Face::Arrows, None},
    {"edt_bin", Kind::ValueEdit, "grp_bitmap", 27, 21, 333, 22, "", "", Face::Fixedsys, None},
    {"btn_shr", Kind::Button, "grp_bitmap", 362, 21, 17, 22, "4", "Shift Right", Face::Arrows,
     None},
    {"btn_not", Kind::Button, "grp_bitmap", 381, 21, 33, 22, "Not", "Invert All Bits", Face::Bold,
     None},
    {"lbl_2", Kind::Label, "grp_bitmap", 422, 25, 26, 13, "Char", "", Face::Bold, None},
    {"edt_ch0", Kind::ValueEdit, "grp_bitmap", 455, 21, 19, 22, "", "", Face::Fixedsys, None},
    {"edt_ch1", Kind::ValueEdit, "grp_bitmap", 476, 21, 19, 22, "", "", Face::Fixedsys, None},
    {"edt_ch2", Kind::ValueEdit, "grp_bitmap", 497, 21, 19, 22, "", "", Face::Fixedsys, None},
    {"edt_ch3", Kind::ValueEdit, "grp_bitmap", 518, 21, 19, 22, "", "", Face::Fixedsys, None},
    {"pl_bin", Kind::Panel, "grp_bitmap", 8, 48, 529, 42, "", "", Face::Regular, None},
    {"lbl_rule", Kind::Label, "pl_bin", 10, 4, 507, 13, "",
     "Right Click to Select Bit Numbering Scheme", Face::Regular, CellWords},
    // shp1..shp32 follow lbl_rule inside pl_bin; see CreateBitCells.

    // Hexadecimal panel.
    {"edt_hex", Kind::ValueEdit, "grp_hex", 8, 21, 100, 22, "", "", Face::Fixedsys, None},
    {"btn_hex_del", Kind::Button, "grp_hex", 110, 21, 35, 22, "Bsp", "Backspace", Face::Bold, None},
    {"btn_hex0", Kind::Button, "grp_hex", 8, 128, 35, 27, "0", "", Face::Bold, None},
    {"btn_hex1", Kind::Button, "grp_hex", 8, 102, 35, 27, "1", "", Face::Bold, None},
    {"btn_hex2", Kind::Button, "grp_hex", 42, 102, 35, 27, "2", "", Face::Bold, None},
    {"btn_hex3", Kind::Button, "grp_hex", 76, 102, 35, 27, "3", "", Face::Bold, None},
    {"btn_hex4", Kind::Button, "grp_hex", 8, 76, 35, 27, "4", "", Face::Bold, None},
    {"btn_hex5", Kind::Button, "grp_hex", 42, 76, 35, 27, "5", "", Face::Bold, None},
    {"btn_hex6", Kind::Button, "grp_hex", 76, 76, 35, 27, "6", "", Face::Bold, None},
    {"btn_hex7", Kind::Button, "grp_hex", 8, 50, 35, 27, "7", "", Face::Bold, None},
    {"btn_hex8", Kind::Button, "grp_hex", 42, 50, 35, 27, "8", "", Face::Bold, None},
    {"btn_hex9", Kind::Button, "grp_hex", 76, 50, 35, 27, "9", "", Face::Bold, None},
    {"btn_hex10", Kind::Button, "grp_hex", 42, 128, 35, 27, "A", "", Face::Bold, None},
    {"btn_hex11", Kind::Button, "grp_hex", 76, 128, 35, 27, "B", "", Face::Bold, None},
    {"btn_hex12", Kind::Button, "grp_hex", 110, 128, 35, 27, "C", "", Face::Bold, None},
    {"btn_hex13", Kind::Button, "grp_hex", 110, 102, 35, 27, "D", "", Face::Bold, None},
    {"btn_hex14", Kind::Button, "grp_hex", 110, 76, 35, 27, "E", "", Face::Bold, None},
    {"btn_hex15", Kind::Button, "grp_hex", 110, 50, 35, 27, "F", "", Face::Bold, None},

    // Octal panel.
    {"edt_oct", Kind::ValueEdit, "grp_oct", 8, 21, 120, 22, "", "", Face::Fixedsys, None},
    {"btn_oct_del", Kind::Button, "grp_oct", 130, 21, 15, 22, "3", "Backspace", Face::Arrows, None},
    {"pl_oct", Kind::Panel, "grp_oct", 8, 48, 137, 49, "", "", Face::Regular, None},
    {"btn_oct0", Kind::Button, "grp_oct", 8, 128, 35, 27, "0", "", Face::Bold, None},
    {"btn_oct1", Kind::Button, "grp_oct", 42, 128, 35, 27, "1", "", Face::Bold, None},
    {"btn_oct2", Kind::Button, "grp_oct", 76, 128, 35, 27, "2", "", Face::Bold, None},
    {"btn_oct3", Kind::Button, "grp_oct", 110, 128, 35, 27, "3", "", Face::Bold, None},
    {"btn_oct4", Kind::Button, "grp_oct", 8, 102, 35, 27, "4", "", Face::Bold, None},
    {"btn_oct5", Kind::Button, "grp_oct", 42, 102, 35, 27, "5", "", Face::Bold, None},
    {"btn_oct6", Kind::Button, "grp_oct", 76, 102, 35, 27, "6", "", Face::Bold, None},
    {"btn_oct7", Kind::Button, "grp_oct", 110, 102, 35, 27, "7", "", Face::Bold, None},
    {"Label2", Kind::Label, "pl_oct", 10, 4, 119, 13, " User    Group    Other", "", Face::Bold,
     CellWords},
    {"shp_oct8", Kind::PermCell, "pl_oct", 7, 20, 13, 13, "", "User(Owner) Read", Face::Regular,
     None},
    {"shp_oct7", Kind::PermCell, "pl_oct", 19, 20, 13, 13, "", "User(Owner) Write", Face::Regular,
     None},
    {"shp_oct6", Kind::PermCell, "pl_oct", 31, 20, 13, 13, "", "User(Owner) Execute", Face::Regular,
     None},
    {"shp_oct5", Kind::PermCell, "pl_oct", 50, 20, 13, 13, "", "User Group Read", Face::Regular,
     None},
    {"shp_oct4", Kind::PermCell, "pl_oct", 62, 20, 13, 13, "", "User Group Write", Face::Regular,
     None},
    {"shp_oct3", Kind::PermCell, "pl_oct", 74, 20, 13, 13, "", "User Group Execute", Face::Regular,
     None},
    {"shp_oct2", Kind::PermCell, "pl_oct", 93, 20, 13, 13, "", "Others Read", Face::Regular, None},
    {"shp_oct1", Kind::PermCell, "pl_oct", 105, 20, 13, 13, "", "Others Write", Face::Regular,
     None},
    {"shp_oct0", Kind::PermCell, "pl_oct", 117, 20, 13, 13, "", "Others Execute", Face::Regular,
     None},
    {"Label1", Kind::Label, "pl_oct", 13, 32, 114, 13, "r  w  x    r  w  x    r  w  x", "",
     Face::Regular, CellWords},

    // Decimal panel.
    {"edt_dec", Kind::ValueEdit, "grp_dec", 8, 21, 118, 22, "", "", Face::Fixedsys, None},
    {"btn_dec0", Kind::Button, "grp_dec", 8, 128, 40, 27, "0", "", Face::Bold, None},
    {"btn_dec1", Kind::Button, "grp_dec", 8, 102, 40, 27, "1", "", Face::Bold, None},
    {"btn_dec2", Kind::Button, "grp_dec", 47, 102, 40, 27, "2", "", Face::Bold, None},
    {"btn_dec3", Kind::Button, "grp_dec", 86, 102, 40, 27, "3", "", Face::Bold, None},
    {"btn_dec4", Kind::Button, "grp_dec", 8, 76, 40, 27, "4", "", Face::Bold, None},
    {"btn_dec5", Kind::Button, "grp_dec", 47, 76, 40, 27, "5", "", Face::Bold, None},
    {"btn_dec6", Kind::Button, "grp_dec", 86, 76, 40, 27, "6", "", Face::Bold, None},
    {"btn_dec7", Kind::Button, "grp_dec", 8, 50, 40, 27, "7", "", Face::Bold, None},
    {"btn_dec8", Kind::Button, "grp_dec", 47, 50, 40, 27, "8", "", Face::Bold, None},
    {"btn_dec9", Kind::Button, "grp_dec", 86, 50, 40, 27, "9", "", Face::Bold, None},
    {"btn_dec_sign", Kind::Button, "grp_dec", 47, 128, 40, 27, "+/-", "", Face::Bold, None},
    {"btn_dec_del", Kind::Button, "grp_dec", 86, 128, 40, 27, "Bsp", "Backspace", Face::Bold, None},

    // Register stack, rows T, Z, Y, X from the top.
    {"lbl_t", Kind::Label, "grp_rpn", 11, 25, 7, 13, "T", "", Face::Bold, RightAligned},
    {"btn_shl3", Kind::Button, "grp_rpn", 25, 21, 17, 22, "3", "Shift T Register Left",
     Face::Arrows, None},
    {"edt_stack3", Kind::StackEdit, "grp_rpn", 44, 21, 118, 22, "", "", Face::Fixedsys, None},
    {"btn_shr3", Kind::Button, "grp_rpn", 164, 21, 17, 22, "4", "Shift T Register Right",
     Face::Arrows, None},
    {"btn_not3", Kind::Button, "grp_rpn", 183, 21, 33, 22, "Not", "Invert T Register", Face::Bold,
     None},
    {"lbl_z", Kind::Label, "grp_rpn", 11, 46, 7, 13, "Z", "", Face::Bold, RightAligned},
    {"btn_shl2", Kind::Button, "grp_rpn", 25, 42, 17, 22, "3", "Shift Z Register Left",
     Face::Arrows, None},
    {"edt_stack2", Kind::StackEdit, "grp_rpn", 44, 42, 118, 22, "", "", Face::Fixedsys, None},
    {"btn_shr2", Kind::Button, "grp_rpn", 164, 42, 17, 22, "4", "Shift Z Register Right",
     Face::Arrows, None},
    {"btn_not2", Kind::Button, "grp_rpn", 183, 42, 33, 22, "Not", "Invert Z Register", Face::Bold,
     None},
    {"lbl_y", Kind::Label, "grp_rpn", 11, 67, 7, 13, "Y", "", Face::Bold, RightAligned},
    {"btn_shl1", Kind::Button, "grp_rpn", 25, 63, 17, 22, "3", "Shift Y Register Left",
     Face::Arrows, None},
    {"edt_stack1", Kind::StackEdit, "grp_rpn", 44, 63, 118, 22, "", "", Face::Fixedsys, SkyBlue},
    {"btn_sh1", Kind::Button, "grp_rpn", 164, 63, 17, 22, "4", "Shift Y Register Right",
     Face::Arrows, None},
    {"btn_not1", Kind::Button, "grp_rpn", 183, 63, 33, 22, "Not", "Invert Y Register", Face::Bold,
     None},
    {"lbl_x", Kind::Label, "grp_rpn", 12, 88, 7, 13, "X", "", Face::Bold, RightAligned},
    {"btn_shl0", Kind::Button, "grp_rpn", 25, 84, 17, 22, "3", "Shift X Register Left",
     Face::Arrows, None},
    {"edt_stack0", Kind::StackEdit, "grp_rpn", 44, 84, 118, 22, "", "", Face::Fixedsys, SkyBlue},
    {"btn_shr0", Kind::Button, "grp_rpn", 164, 84, 17, 22, "4", "Shift X Register Right",
     Face::Arrows, None},
    {"btn_not0", Kind::Button, "grp_rpn", 183, 84, 33, 22, "Not", "Invert X Register", Face::Bold,
     None},
    {"btn_up", Kind::Button, "grp_rpn", 218, 21, 20, 22, "t", "Stack Up", Face::Arrows, None},
    {"btn_down", Kind::Button, "grp_rpn", 218, 42, 20, 22, "u", "Stack Down", Face::Arrows, None},
    {"btn_swap", Kind::Button, "grp_rpn", 218, 63, 20, 43, "v", "X-Y Swap", Face::Arrows, None},
    {"btn_add", Kind::Button, "grp_rpn", 8, 112, 32, 22, "+", "Arithmetic Add", Face::Bold, None},
    {"btn_sub", Kind::Button, "grp_rpn", 39, 112, 32, 22, "-", "Arithmetic Subtract", Face::Bold,
     None},
    {"btn_and", Kind::Button, "grp_rpn", 73, 112, 33, 22, "And", "Bitwise And", Face::Bold, None},
    {"btn_or", Kind::Button, "grp_rpn", 105, 112, 33, 22, "Or", "Bitwise Or", Face::Bold, None},
    {"btn_xor", Kind::Button, "grp_rpn", 137, 112, 33, 22, "Xor", "Bitwise Xor", Face::Bold, None},
    {"btn_clr", Kind::Button, "grp_rpn", 172, 112, 33, 22, "CLx", "Clear X Register", Face::Bold,
     None},
    {"btn_ac", Kind::Button, "grp_rpn", 204, 112, 34, 22, "CLR", "Clear All Registers", Face::Bold,
     None},
    {"btn_mul", Kind::Button, "grp_rpn", 8, 133, 32, 22, "*", "Arithmetic Multiply", Face::Bold,
     None},
    {"btn_div", Kind::Button, "grp_rpn", 39, 133, 32, 22, "/", "Arithmetic Divide", Face::Bold,
     None},
    {"btn_shln", Kind::Button, "grp_rpn", 73, 133, 33, 22, "Shl", "Arithmetic Shift Left",
     Face::Bold, None},
    {"btn_shrn", Kind::Button, "grp_rpn", 105, 133, 33, 22, "Shr", "Arithmetic Shift Right",
     Face::Bold, None},
    {"btn_mod", Kind::Button, "grp_rpn", 137, 133, 33, 22, "Mod", "Arithmetic Modulo", Face::Bold,
     None},
    {"btn_enter", Kind::Button, "grp_rpn", 172, 133, 66, 22, "ENTER", "Push X Register to Stack",
     Face::Bold, None},
};

struct MenuItemRow {
    const char* name;
    const char* caption; // "-" is a separator; "&&" shows one ampersand
};

struct MenuRow {
    const char* name;
    std::vector<MenuItemRow> items;
};

const MenuRow Menus[] = {
    {"pm_hex",
     {{"mni_HexPaste", "Paste from Clipboard"},
      {"N1", "-"},
      {"mni_CopyHexC", "Copy As 0x#### (C-Style)"},
      {"mni_CopyHexIA", "Copy As ####h (Intel ASM)"},
      {"mni_CopyHexMA", "Copy As $#### (Motorola  ASM)"},
      {"mni_CopyHexBasic", "Copy As &&H#### (Basic)"},
      {"mni_CopyHexPure", "Copy As #### (Pure Number)"}}},
    {"pm_dec",
     {{"mni_DecPaste", "Paste from Clipboard"},
      {"MenuItem2", "-"},
      {"mni_CopyDecGroup", "Copy As ###,### (Grouped)"},
      {"mni_CopyDecGMK", "Copy As #.###K (G/M/K)"},
      {"mni_CopyDec", "Copy As #### (Pure Number)"}}},
    {"pm_bin",
     {{"mni_BinPaste", "Paste from Clipboard"},
      {"MenuItem3", "-"},
      {"mni_CopyBinIA", "Copy As ####B (Intel ASM)"},
      {"mni_CopyBinIP", "Copy As ###.###.###.### (IP Subnet Mask)"},
      {"mni_CopyBinPure", "Copy As #### (Pure Number)"}}},
    {"pm_label",
     {{"mni_lb_31_0", "31 - 0 (LSB 0)"},
      {"mni_lb_15_0", "15 - 0"},
      {"mni_lb_7_0", "7 - 0"},
      {"mni_lb_63_32", "63 - 32"},
      {"N3", "-"},
      {"mni_lb_0_31", "0 - 31 (MSB 0)"},
      {"mni_lb_0_15", "0 - 15"},
      {"mni_lb_0_7", "0 - 7"},
      {"mni_lb_32_63", "32 - 63"}}},
    {"pm_oct",
     {{"mni_OctPaste", "Paste from Clipboard"},
      {"MenuItem4", "-"},
      {"mni_CopyOctC", "Copy As 0#### (C-Style)"},
      {"mni_CopyOctIA", "Copy As ####O (Intel ASM)"},
      {"mni_CopyOctIAQ", "Copy As ####Q (Intel ASM)"},
      {"mni_CopyOctBasic", "Copy As &&O#### (Basic)"},
      {"mni_CopyOctFile", "Copy As rwxrwxrwx (UNIX File Permission)"},
      {"mni_CopyOctPure", "Copy As #### (Pure Number)"}}},
    {"pm_null", {}},
    {"pm_ascii",
     {{"mni_AsciiPaste", "Paste from Clipboard"},
      {"MenuItem5", "-"},
      {"mni_CopyAscii", "Copy As \"####\""}}},
};

QFont FontOf(Face face, qreal devicePixelRatio) {
    switch (face) {
    case Face::Bold:
        return TahomaFont(true, devicePixelRatio);
    case Face::Fixedsys:
        return FixedsysFont(devicePixelRatio);
    case Face::Arrows:
        return ArrowFont();
    case Face::Regular:
        break;
    }
    return TahomaFont(false, devicePixelRatio);
}

QLineEdit* CreateEdit(const ControlRow& row, QWidget* parent) {
    // Without a text: a line edit lays out the text it is created with in the application's
    // default font, whose face the window never shows. The caption follows its own font.
    auto* edit = new QLineEdit(parent);
    edit->setFont(FontOf(row.face, parent->devicePixelRatioF()));
    edit->setText(QString::fromLatin1(row.caption));
    const bool valueView = row.kind == Kind::ValueEdit || row.kind == Kind::StackEdit;
    edit->setReadOnly(valueView || (row.extra & ReadOnly) != 0);
    if (valueView || row.face == Face::Fixedsys) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, Qt::black);
        edit->setPalette(palette);
        SetEditBackground(edit, (row.extra & SkyBlue) != 0 ? SkyBlueRgb : MoneyGreenRgb);
        // The widest texts ("-4,294,967,295" in 118 pixels) need the room that the
        // style's inner margins would take.
        edit->setTextMargins(-2, 0, -2, 0);
    }
    return edit;
}

QWidget* CreateControl(const ControlRow& row, QWidget* parent) {
    const QString caption = QString::fromLatin1(row.caption);
    switch (row.kind) {
    case Kind::Group: {
        // The title is measured for the frame: measured once, in the group's own face.
        auto* group = new QGroupBox(parent);
        group->setFont(FontOf(row.face, parent->devicePixelRatioF()));
        group->setTitle(caption);
        return group;
    }
    case Kind::ValueEdit:
    case Kind::StackEdit:
    case Kind::Edit:
        return CreateEdit(row, parent);
    case Kind::Button:
        return new QPushButton(row.face == Face::Arrows ? ArrowCaption(row.caption[0]) : caption,
                               parent);
    case Kind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        box->setChecked((row.extra & Ticked) != 0);
        // Lies across a group border, which it covers as a solid patch of the window's
        // own background (a button's colour differs from it in dark palettes).
        box->setBackgroundRole(QPalette::Window);
        box->setAutoFillBackground(true);
        return box;
    }
    case Kind::Label: {
        QLabel* label = (row.extra & CellWords) != 0 ? new CellLabel(parent) : new QLabel(parent);
        label->setText(caption);
        label->setAlignment(((row.extra & RightAligned) != 0 ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignTop);
        return label;
    }
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        return panel;
    }
    case Kind::PermCell:
        return new ShapeCell(parent);
    }
    return nullptr;
}

// Cell shpk shows bit 32 - k. Neighbours overlap by one pixel so their borders coincide,
// and every hexadecimal digit (four cells) starts 4 pixels further right.
void CreateBitCells(QWidget* panel, qreal devicePixelRatio, QHash<QString, QWidget*>& created) {
    for (int k = 1; k <= 32; ++k) {
        auto* cell = new ShapeCell(panel);
        cell->setObjectName(QStringLiteral("shp%1").arg(k));
        created.insert(cell->objectName(), cell);
        cell->setGeometry(10 + 15 * (k - 1) + 4 * ((k - 1) / 4), 19, 16, 16);
        cell->setFont(TahomaFont(false, devicePixelRatio));
    }
}

// The width a control needs to show its whole text: a label's size hint; for a check box
// its width plus what its text lacks beside the box.
int WidthForText(QWidget* control, int width) {
    auto* box = qobject_cast<QCheckBox*>(control);
    if (box == nullptr) {
        return control->sizeHint().width();
    }
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect.setWidth(width);
    option.text = box->text();
    const int room =
        box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    return width + box->fontMetrics().horizontalAdvance(box->text()) - room;
}

// Labels and check boxes grow to their text, so none is ever cut off whatever the face;
// a right-aligned label and a check box (which sits at the right end of a group's top
// border) keep their right edge. Only these are measured: measuring polishes the control
// and loads its font, which the other controls can leave to their first paint.
void FitToText(QWidget* control, const ControlRow& row, qreal devicePixelRatio) {
    if (row.kind != Kind::Label && row.kind != Kind::CheckBox) {
        return;
    }
    // The ruler's text changes with the numbering and is as wide as the cells in the
    // faces it was written for; elsewhere its numbers are placed over the cells. The
    // check boxes were sized for the designed faces (measuring them costs start-up time).
    const bool fixedWidth = qstrcmp(row.name, "lbl_rule") == 0 ||
                            (row.kind == Kind::CheckBox && DrawsAsDesigned(devicePixelRatio));
    const int width =
        fixedWidth ? row.width : std::max(row.width, WidthForText(control, row.width));
    const bool keepRightEdge = row.kind == Kind::CheckBox || (row.extra & RightAligned) != 0;
    const int left = keepRightEdge ? row.left + row.width - width : row.left;
    control->setGeometry(left, row.top, width, row.height);
}

// Where a label's words are placed over its cells, the label spans the cells, so that
// no word over an outer cell is cut off.
void CoverCellsWhereWordsArePlaced(QWidget* window, qreal devicePixelRatio) {
    if (DrawsAsDesigned(devicePixelRatio)) {
        return;
    }
    for (CellLabel* label : window->findChildren<CellLabel*>()) {
        label->CoverCells();
    }
}

// Tells the labels over the cells which cells their words name: the ruler numbers the
// first and the last bit cell of every hexadecimal digit; "User", "Group" and "Other"
// stand over a triad of permission cells each, and every "r", "w" and "x" over one.
void LinkCellLabels(QWidget* window, const QHash<QString, QWidget*>& created) {
    const auto cell = [&created](const QString& name) { return created.value(name); };
    QList<QList<QWidget*>> rulerCells;
    for (int digit = 0; digit < 8; ++digit) {
        rulerCells.append({cell(QStringLiteral("shp%1").arg(digit * 4 + 1))});
        rulerCells.append({cell(QStringLiteral("shp%1").arg(digit * 4 + 4))});
    }
    QList<QList<QWidget*>> triads;
    QList<QList<QWidget*>> permissions;
    for (int bit = 8; bit >= 0; --bit) {
        QWidget* permission = cell(QStringLiteral("shp_oct%1").arg(bit));
        if (bit % 3 == 2) {
            triads.append(QList<QWidget*>());
        }
        triads.last().append(permission);
        permissions.append({permission});
    }
    const auto label = [&created](const char* name) {
        return static_cast<CellLabel*>(created.value(QLatin1String(name)));
    };
    label("lbl_rule")->SetWordCells(rulerCells);
    label("Label2")->SetWordCells(triads);
    label("Label1")->SetWordCells(permissions);
    CoverCellsWhereWordsArePlaced(window, window->devicePixelRatioF());
}

QWidget* ControlOf(QWidget* window, const ControlRow& row) {
    return window->findChild<QWidget*>(QString::fromLatin1(row.name));
}

} // namespace

void SetEditBackground(QWidget* edit, unsigned rgb) {
    const QColor colour = QColor::fromRgb(rgb);
    QPalette palette = edit->palette();
    // A new palette makes the edit resolve and repaint it: every change of the keyboard
    // base sets all views' backgrounds, of which one or two change.
    const auto isSet = [&palette, &colour](QPalette::ColorGroup group) {
        return palette.isBrushSet(group, QPalette::Base) &&
               palette.color(group, QPalette::Base) == colour;
    };
    if (isSet(QPalette::Active) && isSet(QPalette::Inactive) && isSet(QPalette::Disabled)) {
        return;
    }
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

void CreateWindowControls(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    // By name, for the parents and cells of later rows: cheaper than searching the window.
    QHash<QString, QWidget*> created;
    for (const ControlRow& row : Controls) {
        QWidget* parent = row.parent == nullptr ? window : created.value(QLatin1String(row.parent));
        QWidget* control = CreateControl(row, parent);
        control->setObjectName(QString::fromLatin1(row.name));
        created.insert(control->objectName(), control);
        control->setGeometry(row.left, row.top, row.width, row.height);
        control->setFont(FontOf(row.face, ratio));
        control->setToolTip(QString::fromLatin1(row.hint));
        if ((row.extra & Hidden) != 0) {
            control->setVisible(false);
        }
        FitToText(control, row, ratio);
        if (row.kind == Kind::Label || row.kind == Kind::Panel) {
            // Labels and panels have no double click of their own, nor pass one on.
            control->setAttribute(Qt::WA_NoMousePropagation);
        }
        if (qstrcmp(row.name, "lbl_rule") == 0) {
            CreateBitCells(parent, ratio, created);
        }
    }
    LinkCellLabels(window, created);
}

void ApplyWindowFonts(QWidget* window, qreal devicePixelRatio) {
    window->setFont(TahomaFont(false, devicePixelRatio));
    for (const ControlRow& row : Controls) {
        QWidget* control = ControlOf(window, row);
        control->setFont(FontOf(row.face, devicePixelRatio));
        FitToText(control, row, devicePixelRatio);
    }
    for (auto* cell : window->findChildren<ShapeCell*>()) {
        cell->setFont(TahomaFont(false, devicePixelRatio));
    }
    CoverCellsWhereWordsArePlaced(window, devicePixelRatio);
}

void CreateWindowMenus(QWidget* window) {
    for (const MenuRow& menuRow : Menus) {
        auto* menu = new QMenu(window);
        menu->setObjectName(QString::fromLatin1(menuRow.name));
        for (const MenuItemRow& item : menuRow.items) {
            QAction* action = qstrcmp(item.caption, "-") == 0
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
        }
    }
}
