// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/wire_action.h"

#include "core/qt_locale.h"
#include "core/service.h"

namespace dravelin {

// Each pass of the loop asks for a diameter, reads it in the locale's numbers and evaluates the
// wire; a refusal from either step starts another pass, so the loop ends only with a design shown
// or a cancel. An empty result also stands for a disabled view, which is never asked.
std::optional<Design> RunStockWireAction(WireView& view, const Design& shown,
                                         const NumberSymbols& symbols, TemperatureModel model,
                                         const BalanceSettings& balance) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  QString text = QString::fromStdString(SuggestedWireDiameter(shown.results, symbols));
  for (;;) {
    const std::optional<QString> typed = view.askWireDiameter(text);
    if (!typed) {
      return std::nullopt;
    }
    text = *typed;  // offered again, to be put right, when it is refused
    // Kept in a named variable because the views made from it here and for the refusal point into
    // its buffer.
    const QByteArray utf8 = text.toUtf8();
    const auto diameter = ReadWireDiameter(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), symbols);
    // A reading refusal is wrapped in the evaluation's type, so one check below handles both
    // kinds.
    const auto evaluation =
        std::holds_alternative<MessageId>(diameter)
            ? std::variant<Design, MessageId>(std::get<MessageId>(diameter))
            : EvaluateOnWire(shown.inputs, std::get<double>(diameter), model, balance);
    if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
      const std::string_view typedText(utf8.constData(), static_cast<std::size_t>(utf8.size()));
      ShowRefusal(view, *refusal, {&typedText, 1}, symbols);
      continue;
    }
    Design design = std::get<Design>(evaluation);
    // EvaluateOnWire is given the inputs but not these texts, so they are carried over here.
    design.entryTexts = shown.entryTexts;  // the entries as the designer typed them
    ShowDesign(view, design, symbols);
    return design;
  }
}

}  // namespace dravelin
