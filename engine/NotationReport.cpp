/*
 * Writes listing lines with the name padded to one column and the notation's text after it.
 * Decimal notations get one line for each reading asked for, and every other notation gets exactly
 * one line. EveryViewText uses this to list the window's seven views, with decimal shown both
 * unsigned and signed.
 */
#include "NotationReport.h"

#include <array>

namespace {

// A name shorter than 22 characters is padded to 22; a longer one gets a single blank, so text
// never touches a name. "dec unsigned" (12 characters) gets 10 blanks.
constexpr std::size_t NameColumnWidth = 22;

void AppendLine(std::string& out, const NamedNotation& named, std::string_view reading, Word value,
                bool isSigned) {
    std::string name = named.Name;
    if (!reading.empty()) {
        name.append(" ").append(reading);
    }
    AppendListingName(out, name);
    out.append(NotationText(named, value, isSigned)) += '\n';
}

} // namespace

void AppendListingName(std::string& out, std::string_view name) {
    out.append(name).append(name.size() < NameColumnWidth ? NameColumnWidth - name.size() : 1, ' ');
}

// Each pointer must be non-null; FindNamedNotation gives nullptr for an unknown name. If both
// readings are false, the decimal notations produce no line at all.
void AppendNotationLines(std::string& out, std::span<const NamedNotation* const> notations,
                         Word value, bool showUnsigned, bool showSigned) {
    for (const NamedNotation* named : notations) {
        if (!DependsOnSignedness(*named)) {
            AppendLine(out, *named, {}, value, false);
            continue;
        }
        if (showUnsigned) {
            AppendLine(out, *named, "unsigned", value, false);
        }
        if (showSigned) {
            AppendLine(out, *named, "signed", value, true);
        }
    }
}

std::string EveryViewText(Word value) {
    // Seven views, with "dec" written twice, make eight lines.
    const std::array<const NamedNotation*, 7> views = {
        FindNamedNotation("hex"),  FindNamedNotation("dec"), FindNamedNotation("oct"),
        FindNamedNotation("bin"),  FindNamedNotation("ip"),  FindNamedNotation("ascii"),
        FindNamedNotation("float")};
    std::string out;
    AppendNotationLines(out, views, value, true, true);
    return out;
}
