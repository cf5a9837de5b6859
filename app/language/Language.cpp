/*
 * Chooses the window's language and installs its translations. LanguageCode reduces locale names
 * to a bare code. ChosenLanguage takes the setting first, then the user's languages, keeping only
 * English or a translated language. InstallTranslations loads the window's translation from
 * resources and Qt's own where found.
 */
#include "language/Language.h"

#include "Phrases.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString English = QStringLiteral("en");

// Compared against codes already lowered by LanguageCode, so the list must hold lower-case codes.
bool Known(const QString& code) {
    return code == English || TranslatedLanguages().contains(code);
}

std::string TranslatedPhrase(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

// Qt's translation of its own texts (the message box's buttons, About Qt): the system's
// Qt translations on Linux, the translations folder beside the program in the Windows ZIP.
void InstallQtTranslation(QCoreApplication& app, const QString& language) {
    // Parented to the application, so a loaded translator lives as long as it; one that loads from
    // no folder is deleted at once.
    auto* translator = new QTranslator(&app);
    const QString name = QStringLiteral("qtbase_") + language;
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/translations")};
    // The system's Qt folder is tried before the one beside the program; the first that holds the
    // file wins.
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace

QStringList TranslatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr")};
}

QString LanguageCode(const QString& name) {
    // Example: " de-AT.UTF-8" is trimmed and cut at '.' to "de-AT", then at '_' and '-' to "de";
    // "sr_RS@latin" gives "sr".
    const QString code =
        name.trimmed().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString language = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C") ||
        language == QLatin1String("POSIX")) {
        return {};
    }
    return language.toLower();
}

QString ChosenLanguage(const QString& setting, const QStringList& uiLanguages) {
    // An empty or unknown setting falls through to the user's languages, taken in their order.
    if (const QString code = LanguageCode(setting); Known(code)) {
        return code;
    }
    for (const QString& name : uiLanguages) {
        if (const QString code = LanguageCode(name); Known(code)) {
            return code;
        }
    }
    return English;
}

bool InstallTranslations(QCoreApplication& app, const QString& language) {
    if (language == English) {
        return true;
    }
    auto* translator = new QTranslator(&app);
    // When the window's translation is missing, nothing is installed, not even Qt's own.
    if (!translator->load(QStringLiteral(":/translations/tarnwick_") + language +
                          QStringLiteral(".qm"))) {
        delete translator;
        return false;
    }
    // Qt's translation may fail to load without changing the result.
    InstallQtTranslation(app, language);
    QCoreApplication::installTranslator(translator);
    // From here the engine's phrases go through QCoreApplication::translate, using their context.
    SetPhraseTranslator(TranslatedPhrase);
    return true;
}
