// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"

#include <algorithm>
#include <cctype>

namespace dravelin {

// Finds language codes and Polish texts in constant tables, and fills the numbered places of a
// pattern. LanguageFromCode yields the Language that then steers Translate, whose result
// TranslateWith passes on to Substitute. Translate returns views, not copies: either the caller's
// own text or the catalogue's, so the text passed in must outlive the result.
std::optional<Language> LanguageFromCode(std::string_view code) {
  for (const LanguageName& entry : kLanguages) {
    // The four-iterator form compares lengths too, so a mere prefix of a code does not match. Only
    // the given side is lowered, so the table's codes must be in lower case.
    if (std::equal(
            code.begin(), code.end(), entry.code.begin(), entry.code.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
      return entry.language;
    }
  }
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  for (const LanguageName& entry : kLanguages) {
    if (entry.language == language) {
      return entry.code;
    }
  }
  return kLanguages.front().code;
}

std::string UnknownLanguage(std::string_view code, Language language) {
  std::string codes;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (i > 0) {
      codes += i + 1 == kLanguages.size() ? Translate(language, DRAVELIN_TEXT(" lub ")) : ", ";
    }
    codes += kLanguages[i].code;
  }
  return TranslateWith(language, DRAVELIN_TEXT("nieznany język '%1' (%2)"), {code, codes});
}

std::string_view Translate(Language language, std::string_view polish) {
  if (language == Language::Polish) {
    return polish;
  }
  const std::span<const CatalogueEntry> catalogue = EnglishCatalogue();
  // std::lower_bound rather than its ranges form, which the page's compiler lacks.
  const auto found = std::lower_bound(
      catalogue.begin(), catalogue.end(), polish,
      [](const CatalogueEntry& entry, std::string_view text) { return entry.polish < text; });
  // The search gives the first entry not less than the text, which may be another text, so
  // equality is checked here.
  if (found == catalogue.end() || found->polish != polish || found->english.empty()) {
    return polish;
  }
  return found->english;
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    // An argument is not scanned again once appended, so a "%2" inside it stays as it is. A "%"
    // without a digit, or "%3" with two arguments, is copied unchanged.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      text += args.begin()[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string TranslateWith(Language language, std::string_view polish,
                          std::initializer_list<std::string_view> args) {
  return Substitute(Translate(language, polish), args);
}

}  // namespace dravelin
