/*
 * Keeps one process-wide translator pointer; Phrase uses it while it is set and returns the
 * English text while it is null.
 */
#include "Phrases.h"

namespace {

PhraseTranslator Translator = nullptr;

} // namespace

void SetPhraseTranslator(PhraseTranslator translator) {
    Translator = translator;
}

std::string Phrase(const char* context, const char* english) {
    return Translator != nullptr ? Translator(context, english) : std::string(english);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::string_view* const args = arguments.begin();
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A '%' before 1..9 takes argument digit-1, so "%1 of %2" with {"3", "8"} gives "3 of 8".
        // A number past the arguments, as "%3" with two, is copied as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            out += args[index];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
