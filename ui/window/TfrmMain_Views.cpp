// The views of X and of the stack, the keyboard base marks, the panel switches, the
// bit numbering and the check boxes.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"

#include "Formatting.h"
#include "input/ControlEvents.h"
#include "look/Palette.h"
#include "widgets/ShapeCell.h"
#include "window/UndoRecorder.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <iterator>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A set bit paints its cell black, a clear bit white.
QColor CellBrush(bool bit) {
    return bit ? QColor(Qt::black) : QColor(Qt::white);
}

// Qt reports every setText to assistive tools as a removal and an insertion, even of the
// same text; each key would flood a screen reader with a dozen unchanged views.
void Show(QLineEdit* edit, const std::string& text) {
    const QString shown = Text(text);
    if (edit->text() != shown) {
        edit->setText(shown);
    }
}

// Bit n counts from the least significant bit, 0 for the lowest.
bool BitOf(Word v, int n) {
    return ((v >> n) & 1U) != 0;
}

// The items of pm_label by the scheme each selects.
const char* const SchemeItems[] = {"mni_lb_31_0", "mni_lb_0_31", "mni_lb_15_0",  "mni_lb_0_15",
                                   "mni_lb_7_0",  "mni_lb_0_7",  "mni_lb_63_32", "mni_lb_32_63"};

} // namespace

// A double click on a value edit or on its group box selects that edit's base; the bitmap group
// picks binary or IP by the view currently shown.
void TfrmMain::ConnectViewHandlers() {
    ControlEvents& events = *controlEvents_;
    events.OnDoubleClick(edt_hex, [this] { edt_hexDblClick(); });
    events.OnDoubleClick(grp_hex, [this] { edt_hexDblClick(); });
    events.OnDoubleClick(edt_oct, [this] { edt_octDblClick(); });
    events.OnDoubleClick(grp_oct, [this] { edt_octDblClick(); });
    events.OnDoubleClick(edt_dec, [this] { edt_decDblClick(); });
    events.OnDoubleClick(grp_dec, [this] { edt_decDblClick(); });
    events.OnDoubleClick(edt_bin, [this] { edt_binDblClick(); });
    events.OnDoubleClick(grp_bitmap, [this] { edt_binDblClick(); });
    for (QLineEdit* edit : {edt_ch0, edt_ch1, edt_ch2, edt_ch3}) {
        events.OnDoubleClick(edit, [this] { edt_charDblClick(); });
    }

    connect(btn_to_oct, &QPushButton::clicked, this, [this] { btn_to_octClick(); });
    connect(btn_to_ip, &QPushButton::clicked, this, [this] { btn_to_ipClick(); });
    // toggled rather than clicked: a box applies its effect however it is ticked, by the
    // mouse, the Space key or an assistive tool's toggle action. Code that ticks a box
    // blocks its signals and calls the handler itself, so the effect applies once.
    connect(chk_signed, &QCheckBox::toggled, this, [this] { chk_signedClick(); });
    connect(chk_hex, &QCheckBox::toggled, this, [this] { chk_hexClick(); });
    connect(chk_top, &QCheckBox::toggled, this, [this] { chk_topClick(); });
    // Connected after each box's own handler, and Qt calls slots in the order they were connected,
    // so listeners of ChoicesChanged see the state the handler has just stored.
    for (QCheckBox* box : {chk_signed, chk_hex, chk_top}) {
        connect(box, &QCheckBox::toggled, this, &TfrmMain::ChoicesChanged);
    }

    const std::pair<const char*, void (TfrmMain::*)()> schemeItems[] = {
        {"mni_lb_31_0", &TfrmMain::mni_lb_31_0Click},
        {"mni_lb_0_31", &TfrmMain::mni_lb_0_31Click},
        {"mni_lb_15_0", &TfrmMain::mni_lb_15_0Click},
        {"mni_lb_0_15", &TfrmMain::mni_lb_0_15Click},
        {"mni_lb_7_0", &TfrmMain::mni_lb_7_0Click},
        {"mni_lb_0_7", &TfrmMain::mni_lb_0_7Click},
        {"mni_lb_63_32", &TfrmMain::mni_lb_63_32Click},
        {"mni_lb_32_63", &TfrmMain::mni_lb_32_63Click},
    };
    // The menu marks the numbering in use.
    auto* schemes = new QActionGroup(this);
    // A QActionGroup is exclusive by default, so checking one numbering item unchecks the others;
    // SetBitNumScheme does the checking.
    for (const auto& [name, handler] : schemeItems) {
        QAction* item = MenuItem(name);
        item->setCheckable(true);
        schemes->addAction(item);
        connect(item, &QAction::triggered, this, handler);
    }

    for (ShapeCell* cell : bitCells_) {
        // Each cell's lambda passes the cell itself, so one handler can tell which bit was
        // clicked.
        connect(cell, &ShapeCell::MouseUp, this, [this, cell] { shpMouseUp(cell); });
        connect(cell, &ShapeCell::MouseEnter, this, &TfrmMain::shpMouseEnter);
        connect(cell, &ShapeCell::MouseLeave, this, &TfrmMain::shpMouseLeave);
    }
    for (ShapeCell* cell : permissionCells_) {
        connect(cell, &ShapeCell::MouseUp, this, [this, cell] { shpOctMouseUp(cell); });
    }
}

