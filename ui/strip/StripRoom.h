// The inspector's glue: the reading strip below the window, made when first shown, its
// field (marked on the bit cells, chosen by dragging across them or typing), its entries
// and the field operations, which change X as any other action, one undo step each. The
// window reaches it through WindowAddition and the few calls below.
#pragma once

#include "BitField.h"
#include "window/WindowAddition.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <string>

class Announcer;
class FieldDrag;
class QAction;
class QMenu;
class ShapeCell;
class WordStrip;

class StripRoom : public QObject, public WindowAddition {
    Q_OBJECT

public:
    // Adds "Show Inspector" to each of the menus, after a separator; focusX gives typing
    // back to X. The cells run from bit 31 to bit 0.
    StripRoom(QWidget* window, Announcer& announcer, const QList<QMenu*>& menus,
              const std::array<ShapeCell*, 32>& bitCells, std::function<void()> focusX);

    bool IsShown() const;
    void Show(bool shown);
    void Toggle() { Show(!IsShown()); }

    BitField Field() const { return field_; }
    void ChooseField(BitField field);

    // WindowAddition: the lines follow X, the numbering and the flags of the last
    // operation (which the register operations clear); a result that wrapped says so.
    void StateChanged() override { Refresh(); }
    void XChanged() override;
    bool RunCommand(KeyCommand command) override;
    bool TakesOwnKeys(const QWidget* widget) const override;
    QSize AddedSpace() const override;
    void Place(QSize window) override;
    void ApplyFonts(qreal devicePixelRatio) override;

signals:
    // The window fits its size to the additions and saves its choices.
    void ShownChanged(bool shown);
    void FieldChanged();

private:
    // X or the numbering changed: the lines follow while shown.
    void Refresh();
    // While the strip shows, a result that wrapped says so after its value.
    void NoteWrapOfOperation();
    void Create();
    void Enter(bool atEnd);
    void EnterLine(int line);
    void MarkField(BitField field);
    void FloatTyped(const QString& text);
    void FieldTyped(const QString& text);
    void FieldValueTyped(const QString& text);
    void ExtractField();
    void DepositField();
    void RefuseEntry(const std::string& note);
    void Copy(const QString& text);

    QWidget* window_;
    Announcer& announcer_;
    std::array<ShapeCell*, 32> bitCells_;
    std::function<void()> focusX_;
    QList<QAction*> items_; // "Show Inspector" in each value view's menu
    WordStrip* strip_ = nullptr;
    FieldDrag* fieldDrag_ = nullptr;
    BitField field_;
    unsigned spokenOperations_ = 0; // the operations whose wrap has been said
};
