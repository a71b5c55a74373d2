// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/match_action.h"

#include "core/emission_match.h"
#include "core/qt_locale.h"

namespace dravelin {

std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model,
                                             const std::optional<QString>& required) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  const auto entries = ReadViewEntries(view, symbols, required);
  if (const auto* refused = std::get_if<MessageId>(&entries)) {
    ShowEntriesRefusal(view, *refused, symbols, required);
    return std::nullopt;  // and nothing changes
  }
  const auto match = MatchEmission(std::get<CathodeInputs>(entries), model);
  if (const auto* refusal = std::get_if<MessageId>(&match)) {
    view.showWarning(MessageText(*refusal, view.language()),
                     MessageTitle(*refusal, view.language()));
    return std::nullopt;  // and nothing changes
  }
  const EmissionMatch& found = std::get<EmissionMatch>(match);
  view.setEntryText(EntryField::Ie,
                    QString::fromStdString(FormatSingleExactly(found.assumedIe, symbols)));
  if (const auto note = ClosestMatchNote(found, symbols, view.language())) {
    view.showWarning(QString::fromStdString(*note),
                     MessageTitle(MessageId::ClosestMatch, view.language()));
  }
  auto design = RunComputeAction(view, symbols, model);
  if (design) {
    design->requiredIer = std::get<CathodeInputs>(entries).Ie;
  }
  return design;
}

}  // namespace dravelin