void TfrmMain::RefreshStackView() {
    // NoteChange comes first on every refresh, so the undo recorder closes a step after the
    // current event even when no text changed.
    undoRecorder_->NoteChange();
    QLineEdit* const edits[] = {edt_stack0, edt_stack1, edt_stack2, edt_stack3};
    // Reg[0] to Reg[3] go to edt_stack0 to edt_stack3, grouped in hexadecimal or decimal as
    // HexView chooses.
    for (std::size_t n = 0; n < 4; ++n) {
        const Word value = CalcState.Reg[n];
        Show(edits[n], CalcState.HexView ? FormatHexGrouped(value) : FormatDecGrouped(value));
    }
    TellAdditions(additions_, &WindowAddition::StateChanged);
}

void TfrmMain::RefreshValueViews(Word x) {
    // Every view of X is rewritten, though Show skips an edit whose text is unchanged; the
    // additions hear XChanged last, after the accessible texts.
    undoRecorder_->NoteChange();
    announcer_->CountValueRefresh();
    ShowBitsAndChars(x);
    ShowOctal(x);
    Show(edt_hex, FormatHexGrouped(x));
    Show(edt_dec, FormatDecGrouped(x));
    RefreshAccessibleTexts();
    TellAdditions(additions_, &WindowAddition::XChanged);
}

void TfrmMain::ShowBitsAndChars(Word v) {
    // Cell i shows bit 31 - i, so cell 0 holds the most significant bit. The character edits take
    // the bytes from the top: for 0x41424344, edt_ch0 gets 0x41 and edt_ch3 gets 0x44.
    for (int i = 0; i < 32; ++i) {
        PaintBitCell(i, BitOf(v, 31 - i));
    }
    Show(edt_ch0, CharOfByte((v >> 24) & 0xFFU));
    Show(edt_ch1, CharOfByte((v >> 16) & 0xFFU));
    Show(edt_ch2, CharOfByte((v >> 8) & 0xFFU));
    Show(edt_ch3, CharOfByte(v & 0xFFU));
    // edt_bin shows either the spaced binary digits or the IP line, by the view the button's
    // caption records.
    Show(edt_bin, IsBinaryView() ? FormatBinary(v, " ") : FormatIpLine(v));
}

void TfrmMain::ShowOctal(Word v) {
    Show(edt_oct, FormatOctalGrouped(v));
    // The permission cells are indexed by bit number and cover the nine lowest bits, 0 to 8.
    for (int n = 0; n <= 8; ++n) {
        PaintOctCell(n, BitOf(v, n));
    }
}

