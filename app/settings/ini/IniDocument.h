// The text of an INI file as lines: read one key, write one key, and give the text back
// with every line that was not written byte for byte as it came in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Syntax: "[Section]" headers and "Key=Value" lines; blanks around names and values are
// ignored, a value in matching double or single quotes loses them, lines starting with ";"
// or "#" are comments, anything else is kept but not understood. Section and key names
// are matched regardless of ASCII case; the first matching key wins.
class IniDocument {
public:
    IniDocument() = default;
    static IniDocument Parse(std::string_view text);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Replaces the value of an existing key, or adds the key at the end of its section,
    // or adds the section at the end of the text. Line breaks in the value are dropped,
    // so one write never turns into several lines.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Serialise() const;

private:
    enum class LineEnd { None, Lf, CrLf };

    struct Line {
        std::string text;
        LineEnd eol = LineEnd::None; // None only for a last line without a break
    };

    std::vector<Line> lines_;
    LineEnd newline_ = LineEnd::Lf; // the file's own line break, used for added lines
};
