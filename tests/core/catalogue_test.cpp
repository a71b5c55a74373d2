// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"

#include "core/captions.h"
#include "core/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace dravelin {
namespace {

// The letters only Polish has among the languages Dravelin speaks: an English text that holds
// one was left untranslated, or half translated.
bool HoldsPolishLetter(std::string_view text) {
  for (const std::string_view letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę",
                                        "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"}) {
    if (text.find(letter) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The places ("%1" …) a front end fills, as a set: a translation may reorder them, not lose one.
std::multiset<std::string> Places(std::string_view text) {
  std::multiset<std::string> places;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      places.insert(std::string(text.substr(i, 2)));
    }
  }
  return places;
}

// Texts that read the same in both languages.
bool SameInBothLanguages(std::string_view text) {
  return text == "model:";
}

TEST(Catalogue, EveryTextHasItsEnglishForm) {
  ASSERT_FALSE(EnglishCatalogue().empty());
  for (const CatalogueEntry& entry : EnglishCatalogue()) {
    SCOPED_TRACE(std::string(entry.polish));
    EXPECT_FALSE(entry.english.empty()) << "no English form";
    EXPECT_FALSE(HoldsPolishLetter(entry.english)) << entry.english;
    if (!SameInBothLanguages(entry.polish)) {
      EXPECT_NE(entry.english, entry.polish) << "still Polish";
    }
    EXPECT_EQ(Places(entry.english), Places(entry.polish));
    // An access key in the one is an access key in the other.
    EXPECT_EQ(std::ranges::count(entry.english, '&') > 0, std::ranges::count(entry.polish, '&') > 0);
    EXPECT_EQ(entry.english.starts_with(' '), entry.polish.starts_with(' '));
    EXPECT_EQ(entry.english.ends_with(' '), entry.polish.ends_with(' '));
  }
  EXPECT_TRUE(std::ranges::is_sorted(EnglishCatalogue(), {}, &CatalogueEntry::polish));
}

TEST(Catalogue, TranslatesTheSharedTablesAndLeavesPolishAsItIs) {
  for (const Message& message : AllMessages()) {
    EXPECT_EQ(Translate(Language::Polish, message.text), message.text);
    EXPECT_FALSE(HoldsPolishLetter(Translate(Language::English, message.text))) << message.text;
    EXPECT_FALSE(HoldsPolishLetter(Translate(Language::English, message.title))) << message.title;
  }
  for (const ResultRow& row : kResultRows) {
    EXPECT_FALSE(HoldsPolishLetter(Translate(Language::English, row.caption))) << row.caption;
  }
  EXPECT_EQ(Translate(Language::English, "prąd żarzenia:"), "heating current:");
  EXPECT_EQ(Translate(Language::Polish, "prąd żarzenia:"), "prąd żarzenia:");
  // A text the catalogue does not hold is shown as it is rather than lost.
  EXPECT_EQ(Translate(Language::English, "nieznany tekst"), "nieznany tekst");
}

TEST(Catalogue, SubstitutesNumberedPlaces) {
  struct Case {
    std::string_view pattern;
    std::initializer_list<std::string_view> args;
    std::string_view expected;
  };
  const Case cases[] = {
      {"różny o %1%.", {"-2,5"}, "różny o -2,5%."},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 and %1", {"x"}, "x and x"},
      {"100 % and %", {"x"}, "100 % and %"},
      {"%3 has no argument", {"a"}, "%3 has no argument"},
      {"%1", {"%2"}, "%2"},  // a figure that reads like a place is not filled again
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Substitute(c.pattern, c.args), c.expected) << c.pattern;
  }
}

TEST(Catalogue, ReadsLanguageCodes) {
  EXPECT_EQ(LanguageFromCode("pl"), Language::Polish);
  EXPECT_EQ(LanguageFromCode("EN"), Language::English);
  for (const std::string_view refused : {"", "e", "eng", "de", "pl_PL", " en"}) {
    EXPECT_EQ(LanguageFromCode(refused), std::nullopt) << refused;
  }
  for (const LanguageName& name : kLanguages) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(name.language)), name.language);
  }
  // Both programs refuse a code in these words.
  EXPECT_EQ(UnknownLanguage("de"), "unknown language 'de' (pl or en)");
}

}  // namespace
}  // namespace dravelin
