// Clipboard copy and paste of the main window.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"

#include "CopyNotations.h"
#include "Parsing.h"
#include "StepRecord.h"
#include "StrictReading.h"
#include "TextReading.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <span>
#include <string_view>
#include <utility>

// The clipboard menus' items run the design's handlers, which are the window's own.
struct ClipboardMenus {
    // A copy item of a clipboard menu: its action's name, the notation it copies, its handler.
    struct CopyItem {
        const char* Name;
        // Drives only the caption. The Click handler passes its own notation to CopyOfX, so a
        // notation changed here must be changed in the handler too, or the caption and the copied
        // text differ.
        CopyNotation Notation;
        // Connected to the action's triggered signal; Qt drops the signal's checked argument for
        // this parameterless slot.
        void (TfrmMain::*Click)();
    };

    // The one paste item of a menu: the action's object name and the handler its triggered signal
    // runs.
    struct PasteItem {
        const char* Name;
        void (TfrmMain::*Click)();
    };

    // The copy items of each menu, in menu order.
    static constexpr CopyItem HexCopyItems[] = {
        {"mni_CopyHexC", CopyNotation::HexC, &TfrmMain::mni_CopyHexCClick},
        {"mni_CopyHexIA", CopyNotation::HexIA, &TfrmMain::mni_CopyHexIAClick},
        {"mni_CopyHexMA", CopyNotation::HexMA, &TfrmMain::mni_CopyHexMAClick},
        {"mni_CopyHexBasic", CopyNotation::HexBasic, &TfrmMain::mni_CopyHexBasicClick},
        {"mni_CopyHexPure", CopyNotation::HexPure, &TfrmMain::mni_CopyHexPureClick},
    };
    static constexpr CopyItem DecCopyItems[] = {
        {"mni_CopyDecGroup", CopyNotation::DecGroup, &TfrmMain::mni_CopyDecGroupClick},
        {"mni_CopyDecGMK", CopyNotation::DecGMK, &TfrmMain::mni_CopyDecGMKClick},
        {"mni_CopyDec", CopyNotation::Dec, &TfrmMain::mni_CopyDecClick},
    };
    static constexpr CopyItem BinCopyItems[] = {
        {"mni_CopyBinIA", CopyNotation::BinIA, &TfrmMain::mni_CopyBinIAClick},
        {"mni_CopyBinIP", CopyNotation::BinIP, &TfrmMain::mni_CopyBinIPClick},
        {"mni_CopyBinPure", CopyNotation::BinPure, &TfrmMain::mni_CopyBinPureClick},
    };
    static constexpr CopyItem OctCopyItems[] = {
        {"mni_CopyOctC", CopyNotation::OctC, &TfrmMain::mni_CopyOctCClick},
        {"mni_CopyOctIA", CopyNotation::OctIA, &TfrmMain::mni_CopyOctIAClick},
        {"mni_CopyOctIAQ", CopyNotation::OctIAQ, &TfrmMain::mni_CopyOctIAQClick},
        {"mni_CopyOctBasic", CopyNotation::OctBasic, &TfrmMain::mni_CopyOctBasicClick},
        {"mni_CopyOctFile", CopyNotation::OctFile, &TfrmMain::mni_CopyOctFileClick},
        {"mni_CopyOctPure", CopyNotation::OctPure, &TfrmMain::mni_CopyOctPureClick},
    };
    // The character menu has a single copy item next to its paste item.
    static constexpr CopyItem AsciiCopyItems[] = {
        {"mni_CopyAscii", CopyNotation::Ascii, &TfrmMain::mni_CopyAsciiClick},
    };

