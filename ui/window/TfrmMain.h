// The calculator's one window: controls, views, keyboard commands and clipboard menus.
// The settings and the command line see its view choices, its registers and its desktop
// answers; everything else, the design's handlers among it, is the window's own.
#pragma once

#include "CalcState.h"
#include "input/VirtualKeys.h"
#include "keys/KeyTable.h"
#include "window/ViewChoices.h"
#include "window/WindowAddition.h"
#include "window/WindowControls.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class Announcer;
class QAction;
class ShapeCell;
class TapeRoom;

class TfrmMain : public QWidget, public ViewHook, private WindowControls {
    Q_OBJECT

public:
    // Creates every control and registers the window as the engine's ViewHook. Settings
    // and the command line are applied afterwards by the entry point, before the show.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ViewHook
    void RefreshStackView() override;
    void RefreshValueViews(Word x) override;
    void ShowError(const std::string& text, const std::string& caption) override;

    // The view choices, handed out for saving and taken back at start-up; applying them
    // runs the design's handlers, as the user's clicks would.
    ViewChoices Choices() const;
    void ApplyChoices(const ViewChoices& choices);
    // Puts the four registers back by lifting the stack: each one entered with ENTER.
    void RestoreRegisters(Word t, Word z, Word y, Word x);

    void SelectKeyboardBase(int code);
    void SetBitNumScheme(int scheme); // 0 to 7
    bool IsBinaryView() const;
    bool IsHexPanel() const;

    // Where the window system places the window itself (Wayland), the window stops
    // snapping and PlacesItself tells the settings to leave the stored place alone. Where
    // the desktop cannot keep a window above others, "Stay On Top" is unticked and
    // disabled with a hint that says why, CanStayOnTop tells the settings to leave the
    // stored choice alone, and the choice comes back should the desktop learn it. The
    // constructor applies the running desktop's answers and follows its window manager.
    void AdaptToWindowSystem(bool placesWindows, bool keepsAbove);
    bool PlacesItself() const { return placesItself_; }
    bool CanStayOnTop() const { return keepsAbove_; }

    // The settings file the program writes, named in the help window's About part.
    void SetSettingsPath(const QString& path);

    // The tape beside the window (tape/TapeRoom.h): its lines and choices, for the
    // settings and the tape file.
    TapeRoom& Tape() const { return *tape_; }

    // Runs on every close (saving the settings); the window always closes.
    void SetCloseQueryHandler(std::function<void()> handler);

signals:
    // A check box the settings keep changed ("Stay On Top", "Signed", "Hex View").
    void ChoicesChanged();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Views (TfrmMain_Views.cpp)
    void ShowBitsAndChars(Word v);
    void ShowOctal(Word v);
    void PaintBitCell(int index, bool bit);
    void PaintOctCell(int bitNumber, bool bit);
    QAction* BitNumberingItem(int scheme) const;           // the pm_label item of a scheme 0 to 7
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

    // Handlers of the operation buttons (TfrmMain_Buttons.cpp)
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

    // Keyboard commands (TfrmMain_Keyboard.cpp). Digits and backspaces mark themselves as
    // typing, so that a whole typed number is one step of undo.
    void FormKeyDown(int key, ShiftState shift);
    void FormKeyPress(char key);
    void FormKeyUp(int key, ShiftState shift);
    void StepKeyboardBase(bool forward); // Tab's order of the panels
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

    // Desktop habits (TfrmMain_Desktop.cpp). A middle click on a value view runs the
    // view's paste item, reading the primary selection instead of the clipboard.
    void InstallDesktopHabits();
    void InstallSelectionPaste();
    void PasteSelectionWith(void (TfrmMain::*pasteItem)());

    // Assistive tools (TfrmMain_Accessible.cpp): names and descriptions that follow the
    // state, and the popup menus the keys open (the keyboard base's, the bit numbering's).
    static void InstallAccessibleFactory();
    void NameControlsForAssistiveTools();
    void RefreshAccessibleTexts();
    void NameBitCells(int scheme);
    static QString KeyboardInputNote(int base);     // "Keyboard input in Hexadecimal"
    static QString OnOffNote(const QCheckBox* box); // "Signed on"
    void OpenKeyboardBaseMenu();
    void OpenBitNumberingMenu();
    void PopupFromKeyboard(QMenu* menu, const QPoint& at);

    // The additions to the designed window (TfrmMain_Additions.cpp): the bit cursor, the
    // inspector below the window, the tape beside it and the help window, rooms of their
    // own (WindowAddition) made hidden; while all are hidden the window is the designed
    // one. The window's size is the designed one and the room each addition takes.
    void InstallAdditions();
    void FitToAdditions();

    // Construction steps and lookups (TfrmMain.cpp)
    void InstallKeyPreview();
    void ConnectClipboardMenus();
    void FindControls();
    void ConnectViewHandlers();
    void ConnectButtonHandlers();
    void AttachPopupMenus();
    void KeepFocusOnNullEdit();
    void FillViewsFromRegisters();
    void FollowScreenRatio();
    bool FormCloseQuery();
    QAction* MenuItem(const char* name) const;
    // The named controls, cells and menu items, indexed once they all exist: a search of
    // the window's few hundred objects for each lookup costs more than a refresh.
    void IndexNamedObjects();
    template <typename T> T* Named(const char* name) const {
        return qobject_cast<T*>(named_.value(QLatin1String(name)));
    }

    // The tables and commands of TfrmMain_Keyboard.cpp and TfrmMain_Clipboard.cpp, which
    // run the handlers above.
    friend struct KeyboardCommands;
    friend struct ClipboardMenus;

    QHash<QString, QObject*> named_;
    std::array<ShapeCell*, 32> bitCells_{};       // shp1..shp32: bit 31 first
    std::array<ShapeCell*, 9> permissionCells_{}; // shp_oct0..shp_oct8 by bit number
    std::function<void()> closeQueryHandler_;
    Announcer* announcer_ = nullptr;
    class ControlEvents* controlEvents_ = nullptr;
    class UndoRecorder* undoRecorder_ = nullptr;
    class WindowStyle* hintStyle_ = nullptr;
    class ScreenSnapper* snapper_ = nullptr;
    QString stayOnTopHint_;
    bool placesItself_ = true;
    bool keepsAbove_ = true;
    bool stayOnTopWanted_ = false; // the choice kept while the desktop cannot honour it
    bool pasteFromSelection_ = false;
    qreal facesRatio_ = 1;            // the device pixel ratio the controls' faces were chosen for
    bool firstPaintPrepared_ = false; // the first paint's faces load once, after the show
    std::vector<WindowAddition*> additions_; // in the order they see the keys
    class StripRoom* strip_ = nullptr;
    TapeRoom* tape_ = nullptr;
    class HelpRoom* help_ = nullptr;
};
