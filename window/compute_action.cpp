// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/compute_action.h"

#include "window/number_text.h"

#include <algorithm>
#include <optional>

namespace dravelin {

std::variant<CathodeInputs, MessageId> ReadEntries(const std::array<QStringView, 3>& texts,
                                                   const QLocale& locale) {
  std::array<std::optional<double>, 3> numbers;
  std::ranges::transform(texts, numbers.begin(),
                         [&](QStringView text) { return ParseNumber(text, locale); });
  if (!std::ranges::all_of(numbers, [](const auto& number) { return number.has_value(); })) {
    return MessageId::NotANumber;
  }
  std::array<float, 3> singles{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<float> single = NarrowToSingle(*numbers[i]);
    if (!single || !(*single > 0.0f)) {
      return MessageId::InvalidValues;  // not positive, or too large to store as a single
    }
    singles[i] = *single;
  }
  return CathodeInputs{singles[0], singles[1], singles[2]};
}

std::array<QString, kResultCount> FormatResults(const CathodeResults& results,
                                                const QLocale& locale) {
  return {FormatInteger(results.Tteor, locale), FormatInteger(results.Temp, locale),
          FormatSingle(results.I, locale),      FormatSingle(results.d, locale),
          FormatSingle(results.Lk, locale),     FormatSingle(results.Ls, locale),
          FormatSingle(results.Ier, locale)};
}

void RunComputeAction(ComputeView& view, const QLocale& locale) {
  if (!view.isEnabled()) {
    return;
  }
  const auto warn = [&view](MessageId id) { view.showWarning(MessageText(id), MessageTitle(id)); };

  const std::array<QString, 3> texts{view.entryText(EntryField::Ie), view.entryText(EntryField::T),
                                     view.entryText(EntryField::U)};
  const auto entries = ReadEntries({texts[0], texts[1], texts[2]}, locale);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    warn(*refusal);
    return;
  }

  const CathodeResults results = CalculateCathode(std::get<CathodeInputs>(entries));
  if (results.outOfRange) {
    warn(MessageId::OutOfRange);
    return;
  }
  if (results.levelExhausted) {
    warn(MessageId::Shortfall);  // modal: the labels change only once it is closed
  }
  const auto resultTexts = FormatResults(results, locale);
  for (std::size_t i = 0; i < resultTexts.size(); ++i) {
    view.setResultText(static_cast<ResultLabel>(i), resultTexts[i]);
  }
}

}  // namespace dravelin
