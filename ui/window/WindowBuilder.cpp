#include "window/WindowBuilder.h"

#include "look/GroupInterior.h"
#include "look/Palette.h"
#include "window/WindowDefinition.h"

#include "look/WindowFonts.h"
#include "widgets/CellLabel.h"
#include "widgets/ShapeCell.h"

#include <QCheckBox>
#include <QCoreApplication>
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

using namespace WindowDefinition;

// The definition holds English; its words are shown in the user's language.
QString Translated(const char* text) {
    return QCoreApplication::translate("WindowDefinition", text);
}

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

// Opaque in the colour that shows behind the control, so its repaint stops at its edge.
void FillOpaque(QWidget* control, QWidget* parent) {
    if (const auto* group = qobject_cast<const QGroupBox*>(parent)) {
        FillWithGroupInterior(control, group);
    } else {
        control->setBackgroundRole(QPalette::Window);
        control->setAutoFillBackground(true);
    }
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
        // A value changes with every key: opaque, its new text repaints the edit alone,
        // not the group behind it as well. The stack's edits overlap by a pixel, where
        // each shows its neighbour's border through its rounded corners: they stay clear.
        if (row.kind != Kind::StackEdit) {
            FillOpaque(edit, parent);
        }
    }
    return edit;
}

QWidget* CreateControl(const ControlRow& row, QWidget* parent) {
    const QString caption = Translated(row.caption);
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
        // Its cells change with every key: opaque, the panel stops their repaint there.
        FillOpaque(panel, parent);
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

void CreateWindowControls(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    // By name, for the parents and cells of later rows: cheaper than searching the window.
    QHash<QString, QWidget*> created;
    for (const ControlRow& row : Controls()) {
        QWidget* parent = row.parent == nullptr ? window : created.value(QLatin1String(row.parent));
        QWidget* control = CreateControl(row, parent);
        control->setObjectName(QString::fromLatin1(row.name));
        created.insert(control->objectName(), control);
        control->setGeometry(row.left, row.top, row.width, row.height);
        control->setFont(FontOf(row.face, ratio));
        control->setToolTip(Translated(row.hint));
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
    for (const ControlRow& row : Controls()) {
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
    for (const MenuRow& menuRow : Menus()) {
        auto* menu = new QMenu(window);
        menu->setObjectName(QString::fromLatin1(menuRow.name));
        for (const MenuItemRow& item : menuRow.items) {
            QAction* action = qstrcmp(item.caption, "-") == 0
                                  ? menu->addSeparator()
                                  : menu->addAction(Translated(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
        }
    }
}
