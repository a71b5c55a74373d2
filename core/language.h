// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The languages Dravelin speaks. Polish is the book's and the default in every locale; English
// is shown only when the user asks for it. The language chooses the texts, never the numbers:
// those follow the locale's symbols whatever the language.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

enum class Language { Polish, English };

struct LanguageName {
  Language language;
  std::string_view code;  // as --language, ?lang= and the settings write it
  std::string_view name;  // in its own language, as a choice of language shows it
};

inline constexpr std::array<LanguageName, 2> kLanguages{{
    {Language::Polish, "pl", "Polski"},
    {Language::English, "en", "English"},
}};

// The choice of language is captioned in both, so that whoever cannot read the one in use
// still finds it.
inline constexpr std::string_view kLanguageChoiceCaption = "Język / Language";

// "pl" or "en", as the user types it (case aside); nothing for any other text.
std::optional<Language> LanguageFromCode(std::string_view code);

std::string_view LanguageCode(Language language);

// Why a command line's language code is refused: "unknown language 'de' (pl or en)", the codes
// as kLanguages lists them, worded in `language` (English where a program's usage errors are).
std::string UnknownLanguage(std::string_view code, Language language = Language::English);

}  // namespace dravelin
