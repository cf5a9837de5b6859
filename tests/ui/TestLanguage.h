// The language a window test runs in: English, unless TARNWICK_TEST_LANGUAGE names one of
// the translations ("de", "fr"), which is then installed as the program installs it: the
// window's texts and the engine's phrases. CTest runs the layout tests once per language.
#pragma once

#include "Phrases.h"

#include <QCoreApplication>
#include <QTranslator>

#include <string>

inline std::string TestPhrase(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

// Before the first window is made; false where the language has no translation.
inline bool InstallTestLanguage() {
    const QString language = qEnvironmentVariable("TARNWICK_TEST_LANGUAGE");
    if (language.isEmpty()) {
        return true;
    }
    static QTranslator translator;
    if (!translator.load(QStringLiteral(":/translations/tarnwick_%1.qm").arg(language))) {
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    SetPhraseTranslator(TestPhrase);
    return true;
}
