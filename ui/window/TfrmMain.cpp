// Construction, the engine's outlet, focus, stay-on-top and closing of the main window.
#include "window/TfrmMain.h"

#include "accessibility/Announcer.h"

#include "Formatting.h"
#include "desktop/NativeDesktop.h"
#include "desktop/OnScreenMessageBox.h"
#include "input/ControlEvents.h"
#include "look/FirstPaintFaces.h"
#include "look/Palette.h"
#include "look/WindowFonts.h"
#include "look/WindowStyle.h"
#include "widgets/ShapeCell.h"
#include "window/UndoRecorder.h"
#include "window/WindowBuilder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>

namespace {

const char* const WindowCaption =
    QT_TRANSLATE_NOOP("TfrmMain", "Ostrevan Tarnwick 1.0.4 by Pellamere");
const char* const ValueEditHint = QT_TRANSLATE_NOOP(
    "TfrmMain", "Double Click to Set the Base for Keyboard\nRight Click to Show Pop-up Menu");

// The user's digit grouping mark; "," where the locale has none.
std::string LocaleThousandsSeparator() {
    const QString separator = QLocale().groupSeparator();
    return separator.isEmpty() ? std::string(",") : separator.toStdString();
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent) {
    // Before any control exists: an accessible interface, once asked for, is kept.
    InstallAccessibleFactory();
    LoadWindowFonts();
    hintStyle_ = WindowStyle::Installed();

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr(WindowCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    facesRatio_ = devicePixelRatioF();
    setFont(TahomaFont(false, facesRatio_));
    setFixedSize(559, 277);
    move(200, 420);

    CreateWindowControls(this);
    CreateWindowMenus(this);
    FindControls();
    NameControlsForAssistiveTools();
    controlEvents_ = new ControlEvents(this);
    undoRecorder_ = new UndoRecorder(this);
    ConnectViewHandlers();
    ConnectButtonHandlers();
    AttachPopupMenus();
    KeepFocusOnNullEdit();
    ConnectClipboardMenus();
    InstallAdditions();
    InstallKeyPreview();
    InstallDesktopHabits();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused != nullptr && focused == windowHandle()) {
            announcer_->ReportFocusLater();
        }
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    aplctnvntsActivate();
                }
            });

    RegisterViewHook(this);
    ApplyEditAlignments();
    for (QLineEdit* edit :
         {edt_bin, edt_ch0, edt_ch1, edt_ch2, edt_ch3, edt_oct, edt_hex, edt_dec}) {
        edit->setToolTip(tr(ValueEditHint));
    }
    SetThousandsSeparator(LocaleThousandsSeparator());
    FillViewsFromRegisters();
}

TfrmMain::~TfrmMain() {
    if (RegisteredViewHook() == this) {
        RegisterViewHook(nullptr);
    }
}

void TfrmMain::IndexNamedObjects() {
    const QList<QObject*> objects = findChildren<QObject*>();
    named_.reserve(objects.size());
    for (QObject* object : objects) {
        if (!object->objectName().isEmpty()) {
            named_.insert(object->objectName(), object);
        }
    }
}

void TfrmMain::FindControls() {
    IndexNamedObjects();
    grp_oct = Named<QGroupBox>("grp_oct");
    grp_hex = Named<QGroupBox>("grp_hex");
    grp_dec = Named<QGroupBox>("grp_dec");
    grp_bitmap = Named<QGroupBox>("grp_bitmap");
    grp_rpn = Named<QGroupBox>("grp_rpn");
    edt_paste = Named<QLineEdit>("edt_paste");
    edt_null = Named<QLineEdit>("edt_null");
    edt_bin = Named<QLineEdit>("edt_bin");
    edt_ch0 = Named<QLineEdit>("edt_ch0");
    edt_ch1 = Named<QLineEdit>("edt_ch1");
    edt_ch2 = Named<QLineEdit>("edt_ch2");
    edt_ch3 = Named<QLineEdit>("edt_ch3");
    edt_hex = Named<QLineEdit>("edt_hex");
    edt_oct = Named<QLineEdit>("edt_oct");
    edt_dec = Named<QLineEdit>("edt_dec");
    edt_stack0 = Named<QLineEdit>("edt_stack0");
    edt_stack1 = Named<QLineEdit>("edt_stack1");
    edt_stack2 = Named<QLineEdit>("edt_stack2");
    edt_stack3 = Named<QLineEdit>("edt_stack3");
    btn_to_oct = Named<QPushButton>("btn_to_oct");
    btn_to_ip = Named<QPushButton>("btn_to_ip");
    btn_dec_sign = Named<QPushButton>("btn_dec_sign");
    chk_top = Named<QCheckBox>("chk_top");
    chk_signed = Named<QCheckBox>("chk_signed");
    chk_hex = Named<QCheckBox>("chk_hex");
    lbl_rule = Named<QLabel>("lbl_rule");
    pm_hex = Named<QMenu>("pm_hex");
    pm_dec = Named<QMenu>("pm_dec");
    pm_bin = Named<QMenu>("pm_bin");
    pm_label = Named<QMenu>("pm_label");
    pm_oct = Named<QMenu>("pm_oct");
    pm_null = Named<QMenu>("pm_null");
    pm_ascii = Named<QMenu>("pm_ascii");
    for (int k = 1; k <= 32; ++k) {
        bitCells_[static_cast<std::size_t>(k - 1)] =
            Named<ShapeCell>(qPrintable(QStringLiteral("shp%1").arg(k)));
    }
    for (int n = 0; n <= 8; ++n) {
        permissionCells_[static_cast<std::size_t>(n)] =
            Named<ShapeCell>(qPrintable(QStringLiteral("shp_oct%1").arg(n)));
    }
}

