// The fixed words of the texts a person reads that the engine writes: the inspector's
// lines, how a paste was read, the spoken X, the field and float refusals. The engine
// writes English; the window's start-up installs a translator, which looks each phrase up
// by its context and English text. The converter installs none: scripts read its English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Returns the phrase in the user's language, or the English text where it has none.
using PhraseTranslator = std::string (*)(const char* context, const char* english);

// Installed once, before the window is made; nullptr goes back to English.
void SetPhraseTranslator(PhraseTranslator translator);

// The phrase in the user's language. Pass the English as a literal, so that the
// translation tools find it (the build calls lupdate with Phrase as an alias of translate).
std::string Phrase(const char* context, const char* english);

// The pattern with %1 ... %9 replaced by the arguments in order: numbers and notations,
// which stay as they are in every language.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);
