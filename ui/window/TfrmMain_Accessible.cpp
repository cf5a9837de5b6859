// What a screen reader finds in the main window: a name for every control, the keyboard
// base, the cells as check boxes, X and every change of the views read out, and the popup
// menus by key. None of it shows on screen.
#include "window/TfrmMain.h"

#include "Formatting.h"
#include "SpokenForm.h"
#include "accessibility/Announcer.h"
#include "accessibility/CellAccessible.h"
#include "accessibility/GroupAccessible.h"
#include "accessibility/LineEditAccessible.h"
#include "accessibility/SpokenLine.h"
#include "accessibility/SpokenLineAccessible.h"
#include "accessibility/WindowAccessible.h"
#include "widgets/ShapeCell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

struct EditName {
    const char* edit;
    const char* name;
};
const EditName EditNames[] = {
    {"edt_ch0", QT_TRANSLATE_NOOP("TfrmMain", "Character 1")},
    {"edt_ch1", QT_TRANSLATE_NOOP("TfrmMain", "Character 2")},
    {"edt_ch2", QT_TRANSLATE_NOOP("TfrmMain", "Character 3")},
    {"edt_ch3", QT_TRANSLATE_NOOP("TfrmMain", "Character 4")},
    {"edt_oct", QT_TRANSLATE_NOOP("TfrmMain", "Octal")},
    {"edt_hex", QT_TRANSLATE_NOOP("TfrmMain", "Hexadecimal")},
    {"edt_dec", QT_TRANSLATE_NOOP("TfrmMain", "Decimal")},
    {"edt_stack0", QT_TRANSLATE_NOOP("TfrmMain", "Register X")},
    {"edt_stack1", QT_TRANSLATE_NOOP("TfrmMain", "Register Y")},
    {"edt_stack2", QT_TRANSLATE_NOOP("TfrmMain", "Register Z")},
    {"edt_stack3", QT_TRANSLATE_NOOP("TfrmMain", "Register T")},
};

// The permission cells by bit number, shp_oct8 first.
const char* const PermissionNames[] = {
    QT_TRANSLATE_NOOP("TfrmMain", "Others execute"), QT_TRANSLATE_NOOP("TfrmMain", "Others write"),
    QT_TRANSLATE_NOOP("TfrmMain", "Others read"),    QT_TRANSLATE_NOOP("TfrmMain", "Group execute"),
    QT_TRANSLATE_NOOP("TfrmMain", "Group write"),    QT_TRANSLATE_NOOP("TfrmMain", "Group read"),
    QT_TRANSLATE_NOOP("TfrmMain", "Owner execute"),  QT_TRANSLATE_NOOP("TfrmMain", "Owner write"),
    QT_TRANSLATE_NOOP("TfrmMain", "Owner read"),
};

const char* const KeyboardBaseNote =
    QT_TRANSLATE_NOOP("TfrmMain", "Keyboard base: typing goes here, Shift+F10 opens its menu");
const char* const RulerNote =
    QT_TRANSLATE_NOOP("TfrmMain", "Ctrl+Shift+F10 selects how the bits are numbered");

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
        return QCoreApplication::translate("TfrmMain", "Binary");
    case BaseOct:
        return QCoreApplication::translate("TfrmMain", "Octal");
    case BaseHex:
        return QCoreApplication::translate("TfrmMain", "Hexadecimal");
    case BaseChar:
        return QCoreApplication::translate("TfrmMain", "ASCII characters");
    case BaseIp:
        return QCoreApplication::translate("TfrmMain", "IP address");
    default:
        return QCoreApplication::translate("TfrmMain", "Decimal");
    }
}

// The window reports itself as a frame without the clipboard channel edt_paste; the cells
// as check boxes; the groups with their captions as text; the input edit with its spoken
// line; the inspector's lines with their whole text; the plain panels that hold cells as panels (a
// frame in AT-SPI is a top-level window).
QAccessibleInterface* CreateAccessible(const QString&, QObject* object) {
    if (auto* cell = qobject_cast<ShapeCell*>(object)) {
        return new CellAccessible(cell);
    }
    if (auto* window = qobject_cast<TfrmMain*>(object)) {
        return new WindowAccessible(window, {QStringLiteral("edt_paste")});
    }
    if (auto* group = qobject_cast<QGroupBox*>(object)) {
        return new GroupAccessible(group);
    }
    if (SpokenLine::Of(object) != nullptr) {
        return new SpokenLineAccessible(static_cast<QWidget*>(object));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object);
        edit != nullptr && edit->property(LineEditAccessible::Property).toBool()) {
        return new LineEditAccessible(edit);
    }
    if (object->metaObject() == &QFrame::staticMetaObject) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

