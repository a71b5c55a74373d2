// SPDX-License-Identifier: GPL-3.0-or-later
// The heat balance's settings as the dialogs read them and the front ends keep them.

#include "core/balance_settings.h"
#include "tests/core/number_symbols.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace dravelin {
namespace {

// Checks the path of the heat balance's settings between typed texts, the BalanceSettings value,
// the stored line and the title that names them. ReadBalanceSettings turns texts into settings or
// into a refusal with a field and a message, and TextsOf goes the other way in the same locale.
// StoredBalanceSettings and RestoredBalanceSettings form a second pair that takes no locale. Both
// pairs must give back an equal value, while a bad stored line gives the defaults instead of a
// refusal.
struct Typed {
  const char* locale;
  BalanceSettingsTexts texts;
  std::optional<BalanceField> refusedField;  // nothing: read
  // The default serves the refused cases that name no message: a support temperature that is too
  // low and one that cannot be read share it. Cases that are read never look at it.
  MessageId message = MessageId::BalanceSupportTooCold;
};

TEST(BalanceSettingsTexts, AreReadAsTheEntriesAndCheckedByTheBalancesRule) {
  // The cases stand close to the limits. 299,9 K is too cold for a support, and a support at 2100
  // K with the hottest point at 2100 K is refused because it must lie strictly below. Spans,
  // strands and the hottest point must be whole, so "2,5" and "2500,5" fail. The hottest point's
  // limit depends on the material: 2100 K is refused for thoriated but gets past that check for
  // tungsten.
  const Typed cases[] = {
      {"pl_PL", {"750", "1", "1", FilamentMaterial::Tungsten, ""}, std::nullopt},
      {"pl_PL", {" 812,5 ", "3", "2", FilamentMaterial::Thoriated, "1950"}, std::nullopt},
      {"en_US", {"812.5", "3", "2", FilamentMaterial::Tungsten, " "}, std::nullopt},
      // A number is read with the locale's decimal mark; a thousands dot makes it none.
      {"pl_PL", {"1.000", "1", "1", FilamentMaterial::Tungsten, ""}, BalanceField::SupportKelvin},
      {"pl_PL", {"ciepło", "1", "1", FilamentMaterial::Tungsten, ""}, BalanceField::SupportKelvin},
      {"pl_PL", {"299,9", "1", "1", FilamentMaterial::Tungsten, ""}, BalanceField::SupportKelvin},
      {"pl_PL",
       {"1800", "1", "1", FilamentMaterial::Tungsten, ""},
       BalanceField::SupportKelvin,
       MessageId::BalanceSupportNotBelowHottest},
      {"pl_PL",
       {"2100", "1", "1", FilamentMaterial::Tungsten, "2100"},
       BalanceField::SupportKelvin,
       MessageId::BalanceSupportNotBelowHottest},
      {"pl_PL",
       {"750", "2,5", "1", FilamentMaterial::Tungsten, ""},
       BalanceField::Spans,
       MessageId::BalanceSpansOutOfRange},
      {"pl_PL",
       {"750", "0", "1", FilamentMaterial::Tungsten, ""},
       BalanceField::Spans,
       MessageId::BalanceSpansOutOfRange},
      {"pl_PL",
       {"750", "1001", "1", FilamentMaterial::Tungsten, ""},
       BalanceField::Spans,
       MessageId::BalanceSpansOutOfRange},
      {"pl_PL",
       {"750", "1", "", FilamentMaterial::Tungsten, ""},
       BalanceField::Strands,
       MessageId::BalanceStrandsOutOfRange},
      {"pl_PL",
       {"750", "1", "1e9", FilamentMaterial::Tungsten, ""},
       BalanceField::Strands,
       MessageId::BalanceStrandsOutOfRange},
      {"pl_PL",
       {"750", "1", "1", FilamentMaterial::Tungsten, "3201"},
       BalanceField::HottestKelvin,
       MessageId::BalanceHottestOutOfRange},
      {"pl_PL",
       {"750", "1", "1", FilamentMaterial::Thoriated, "2100"},
       BalanceField::HottestKelvin,
       MessageId::BalanceHottestOutOfRange},
      {"pl_PL",
       {"750", "1", "1", FilamentMaterial::Tungsten, "2500,5"},
       BalanceField::HottestKelvin,
       MessageId::BalanceHottestOutOfRange},
  };
  for (const Typed& c : cases) {
    const auto read = ReadBalanceSettings(c.texts, SymbolsFor(c.locale));
    const std::string name = c.texts.supportKelvin + " " + c.texts.spans + " " + c.texts.strands +
                             " " + c.texts.hottestKelvin;
    if (!c.refusedField) {
      ASSERT_TRUE(std::holds_alternative<BalanceSettings>(read)) << name;
      const BalanceSettings& settings = std::get<BalanceSettings>(read);
      // What the reader lets through has to pass the rule as well, so the two cannot drift apart
      // unnoticed.
      EXPECT_EQ(CheckBalanceSettings(settings), BalanceRefusal::None) << name;
      EXPECT_EQ(settings.material, c.texts.material);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<BalanceSettingsRefusal>(read)) << name;
    EXPECT_EQ(std::get<BalanceSettingsRefusal>(read).field, *c.refusedField) << name;
    EXPECT_EQ(std::get<BalanceSettingsRefusal>(read).message, c.message) << name;
  }
  // The loop compares only the material of what was read; this case pins all five fields, with the
  // spaces around 812,5 dropped.
  const auto read = ReadBalanceSettings({" 812,5 ", "3", "2", FilamentMaterial::Thoriated, "1950"},
                                        SymbolsFor("pl_PL"));
  const BalanceSettings expected{812.5, 3, 2, FilamentMaterial::Thoriated, 1950};
  EXPECT_EQ(std::get<BalanceSettings>(read), expected);
}

TEST(BalanceSettingsTexts, ShowTheSettingsSoThatTheyReadBack) {
  // The defaults leave the hottest point unset, which has to survive as an empty text. 300.1 has
  // no exact binary form, and 1000 spans is the largest count accepted, as 1001 is refused above.
  const BalanceSettings settings[] = {
      {}, {812.25, 3, 2, FilamentMaterial::Thoriated, 1950}, {300.1, 1000, 1000}};
  for (const char* locale : {"pl_PL", "en_US", "sv_SE", "ar_EG"}) {
    for (const BalanceSettings& s : settings) {
      // The same symbols must write and read: "812,25" written for Polish would not read back with
      // a dot as the decimal mark.
      const auto read = ReadBalanceSettings(TextsOf(s, SymbolsFor(locale)), SymbolsFor(locale));
      ASSERT_TRUE(std::holds_alternative<BalanceSettings>(read)) << locale;
      EXPECT_EQ(std::get<BalanceSettings>(read), s) << locale;
    }
  }
  EXPECT_EQ(TextsOf({812.25, 3, 2}, SymbolsFor("pl_PL")).supportKelvin, "812,25");
  EXPECT_EQ(TextsOf({}, SymbolsFor("pl_PL")).hottestKelvin, "");
}

TEST(StoredBalanceSettings, ComeBackAsTheyWereAndCorruptLinesGiveTheDefaults) {
  // The sum need not be the double nearest to 749.3, so the stored line has to carry enough digits
  // to restore it exactly.
  const BalanceSettings kept[] = {
      {}, {812.25, 3, 2, FilamentMaterial::Thoriated, 1950}, {0.1 + 749.2, 7, 1}};
  for (const BalanceSettings& s : kept) {
    EXPECT_EQ(RestoredBalanceSettings(StoredBalanceSettings(s)), s) << StoredBalanceSettings(s);
  }
  // This pins the stored form: five fields parted by ';', a dot as the decimal mark, the material
  // as a word. Lines kept earlier depend on it, since one that no longer fits gives the defaults.
  EXPECT_EQ(StoredBalanceSettings({812.25, 3, 2, FilamentMaterial::Thoriated, 1950}),
            "812.25;3;2;thoriated;1950");
  // A single bad field discards the whole line: "812.25;0;2;tungsten;" does not keep its good
  // 812.25. The values also pass through the balance's rule, so a line in perfect form can still
  // be refused.
  const char* corrupt[] = {
      "",
      "garbage",
      "812.25;3;2;thoriated",         // a field short
      "812.25;3;2;thoriated;1950;1",  // a field too many
      "812,25;3;2;thoriated;1950",    // a locale's decimal mark
      "812.25;3.5;2;tungsten;",       // no whole number
      "812.25;3;2;copper;",           // no material known
      "812.25;0;2;tungsten;",         // refused by the rule
      "2000;1;1;tungsten;",           // supports not below the hottest point
      "812.25;3;2;thoriated;2500",    // thoriated beyond 2000 K
      "nan;1;1;tungsten;",
      "750;1;1;tungsten; 2500",
  };
  for (const char* line : corrupt) {
    EXPECT_EQ(RestoredBalanceSettings(line), BalanceSettings{}) << line;
  }
}

TEST(BalanceSettingsTitle, NamesOnlyWhatDiffersFromTheDefaults) {
  EXPECT_EQ(SettingsBesideDefaults({}, SymbolsFor("pl_PL")), "");
  // The strand count of 1 is the default and is left out, as are the material and the hottest
  // point.
  EXPECT_EQ(SettingsBesideDefaults({1000, 3, 1}, SymbolsFor("pl_PL")), "podpory 1000 K, przęsła 3");
  // Language and number symbols are independent: the words are English while 812,5 keeps the
  // Polish comma. The single span is the default and goes unnamed.
  EXPECT_EQ(SettingsBesideDefaults({812.5, 1, 2, FilamentMaterial::Thoriated, 1950},
                                   SymbolsFor("pl_PL"), Language::English),
            "supports 812,5 K, strands 2, thoriated tungsten, hottest point 1950 K");
}

}  // namespace
}  // namespace dravelin
