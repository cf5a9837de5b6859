// What a screen reader finds in the main window: a name for every control, the keyboard
// base, the cells as check boxes, X read out after every key, and the popup menus by key.
// None of it shows on screen.
#include "TfrmMain.h"

#include "CellAccessible.h"
#include "Formatting.h"
#include "ShapeCell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <iterator>

namespace {

struct EditName {
    const char* edit;
    const char* name;
};
const EditName EditNames[] = {
    {"edt_ch0", "Character 1"},   {"edt_ch1", "Character 2"},   {"edt_ch2", "Character 3"},
    {"edt_ch3", "Character 4"},   {"edt_oct", "Octal"},         {"edt_hex", "Hexadecimal"},
    {"edt_dec", "Decimal"},       {"edt_stack0", "Register X"}, {"edt_stack1", "Register Y"},
    {"edt_stack2", "Register Z"}, {"edt_stack3", "Register T"}, {"edt_paste", "Clipboard"},
};

// The permission cells by bit number, shp_oct8 first.
const char* const PermissionNames[] = {
    "Others execute", "Others write",  "Others read", "Group execute", "Group write",
    "Group read",     "Owner execute", "Owner write", "Owner read",
};

const char* const KeyboardBaseNote = "Keyboard base: typing goes here, Shift+F10 opens its menu";
const char* const RulerNote = "Ctrl+Shift+F10 selects how the bits are numbered";

// The items of pm_label by the scheme each selects.
const char* const SchemeItems[] = {"mni_lb_31_0", "mni_lb_0_31", "mni_lb_15_0",  "mni_lb_0_15",
                                   "mni_lb_7_0",  "mni_lb_0_7",  "mni_lb_63_32", "mni_lb_32_63"};

// Only real changes: a change event for an unchanged text would make a screen reader
// read it again.
void SetName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void SetDescription(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

QString BaseName(int base) {
    switch (base) {
    case BaseBin:
        return QStringLiteral("Binary");
    case BaseOct:
        return QStringLiteral("Octal");
    case BaseHex:
        return QStringLiteral("Hexadecimal");
    case BaseChar:
        return QStringLiteral("ASCII characters");
    case BaseIp:
        return QStringLiteral("IP address");
    default:
        return QStringLiteral("Decimal");
    }
}

// The window reports itself as a frame; the cells as check boxes.
QAccessibleInterface* CreateAccessible(const QString&, QObject* object) {
    if (auto* cell = qobject_cast<ShapeCell*>(object)) {
        return new CellAccessible(cell);
    }
    if (auto* window = qobject_cast<TfrmMain*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void TfrmMain::InstallAccessibleFactory() {
    QAccessible::installFactory(CreateAccessible); // installing twice keeps one
}

void TfrmMain::NameControlsForAssistiveTools() {
    for (const EditName& row : EditNames) {
        SetName(findChild<QLineEdit*>(QString::fromLatin1(row.edit)),
                QString::fromLatin1(row.name));
    }
    for (int n = 0; n <= 8; ++n) {
        auto* cell = grp_oct->findChild<ShapeCell*>(QStringLiteral("shp_oct%1").arg(n));
        SetName(cell, QString::fromLatin1(PermissionNames[n]));
    }
    // Hints that stay as they are name their buttons once; the changing ones follow in
    // RefreshAccessibleTexts.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->toolTip().isEmpty()) {
            SetName(button, button->toolTip());
        }
    }
    SetDescription(lbl_rule, QString::fromLatin1(RulerNote));
    RefreshAccessibleTexts();
    AnnounceX();
}

void TfrmMain::RefreshAccessibleTexts() {
    SetName(btn_to_oct, btn_to_oct->toolTip());
    SetName(btn_to_ip, btn_to_ip->toolTip());
    // The sign button's hint is empty while "Signed" is ticked.
    SetName(btn_dec_sign, btn_dec_sign->toolTip().isEmpty() ? QStringLiteral("Change Sign")
                                                            : btn_dec_sign->toolTip());

    const QString binaryPanel =
        IsBinaryView() ? QStringLiteral("Binary") : QStringLiteral("IP Address");
    SetName(edt_bin, binaryPanel);

    // The groups carry their plain names; the " *" of a caption becomes a description.
    const int base = CalcState.KeyboardBase;
    const bool inBinaryPanel = base == BaseBin || base == BaseIp || base == BaseChar;
    const struct {
        QGroupBox* group;
        QString name;
        bool holdsBase;
    } groups[] = {
        {grp_bitmap, binaryPanel, inBinaryPanel},
        {grp_oct, QStringLiteral("Octal"), base == BaseOct},
        {grp_hex, QStringLiteral("Hexadecimal"), base == BaseHex},
        {grp_dec, QStringLiteral("Decimal"), base == BaseDec},
    };
    for (const auto& row : groups) {
        SetName(row.group, row.name);
        SetDescription(row.group,
                       row.holdsBase ? QString::fromLatin1(KeyboardBaseNote) : QString());
    }
    const struct {
        QLineEdit* edit;
        bool isBase;
    } edits[] = {
        {edt_bin, base == BaseBin || base == BaseIp},
        {edt_oct, base == BaseOct},
        {edt_hex, base == BaseHex},
        {edt_dec, base == BaseDec},
        {edt_ch0, base == BaseChar},
        {edt_ch1, base == BaseChar},
        {edt_ch2, base == BaseChar},
        {edt_ch3, base == BaseChar},
    };
    for (const auto& row : edits) {
        // An empty description falls back to the edit's hint.
        SetDescription(row.edit, row.isBase ? QString::fromLatin1(KeyboardBaseNote) : QString());
    }

    SetDescription(edt_null, QStringLiteral("Keyboard input in %1").arg(BaseName(base)));
    AnnounceXLater();
}

// The focus stays on edt_null, so a screen reader reads out each change of its name: the
// new X as the keyboard base shows it. One key may refresh the views more than once (an
// entry that clears X first, then sets it); the name follows once the key is handled, so
// only the result is read.
void TfrmMain::AnnounceXLater() {
    if (announcePending_) {
        return;
    }
    announcePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcePending_ = false;
            AnnounceX();
        },
        Qt::QueuedConnection);
}

