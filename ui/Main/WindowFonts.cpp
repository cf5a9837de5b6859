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

FontSource& ChosenSource() {
    static FontSource source = FontSource::LookAlikesFirst;
    return source;
}

const LoadedFamilies& Families() {
    static const LoadedFamilies families = [] {
        LoadedFamilies loaded;
        if (ChosenSource() == FontSource::FallbackOnly) {
            return loaded;
        }
        loaded.tahoma = AddFontFile("tahoma.ttf");
        AddFontFile("tahomabd.ttf");
        loaded.fixedsys = AddFontFile("fixedsys.ttf");
        return loaded;
    }();
    return families;
}

bool OnWholePixels(qreal devicePixelRatio) {
    return qFuzzyCompare(devicePixelRatio, 1.0);
}

QFont PixelFont(const QString& family, int pixels, bool bold, qreal devicePixelRatio) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (OnWholePixels(devicePixelRatio)) {
        // Whole-pixel advances, as the window was laid out with.
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

} // namespace

void LoadWindowFonts(FontSource source) {
    static bool loaded = false;
    if (!loaded) {
        ChosenSource() = source;
        loaded = true;
    }
    Families();
}

bool DrawsAsDesigned(qreal devicePixelRatio) {
    return OnWholePixels(devicePixelRatio) && !Families().tahoma.isEmpty();
}

QFont TahomaFont(bool bold, qreal devicePixelRatio) {
    const QString& family = Families().tahoma;
    if (family.isEmpty()) {
        return PixelFont(QStringLiteral("DejaVu Sans"), 11, bold, devicePixelRatio);
    }
    if (bold && !OnWholePixels(devicePixelRatio)) {
        // The look-alike's bold face has the regular strokes, only spaced wider, and the
        // font engine's emboldening of the regular face is not applied reliably when
        // scaled: take a true bold face.
        return PixelFont(QStringLiteral("DejaVu Sans"), 11, true, devicePixelRatio);
    }
    return PixelFont(family, 11, bold, devicePixelRatio);
}

QFont FixedsysFont(qreal devicePixelRatio) {
    const QString& family = Families().fixedsys;
    if (family.isEmpty() || !OnWholePixels(devicePixelRatio)) {
        // The bitmap face has one 15-pixel strike and would keep its 1x size on a scaled
        // screen. 13 pixels of this face are as high as it, and the widest texts
        // ("-4,294,967,295" in 118 pixels) still fit.
        return PixelFont(QStringLiteral("DejaVu Sans Mono"), 13, true, devicePixelRatio);
    }
    return PixelFont(family, 16, false, devicePixelRatio);
}

QFont ArrowFont() {
    return PixelFont(QStringLiteral("DejaVu Sans"), 13, false, 1);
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
