// Linux: the free look-alikes of the designed faces ship with fonts-wine, in a folder that
// fontconfig does not scan, so they are registered with the application from there. The
// arrow buttons keep DejaVu's Unicode arrows: the window's screenshots are drawn with them.
//
// Reading a font file for the catalogue is most of the work of registering it. The files
// can be read ahead on another thread, into patterns nobody else sees; the window's thread
// then hands them to fontconfig, which lists them to Qt like any other font, exactly as
// Qt's own registration of an application font would have.
#include "DesignedFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace {

const char* const LookAlikeFolder = "/usr/share/wine/fonts/";
const std::array<const char*, 3> LookAlikeFiles = {"tahoma.ttf", "tahomabd.ttf", "fixedsys.ttf"};

std::string LookAlikePath(const char* fileName) {
    return std::string(LookAlikeFolder) + fileName;
}

// The faces of one file as read ahead, with the family the first one names.
struct ReadAheadFile {
    std::string family;
    std::vector<FcPattern*> faces;
};

struct ReadAhead {
    std::atomic<bool> ready{false};
    std::array<ReadAheadFile, LookAlikeFiles.size()> files;
};

ReadAhead& ReadAheadFaces() {
    static ReadAhead readAhead;
    return readAhead;
}

ReadAheadFile ReadFontFile(const std::string& path) {
    ReadAheadFile file;
    const auto* name = reinterpret_cast<const FcChar8*>(path.c_str());
    int count = 0;
    for (int id = 0; id == 0 || id < count; ++id) {
        FcPattern* face = FcFreeTypeQuery(name, static_cast<unsigned>(id), nullptr, &count);
        if (face == nullptr) {
            break;
        }
        FcChar8* family = nullptr;
        if (file.family.empty() &&
            FcPatternGetString(face, FC_FAMILY, 0, &family) == FcResultMatch) {
            file.family = reinterpret_cast<const char*>(family);
        }
        file.faces.push_back(face);
    }
    return file;
}

// Hands the faces read ahead to the application's part of the catalogue; false (and the
// faces dropped) where there is none.
bool AddToCatalogue(ReadAheadFile& file) {
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    if (set == nullptr) {
        // Adding a file that does not exist creates the empty set.
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(":/non-existent"));
        set = FcConfigGetFonts(nullptr, FcSetApplication);
    }
    bool added = set != nullptr;
    for (FcPattern* face : file.faces) {
        if (!added || !FcFontSetAdd(set, face)) {
            FcPatternDestroy(face);
            added = false;
        }
    }
    file.faces.clear();
    return added;
}

// The family a font file registers as an application font, or an empty string when it
// cannot be loaded.
QString AddFontFile(const char* fileName) {
    const QString path = QString::fromStdString(LookAlikePath(fileName));
    if (!QFile::exists(path)) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// The family of each look-alike file: as read ahead where Qt lists it, otherwise
// registered now.
std::array<QString, LookAlikeFiles.size()> RegisterLookAlikes() {
    std::array<QString, LookAlikeFiles.size()> families;
    ReadAhead& readAhead = ReadAheadFaces();
    if (readAhead.ready.load(std::memory_order_acquire)) {
        // All before Qt first lists the catalogue, which it does once.
        for (std::size_t i = 0; i < LookAlikeFiles.size(); ++i) {
            if (!readAhead.files[i].faces.empty() && AddToCatalogue(readAhead.files[i])) {
                families[i] = QString::fromStdString(readAhead.files[i].family);
            }
        }
    }
    // Qt lists a family by its name, with the foundry added where it has several.
    // (hasFamily would first ask fontconfig for substitutes, costing more than a file.)
    const QStringList listed = QFontDatabase::families();
    const auto isListed = [&listed](const QString& family) {
        return !family.isEmpty() &&
               std::any_of(listed.begin(), listed.end(), [&family](const QString& name) {
                   return name == family || name.startsWith(family + QStringLiteral(" ["));
               });
    };
    for (std::size_t i = 0; i < LookAlikeFiles.size(); ++i) {
        if (!isListed(families[i])) {
            families[i] = AddFontFile(LookAlikeFiles[i]);
        }
    }
    return families;
}

} // namespace

void ReadDesignedFacesAhead() {
    ReadAhead& readAhead = ReadAheadFaces();
    if (readAhead.ready.load(std::memory_order_acquire)) {
        return;
    }
    for (std::size_t i = 0; i < LookAlikeFiles.size(); ++i) {
        readAhead.files[i] = ReadFontFile(LookAlikePath(LookAlikeFiles[i]));
    }
    readAhead.ready.store(true, std::memory_order_release);
}

DesignedFamilies FindDesignedFamilies() {
    const std::array<QString, LookAlikeFiles.size()> lookAlikes = RegisterLookAlikes();
    DesignedFamilies families;
    families.tahoma = lookAlikes[0]; // tahomabd.ttf adds the bold face to the same family
    families.fixedsys = lookAlikes[2];
    return families;
}
