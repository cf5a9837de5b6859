// The window's controls that its own code reaches by name, found once the builder has
// made them (TfrmMain::FindControls). The names are the design's.
#pragma once

// Forward declarations are enough because only pointers are stored. Code that calls members needs
// the Qt headers.
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// Holds pointers that do not own their targets: the builder creates each control as a child of the
// window and each menu as owned by the window. Every field stays null until the lookup runs, which
// must come after CreateWindowControls and CreateWindowMenus.
struct WindowControls {
    QGroupBox* grp_oct = nullptr;
    QGroupBox* grp_hex = nullptr;
    QGroupBox* grp_dec = nullptr;
    QGroupBox* grp_bitmap = nullptr;
    QGroupBox* grp_rpn = nullptr;
    QLineEdit* edt_paste = nullptr;
    QLineEdit* edt_null = nullptr;
    QLineEdit* edt_bin = nullptr;
    QLineEdit* edt_ch0 = nullptr;
    QLineEdit* edt_ch1 = nullptr;
    QLineEdit* edt_ch2 = nullptr;
    QLineEdit* edt_ch3 = nullptr;
    QLineEdit* edt_hex = nullptr;
    QLineEdit* edt_oct = nullptr;
    QLineEdit* edt_dec = nullptr;
    QLineEdit* edt_stack0 = nullptr;
    QLineEdit* edt_stack1 = nullptr;
    QLineEdit* edt_stack2 = nullptr;
    QLineEdit* edt_stack3 = nullptr;
    QPushButton* btn_to_oct = nullptr;
    QPushButton* btn_to_ip = nullptr;
    QPushButton* btn_dec_sign = nullptr;
    QCheckBox* chk_top = nullptr;
    QCheckBox* chk_signed = nullptr;
    QCheckBox* chk_hex = nullptr;
    QLabel* lbl_rule = nullptr;
    // These are the popup menus that CreateWindowMenus makes.
    QMenu* pm_hex = nullptr;
    QMenu* pm_dec = nullptr;
    QMenu* pm_bin = nullptr;
    QMenu* pm_label = nullptr;
    QMenu* pm_oct = nullptr;
    QMenu* pm_null = nullptr;
    QMenu* pm_ascii = nullptr;
};
