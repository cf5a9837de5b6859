// The translations: each source file complete and true to its English (the numbered
// arguments, the access keys, the line breaks), and each one, once installed, speaking
// in the window, in the inspector and in the engine's phrases, with every caption whole.
#include "WindowUnderTest.h"

#include "CopyNotations.h"
#include "Phrases.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Distinct placeholders are collected as a set, so translations may reorder or repeat them: "%2 of
// %1, %1" gives {%1, %2}. Only one digit is read, so "%10" counts as "%1".
QSet<QString> Arguments(const QString& text) {
    QSet<QString> found;
    const QRegularExpression argument(QStringLiteral("%\\d"));
    for (const auto& match : argument.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// Single ampersands (access keys); "&&" is a drawn ampersand.
qsizetype AccessKeys(const QString& text) {
    // The text is copied because remove() changes it. Drawn "&&" pairs are removed first, so "A &&
    // &B" counts one access key.
    return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// Adapts QCoreApplication::translate to the std::string signature that SetPhraseTranslator takes;
// the result is converted with toStdString.
std::string Translated(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    WindowUnderTest window;
    // One translator is reused by every row. Install loads and installs it, and cleanup removes
    // it, so each row starts in English.
    QTranslator translator;

    void Install(const QString& language) {
        QVERIFY(translator.load(QStringLiteral(":/translations/tarnwick_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // Routes the engine's phrases through the same Qt translation as the widgets.
        SetPhraseTranslator(Translated);
    }

private slots:
    void cleanup() {
        window.Close();
        // The translator is removed and the phrase translator reset to nullptr, so the next row
        // and any later test speak English again.
        QCoreApplication::removeTranslator(&translator);
        SetPhraseTranslator(nullptr);
    }

    void sourcesAreComplete_data() {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(TARNWICK_TRANSLATIONS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("tarnwick_*.ts")});
        // Exactly the German and French sources are expected. Adding a language means changing
        // this list and the rows of the data functions below.
        QCOMPARE(files,
                 (QStringList{QStringLiteral("tarnwick_de.ts"), QStringLiteral("tarnwick_fr.ts")}));
        for (const QString& file : files) {
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
        }
    }
    void sourcesAreComplete() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        int messages = 0;
        // The loop remembers the latest <name> (the context) and <source>, and each <translation>
        // is checked against them. This relies on each of these appearing before its translation
        // in the file.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString where = context + QStringLiteral(": ") + source;
                // Unfinished, or left over from texts the sources no longer have.
                QVERIFY2(xml.attributes().value(QLatin1String("type")).isEmpty(),
                         qPrintable(where));
                const QString translation = xml.readElementText();
                QVERIFY2(!translation.isEmpty(), qPrintable(where));
                // The sets are compared, so each translation must use the same numbered arguments
                // as its source, in any order.
                QCOMPARE(Arguments(translation), Arguments(source));
                QVERIFY2(AccessKeys(translation) == AccessKeys(source), qPrintable(where));
                QVERIFY2(translation.count(QStringLiteral("&&")) ==
                             source.count(QStringLiteral("&&")),
                         qPrintable(where));
                QVERIFY2(translation.count(QLatin1Char('\n')) == source.count(QLatin1Char('\n')),
                         qPrintable(where));
                ++messages;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A floor on the count catches a file that parses but was cut short or emptied.
        QVERIFY(messages > 300);
    }

    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("copyCaption");
        QTest::newRow("de") << "de"
                            << "UPN-Rechner"
                            << "Kopieren als \"0x0000002A\" (C-Stil)";
        QTest::newRow("fr") << "fr"
                            << "Calculatrice NPI"
                            << "Copier en \"0x0000002A\" (style C)";
    }
    void windowSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, calculator);
        QFETCH(QString, copyCaption);
        Install(language);
        // The window is not shown; its captions are set once it is made.
        QVERIFY(window.Open(WindowUnderTest::Shown::No));
        QCOMPARE(window.Control<QGroupBox>("grp_rpn")->title(), calculator);
        // The engine's phrases, with the notation itself as it always is.
        QCOMPARE(QString::fromStdString(CopyNotationCaption(CopyNotation::HexC, 42)), copyCaption);
    }

    // The inspector's captions and buttons, in each language.
    void inspectorCaptionsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }
    void inspectorCaptionsFit() {
        QFETCH(QString, language);
        // The "en" row installs nothing, so the English source texts themselves are measured.
        if (language != QLatin1String("en")) {
            Install(language);
        }
        QVERIFY(window.Open(WindowUnderTest::Shown::Exposed));
        ViewChoices choices = window->Choices();
        choices.readingStrip = true;
        window->ApplyChoices(choices);
        auto* strip = window->findChild<QGroupBox*>(QStringLiteral("grp_strip"));
        QVERIFY(strip != nullptr && strip->isVisible());
        for (const QLabel* label : strip->findChildren<QLabel*>()) {
            // Only unnamed labels are measured; the named labels carry the readings.
            if (label->objectName().isEmpty()) { // the line captions
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            }
        }
        for (const QPushButton* button : strip->findChildren<QPushButton*>()) {
            // Each button is allowed eight pixels for its bevel, the same margin that
            // widestTextsFit uses.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->text()));
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
