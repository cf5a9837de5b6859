// The language the window speaks: chosen once at start-up, before the window is made,
// from the settings file's Language or else the user's languages.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages Tarnwick has translations for, besides its own English.
QStringList TranslatedLanguages();

// "de" for "de", "de_DE", "de-AT.UTF-8" and the like; empty for "C", "POSIX" and "".
QString LanguageCode(const QString& name);

// The setting wins where it names English or a translated language ("en" gives the
// original English); otherwise the first of the user's languages that is English or
// translated (QLocale::uiLanguages(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// on Linux and the UI language on Windows). English where none is.
QString ChosenLanguage(const QString& setting, const QStringList& uiLanguages);

// Loads the language's translation (a resource of the window) and Qt's own for its
// standard texts where the system or the Windows ZIP has it, and routes the engine's
// phrases through them. Nothing is loaded for English. False where the translation is
// missing, which leaves the window in English.
bool InstallTranslations(QCoreApplication& app, const QString& language);
