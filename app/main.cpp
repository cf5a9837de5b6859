// Entry point: application object, main window, saved settings, command line, message loop.
#include "CommandLine.h"
#include "ParentConsole.h"
#include "PlatformChoice.h"
#include "Settings.h"
#include "SettingsAutosave.h"
#include "SettingsPath.h"
#include "SignalCloser.h"
#include "TerminalOptions.h"
#include "TfrmMain.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>

#include <cstdio>
#include <exception>

namespace {

const char* const ApplicationTitle = "Ostrevan Tarnwick";

void ShowException(const QString& message) {
    QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle), message);
}

// An exception must not unwind through Qt's event loop; one thrown by an event handler is
// shown here and the program goes on, as it does for one thrown during start-up.
class TarnwickApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowException(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            ShowException(QString());
        }
        return false;
    }
};

// The sizes a task bar or a dock may ask the window for. The 256-pixel image costs more
// start-up time and memory than all others together, and only a scaled screen's dock
// asks for it.
QIcon ApplicationIcon() {
    QIcon icon;
    const bool scaled = QGuiApplication::primaryScreen() != nullptr &&
                        QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        if (size == 256 && !scaled) {
            break;
        }
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/tarnwick.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

void Run(QApplication& app) {
    // The name only; a display name would be appended to the window's caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets docks and task bars match the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ostrevan.Tarnwick"));

    TfrmMain window;
    SettingsAutosave autosave(window, DefaultSettingsLocation());
    window.SetCloseQueryHandler([&autosave] { autosave.SaveNow(); });
    // A logout through the session manager saves at once and never cancels the logout.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &autosave,
                     [&autosave](QSessionManager&) { autosave.SaveNow(); });

    // From here on a termination request closes the window the normal way (saving the
    // settings); exit() also ends a modal message box that may be open at that moment.
    SignalCloser closer([&window] {
        window.close();
        QCoreApplication::exit(0);
    });

    LoadSettings(window, autosave.Location());
    ApplyCommandLineParameters(window, CommandLineParameters(QCoreApplication::arguments()));
    // A value from the command line, or a file that lacks keys, reaches the disk soon.
    autosave.Schedule();
    window.show();
    app.exec();
}

// Fractional scale factors (1.25, 1.5) pass through unrounded: the window then has the
// size the user chose for the desktop, and its text is drawn at that size. The hairlines
// that would fall between device pixels (the bit and permission cells) are drawn on
// device pixels instead. Rounding would show the window at 1x on a 1.25 desktop and a
// third too large on a 1.5 one. A policy the user sets in the environment wins.
void ChooseScaleFactorRounding() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before anything touches a display or the settings file.
    if (argc > 1) {
        if (const auto reply = TerminalReply(argv[1])) {
            AttachParentConsole();
            std::fputs(reply->c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    ApplyPlatformChoice(argc, argv);
    ChooseScaleFactorRounding(); // before the application object exists
    TarnwickApplication app(argc, argv);
    try {
        Run(app);
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
