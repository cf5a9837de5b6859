// The calculator's one window: controls, views, keyboard commands and clipboard menus.
#pragma once

#include "CalcState.h"
#include "input/VirtualKeys.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ShapeCell;
class SpokenLine;

class TfrmMain : public QWidget, public ViewHook {
    Q_OBJECT

public:
    // Creates every control, registers the window as the engine's ViewHook, aligns the
    // value edits and gives them their two-line hint. Settings and the command line are
    // applied afterwards by the entry point, before the window is shown.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ViewHook
    void RefreshStackView() override;
    void RefreshValueViews(Word x) override;
    void ShowError(const std::string& text, const std::string& caption) override;

    // Views and keyboard base
    void ShowBitsAndChars(Word v);
    void ShowOctal(Word v);
    void PaintBitCell(int index, bool bit);
    void PaintOctCell(int bitNumber, bool bit);
    void SelectKeyboardBase(int code);
    void SetBitNumScheme(int scheme);
    QAction* BitNumberingItem(int scheme) const; // the pm_label item of a scheme 0 to 7
    bool IsBinaryView() const;
    bool IsHexPanel() const;
    void SetEditAlignment(QLineEdit* edit, int alignment); // 1 centred, 2 right
    void ApplyStackAlignment();
    void ApplyEditAlignments();

    // Handlers of the views, panels and check boxes
    void edt_hexDblClick();
    void edt_octDblClick();
    void edt_decDblClick();
    void edt_charDblClick();
    void edt_binDblClick();
    void btn_to_octClick();
    void btn_to_ipClick();
    void chk_signedClick();
    void chk_hexClick();
    void chk_topClick();
    void aplctnvntsActivate();
    void FormShow();
    void edt_de_active();
    void ctl_remove_focus();
    void shpMouseEnter();
    void shpMouseLeave();
    void mni_lb_31_0Click();
    void mni_lb_0_31Click();
    void mni_lb_15_0Click();
    void mni_lb_0_15Click();
    void mni_lb_7_0Click();
    void mni_lb_0_7Click();
    void mni_lb_63_32Click();
    void mni_lb_32_63Click();

    // Handlers of the operation buttons
    void btn_enterClick();
    void btn_upClick();
    void btn_downClick();
    void btn_swapClick();
    void btn_clrClick();
    void btn_acClick();
    void btn_addClick();
    void btn_subClick();
    void btn_mulClick();
    void btn_divClick();
    void btn_modClick();
    void btn_andClick();
    void btn_orClick();
    void btn_xorClick();
    void btn_shlnClick();
    void btn_shrnClick();
    void btn_not0Click();
    void btn_shl0Click();
    void btn_shr0Click();
    void btn_dec_signClick();
    void btn_not1Click();
    void btn_not2Click();
    void btn_not3Click();
    void btn_shl1Click();
    void btn_shl2Click();
    void btn_shl3Click();
    void btn_sh1Click();
    void btn_shr2Click();
    void btn_shr3Click();

    // Handlers of the digit buttons and cells; the sender's name gives the digit or bit.
    void btn_hexClick(QObject* sender);
    void btn_decClick(QObject* sender);
    void btn_octClick(QObject* sender);
    void btn_hex_delClick();
    void btn_dec_delClick();
    void btn_oct_delClick();
    void shpMouseUp(QObject* sender);
    void shpOctMouseUp(QObject* sender);

    // Keyboard commands (TfrmMain_Keyboard.cpp)
    void FormKeyDown(int key, ShiftState shift);
    void FormKeyPress(char key);
    void FormKeyUp(int key, ShiftState shift);

    // Undo and redo of the registers and entry flags, one user action at a time. Digits
    // and backspaces mark themselves as typing, so a whole typed number is one step.
    void Undo();
    void Redo();
    void NoteTyping();

    // Clipboard copy and paste (TfrmMain_Clipboard.cpp)
    void CopyText(const std::string& text);
    void PasteAs(int base);
    void pm_hexPopup();
    void pm_decPopup();
    void pm_binPopup();
    void pm_octPopup();
    void pm_asciiPopup();
    void mni_HexPasteClick();
    void mni_DecPasteClick();
    void mni_BinPasteClick();
    void mni_OctPasteClick();
    void mni_AsciiPasteClick();
    void mni_CopyHexCClick();
    void mni_CopyHexIAClick();
    void mni_CopyHexMAClick();
    void mni_CopyHexBasicClick();
    void mni_CopyHexPureClick();
    void mni_CopyDecGroupClick();
    void mni_CopyDecGMKClick();
    void mni_CopyDecClick();
    void mni_CopyBinIAClick();
    void mni_CopyBinIPClick();
    void mni_CopyBinPureClick();
    void mni_CopyOctCClick();
    void mni_CopyOctIAClick();
    void mni_CopyOctIAQClick();
    void mni_CopyOctBasicClick();
    void mni_CopyOctFileClick();
    void mni_CopyOctPureClick();
    void mni_CopyAsciiClick();

