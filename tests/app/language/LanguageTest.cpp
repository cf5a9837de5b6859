// Which language the window speaks: the settings file's Language, else the user's
// languages in their order, else English.
#include "language/Language.h"

#include <gtest/gtest.h>

namespace {

// One parameter row: the test-name suffix, the Language setting (empty when absent), the user's UI
// languages in order of preference, and the expected language code.
struct LanguageCase {
    const char* name;
    QString setting;
    QStringList uiLanguages;
    QString chosen;
};

class ChosenLanguageTest : public testing::TestWithParam<LanguageCase> {};

// Both sides become std::string, which GoogleTest prints as text when a row fails.
TEST_P(ChosenLanguageTest, Chooses) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(ChosenLanguage(c.setting, c.uiLanguages).toStdString(), c.chosen.toStdString());
}

// Both a regional and a bare German code are listed. The setting rows use this list to show that a
// readable setting wins over the user's languages.
const QStringList German = {QStringLiteral("de-DE"), QStringLiteral("de")};

// Per the rows: a setting in any case, with blanks, a region or a charset, reduces to its code and
// wins. An untranslated or unreadable setting ("pt", "=-;") falls back to the user's list, which
// is walked in order, skipping untranslated languages ("pt-BR" then "fr-FR" gives "fr"). Only "C"
// or an empty list leads to "en".
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenLanguageTest,
    testing::Values(LanguageCase{"SystemGerman", "", German, "de"},
                    LanguageCase{"SystemFrenchOfCanada", "", {"fr-CA"}, "fr"},
                    LanguageCase{"SystemC", "", {"C"}, "en"},
                    LanguageCase{"NoLanguages", "", {}, "en"},
                    // English first in the user's list is a choice, not a gap to skip.
                    LanguageCase{"EnglishBeforeGerman", "", {"en-GB", "de-DE"}, "en"},
                    LanguageCase{"UntranslatedThenFrench", "", {"pt-BR", "fr-FR"}, "fr"},
                    LanguageCase{"SettingEnglish", "en", German, "en"},
                    LanguageCase{"SettingFrench", "fr", German, "fr"},
                    LanguageCase{"SettingWithRegionAndCharset", "de_AT.UTF-8", {"fr"}, "de"},
                    LanguageCase{"SettingUpperCase", " FR ", German, "fr"},
                    LanguageCase{"SettingUntranslated", "pt", {"fr-FR"}, "fr"},
                    LanguageCase{"SettingGarbage", "=-;", German, "de"}),
    [](const testing::TestParamInfo<LanguageCase>& param) {
        // The name field becomes the generated test name, so it must be unique and made of
        // letters, digits or underscores.
        return std::string(param.param.name);
    });

// The language part is kept, without region, charset and modifier ("de_DE.UTF-8@euro" gives "de").
// Locale names with no language, such as "C.UTF-8" and "POSIX", and a null string all give an
// empty code.
TEST(LanguageCodeTest, ReadsLocaleNames) {
    EXPECT_EQ(LanguageCode(QStringLiteral("de_DE.UTF-8@euro")).toStdString(), "de");
    EXPECT_EQ(LanguageCode(QStringLiteral("fr-CA")).toStdString(), "fr");
    EXPECT_EQ(LanguageCode(QStringLiteral("C.UTF-8")).toStdString(), "");
    EXPECT_EQ(LanguageCode(QStringLiteral("POSIX")).toStdString(), "");
    EXPECT_EQ(LanguageCode(QString()).toStdString(), "");
}

} // namespace
