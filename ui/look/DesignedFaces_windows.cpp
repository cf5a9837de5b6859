// Windows: Tahoma, Fixedsys and Marlett are the system's own faces. Its scalable faces
// stand in for DejaVu: Tahoma has a true bold face here, and Consolas is the monospace one.
#include "look/DesignedFaces.h"

#include <QFontDatabase>

namespace {

QString Installed(const QString& family) {
    return QFontDatabase::hasFamily(family) ? family : QString();
}

QString FirstInstalled(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        const QString family = Installed(QString::fromLatin1(candidate));
        if (!family.isEmpty()) {
            return family;
        }
    }
    return {};
}

} // namespace

DesignedFamilies FindDesignedFamilies() {
    DesignedFamilies families;
    families.tahoma = Installed(QStringLiteral("Tahoma"));
    families.fixedsys = Installed(QStringLiteral("Fixedsys"));
    families.marlett = Installed(QStringLiteral("Marlett"));
    // Without any of them the DejaVu names stay, and Qt picks its own substitute.
    if (const QString sans = FirstInstalled({"Tahoma", "Segoe UI", "Arial"}); !sans.isEmpty()) {
        families.sans = sans;
    }
    if (const QString mono = FirstInstalled({"Consolas", "Courier New"}); !mono.isEmpty()) {
        families.mono = mono;
    }
    return families;
}
