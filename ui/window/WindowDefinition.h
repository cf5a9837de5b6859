// The window's static definition: every control with its place, caption, hint and font,
// and the popup menus with their items. Data only: WindowBuilder makes the controls.
#pragma once

#include <span>
#include <vector>

namespace WindowDefinition {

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

struct MenuItemRow {
    const char* name;
    const char* caption; // "-" is a separator; "&&" shows one ampersand
};

struct MenuRow {
    const char* name;
    std::vector<MenuItemRow> items;
};

// Rows in stacking order within each parent: a later control lies above an earlier one.
std::span<const ControlRow> Controls();
std::span<const MenuRow> Menus();

} // namespace WindowDefinition
