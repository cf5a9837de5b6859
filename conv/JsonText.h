// Text as a JSON string literal.
#pragma once

#include <string>
#include <string_view>

// Appends the text in double quotes. Quotes, backslashes and control characters are
// escaped; a byte that is not part of valid UTF-8 becomes U+FFFD, so the output is
// always valid JSON whatever the input line held.
void AppendJsonString(std::string& out, std::string_view text);
