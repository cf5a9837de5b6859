// Reading a value for a script: the whole text must be one known notation and the number
// must fit, or the text is refused with the reason. The window's lenient parsers
// (Parsing.h) skip what they cannot read instead; a paste wants that, a script does not.
#pragma once

#include "CalcState.h"

#include <optional>
#include <string>
#include <string_view>

enum class ValueKind {
    Binary,
    Octal,
    UnsignedDecimal,
    SignedDecimal,
    Hexadecimal,
    IpAddress,
    Float,
};

struct StrictRules {
    // "", or "-h", "-b", "-o", "-u", "-d", "-ip", "-f": every value in that notation.
    std::string_view SwitchText;
    // The range of a decimal without suffix: none, -2147483648..4294967295; true, the
    // signed range; false, the unsigned one, where a minus sign is refused.
    std::optional<bool> Signed;
    // The thousands separator the grouped decimal is printed with.
    std::string_view GroupSeparator = ",";
};

struct StrictReading {
    Word Value = 0;
    ValueKind Kind = ValueKind::UnsignedDecimal;
    std::string Refusal; // empty when the text was read; else why not ("does not fit in 32 bits")

    bool Accepted() const { return Refusal.empty(); }
};

// Blanks and control characters at either end are dropped first. Without a switch the
// notation comes from the prefix or suffix: 0x &H $ ...h hexadecimal, 0b ...b binary,
// 0o &O ...o ...q and a leading 0 octal, ...u ...ul unsigned, ...d signed, 1.5f 1e-3f
// float, four dotted parts an IP address, digits decimal. A switch names the notation;
// the value may then be bare digits or carry that notation's own prefix or suffix.
StrictReading ReadStrictValue(std::string_view text, const StrictRules& rules);

// The text of a refused value as it goes into a message: trimmed, control characters
// as \xHH, and cut to 64 bytes with "..." when longer.
std::string QuotedForMessage(std::string_view text);

// "hexadecimal", "binary", "octal", "IP address", "signed decimal", "unsigned decimal",
// "float".
const char* ValueKindName(ValueKind kind);
