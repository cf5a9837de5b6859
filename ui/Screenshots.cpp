// Renders the main window in a few states into PNG files, in device pixels:
//   tarnwick_screenshots OUTPUT_FOLDER [SUFFIX [--dark-palette]] [--language=CODE]
// SUFFIX is added to every file name ("-2x" for a run with QT_SCALE_FACTOR=2);
// --dark-palette draws in a dark palette, as a dark desktop theme sets it;
// --language=de shows the window in that language, as the program does under LANG=de_DE.
#include "window/TfrmMain.h"

#include "CalcState.h"
#include "Phrases.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTextStream>
#include <QTranslator>

#include <functional>

namespace {

bool Render(const QDir& folder, const QString& fileName,
            const std::function<void(TfrmMain&)>& prepare,
            const std::function<void(TfrmMain&)>& act = {}) {
    ResetCalcState();
    TfrmMain window;
    prepare(window);
    window.show();
    QApplication::processEvents();
    if (act) {
        act(window);
        QApplication::processEvents();
    }
    const QString path = folder.filePath(fileName);
    const bool saved = window.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// A key typed into the window, as the keyboard would: through the focused edit.
void Type(TfrmMain& window, Qt::Key key) {
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

// The help window F1 opens, on its own: it is a window of its own beside the main one.
bool RenderHelp(const QDir& folder, const QString& fileName) {
    ResetCalcState();
    TfrmMain window;
    window.SetSettingsPath(QStringLiteral("/home/user/.config/Tarnwick/Tarnwick.ini"));
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    Type(window, Qt::Key_F1);
    auto* help = window.findChild<QWidget*>(QStringLiteral("frmHelp"));
    const QString path = folder.filePath(fileName);
    const bool saved = help != nullptr && help->grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// The bit operations' menu as a right click on the operation buttons' panel opens it: the
// menu is a window of its own, drawn over the main window's picture where it popped up.
bool RenderBitOperationsMenu(const QDir& folder, const QString& fileName) {
    ResetCalcState();
    TfrmMain window;
    ViewChoices choices = window.Choices();
    choices.keyboardBase = BaseHex;
    window.ApplyChoices(choices);
    SetX(0x80000001U);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto* panel = window.findChild<QGroupBox*>(QStringLiteral("grp_rpn"));
    auto* menu = window.findChild<QMenu*>(QStringLiteral("pm_bitops"));
    if (panel == nullptr || menu == nullptr) {
        return false;
    }
    const QPoint click(89, 123); // over the And button
    QContextMenuEvent event(QContextMenuEvent::Mouse, click, panel->mapToGlobal(click));
    QApplication::sendEvent(panel, &event);
    QApplication::processEvents();
    const QPixmap windowPicture = window.grab();
    const QPixmap menuPicture = menu->grab();
    const qreal ratio = windowPicture.devicePixelRatio();
    // Where the click was, whatever room the screen left the menu.
    const QRect menuRect(panel->mapTo(&window, click), menu->size());
    const QRect all = window.rect().united(menuRect);
    QPixmap picture(all.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawPixmap(-all.topLeft(), windowPicture);
        painter.drawPixmap(menuRect.topLeft() - all.topLeft(), menuPicture);
    }
    menu->hide();
    const QString path = folder.filePath(fileName);
    const bool saved = picture.save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// A dark palette in which buttons are lighter than the window, as dark themes have it.
QPalette DarkPalette() {
    QPalette palette(QColor(0x45, 0x45, 0x45), QColor(0x30, 0x30, 0x30));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText}) {
        palette.setColor(role, QColor(0xe8, 0xe8, 0xe8));
    }
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return palette;
}

// Keys as a user types them, through the window's own key handling; each one is handled
// (and its undo step closed) before the next.
void Type(TfrmMain& window, const QString& keys, Qt::KeyboardModifiers modifiers = {}) {
    auto* input = window.findChild<QLineEdit*>(QStringLiteral("edt_null"));
    for (const QChar c : keys) {
        const bool enter = c == QLatin1Char('\r');
        const int key = enter ? Qt::Key_Return : c.toUpper().unicode();
        const QString text = modifiers == Qt::NoModifier ? QString(c) : QString();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(input, &press);
        QApplication::sendEvent(input, &release);
        QApplication::processEvents();
    }
}

std::string TranslatedPhrase(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

// The language's translation and the engine's phrases through it; false where it is missing.
bool InstallLanguage(QStringList& arguments, QApplication& app) {
    const QString option = QStringLiteral("--language=");
    for (const QString& argument : QStringList(arguments)) {
        if (!argument.startsWith(option)) {
            continue;
        }
        auto* translator = new QTranslator(&app);
        if (!translator->load(
                QStringLiteral(":/translations/tarnwick_%1.qm").arg(argument.mid(option.size())))) {
            return false;
        }
        QApplication::installTranslator(translator);
        SetPhraseTranslator(TranslatedPhrase);
        arguments.removeOne(argument);
        return true;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (!InstallLanguage(arguments, app)) {
        return 1;
    }
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("."));
    const QString suffix = arguments.size() > 2 ? arguments.at(2) : QString();
    if (arguments.size() > 3 && arguments.at(3) == QLatin1String("--dark-palette")) {
        QApplication::setPalette(DarkPalette());
    }
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        return 1;
    }
    const auto name = [&suffix](const char* stem) {
        return QString::fromLatin1(stem) + suffix + QStringLiteral(".png");
    };

    bool ok = Render(folder, name("tarnwick-default"), [](TfrmMain&) {});
    ok = Render(folder, name("tarnwick-octal-ip-ascii"),
                [](TfrmMain& window) {
                    ViewChoices choices = window.Choices();
                    choices.octalPanel = true;
                    choices.ipAddress = true;
                    window.ApplyChoices(choices);
                    window.SelectKeyboardBase(BaseChar);
                    SetX(0xC0A80001U);
                }) &&
         ok;
    ok = Render(folder, name("tarnwick-hexstack-unsigned"),
                [](TfrmMain& window) {
                    CalcState.Reg = {0xFFFFFFF6U, 0x12345678U, 0x80000000U, 0xDEADBEEFU};
                    ViewChoices choices = window.Choices();
                    choices.isSigned = false;
                    choices.hexStack = true;
                    choices.keyboardBase = BaseHex;
                    window.ApplyChoices(choices);
                    SetX(CalcState.X());
                }) &&
         ok;
    ok = Render(folder, name("tarnwick-reading-strip"),
                [](TfrmMain& window) {
                    ViewChoices choices = window.Choices();
                    choices.readingStrip = true;
                    choices.field = {15, 8};
                    window.ApplyChoices(choices);
                    // A sum that overflows in the signed reading: 192.168.1.45 as a word.
                    SetX(0x7FFFFFFFU);
                    OpEnter();
                    SetX(0x40A8012EU);
                    OpAdd();
                }) &&
         ok;
    ok = Render(folder, name("tarnwick-bit-cursor"),
                [](TfrmMain& window) {
                    ViewChoices choices = window.Choices();
                    choices.octalPanel = true;
                    window.ApplyChoices(choices);
                    SetX(0x5U);
                    window.show();
                    window.activateWindow();
                    QApplication::processEvents();
                    for (const Qt::Key key : {Qt::Key_F7, Qt::Key_End, Qt::Key_Left}) {
                        Type(window, key);
                    }
                }) &&
         ok;
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    ok = RenderHelp(folder, name("tarnwick-help")) && ok;
    ok = RenderBitOperationsMenu(folder, name("tarnwick-bit-operations")) && ok;
    ok = Render(
             folder, name("tarnwick-tape"),
             [](TfrmMain& window) {
                 ViewChoices choices = window.Choices();
                 choices.tape = true;
                 choices.keyboardBase = BaseHex;
                 window.ApplyChoices(choices);
             },
             [](TfrmMain& window) {
                 Type(window, QStringLiteral("2A\r7*7FFFFFFF\r1+"));
                 Type(window, QStringLiteral("z"), Qt::ControlModifier);
                 QGuiApplication::clipboard()->setText(QStringLiteral("0x1Fzz"));
                 Type(window, QStringLiteral("v"), Qt::ControlModifier);
                 Type(window, QStringLiteral("~"));
             }) &&
         ok;
    return ok ? 0 : 1;
}
