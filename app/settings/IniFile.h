// The settings file on disk: read once into memory, written back in one atomic step.
#pragma once

#include "settings/ini/IniDocument.h"

#include <QString>

#include <cstdint>
#include <string_view>

class IniFile {
public:
    // Reads the file; a missing, unreadable or oversized file reads as empty.
    explicit IniFile(const QString& path);

    const IniDocument& Document() const { return document_; }

    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Replaces the file at path with the document through a temporary file and a rename,
    // so the old file stays whole until the new one is complete. Creates the directory if
    // needed. Refuses to replace the file it was read from when that file existed but
    // could not be read, so text it never saw is not thrown away. A file that already holds
    // exactly this text is left alone, so saving an unchanged state never touches the disk.
    // Each save also removes the stale temporary files of earlier saves killed halfway.
    // False on any failure.
    bool Commit(const QString& path) const;

    // Files above this size are not read (a settings file is a few hundred bytes).
    static constexpr std::int64_t MaxFileSize = 16 * 1024 * 1024;

private:
    QString readPath_;
    bool readFailed_ = false;
    IniDocument document_;
};
