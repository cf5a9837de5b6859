#include "WindowFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

const char* const LookAlikeFolder = "/usr/share/wine/fonts/";

struct LoadedFamilies {
    QString tahoma;
    QString fixedsys;
};

// The family name a font file registers, or an empty string when it cannot be loaded.
QString AddFontFile(const char* fileName) {
    const QString path = QString::fromLatin1(LookAlikeFolder) + QString::fromLatin1(fileName);
    if (!QFile::exists(path)) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

const LoadedFamilies& Families() {
    static const LoadedFamilies families = [] {
        LoadedFamilies loaded;
        loaded.tahoma = AddFontFile("tahoma.ttf");
        AddFontFile("tahomabd.ttf");
        loaded.fixedsys = AddFontFile("fixedsys.ttf");
        return loaded;
    }();
    return families;
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Whole-pixel advances, as the window was laid out with: the ruler's blanks must
    // keep each number above its cell.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

void LoadWindowFonts() {
    Families();
}

QFont TahomaFont(bool bold) {
    const QString& family = Families().tahoma;
    return PixelFont(family.isEmpty() ? QStringLiteral("DejaVu Sans") : family, 11, bold);
}

QFont FixedsysFont() {
    const QString& family = Families().fixedsys;
    if (family.isEmpty()) {
        return PixelFont(QStringLiteral("DejaVu Sans Mono"), 13, true);
    }
    return PixelFont(family, 16, false);
}

QFont ArrowFont() {
    return PixelFont(QStringLiteral("DejaVu Sans"), 13, false);
}

QString ArrowCaption(char symbolCharacter) {
    switch (symbolCharacter) {
    case '3':
        return QStringLiteral("\u25C0"); // ◀
    case '4':
        return QStringLiteral("\u25B6"); // ▶
    case 't':
        return QStringLiteral("\u25B2"); // ▲
    case 'u':
        return QStringLiteral("\u25BC"); // ▼
    case 'v':
        return QStringLiteral("\u21C5"); // ⇅
    default:
        return QString(QChar::fromLatin1(symbolCharacter));
    }
}