void TfrmMain::AnnounceX() {
    SetName(edt_null, QStringLiteral("X %1").arg(KeyboardBaseText()));
}

QString TfrmMain::KeyboardBaseText() const {
    switch (CalcState.KeyboardBase) {
    case BaseBin:
        return edt_bin->text();
    case BaseIp:
        return QString::fromStdString(FormatIpDotted(CalcState.X()));
    case BaseOct:
        return edt_oct->text();
    case BaseHex:
        return edt_hex->text();
    case BaseChar:
        return edt_ch0->text() + edt_ch1->text() + edt_ch2->text() + edt_ch3->text();
    default:
        return edt_dec->text();
    }
}

void TfrmMain::NameBitCells(int scheme) {
    if (scheme < 0 || scheme >= static_cast<int>(std::size(SchemeItems))) {
        scheme = 0;
    }
    QWidget* bitPanel = lbl_rule->parentWidget();
    for (int k = 1; k <= 32; ++k) {
        auto* cell = bitPanel->findChild<ShapeCell*>(QStringLiteral("shp%1").arg(k),
                                                     Qt::FindDirectChildrenOnly);
        SetName(cell, QStringLiteral("Bit %1").arg(BitNumber(scheme, k)));
    }
    SetName(lbl_rule,
            QStringLiteral("Bit numbering %1").arg(MenuItem(SchemeItems[scheme])->text()));
}

bool TfrmMain::OpenPopupMenuByKey(int key, ShiftState shift) {
    const bool menuKey = key == Vk::Apps || (key == Vk::F10 && shift.Shift);
    if (!menuKey || shift.Alt) {
        return false;
    }
    if (shift.Ctrl) {
        OpenBitNumberingMenu();
    } else {
        OpenKeyboardBaseMenu();
    }
    return true;
}

void TfrmMain::OpenKeyboardBaseMenu() {
    QLineEdit* view = edt_dec;
    QMenu* menu = pm_dec;
    switch (CalcState.KeyboardBase) {
    case BaseBin:
    case BaseIp:
        view = edt_bin;
        menu = pm_bin;
        break;
    case BaseOct:
        view = edt_oct;
        menu = pm_oct;
        break;
    case BaseHex:
        view = edt_hex;
        menu = pm_hex;
        break;
    case BaseChar:
        view = edt_ch0;
        menu = pm_ascii;
        break;
    default:
        break;
    }
    menu->popup(view->mapToGlobal(QPoint(0, view->height())));
}

void TfrmMain::OpenBitNumberingMenu() {
    pm_label->popup(lbl_rule->mapToGlobal(QPoint(0, lbl_rule->height())));
}
