// Linux: the free look-alikes of the designed faces ship with fonts-wine, in a folder that
// fontconfig does not scan, so they are registered with the application from there. The
// arrow buttons keep DejaVu's Unicode arrows: the window's screenshots are drawn with them.
#include "look/DesignedFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

const char* const LookAlikeFolder = "/usr/share/wine/fonts/";

// The family a font file registers as an application font, or an empty string when it
// cannot be loaded.
QString AddFontFile(const char* fileName) {
    const QString path = QString::fromLatin1(LookAlikeFolder) + QString::fromLatin1(fileName);
    if (!QFile::exists(path)) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

DesignedFamilies FindDesignedFamilies() {
    DesignedFamilies families;
    families.tahoma = AddFontFile("tahoma.ttf");
    AddFontFile("tahomabd.ttf"); // the bold face of the same family
    families.fixedsys = AddFontFile("fixedsys.ttf");
    return families;
}
