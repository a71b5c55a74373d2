// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design_notes.h"

#include "core/catalogue.h"
#include "core/results_text.h"

namespace dravelin {

std::vector<Advisory> AdvisoriesOf(const CathodeResults& results) {
  std::vector<Advisory> advisories;
  if (results.d < kFinestDrawnWire) {
    advisories.push_back({ResultLabel::d, MessageId::FinerThanDrawn});
  }
  if (results.Lk > kLongestFilament) {
    advisories.push_back({ResultLabel::Lk, MessageId::LongerThanMetre});
  }
  // Both cooled ends, Lk − Ls, longer than half of Lk; compared in double, where neither
  // side rounds.
  if (results.Ls >= 0 && 2.0 * static_cast<double>(results.Ls) < static_cast<double>(results.Lk)) {
    advisories.push_back({ResultLabel::Ls, MessageId::CooledEndsOverHalf});
  }
  return advisories;
}

std::optional<std::string> ShortfallDetail(const Design& design, const NumberSymbols& symbols,
                                           Language language) {
  if (!design.results.levelExhausted) {
    return std::nullopt;
  }
  // On the balance at a hottest point the designer chose, that one is not the coolest tried.
  const bool chosen = design.balance && design.balanceSettings.hottestKelvin.has_value();
  return TranslateWith(
      language,
      chosen ? DRAVELIN_TEXT("W wybranej temperaturze najgorętszego punktu %1 K trwałość obliczona "
                             "(%2 h) jest krótsza od zakładanej (%3 h).")
             : DRAVELIN_TEXT(
                   "Nawet w %1 K trwałość obliczona (%2 h) jest krótsza od zakładanej (%3 h)."),
      {FormatInteger(design.results.Temp, symbols), FormatInteger(design.results.Tteor, symbols),
       EntryFigure(design, EntryField::T, symbols)});
}

}  // namespace dravelin