void TfrmMain::PaintBitCell(int index, bool bit) {
    // Indices outside the 32 cells are ignored.
    if (index < 0 || index > 31) {
        return;
    }
    bitCells_[static_cast<std::size_t>(index)]->SetBrushColor(CellBrush(bit));
}

void TfrmMain::PaintOctCell(int bitNumber, bool bit) {
    // Bit numbers outside 0 to 8 are ignored.
    if (bitNumber < 0 || bitNumber > 8) {
        return;
    }
    permissionCells_[static_cast<std::size_t>(bitNumber)]->SetBrushColor(CellBrush(bit));
}

// Every edit and group title is first reset to plain, then the chosen base's edit is highlighted
// and its title gets " *". Choosing binary, IP, octal or hexadecimal also brings that view or
// panel forward when another one shows; the character base changes no view.
void TfrmMain::SelectKeyboardBase(int code) {
    for (QLineEdit* edit :
         {edt_bin, edt_oct, edt_dec, edt_hex, edt_ch0, edt_ch1, edt_ch2, edt_ch3}) {
        SetEditBackground(edit, MoneyGreenRgb);
    }
    grp_bitmap->setTitle(IsBinaryView() ? tr("Binary") : tr("IP Address"));
    grp_oct->setTitle(tr("Octal"));
    grp_dec->setTitle(tr("Decimal"));
    grp_hex->setTitle(tr("Hexadecimal"));

    switch (code) {
    case BaseBin:
        // The caption is switched before the repaint, since ShowBitsAndChars reads the view from
        // it.
        if (!IsBinaryView()) {
            btn_to_ip->setText(QStringLiteral("IP"));
            btn_to_ip->setToolTip(tr("Switch to IP"));
            ShowBitsAndChars(CalcState.X());
        }
        SetEditBackground(edt_bin, HighlightRgb);
        grp_bitmap->setTitle(tr("Binary") + QStringLiteral(" *"));
        break;
    case BaseOct:
        if (IsHexPanel()) {
            btn_to_oct->setText(QStringLiteral("Hex"));
            btn_to_oct->setToolTip(tr("Switch to Hexadecimal"));
            grp_hex->hide();
            grp_oct->show();
        }
        SetEditBackground(edt_oct, HighlightRgb);
        grp_oct->setTitle(tr("Octal") + QStringLiteral(" *"));
        break;
    case BaseHex:
        if (!IsHexPanel()) {
            btn_to_oct->setText(QStringLiteral("Oct"));
            btn_to_oct->setToolTip(tr("Switch to Octal"));
            grp_oct->hide();
            grp_hex->show();
        }
        SetEditBackground(edt_hex, HighlightRgb);
        grp_hex->setTitle(tr("Hexadecimal") + QStringLiteral(" *"));
        break;
    case BaseChar:
        for (QLineEdit* edit : {edt_ch0, edt_ch1, edt_ch2, edt_ch3}) {
            SetEditBackground(edit, HighlightRgb);
        }
        grp_bitmap->setTitle(tr("ASCII Char") + QStringLiteral(" *"));
        break;
    case BaseIp:
        if (IsBinaryView()) {
            btn_to_ip->setText(QStringLiteral("Bin"));
            btn_to_ip->setToolTip(tr("Switch to Binary"));
            ShowBitsAndChars(CalcState.X());
        }
        SetEditBackground(edt_bin, HighlightRgb);
        grp_bitmap->setTitle(tr("IP Address") + QStringLiteral(" *"));
        break;
    // Any unknown code falls back to decimal and is stored as BaseDec, so KeyboardBase always
    // holds one of the handled bases.
    default:
        SetEditBackground(edt_dec, HighlightRgb);
        grp_dec->setTitle(tr("Decimal") + QStringLiteral(" *"));
        code = BaseDec;
        break;
    }
    CalcState.KeyboardBase = code;
    announcer_->AnnounceLater(KeyboardInputNote(code), true);
    RefreshAccessibleTexts();
    TellAdditions(additions_, &WindowAddition::StateChanged);
}

