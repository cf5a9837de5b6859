// Clipboard copy and paste of the main window.
#include "window/TfrmMain.h"

#include "CopyNotations.h"
#include "Parsing.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <span>
#include <string_view>

namespace {

// A copy item of a clipboard menu: its action's name, the notation it copies, its handler.
struct CopyItem {
    const char* Name;
    CopyNotation Notation;
    void (TfrmMain::*Click)();
};

struct PasteItem {
    const char* Name;
    void (TfrmMain::*Click)();
};

// The copy items of each menu, in menu order.
constexpr CopyItem HexCopyItems[] = {
    {"mni_CopyHexC", CopyNotation::HexC, &TfrmMain::mni_CopyHexCClick},
    {"mni_CopyHexIA", CopyNotation::HexIA, &TfrmMain::mni_CopyHexIAClick},
    {"mni_CopyHexMA", CopyNotation::HexMA, &TfrmMain::mni_CopyHexMAClick},
    {"mni_CopyHexBasic", CopyNotation::HexBasic, &TfrmMain::mni_CopyHexBasicClick},
    {"mni_CopyHexPure", CopyNotation::HexPure, &TfrmMain::mni_CopyHexPureClick},
};
constexpr CopyItem DecCopyItems[] = {
    {"mni_CopyDecGroup", CopyNotation::DecGroup, &TfrmMain::mni_CopyDecGroupClick},
    {"mni_CopyDecGMK", CopyNotation::DecGMK, &TfrmMain::mni_CopyDecGMKClick},
    {"mni_CopyDec", CopyNotation::Dec, &TfrmMain::mni_CopyDecClick},
};
constexpr CopyItem BinCopyItems[] = {
    {"mni_CopyBinIA", CopyNotation::BinIA, &TfrmMain::mni_CopyBinIAClick},
    {"mni_CopyBinIP", CopyNotation::BinIP, &TfrmMain::mni_CopyBinIPClick},
    {"mni_CopyBinPure", CopyNotation::BinPure, &TfrmMain::mni_CopyBinPureClick},
};
constexpr CopyItem OctCopyItems[] = {
    {"mni_CopyOctC", CopyNotation::OctC, &TfrmMain::mni_CopyOctCClick},
    {"mni_CopyOctIA", CopyNotation::OctIA, &TfrmMain::mni_CopyOctIAClick},
    {"mni_CopyOctIAQ", CopyNotation::OctIAQ, &TfrmMain::mni_CopyOctIAQClick},
    {"mni_CopyOctBasic", CopyNotation::OctBasic, &TfrmMain::mni_CopyOctBasicClick},
    {"mni_CopyOctFile", CopyNotation::OctFile, &TfrmMain::mni_CopyOctFileClick},
    {"mni_CopyOctPure", CopyNotation::OctPure, &TfrmMain::mni_CopyOctPureClick},
};
constexpr CopyItem AsciiCopyItems[] = {
    {"mni_CopyAscii", CopyNotation::Ascii, &TfrmMain::mni_CopyAsciiClick},
};

QAction* FindItem(const QMenu* menu, const char* name) {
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

void ConnectMenu(TfrmMain* window, QMenu* menu, void (TfrmMain::*popup)(), PasteItem paste,
                 std::span<const CopyItem> items) {
    if (menu == nullptr) {
        return;
    }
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
void ShowCopyCaptions(const QMenu* menu, std::span<const CopyItem> items) {
    const Word x = CalcState.X();
    for (const CopyItem& item : items) {
        if (QAction* action = FindItem(menu, item.Name)) {
            action->setText(QString::fromStdString(CopyNotationCaption(item.Notation, x)));
        }
    }
}

// What every copy item does: X in its notation onto the clipboard.
void CopyOfX(TfrmMain& window, CopyNotation notation) {
    window.CopyText(CopyNotationText(notation, CalcState.X()));
}

} // namespace

void TfrmMain::ConnectClipboardMenus() {
    ConnectMenu(this, pm_hex, &TfrmMain::pm_hexPopup,
                {"mni_HexPaste", &TfrmMain::mni_HexPasteClick}, HexCopyItems);
    ConnectMenu(this, pm_dec, &TfrmMain::pm_decPopup,
                {"mni_DecPaste", &TfrmMain::mni_DecPasteClick}, DecCopyItems);
    ConnectMenu(this, pm_bin, &TfrmMain::pm_binPopup,
                {"mni_BinPaste", &TfrmMain::mni_BinPasteClick}, BinCopyItems);
    ConnectMenu(this, pm_oct, &TfrmMain::pm_octPopup,
                {"mni_OctPaste", &TfrmMain::mni_OctPasteClick}, OctCopyItems);
    ConnectMenu(this, pm_ascii, &TfrmMain::pm_asciiPopup,
                {"mni_AsciiPaste", &TfrmMain::mni_AsciiPasteClick}, AsciiCopyItems);
}

// The clipboard is reached directly rather than through the hidden edit edt_paste: a line
// edit would cut a long text at its maximum length and lay out every character of it.
void TfrmMain::CopyText(const std::string& text) {
    const QString copied = QString::fromStdString(text);
    QGuiApplication::clipboard()->setText(copied);
    AnnounceLater(QStringLiteral("Copied ") + copied);
}

void TfrmMain::PasteAs(int base) {
    // The clipboard text is untrusted and may be huge: it is converted once and read by
    // the parsers in one linear pass; characters outside ASCII are never digits.
    const QMimeData* content = QGuiApplication::clipboard()->mimeData(
        pasteFromSelection_ ? QClipboard::Selection : QClipboard::Clipboard);
    const QByteArray text = content != nullptr ? content->text().toUtf8() : QByteArray();
    const Word value = ParseInBase(
        base, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    BeginEntry();
    SetX(value);
}

void TfrmMain::pm_hexPopup() {
    ShowCopyCaptions(pm_hex, HexCopyItems);
}

void TfrmMain::pm_decPopup() {
    ShowCopyCaptions(pm_dec, DecCopyItems);
}

void TfrmMain::pm_binPopup() {
    ShowCopyCaptions(pm_bin, BinCopyItems);
}

void TfrmMain::pm_octPopup() {
    ShowCopyCaptions(pm_oct, OctCopyItems);
}

void TfrmMain::pm_asciiPopup() {
    ShowCopyCaptions(pm_ascii, AsciiCopyItems);
}

void TfrmMain::mni_HexPasteClick() {
    PasteAs(BaseHex);
}

void TfrmMain::mni_DecPasteClick() {
    PasteAs(BaseDec);
}

void TfrmMain::mni_BinPasteClick() {
    PasteAs(IsBinaryView() ? BaseBin : BaseIp);
}

void TfrmMain::mni_OctPasteClick() {
    PasteAs(BaseOct);
}

void TfrmMain::mni_AsciiPasteClick() {
    PasteAs(BaseChar);
}

void TfrmMain::mni_CopyHexCClick() {
    CopyOfX(*this, CopyNotation::HexC);
}

void TfrmMain::mni_CopyHexIAClick() {
    CopyOfX(*this, CopyNotation::HexIA);
}

void TfrmMain::mni_CopyHexMAClick() {
    CopyOfX(*this, CopyNotation::HexMA);
}

void TfrmMain::mni_CopyHexBasicClick() {
    CopyOfX(*this, CopyNotation::HexBasic);
}

void TfrmMain::mni_CopyHexPureClick() {
    CopyOfX(*this, CopyNotation::HexPure);
}

void TfrmMain::mni_CopyDecGroupClick() {
    CopyOfX(*this, CopyNotation::DecGroup);
}

void TfrmMain::mni_CopyDecGMKClick() {
    CopyOfX(*this, CopyNotation::DecGMK);
}

void TfrmMain::mni_CopyDecClick() {
    CopyOfX(*this, CopyNotation::Dec);
}

void TfrmMain::mni_CopyBinIAClick() {
    CopyOfX(*this, CopyNotation::BinIA);
}

void TfrmMain::mni_CopyBinIPClick() {
    CopyOfX(*this, CopyNotation::BinIP);
}

void TfrmMain::mni_CopyBinPureClick() {
    CopyOfX(*this, CopyNotation::BinPure);
}

void TfrmMain::mni_CopyOctCClick() {
    CopyOfX(*this, CopyNotation::OctC);
}

void TfrmMain::mni_CopyOctIAClick() {
    CopyOfX(*this, CopyNotation::OctIA);
}

void TfrmMain::mni_CopyOctIAQClick() {
    CopyOfX(*this, CopyNotation::OctIAQ);
}

void TfrmMain::mni_CopyOctBasicClick() {
    CopyOfX(*this, CopyNotation::OctBasic);
}

void TfrmMain::mni_CopyOctFileClick() {
    CopyOfX(*this, CopyNotation::OctFile);
}

void TfrmMain::mni_CopyOctPureClick() {
    CopyOfX(*this, CopyNotation::OctPure);
}

void TfrmMain::mni_CopyAsciiClick() {
    CopyOfX(*this, CopyNotation::Ascii);
}
