// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/match_action.h"

#include "core/emission_match.h"
#include "core/qt_locale.h"
#include "core/service.h"

namespace dravelin {

// Runs the two emission-matching commands against a ComputeView: entries are read and checked, the
// match is solved, and only then is a field rewritten and a design shown. The first function
// leaves the computing to RunComputeAction, which gets its entries through the view, so the
// emission field must be written before that call. The second gets a finished design from
// EvaluateWireForEmission and shows it directly. Both return nothing while the view is disabled or
// when a step refuses.
std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model,
                                             const std::optional<QString>& required,
                                             const BalanceSettings& balance) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  const auto entries = ReadViewEntries(view, symbols, required);
  if (const auto* refused = std::get_if<MessageId>(&entries)) {
    ShowEntriesRefusal(view, *refused, symbols, required);
    return std::nullopt;  // and nothing changes
  }
  // Taken before the field is overwritten, since afterwards the field holds the assumed emission.
  // If 100 is required and the match assumes 120, the field shows 120 and requiredIer carries 100.
  const float requiredIe = std::get<CathodeInputs>(entries).Ie;
  if (model == TemperatureModel::Balance) {
    // Nothing to solve: the balance's Ier is the emission it was designed for. The field keeps
    // what it held when the design is refused, as it does under the other models.
    const QString before = view.entryText(EntryField::Ie);
    // With `required` given, the field may still hold an earlier assumed emission, so it is
    // rewritten even though nothing is solved here.
    view.setEntryText(EntryField::Ie,
                      QString::fromStdString(FormatSingleExactly(requiredIe, symbols)));
    auto design = RunComputeAction(view, symbols, model, balance);
    if (!design) {
      view.setEntryText(EntryField::Ie, before);
      return std::nullopt;
    }
    design->requiredIer = requiredIe;
    return design;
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
  // A note accompanies a match that was still accepted, so the calculation goes on after the
  // warning.
  if (const auto note = ClosestMatchNote(found, symbols, view.language())) {
    view.showWarning(QString::fromStdString(*note),
                     MessageTitle(MessageId::ClosestMatch, view.language()));
  }
  auto design = RunComputeAction(view, symbols, model, balance);
  if (design) {
    design->requiredIer = requiredIe;
  }
  return design;
}

std::optional<Design> RunMatchEmissionOnWireAction(ComputeView& view, double dw,
                                                   const NumberSymbols& symbols,
                                                   TemperatureModel model,
                                                   const BalanceSettings& balance) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  // The UTF-8 copies need names: the string views below point into them and are used until the
  // refusal has been shown.
  const QByteArray ie = view.entryText(EntryField::Ie).toUtf8();
  const QByteArray t = view.entryText(EntryField::T).toUtf8();
  const std::array<std::string_view, 2> texts{
      std::string_view(ie.constData(), static_cast<std::size_t>(ie.size())),
      std::string_view(t.constData(), static_cast<std::size_t>(t.size()))};
  const auto solved = EvaluateWireForEmission(texts[0], texts[1], dw, symbols, model, balance);
  if (const auto* refusal = std::get_if<WireRefusal>(&solved)) {
    // This refusal is about what was typed, so it is given both texts; the others are worded from
    // the refusal itself.
    if (refusal->message == MessageId::NotANumber) {
      ShowRefusal(view, refusal->message, texts, symbols);  // and why, where it can be named
    } else {
      view.showWarning(QString::fromStdString(WireRefusalText(*refusal, symbols, view.language())),
                       MessageTitle(refusal->message, view.language()));
    }
    return std::nullopt;
  }
  const Design& design = std::get<Design>(solved);
  // The voltage is written only once the wire is accepted, so every refusal above leaves the
  // fields untouched.
  view.setEntryText(EntryField::U, QString::fromStdString(design.entryTexts[2]));
  ShowDesign(view, design, symbols);
  return design;
}

}  // namespace dravelin
