#include "settings/IniFile.h"

#include "settings/DurableReplace.h"
#include "settings/StaleSaveFiles.h"
#include "settings/ini/IniValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool FileHolds(const QString& path, const std::string& text) {
    QFile file(path);
    if (file.size() != static_cast<qint64>(text.size()) || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError &&
           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())) == text;
}

} // namespace

IniFile::IniFile(const QString& path) : readPath_(path) {
    QFile file(path);
    if (!file.exists()) {
        return;
    }
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly)) {
        readFailed_ = true;
        return;
    }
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
    if (readFailed_ && QFileInfo(path) == QFileInfo(readPath_)) {
        return false;
    }
    RemoveStaleSaveFiles(path);
    const std::string text = document_.Serialise();
    if (FileHolds(path, text)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        return false;
    }
    MakeReplacementDurable(path);
    return true;
}