void TfrmMain::SetBitNumScheme(int scheme) {
    // A scheme outside 0 to 7 becomes 0. The ruler, the checked menu item, each cell's hint and
    // the cells' names all follow the scheme.
    if (scheme < 0 || scheme >= 8) {
        scheme = 0;
    }
    lbl_rule->setText(Text(RulerText(scheme)));
    CalcState.BitNumScheme = scheme;
    BitNumberingItem(scheme)->setChecked(true);
    // k runs from 1 to 32 for the hint text, and cell k - 1 receives it.
    for (int k = 1; k <= 32; ++k) {
        bitCells_[static_cast<std::size_t>(k - 1)]->setToolTip(Text(BitCellHint(scheme, k)));
    }
    NameBitCells(scheme);
    TellAdditions(additions_, &WindowAddition::StateChanged);
}

QAction* TfrmMain::BitNumberingItem(int scheme) const {
    // The same fallback as SetBitNumScheme: an index outside the eight SchemeItems names gives the
    // first item.
    if (scheme < 0 || scheme >= static_cast<int>(std::size(SchemeItems))) {
        scheme = 0;
    }
    return MenuItem(SchemeItems[scheme]);
}

// The view is kept only in the button's caption, which offers "IP" while the binary view shows.
// The caption is not passed through tr, so changing its text breaks this test.
bool TfrmMain::IsBinaryView() const {
    return btn_to_ip->text() == QLatin1String("IP");
}

// Likewise, the button offers "Oct" while the hexadecimal panel shows.
bool TfrmMain::IsHexPanel() const {
    return btn_to_oct->text() == QLatin1String("Oct");
}

void TfrmMain::SetEditAlignment(QLineEdit* edit, int alignment) {
    // Bit 2 of the alignment wins over bit 1: 2 or 3 gives right, 1 gives centred and 0 gives
    // left, and the text is always centred vertically.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((alignment & 2) != 0) {
        horizontal = Qt::AlignRight;
    } else if ((alignment & 1) != 0) {
        horizontal = Qt::AlignHCenter;
    }
    edit->setAlignment(horizontal | Qt::AlignVCenter);
}

void TfrmMain::ApplyStackAlignment() {
    // The hexadecimal stack is centred and the decimal stack right-aligned.
    const int alignment = CalcState.HexView ? 1 : 2;
    for (QLineEdit* edit : {edt_stack0, edt_stack1, edt_stack2, edt_stack3}) {
        SetEditAlignment(edit, alignment);
    }
}

void TfrmMain::ApplyEditAlignments() {
    // The hexadecimal, binary and character views are centred; decimal and octal sit on the right.
    for (QLineEdit* edit : {edt_hex, edt_bin, edt_ch0, edt_ch1, edt_ch2, edt_ch3}) {
        SetEditAlignment(edit, 1);
    }
    SetEditAlignment(edt_dec, 2);
    SetEditAlignment(edt_oct, 2);
    ApplyStackAlignment();
}

void TfrmMain::edt_hexDblClick() {
    SelectKeyboardBase(BaseHex);
}
void TfrmMain::edt_octDblClick() {
    SelectKeyboardBase(BaseOct);
}
void TfrmMain::edt_decDblClick() {
    SelectKeyboardBase(BaseDec);
}
void TfrmMain::edt_charDblClick() {
    SelectKeyboardBase(BaseChar);
}
void TfrmMain::edt_binDblClick() {
    // Picks the base of the view now shown in the bitmap group.
    SelectKeyboardBase(IsBinaryView() ? BaseBin : BaseIp);
}

