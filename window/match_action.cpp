// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/match_action.h"

#include "calculation/solver.h"
#include "core/qt_locale.h"

#include <cmath>

namespace dravelin {

std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  const auto warn = [&view](MessageId id, const QString& figure = {}) {
    const QString text = MessageText(id);
    view.showWarning(figure.isEmpty() ? text : text.arg(figure), MessageTitle(id));
  };
  const auto entries = ReadViewEntries(view, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    warn(*refusal);
    return std::nullopt;
  }
  const std::vector<Solution> solutions = SolveForEmission(std::get<CathodeInputs>(entries), model);
  if (solutions.empty()) {
    warn(MessageId::Unsolvable);
    return std::nullopt;
  }
  const Solution& hottest = solutions.front();  // the levels' solutions come hottest first
  view.setEntryText(EntryField::Ie,
                    QString::fromStdString(FormatSingleExactly(hottest.assumedIe, symbols)));
  if (std::abs(hottest.deviation) > kSilentMatchDeviation) {
    // In percent, to two decimals, written as the window writes its numbers.
    const auto percent = static_cast<float>(std::round(std::abs(hottest.deviation) * 1e4) / 1e2);
    warn(MessageId::MatchOff, QString::fromStdString(FormatSingle(percent, symbols)));
  }
  return RunComputeAction(view, symbols, model);
}

}  // namespace dravelin