void TfrmMain::InstallAccessibleFactory() {
    QAccessible::installFactory(CreateAccessible); // installing twice keeps one
}

void TfrmMain::NameControlsForAssistiveTools() {
    for (const EditName& row : EditNames) {
        SetName(findChild<QLineEdit*>(QString::fromLatin1(row.edit)), tr(row.name));
    }
    for (int n = 0; n <= 8; ++n) {
        auto* cell = grp_oct->findChild<ShapeCell*>(QStringLiteral("shp_oct%1").arg(n));
        SetName(cell, tr(PermissionNames[n]));
    }
    // Hints that stay as they are name their buttons once; the changing ones follow in
    // RefreshAccessibleTexts.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->toolTip().isEmpty()) {
            SetName(button, button->toolTip());
        }
    }
    SetDescription(lbl_rule, tr(RulerNote));

    announcer_ = new Announcer(this, edt_null);
    // An interface asked for while the edit was being made (a state change event) is the
    // plain edit's; drop it so that the next request finds the spoken line.
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(edt_null);
    if (input != nullptr && dynamic_cast<SpokenLineAccessible*>(input) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(input));
    }
    RefreshAccessibleTexts();
    announcer_->AnnounceX();
}

void TfrmMain::RefreshAccessibleTexts() {
    SetName(btn_to_oct, btn_to_oct->toolTip());
    SetName(btn_to_ip, btn_to_ip->toolTip());
    // The sign button's hint is empty while "Signed" is ticked.
    SetName(btn_dec_sign,
            btn_dec_sign->toolTip().isEmpty() ? tr("Change Sign") : btn_dec_sign->toolTip());

    const QString binaryPanel = IsBinaryView() ? tr("Binary") : tr("IP Address");
    SetName(edt_bin, binaryPanel);

    // The groups are named by their captions, so the " *" of the keyboard base is heard
    // as it is seen; the description says what it means.
    const int base = CalcState.KeyboardBase;
    const bool inBinaryPanel = base == BaseBin || base == BaseIp || base == BaseChar;
    const struct {
        QGroupBox* group;
        bool holdsBase;
    } groups[] = {
        {grp_bitmap, inBinaryPanel},
        {grp_oct, base == BaseOct},
        {grp_hex, base == BaseHex},
        {grp_dec, base == BaseDec},
    };
    for (const auto& row : groups) {
        SetDescription(row.group, row.holdsBase ? tr(KeyboardBaseNote) : QString());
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
        SetDescription(row.edit, row.isBase ? tr(KeyboardBaseNote) : QString());
    }

    announcer_->Line()->SetName(
        QStringLiteral("X ") +
        QString::fromStdString(SpeakValue(CalcState.X(), CalcState.KeyboardBase).Full()));
    announcer_->Line()->SetDescription(KeyboardInputNote(base));
    announcer_->AnnounceXLater();
}

QString TfrmMain::OnOffNote(const QCheckBox* box) {
    return (box->isChecked() ? tr("%1 on") : tr("%1 off")).arg(box->text());
}

QString TfrmMain::KeyboardInputNote(int base) {
    return tr("Keyboard input in %1").arg(BaseName(base));
}

void TfrmMain::NameBitCells(int scheme) {
    for (int k = 1; k <= 32; ++k) {
        SetName(bitCells_[static_cast<std::size_t>(k - 1)], tr("Bit %1").arg(BitNumber(scheme, k)));
    }
    const QString numbering = tr("Bit numbering %1").arg(BitNumberingItem(scheme)->text());
    SetName(lbl_rule, numbering);
    announcer_->AnnounceLater(numbering);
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
    PopupFromKeyboard(menu, view->mapToGlobal(QPoint(0, view->height())));
}

void TfrmMain::OpenBitNumberingMenu() {
    PopupFromKeyboard(pm_label, lbl_rule->mapToGlobal(QPoint(0, lbl_rule->height())));
}

// A menu opened by a key starts on its first item, as a menu bar's menus do: the screen
// reader reads that item at once, and Up, Down and Enter work from there.
void TfrmMain::PopupFromKeyboard(QMenu* menu, const QPoint& at) {
    menu->popup(at);
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
            menu->setActiveAction(item);
            break;
        }
    }
}
