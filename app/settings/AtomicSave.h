// Replacing a file in one step: the text goes to a temporary file beside it, renamed over
// the file once whole, so a crash or a full disk never leaves half a file; the folder is
// synced after the rename, so a power cut soon after cannot bring the old file back. The
// settings file and the tape file are saved this way.
#pragma once

#include <QString>

#include <string>

// Writes nothing when the file already holds the text; false when the file could not be
// replaced. Stale temporary files of earlier saves go first.
bool SaveTextAtomically(const QString& path, const std::string& text);
