// Entry point: application object, main window, saved settings, command line, message loop.
#include "language/Language.h"
#include "settings/Settings.h"
#include "settings/SettingsAutosave.h"
#include "settings/SettingsPath.h"
#include "startup/CommandLine.h"
#include "startup/GraphicalSession.h"
#include "startup/Platform.h"
#include "startup/PlatformChoice.h"
#include "startup/SignalCloser.h"
#include "startup/StartUpWarmUp.h"
#include "startup/TerminalOptions.h"
#include "startup/WindowIcon.h"
#include "tape/TapeFile.h"
#include "window/TfrmMain.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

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

bool OnScaledScreen() {
    return QGuiApplication::primaryScreen() != nullptr &&
           QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
}

void Run(QApplication& app, StartUpWarmUp& warmUp) {
    // The name only; a display name would be appended to the window's caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    const QIcon icon = WindowIcon(OnScaledScreen());
    // Lets docks and task bars match the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ostrevan.Tarnwick"));

    // While the warm-up thread reads the font catalogue; the window's texts need it.
    const SettingsLocation location = DefaultSettingsLocation();
    InstallTranslations(
        app, ChosenLanguage(ReadLanguageSetting(location), QLocale::system().uiLanguages()));

    warmUp.Wait(); // the window's first act is to load its fonts
    TfrmMain window;
    // The window's own icon: Qt hands an application icon to a new window twice, each time
    // converting every size and sending it to the display server.
    window.setWindowIcon(icon);
    SettingsAutosave autosave(window, location);
    window.SetSettingsPath(autosave.Location().writePath);
    TapeFile tapeFile(window.Tape(), DefaultTapeFilePath(autosave.Location().writePath));
    window.SetCloseQueryHandler([&autosave, &tapeFile] {
        autosave.SaveNow();
        tapeFile.SaveNow();
    });
    // A logout through the session manager saves at once and never cancels the logout.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &autosave,
                     [&autosave, &tapeFile](QSessionManager&) {
                         autosave.SaveNow();
                         tapeFile.SaveNow();
                     });

    // From here on a termination request closes the window the normal way (saving the
    // settings); exit() also ends a modal message box that may be open at that moment.
    SignalCloser closer([&window] {
        window.close();
        QCoreApplication::exit(0);
    });

    LoadSettings(window, autosave.Location());
    tapeFile.Load(); // the settings say whether the lines are kept
    // Nothing is written until the state differs from the file's: a value from the command
    // line does, and reaches the disk soon; a first start, or a file that lacks keys, waits
    // for a change or the close.
    autosave.RememberLoadedState();
    ApplyCommandLineParameters(window, CommandLineParameters(QCoreApplication::arguments()));
    autosave.Schedule();
    window.show();
    QApplication::setWindowIcon(icon); // for the windows that open later: message boxes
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
    // Without a display Qt would abort, blaming the installation; say what is missing.
    const std::vector<std::string> arguments(argv, argv + argc);
    const bool platformChosen = CurrentPlatformFacts(arguments).platformChosen;
    if (const auto message = NoDisplayMessage(CurrentDisplayFacts(platformChosen))) {
        std::fputs(message->c_str(), stderr);
        return 1;
    }
    StartUpWarmUp warmUp; // beside the application object's set-up
    ApplyPlatformChoice(argc, argv);
    ChooseScaleFactorRounding(); // before the application object exists
    TarnwickApplication app(argc, argv);
    try {
        Run(app, warmUp);
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
