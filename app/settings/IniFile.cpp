/*
 * Loads the settings file into an IniDocument once at construction, serves typed reads and writes
 * on that in-memory copy, and writes it out only through Commit, which honours the read-failure
 * flag set here.
 */
#include "settings/IniFile.h"

#include "settings/AtomicSave.h"
#include "settings/ini/IniValues.h"

#include <QFile>
#include <QFileInfo>

IniFile::IniFile(const QString& path) : readPath_(path) {
    QFile file(path);
    // A missing file is no failure: the document stays empty and Commit may create the file.
    if (!file.exists()) {
        return;
    }
    // An oversized or unopenable file sets readFailed_, which later keeps Commit from replacing
    // that same file.
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly)) {
        readFailed_ = true;
        return;
    }
    // Reads at most MaxFileSize bytes, even if the file grew after the size check.
    const QByteArray bytes = file.read(MaxFileSize);
    if (file.error() != QFileDevice::NoError) {
        readFailed_ = true;
        return;
    }
    document_ = IniDocument::Parse(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
    return ReadIniInteger(document_, section, key, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadIniBool(document_, section, key, fallback);
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
    return document_.Read(section, key);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    document_.Write(section, key, FormatIniInteger(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    document_.Write(section, key, FormatIniBool(value));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    document_.Write(section, key, value);
}

bool IniFile::Commit(const QString& path) const {
    // The paths are compared as QFileInfo rather than as strings; a different target path is still
    // written.
    if (readFailed_ && QFileInfo(path) == QFileInfo(readPath_)) {
        return false;
    }
    return SaveTextAtomically(path, document_.Serialise());
}