    // Desktop habits (TfrmMain_Desktop.cpp). Where the window system cannot place the
    // window (Wayland), it stops snapping and PlacesItself tells the settings to leave the
    // stored place alone. Where the desktop cannot keep a window above others (Wayland, an
    // X11 window manager without the hint), "Stay On Top" is unticked and disabled with a
    // hint that says why, CanStayOnTop tells the settings to leave the stored choice
    // alone, and the choice comes back should the desktop learn it (a window manager
    // started later). The constructor applies the answers of the running desktop and
    // follows its X11 window manager.
    void AdaptToWindowSystem(bool placesWindows, bool keepsAbove);
    bool PlacesItself() const { return placesItself_; }
    bool CanStayOnTop() const { return keepsAbove_; }
    // A middle click on a value view: the view's paste item, reading the primary
    // selection instead of the clipboard.
    void PasteSelectionWith(void (TfrmMain::*pasteItem)());

    // Assistive tools (TfrmMain_Accessible.cpp). Names and descriptions that follow the
    // state: the panels, the keyboard base, the sign button and X read out from edt_null.
    void RefreshAccessibleTexts();
    // What the screen reader says next, once the current event is handled: the notes of
    // what changed besides X ("Signed off", "Copied 0x0000007F"), then X in the keyboard base.
    // `namesBase`: the note names the keyboard base, so X follows as digits alone.
    void AnnounceLater(const QString& note, bool namesBase = false);
    // The change of X that comes is a typed digit, which the key echo has read already.
    void EchoedDigitLater();
    // The Menu key or Shift+F10 opens the keyboard base's popup menu, with Ctrl the bit
    // numbering menu. False when the key is none of these.
    bool OpenPopupMenuByKey(int key, ShiftState shift);
    void OpenKeyboardBaseMenu();
    void OpenBitNumberingMenu();

    // Close query: runs the handler the entry point installs (saving the settings),
    // then always lets the window close.
    void SetCloseQueryHandler(std::function<void()> handler);
    bool FormCloseQuery();

    // Controls that code other than the layout reads or changes.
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
    QMenu* pm_hex = nullptr;
    QMenu* pm_dec = nullptr;
    QMenu* pm_bin = nullptr;
    QMenu* pm_label = nullptr;
    QMenu* pm_oct = nullptr;
    QMenu* pm_null = nullptr;
    QMenu* pm_ascii = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InstallKeyPreview();     // TfrmMain_Keyboard.cpp; called by the constructor
    void ConnectClipboardMenus(); // TfrmMain_Clipboard.cpp; called once the menus exist
    void InstallDesktopHabits();  // TfrmMain_Desktop.cpp; called after the other handlers
    void InstallSelectionPaste(); // TfrmMain_Desktop.cpp; middle-click paste where it exists
    QAction* MenuItem(const char* name) const;
    // The window's named controls, cells and menu items, indexed once they all exist: a
    // search of the window's few hundred objects for each lookup costs more than the
    // refresh that needs it.
    void IndexNamedObjects();
    template <typename T> T* Named(const char* name) const {
        return qobject_cast<T*>(named_.value(QLatin1String(name)));
    }
    static void InstallAccessibleFactory();     // TfrmMain_Accessible.cpp
    void NameControlsForAssistiveTools();       // TfrmMain_Accessible.cpp
    static QString KeyboardInputNote(int base); // "Keyboard input in Hexadecimal"
    // Hands the line of X and the pending notes to edt_null's spoken line once the current
    // event is handled; AnnounceX at once.
    void AnnounceXLater();
    void AnnounceX();
    void PopupFromKeyboard(QMenu* menu, const QPoint& at);
    // Tells assistive tools again that edt_null has the focus, once the window has the
    // keyboard again (after a popup menu, for one).
    void ReportFocusLater();
    bool HasKeyboard() const;                       // no popup menu or other window has the keys
    void NameBitCells(int scheme);                  // scheme 0 to 7, as SetBitNumScheme passes it
    static QString OnOffNote(const QCheckBox* box); // "Signed on"

    // Construction steps and lookups of TfrmMain.cpp.
    void FindControls();
    void ConnectViewHandlers();
    void ConnectButtonHandlers();
    void AttachPopupMenus();
    void KeepFocusOnNullEdit();
    void FillViewsFromRegisters();
    void FollowScreenRatio();

    QHash<QString, QObject*> named_;
    std::array<ShapeCell*, 32> bitCells_{};       // shp1..shp32: bit 31 first
    std::array<ShapeCell*, 9> permissionCells_{}; // shp_oct0..shp_oct8 by bit number
    std::function<void()> closeQueryHandler_;
    class ControlEvents* controlEvents_ = nullptr;
    class UndoRecorder* undoRecorder_ = nullptr;
    class WindowStyle* hintStyle_ = nullptr;
    class ScreenSnapper* snapper_ = nullptr;
    QString stayOnTopHint_;
    bool placesItself_ = true;
    bool keepsAbove_ = true;
    bool stayOnTopWanted_ = false; // the choice kept while the desktop cannot honour it
    bool pasteFromSelection_ = false;
    bool announcePending_ = false;
    SpokenLine* spokenLine_ = nullptr;
    QStringList pendingNotes_;
    bool noteNamesBase_ = false;
    bool lineOwed_ = false;  // a line to say once the window has the keyboard again
    int valueRefreshes_ = 0; // counts RefreshValueViews, to tell a refused digit
    int echoedRefresh_ = -1; // valueRefreshes_ after the last typed digit
    qreal facesRatio_ = 1;   // the device pixel ratio the controls' faces were chosen for
    // The faces of the first paint are loaded once, after the first show.
    bool firstPaintPrepared_ = false;
};