    // Searches only the menu's own action list, in order, by object name. The first match wins, an
    // action inside a submenu is never found, and a null menu or no match gives null, which each
    // caller skips.
    static QAction* FindItem(const QMenu* menu, const char* name) {
        if (menu == nullptr) {
            return nullptr;
        }
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (action->objectName() == QLatin1String(name)) {
                return action;
            }
        }
        return nullptr;
    }

    // A null menu connects nothing. An item whose action is not found is left unconnected without
    // notice, so a misspelled name shows only as a menu item that does nothing.
    static void ConnectMenu(TfrmMain* window, QMenu* menu, void (TfrmMain::*popup)(),
                            PasteItem paste, std::span<const CopyItem> items) {
        if (menu == nullptr) {
            return;
        }
        // aboutToShow fires before each opening, so the popup handler relabels the items from the
        // X of that moment.
        QObject::connect(menu, &QMenu::aboutToShow, window, popup);
        if (QAction* action = FindItem(menu, paste.Name)) {
            QObject::connect(action, &QAction::triggered, window, paste.Click);
        }
        for (const CopyItem& item : items) {
            if (QAction* action = FindItem(menu, item.Name)) {
                QObject::connect(action, &QAction::triggered, window, item.Click);
            }
        }
    }

    // Relabels the copy items with the texts they would copy now. The captions are in the
    // menu's own syntax, where "&&" draws one "&", as QAction texts are.
    static void ShowCopyCaptions(const QMenu* menu, std::span<const CopyItem> items) {
        // X is read once, so every caption of one menu shows the same value.
        const Word x = CalcState.X();
        for (const CopyItem& item : items) {
            if (QAction* action = FindItem(menu, item.Name)) {
                action->setText(QString::fromStdString(CopyNotationCaption(item.Notation, x)));
            }
        }
    }

    // What every copy item does: X in its notation onto the clipboard.
    static void CopyOfX(TfrmMain& window, CopyNotation notation) {
        // X is read when the item is triggered, so the copied text matches the caption unless X
        // changed in between.
        window.CopyText(CopyNotationText(notation, CalcState.X()));
    }
};

// Five menus, each with its own popup handler, paste item and copy table. A menu member that is
// null is skipped inside ConnectMenu.
void TfrmMain::ConnectClipboardMenus() {
    ClipboardMenus::ConnectMenu(this, pm_hex, &TfrmMain::pm_hexPopup,
                                {"mni_HexPaste", &TfrmMain::mni_HexPasteClick},
                                ClipboardMenus::HexCopyItems);
    ClipboardMenus::ConnectMenu(this, pm_dec, &TfrmMain::pm_decPopup,
                                {"mni_DecPaste", &TfrmMain::mni_DecPasteClick},
                                ClipboardMenus::DecCopyItems);
    ClipboardMenus::ConnectMenu(this, pm_bin, &TfrmMain::pm_binPopup,
                                {"mni_BinPaste", &TfrmMain::mni_BinPasteClick},
                                ClipboardMenus::BinCopyItems);
    ClipboardMenus::ConnectMenu(this, pm_oct, &TfrmMain::pm_octPopup,
                                {"mni_OctPaste", &TfrmMain::mni_OctPasteClick},
                                ClipboardMenus::OctCopyItems);
    ClipboardMenus::ConnectMenu(this, pm_ascii, &TfrmMain::pm_asciiPopup,
                                {"mni_AsciiPaste", &TfrmMain::mni_AsciiPasteClick},
                                ClipboardMenus::AsciiCopyItems);
}

// The clipboard is reached directly rather than through the hidden edit edt_paste: a line
// edit would cut a long text at its maximum length and lay out every character of it.
void TfrmMain::CopyText(const std::string& text) {
    const QString copied = QString::fromStdString(text);
    QGuiApplication::clipboard()->setText(copied);
    // The spoken message carries the whole copied text and is queued on the announcer rather than
    // spoken at once.
    announcer_->AnnounceLater(tr("Copied %1").arg(copied));
}