QAction* TfrmMain::MenuItem(const char* name) const {
    return Named<QAction>(name);
}

void TfrmMain::AttachPopupMenus() {
    const auto attach = [](QWidget* control, QMenu* menu) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
    };
    attach(edt_hex, pm_hex);
    attach(edt_dec, pm_dec);
    attach(edt_bin, pm_bin);
    attach(edt_oct, pm_oct);
    for (QLineEdit* edit : {edt_ch0, edt_ch1, edt_ch2, edt_ch3}) {
        attach(edit, pm_ascii);
    }
    attach(lbl_rule, pm_label);
    // The stack edits' menu pm_null is empty: a right click there shows nothing at all,
    // not even the edit's own menu. Nobody listens to the request, so nothing pops up.
    for (QLineEdit* edit : {edt_stack0, edt_stack1, edt_stack2, edt_stack3}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    // The clipboard channel is never seen; its own menu could not be reached anyway.
    edt_paste->setContextMenuPolicy(Qt::NoContextMenu);
}

// The focus always rests on edt_null, so that the key handlers see every key and no
// control shows a caret or a focus frame.
void TfrmMain::KeepFocusOnNullEdit() {
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control != edt_null) {
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
    edt_null->setFocusPolicy(Qt::StrongFocus);
    edt_null->setMaxLength(1);
    edt_null->setContextMenuPolicy(Qt::NoContextMenu);

    for (QLineEdit* edit : {edt_bin, edt_ch0, edt_ch1, edt_ch2, edt_ch3, edt_oct, edt_hex, edt_dec,
                            edt_stack0, edt_stack1, edt_stack2, edt_stack3}) {
        controlEvents_->OnFocusIn(edit, [this] { edt_de_active(); });
        controlEvents_->IgnoreSelection(edit);
    }
    for (QAbstractButton* control : findChildren<QAbstractButton*>()) {
        controlEvents_->OnMouseUp(control, [this] { ctl_remove_focus(); });
    }
}

void TfrmMain::FillViewsFromRegisters() {
    SelectKeyboardBase(BaseDec);
    SetBitNumScheme(0);
    chk_hexClick();
    chk_signedClick(); // refreshes the stack and every view of X
}

// By its key only: the screen reader hears the restored X as the key's result.
void TfrmMain::Undo() {
    undoRecorder_->Undo();
    announcer_->UndoneLater();
}

void TfrmMain::Redo() {
    undoRecorder_->Redo();
}

void TfrmMain::NoteTyping() {
    undoRecorder_->NoteTyping();
}

void TfrmMain::ShowError(const std::string& text, const std::string& caption) {
    OnScreenMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                           QString::fromStdString(text), QMessageBox::Ok, this);
    box.exec();
}

void TfrmMain::FormShow() {
    edt_null->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::edt_de_active() {
    edt_null->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::ctl_remove_focus() {
    edt_null->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::shpMouseEnter() {
    hintStyle_->SetHintPause(100);
}

void TfrmMain::shpMouseLeave() {
    hintStyle_->SetHintPause(WindowStyle::DefaultPause);
}

// Moves the window into or out of the top-most layer without re-creating it: the
// controls keep their state (setWindowFlag would hide and re-create the window).
void TfrmMain::chk_topClick() {
    if (!keepsAbove_ && chk_top->isChecked()) {
        // The desktop decides what stays on top; the choice waits for one that can.
        stayOnTopWanted_ = true;
        const QSignalBlocker quiet(chk_top);
        chk_top->setChecked(false);
    }
    announcer_->AnnounceLater(OnOffNote(chk_top));
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, chk_top->isChecked());
    if (flags == windowFlags()) {
        return;
    }
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) {
        window->setFlags(flags);
    }
}

void TfrmMain::aplctnvntsActivate() {
    if (!chk_top->isChecked()) {
        return;
    }
    ReassertStayOnTop(this);
}

void TfrmMain::SetCloseQueryHandler(std::function<void()> handler) {
    closeQueryHandler_ = std::move(handler);
}

bool TfrmMain::FormCloseQuery() {
    if (closeQueryHandler_) {
        closeQueryHandler_();
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowScreenRatio();
    FormShow();
    if (!firstPaintPrepared_) {
        // Once the window is on its way to the screen, while the window manager maps it.
        firstPaintPrepared_ = true;
        QMetaObject::invokeMethod(
            this, [this] { LoadFacesOfFirstPaint(*this); }, Qt::QueuedConnection);
    }
}

bool TfrmMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal) {
        FollowScreenRatio();
    }
    return handled;
}

// The faces depend on the device pixel ratio (the bitmap face is sharp on whole pixels
// only), so a window moved to a screen of another ratio takes the faces drawn for it.
void TfrmMain::FollowScreenRatio() {
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, facesRatio_)) {
        return;
    }
    facesRatio_ = ratio;
    ApplyWindowFonts(this, ratio);
    for (WindowAddition* addition : additions_) {
        addition->ApplyFonts(ratio);
    }
}