void TfrmMain::btn_to_octClick() {
    // The announcement is chosen before the switch, so it names the panel about to show.
    announcer_->AnnounceLater(IsHexPanel() ? tr("Showing Octal") : tr("Showing Hexadecimal"));
    // The caption changes before SelectKeyboardBase runs, so that method finds the panel already
    // switched and does not switch it back. A keyboard base on the panel being hidden moves to the
    // panel shown.
    if (IsHexPanel()) {
        btn_to_oct->setText(QStringLiteral("Hex"));
        btn_to_oct->setToolTip(tr("Switch to Hexadecimal"));
        grp_hex->hide();
        grp_oct->show();
        if (CalcState.KeyboardBase == BaseHex) {
            SelectKeyboardBase(BaseOct);
        }
    } else {
        btn_to_oct->setText(QStringLiteral("Oct"));
        btn_to_oct->setToolTip(tr("Switch to Octal"));
        grp_oct->hide();
        grp_hex->show();
        if (CalcState.KeyboardBase == BaseOct) {
            SelectKeyboardBase(BaseHex);
        }
    }
    RefreshAccessibleTexts();
}

void TfrmMain::btn_to_ipClick() {
    announcer_->AnnounceLater(IsBinaryView() ? tr("Showing IP Address") : tr("Showing Binary"));
    if (IsBinaryView()) {
        btn_to_ip->setText(QStringLiteral("Bin"));
        btn_to_ip->setToolTip(tr("Switch to Binary"));
        // In the character base the group title keeps the character title that SelectKeyboardBase
        // gave it.
        if (CalcState.KeyboardBase != BaseChar) {
            grp_bitmap->setTitle(tr("IP Address"));
            if (CalcState.KeyboardBase == BaseBin) {
                SelectKeyboardBase(BaseIp);
            }
        }
    } else {
        btn_to_ip->setText(QStringLiteral("IP"));
        btn_to_ip->setToolTip(tr("Switch to IP"));
        if (CalcState.KeyboardBase != BaseChar) {
            grp_bitmap->setTitle(tr("Binary"));
            if (CalcState.KeyboardBase == BaseIp) {
                SelectKeyboardBase(BaseBin);
            }
        }
    }
    // Repainted here in every case, since the edt_bin text depends on the view just switched.
    ShowBitsAndChars(CalcState.X());
    RefreshAccessibleTexts();
}

void TfrmMain::chk_signedClick() {
    // Signedness changes the decimal readings, so both the stack and the value views are
    // rewritten. The accessible texts are refreshed again after the button's caption changes,
    // because RefreshValueViews refreshed them before that change.
    CalcState.Signed = chk_signed->isChecked();
    announcer_->AnnounceLater(OnOffNote(chk_signed));
    RefreshStackView();
    RefreshValueViews(CalcState.X());
    btn_dec_sign->setText(CalcState.Signed ? QStringLiteral("+/-") : QStringLiteral("2's"));
    btn_dec_sign->setToolTip(CalcState.Signed ? QString() : tr("2's Complement"));
    RefreshAccessibleTexts();
}

void TfrmMain::chk_hexClick() {
    // Only the stack follows Hex View: its format and its alignment.
    CalcState.HexView = chk_hex->isChecked();
    announcer_->AnnounceLater(OnOffNote(chk_hex));
    RefreshStackView();
    ApplyStackAlignment();
}

// The numbers follow the order of SchemeItems, which BitNumberingItem indexes: mni_lb_31_0 is 0
// and mni_lb_32_63 is 7.
void TfrmMain::mni_lb_31_0Click() {
    SetBitNumScheme(0);
}
void TfrmMain::mni_lb_0_31Click() {
    SetBitNumScheme(1);
}
void TfrmMain::mni_lb_15_0Click() {
    SetBitNumScheme(2);
}
void TfrmMain::mni_lb_0_15Click() {
    SetBitNumScheme(3);
}
void TfrmMain::mni_lb_7_0Click() {
    SetBitNumScheme(4);
}
void TfrmMain::mni_lb_0_7Click() {
    SetBitNumScheme(5);
}
void TfrmMain::mni_lb_63_32Click() {
    SetBitNumScheme(6);
}
void TfrmMain::mni_lb_32_63Click() {
    SetBitNumScheme(7);
}
