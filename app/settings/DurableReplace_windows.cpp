#include "settings/DurableReplace.h"

#include <QDir>

#include <string>

#include <windows.h>

// Windows has no sync of a folder. On NTFS the rename is a journal record, and flushing
// the renamed file forces the journal up to its own metadata, so the rename with it.
void MakeReplacementDurable(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE file = CreateFileW(native.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    FlushFileBuffers(file);
    CloseHandle(file);
}