// base picks the parser. The primary selection is read only while PasteSelectionWith runs a paste
// item, because it sets pasteFromSelection_ with a scoped rollback; at every other time the
// clipboard is read.
void TfrmMain::PasteAs(int base) {
    // The clipboard text is untrusted and may be huge: it is converted once and read by
    // the parsers in one linear pass; characters outside ASCII are never digits.
    const QMimeData* content = QGuiApplication::clipboard()->mimeData(
        pasteFromSelection_ ? QClipboard::Selection : QClipboard::Clipboard);
    // Missing mime data reads as an empty text, which still goes through the parser, the tape
    // record and SetX like any other text.
    const QByteArray text = content != nullptr ? content->text().toUtf8() : QByteArray();
    // The view points into text, which stays alive to the end of the method, past every use of
    // pasted.
    const std::string_view pasted(text.constData(), static_cast<std::size_t>(text.size()));
    // Reading takes the current signed choice as well as the base.
    const TextReading reading = ReadTextInBase(base, pasted, CalcState.Signed);
    BeginEntry();
    // The tape says how the text was read, and so does the screen reader after the value
    // when anything was skipped.
    StepRecord record;
    record.Op = StepOp::Outside;
    record.Source = tr("paste").toStdString();
    record.Text = QuotedForMessage(pasted);
    record.Note = ReadingNote(reading);
    RecordStep(std::move(record));
    // X takes the value read even when the reading was not clean; only the announcement that
    // follows marks the difference.
    SetX(reading.Value);
    if (!reading.IsClean()) {
        announcer_->AnnounceAfterXLater(QString::fromStdString(SpokenReadingNote(reading)));
    }
}

// Each popup relabels only its own menu's copy items; the paste item keeps its caption.
void TfrmMain::pm_hexPopup() {
    ClipboardMenus::ShowCopyCaptions(pm_hex, ClipboardMenus::HexCopyItems);
}

void TfrmMain::pm_decPopup() {
    ClipboardMenus::ShowCopyCaptions(pm_dec, ClipboardMenus::DecCopyItems);
}

void TfrmMain::pm_binPopup() {
    ClipboardMenus::ShowCopyCaptions(pm_bin, ClipboardMenus::BinCopyItems);
}

void TfrmMain::pm_octPopup() {
    ClipboardMenus::ShowCopyCaptions(pm_oct, ClipboardMenus::OctCopyItems);
}

void TfrmMain::pm_asciiPopup() {
    ClipboardMenus::ShowCopyCaptions(pm_ascii, ClipboardMenus::AsciiCopyItems);
}

void TfrmMain::mni_HexPasteClick() {
    PasteAs(BaseHex);
}

void TfrmMain::mni_DecPasteClick() {
    PasteAs(BaseDec);
}

// The binary menu's paste reads bits or an IP address, whichever the binary panel shows at the
// time.
void TfrmMain::mni_BinPasteClick() {
    PasteAs(IsBinaryView() ? BaseBin : BaseIp);
}

void TfrmMain::mni_OctPasteClick() {
    PasteAs(BaseOct);
}

void TfrmMain::mni_AsciiPasteClick() {
    PasteAs(BaseChar);
}

// Each copy handler names its notation again instead of reading the tables, so it must match the
// Notation of its table entry.
void TfrmMain::mni_CopyHexCClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::HexC);
}

void TfrmMain::mni_CopyHexIAClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::HexIA);
}

void TfrmMain::mni_CopyHexMAClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::HexMA);
}

void TfrmMain::mni_CopyHexBasicClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::HexBasic);
}

void TfrmMain::mni_CopyHexPureClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::HexPure);
}

void TfrmMain::mni_CopyDecGroupClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::DecGroup);
}

void TfrmMain::mni_CopyDecGMKClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::DecGMK);
}

void TfrmMain::mni_CopyDecClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::Dec);
}

void TfrmMain::mni_CopyBinIAClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::BinIA);
}

void TfrmMain::mni_CopyBinIPClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::BinIP);
}

void TfrmMain::mni_CopyBinPureClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::BinPure);
}

void TfrmMain::mni_CopyOctCClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::OctC);
}

void TfrmMain::mni_CopyOctIAClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::OctIA);
}

void TfrmMain::mni_CopyOctIAQClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::OctIAQ);
}

void TfrmMain::mni_CopyOctBasicClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::OctBasic);
}

void TfrmMain::mni_CopyOctFileClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::OctFile);
}

void TfrmMain::mni_CopyOctPureClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::OctPure);
}

void TfrmMain::mni_CopyAsciiClick() {
    ClipboardMenus::CopyOfX(*this, CopyNotation::Ascii);
}
