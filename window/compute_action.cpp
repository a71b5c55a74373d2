// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/compute_action.h"

#include "core/qt_locale.h"

#include <array>

namespace dravelin {

std::variant<CathodeInputs, MessageId> ReadViewEntries(const ComputeView& view,
                                                       const NumberSymbols& symbols) {
  const std::array<QByteArray, kEntryCount> texts{view.entryText(EntryField::Ie).toUtf8(),
                                                  view.entryText(EntryField::T).toUtf8(),
                                                  view.entryText(EntryField::U).toUtf8()};
  const auto view8 = [](const QByteArray& utf8) {
    return std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  };
  return ReadEntries({view8(texts[0]), view8(texts[1]), view8(texts[2])}, symbols);
}

void ShowDesign(ComputeView& view, const Design& design, const NumberSymbols& symbols) {
  if (const auto warning = design.warning()) {
    view.showWarning(MessageText(*warning), MessageTitle(*warning));
  }
  const auto resultTexts = FormatResults(design.results, symbols);
  for (std::size_t i = 0; i < resultTexts.size(); ++i) {
    view.setResultText(static_cast<ResultLabel>(i), QString::fromStdString(resultTexts[i]));
  }
}

std::optional<Design> RunComputeAction(ComputeView& view, const NumberSymbols& symbols,
                                       TemperatureModel model) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  const auto entries = ReadViewEntries(view, symbols);
  const auto evaluation = std::holds_alternative<MessageId>(entries)
                              ? std::variant<Design, MessageId>(std::get<MessageId>(entries))
                              : Evaluate(std::get<CathodeInputs>(entries), model);
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    view.showWarning(MessageText(*refusal), MessageTitle(*refusal));
    return std::nullopt;
  }
  const Design& design = std::get<Design>(evaluation);
  ShowDesign(view, design, symbols);
  return design;
}

}  // namespace dravelin
