#include "look/WindowFonts.h"

#include "look/DesignedFaces.h"

namespace {

FontSource& ChosenSource() {
    static FontSource source = FontSource::LookAlikesFirst;
    return source;
}

const DesignedFamilies& Families() {
    static const DesignedFamilies families =
        ChosenSource() == FontSource::FallbackOnly ? DesignedFamilies{} : FindDesignedFamilies();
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
        return PixelFont(Families().sans, 11, bold, devicePixelRatio);
    }
    if (bold && !OnWholePixels(devicePixelRatio)) {
        // The look-alike's bold face has the regular strokes, only spaced wider, and the
        // font engine's emboldening of the regular face is not applied reliably when
        // scaled: take a true bold face.
        return PixelFont(Families().sans, 11, true, devicePixelRatio);
    }
    return PixelFont(family, 11, bold, devicePixelRatio);
}

QFont FixedsysFont(qreal devicePixelRatio) {
    const QString& family = Families().fixedsys;
    if (family.isEmpty() || !OnWholePixels(devicePixelRatio)) {
        // The bitmap face has one 15-pixel strike and would keep its 1x size on a scaled
        // screen. 13 pixels of this face are as high as it, and the widest texts
        // ("-4,294,967,295" in 118 pixels) still fit.
        return PixelFont(Families().mono, 13, true, devicePixelRatio);
    }
    return PixelFont(family, 16, false, devicePixelRatio);
}

QFont ArrowFont() {
    const QString& marlett = Families().marlett;
    return PixelFont(marlett.isEmpty() ? Families().sans : marlett, 13, false, 1);
}

QString ArrowCaption(char symbolCharacter) {
    if (!Families().marlett.isEmpty()) {
        return QString(QChar::fromLatin1(symbolCharacter)); // the symbol face's own glyph
    }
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
