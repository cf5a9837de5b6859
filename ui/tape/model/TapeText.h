// The tape file: UTF-8 text, one line of the tape on each line of the file.
//   Tarnwick tape 1
//   0000007B 2A × 7 = 126
//   - ended 2026-12-14 01:02
// A line holds X after its step in eight hexadecimal digits, a blank and its text; a
// marker, the end of a run, a "-", a blank and its text. The reader takes what it can:
// a file without the first line gives no lines, a damaged line is skipped.
#pragma once

#include "tape/model/TapeLine.h"

#include <string>
#include <string_view>
#include <vector>

std::string TapeFileText(const std::vector<TapeLine>& lines);

// At most `cap` lines, the last ones of the file.
std::vector<TapeLine> ReadTapeFileText(std::string_view text, std::size_t cap);
