// The settings file reader on arbitrary text. Besides the sanitizers' checks: the text
// serialises back byte for byte, every key reads by its rule without surprises, a write
// reads back and leaves the other keys as they were, and the integer rule agrees with a
// plain decimal reading wherever the text is plain decimal.
#include "settings/ini/IniDocument.h"
#include "settings/ini/IniValues.h"
#include "settings/ini/SettingsKeys.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

namespace K = SettingsKeys;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsPlainDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

void CheckIntegerRule(std::string_view text) {
    const std::optional<std::int32_t> value = ParseIniInteger(text);
    if (value) {
        Require(ParseIniInteger(FormatIniInteger(*value)) == value);
    }
    if (IsPlainDecimal(text)) {
        const long long expected = std::strtoll(std::string(text).c_str(), nullptr, 10);
        const bool inRange = expected >= INT32_MIN && expected <= INT32_MAX;
        Require(value.has_value() == inRange);
        Require(!inRange || *value == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckIntegerRule(text);

    IniDocument ini = IniDocument::Parse(text);
    Require(ini.Serialise() == text);

    for (const auto& key : K::AllKeys) {
        const std::optional<std::string> value = ini.Read(key[0], key[1]);
        if (value) {
            CheckIntegerRule(*value);
        }
        (void)IniIntegerOr(value, 10);
        (void)IniBoolOr(value, true);
        (void)IniRegister(value);
    }

    // Write every key with a value taken from the input, as saving does.
    const std::optional<std::string> foreign = ini.Read(K::WindowSection, "Foreign");
    Word seed = 0x9E3779B9u ^ static_cast<Word>(size);
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        seed = seed * 31u + data[i];
    }
    for (std::size_t k = 0; k < std::size(K::AllKeys); ++k) {
        const Word value = seed * static_cast<Word>(k + 1);
        const std::string written = k >= 10 && k <= 13
                                        ? FormatIniRegister(value)
                                        : FormatIniInteger(static_cast<std::int32_t>(value));
        ini.Write(K::AllKeys[k][0], K::AllKeys[k][1], written);
    }
    const IniDocument reread = IniDocument::Parse(ini.Serialise());
    for (std::size_t k = 0; k < std::size(K::AllKeys); ++k) {
        const Word value = seed * static_cast<Word>(k + 1);
        if (k >= 10 && k <= 13) {
            Require(ReadIniRegister(reread, K::AllKeys[k][0], K::AllKeys[k][1]) == value);
        } else {
            Require(ReadIniInteger(reread, K::AllKeys[k][0], K::AllKeys[k][1], 0) ==
                    static_cast<std::int32_t>(value));
        }
    }
    Require(reread.Read(K::WindowSection, "Foreign") == foreign);
    return 0;
}
