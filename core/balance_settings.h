// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The heat balance's settings as every front end reads, checks, shows and keeps them: one record
// (BalanceSettings), one rule (CheckBalanceSettings) and one message for each refusal, whether
// they are typed in the window's dialog, in the page's or on dravelin-calc's command line.

#include "calculation/heat_balance.h"
#include "core/catalogue.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace dravelin {

enum class BalanceField { SupportKelvin, Spans, Strands, Material, HottestKelvin };

// What the window's and the page's dialog say beside each field, by BalanceField.
inline constexpr std::array<std::string_view, 5> kBalanceFieldCaptions{
    DRAVELIN_TEXT("Temperatura podpór Ts [K]:"), DRAVELIN_TEXT("Liczba przęseł N:"),
    DRAVELIN_TEXT("Liczba żył równoległych M:"), DRAVELIN_TEXT("Materiał:"),
    DRAVELIN_TEXT("Temperatura najgorętszego punktu [K]:")};
// The hottest point's choice when no temperature is typed, and what it stands for.
inline constexpr std::string_view kHottestThatLastsCaption = DRAVELIN_TEXT("najgorętsza trwała");
inline constexpr std::string_view kHottestThatLastsNote = DRAVELIN_TEXT(
    "Bez podanej temperatury: najgorętszy pełny kelwin, w którym katoda wytrzymuje "
    "zakładaną trwałość; dla wolframu torowanego 2000 K.");

// The settings' fields as typed, numbers in the locale's form.
struct BalanceSettingsTexts {
  std::string supportKelvin;  // Ts [K]
  std::string spans;          // N
  std::string strands;        // M
  FilamentMaterial material = FilamentMaterial::Tungsten;
  // The hottest point's temperature [K]; blank: the hottest that lasts (pure tungsten), or
  // kThoriatedDesignKelvin (thoriated).
  std::string hottestKelvin;
};

// The field refused first, in the order of BalanceField, and the message that says why.
struct BalanceSettingsRefusal {
  BalanceField field;
  MessageId message;
};

// Reads the texts as the entries are read and checks them as CheckBalanceSettings does: a text
// that is no number, or no whole number where one is wanted, is refused with its field's range.
std::variant<BalanceSettings, BalanceSettingsRefusal> ReadBalanceSettings(
    const BalanceSettingsTexts& texts, const NumberSymbols& symbols);

// The settings as the fields show them, so that they read back to the same settings.
BalanceSettingsTexts TextsOf(const BalanceSettings& settings, const NumberSymbols& symbols);

// The settings kept between sessions (the window's settings file, the page's storage), in one
// line of ASCII that reads back the same in every locale: "Ts;N;M;material;hottest".
std::string StoredBalanceSettings(const BalanceSettings& settings);

// What StoredBalanceSettings wrote; anything else (a file edited by hand, a value of another
// version, a value the rule refuses) gives the defaults, so that a bad line never keeps the
// window or the page from designing.
BalanceSettings RestoredBalanceSettings(std::string_view stored);

// The settings that differ from the defaults, in words of `language`, for the title that names
// the model: "" for the defaults, else e.g. "podpory 1000 K, przęsła 3, wolfram torowany".
std::string SettingsBesideDefaults(const BalanceSettings& settings, const NumberSymbols& symbols,
                                   Language language = Language::Polish);

}  // namespace dravelin
