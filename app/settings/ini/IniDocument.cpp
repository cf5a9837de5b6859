/*
 * Keeps an INI file as a list of lines, each holding its text and its own line ending, so
 * Serialise reproduces untouched lines exactly. Parse splits the text on line feeds. Read and
 * Write rescan all lines on every call, using SectionOf to track whether the current line lies in
 * a matching section and KeyLineOf to pick out key lines. Write changes at most one line's text or
 * adds lines, and gives any added line the break of the file's first line.
 */
#include "settings/ini/IniDocument.h"

#include "AsciiText.h"

#include <cstddef>

namespace {

// A stray carriage return (a last line without its line feed) counts as a blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The name of a "[Section]" line, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    const std::string_view trimmed = Trim(line, IsBlank);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    // Text after the closing bracket is ignored, so "[Main] ; note" names Main, and "[]" names the
    // empty section.
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(trimmed.substr(1, close - 1), IsBlank);
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// "a=b=c" gives key "a" and value "b=c". The returned views point into line and live only as long
// as it does.
std::optional<KeyLine> KeyLineOf(std::string_view line) {
    const std::string_view trimmed = Trim(line, IsBlank);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' ||
        trimmed.front() == '[') {
        return std::nullopt;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = Trim(trimmed.substr(0, equals), IsBlank);
    if (key.empty()) {
        return std::nullopt;
    }
    std::string_view value = Trim(trimmed.substr(equals + 1), IsBlank);
    // Only a matching pair is stripped: "\"x" and a lone quote stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine{key, value};
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != '\r' && c != '\n') {
            result.push_back(c);
        }
    }
    return result;
}

} // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    bool newlineKnown = false;
    while (!text.empty()) {
        // A CR is removed only right before a LF, so a last line ending in '\r' keeps it in its
        // text, where IsBlank then ignores it.
        const std::size_t end = text.find('\n');
        Line line;
        if (end == std::string_view::npos) {
            line.text = std::string(text);
            text = {};
        } else {
            std::string_view body = text.substr(0, end);
            line.eol = LineEnd::Lf;
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                line.eol = LineEnd::CrLf;
            }
            line.text = std::string(body);
            text.remove_prefix(end + 1);
            // A file with no line feed at all keeps the default Lf for added lines.
            if (!newlineKnown) {
                document.newline_ = line.eol;
                newlineKnown = true;
            }
        }
        document.lines_.push_back(std::move(line));
    }
    return document;
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const Line& line : lines_) {
        if (const auto name = SectionOf(line.text)) {
            // A later header naming the same section reopens it, so keys in repeated blocks are
            // all found; any other header closes it.
            inSection = EqualsNoCase(*name, section);
        } else if (inSection) {
            const auto entry = KeyLineOf(line.text);
            if (entry && EqualsNoCase(entry->key, key)) {
                return std::string(entry->value);
            }
        }
    }
    return std::nullopt;
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string cleanValue = WithoutLineBreaks(value);
    bool inSection = false;
    int matchingSections = 0;
    std::optional<std::size_t> insertAfter; // last header or key line of the first match
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionOf(lines_[i].text)) {
            inSection = EqualsNoCase(*name, section);
            // Only the first matching block moves insertAfter. Keys in later blocks are still
            // replaced in place, because inSection holds there too.
            if (inSection && ++matchingSections == 1) {
                insertAfter = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        const auto entry = KeyLineOf(lines_[i].text);
        if (!entry) {
            continue;
        }
        if (EqualsNoCase(entry->key, key)) {
            // The key keeps its spelling from the file; blanks around '=' and quotes are dropped,
            // and the line's own ending is kept.
            lines_[i].text = std::string(entry->key) + "=" + cleanValue;
            return;
        }
        // A new key joins the first block of its section, after that block's last key.
        if (matchingSections == 1) {
            insertAfter = i;
        }
    }

    Line keyLine{std::string(key) + "=" + cleanValue, newline_};
    if (insertAfter) {
        const std::size_t at = *insertAfter + 1;
        // Without a break of its own, the last line would run into the inserted one. The inserted
        // line itself carries newline_.
        if (at == lines_.size() && lines_.back().eol == LineEnd::None) {
            lines_.back().eol = newline_;
        }
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(keyLine));
        return;
    }
    if (!lines_.empty() && lines_.back().eol == LineEnd::None) {
        lines_.back().eol = newline_;
    }
    // For an empty document, writing S/K/v gives "[S]" and "K=v", each with Lf, which serialise to
    // "[S]\nK=v\n".
    std::string header(1, '[');
    header += WithoutLineBreaks(section);
    header += ']';
    lines_.push_back(Line{std::move(header), newline_});
    lines_.push_back(std::move(keyLine));
}

std::string IniDocument::Serialise() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        if (line.eol == LineEnd::CrLf) {
            text += "\r\n";
        } else if (line.eol == LineEnd::Lf) {
            text += '\n';
        }
    }
    return text;
}
