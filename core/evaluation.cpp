// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation.h"

#include "core/catalogue.h"
#include "core/results_text.h"

#include <algorithm>
#include <cmath>

namespace dravelin {

// Position carries the meaning all the way through: texts[i] becomes numbers[i], then singles[i],
// and the last line hands them over as Ie, T and U. With the entries "-5", "2500" and "x" the
// answer is NotANumber, since the third fails to parse before the sign of the first is looked at.
std::variant<CathodeInputs, MessageId> ReadEntries(const EntryTexts& texts,
                                                   const NumberSymbols& symbols) {
  // All three are tested before any is refused: a text that is not a number outranks a number
  // that is out of range, wherever each stands.
  std::array<std::optional<double>, kEntryCount> numbers;
  // Iterator algorithms, not their ranges forms: the web edition's standard library lacks those.
  std::transform(texts.begin(), texts.end(), numbers.begin(),
                 [&](std::string_view text) { return ParseNumber(text, symbols); });
  if (!std::all_of(numbers.begin(), numbers.end(),
                   [](const auto& number) { return number.has_value(); })) {
    return MessageId::NotANumber;
  }
  std::array<float, kEntryCount> singles{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The dereference relies on the check above, which has returned unless each number holds a
    // value. A double such as 1e39 passes that check but exceeds the largest single, about 3.4e38,
    // so it is refused here.
    const std::optional<float> single = NarrowToSingle(*numbers[i]);
    // Written as a negated "greater than" so that a NaN, for which the comparison is false, is
    // refused along with zero and negatives.
    if (!single || !(*single > 0.0f)) {
      return MessageId::InvalidValues;  // not positive, or beyond the single range either way
    }
    singles[i] = *single;
  }
  return CathodeInputs{singles[0], singles[1], singles[2]};
}

std::optional<MessageId> EntryRefusalReason(std::span<const std::string_view> texts,
                                            const NumberSymbols& symbols) {
  // One such text is enough, and an empty span names no reason. Whether the texts parse is not
  // tested here.
  if (std::any_of(texts.begin(), texts.end(),
                  [&](std::string_view text) { return HoldsThousandsDot(text, symbols); })) {
    return MessageId::ThousandsSeparator;
  }
  return std::nullopt;
}

std::string RefusalText(MessageId refusal, std::span<const std::string_view> texts,
                        const NumberSymbols& symbols, Language language) {
  std::string text(Translate(language, MessageFor(refusal).text));
  // Named for whatever refused a text that is no number: an entry, or a balance's setting
  // whose message says the number it wants.
  if (const auto reason = EntryRefusalReason(texts, symbols)) {
    text += '\n';
    text += Translate(language, MessageFor(*reason).text);
  }
  return text;
}

std::optional<MessageId> MessageForBalanceRefusal(BalanceRefusal refusal) {
  // There is no default case, so a compiler that warns of unhandled enumerators can point to one
  // added later.
  switch (refusal) {
    case BalanceRefusal::None:
      return std::nullopt;
    case BalanceRefusal::SupportTooCold:
      return MessageId::BalanceSupportTooCold;
    case BalanceRefusal::SupportNotBelowHottest:
      return MessageId::BalanceSupportNotBelowHottest;
    case BalanceRefusal::SpansOutOfRange:
      return MessageId::BalanceSpansOutOfRange;
    case BalanceRefusal::StrandsOutOfRange:
      return MessageId::BalanceStrandsOutOfRange;
    case BalanceRefusal::HottestOutOfRange:
      return MessageId::BalanceHottestOutOfRange;
    case BalanceRefusal::NoFilament:
      return MessageId::BalanceNoFilament;
    case BalanceRefusal::CooledEndsTakeAll:
      return MessageId::BalanceCooledEndsTakeAll;
  }
  // Reached only by a value without a case above. It must stay a refusal: nullopt would let
  // DesignFromBalance and Evaluate carry on as if nothing had been refused.
  return MessageId::BalanceNoFilament;
}

namespace {

// Every figure of the seven results (and P) a single holds as a number: a design the balance
// made at the edge of what floats hold is refused rather than shown as infinities.
bool ResultsHeld(const CathodeResults& results) {
  for (const float value : {results.I, results.d, results.Lk, results.Ls, results.Ier, results.P}) {
    // Turns away NaN as well as both infinities.
    if (!std::isfinite(value)) {
      return false;
    }
  }
  return !results.outOfRange;
}

}  // namespace

// The balance's own refusal is looked at before any figure, so its cause takes precedence over
// OutOfRange. `made` is taken by value because the finished design keeps it.
std::variant<Design, MessageId> DesignFromBalance(const CathodeInputs& inputs, BalanceDesign made,
                                                  std::optional<double> dw) {
  if (const auto refusal = MessageForBalanceRefusal(made.refusal)) {
    return *refusal;
  }
  const CathodeResults results = ResultsOf(made);
  if (!ResultsHeld(results)) {
    return MessageId::OutOfRange;
  }
  // Filled by position: the empty braces are entryTexts, the nullopt is requiredIer and `dw` is
  // wireDiameter. A field added to Design before these shifts them.
  Design design{inputs, results, TemperatureModel::Balance, {}, std::nullopt, dw};
  // Copied before the next line moves `made` away.
  design.balanceSettings = made.settings;
  design.balance = std::move(made);
  return design;
}

std::variant<Design, MessageId> Evaluate(const CathodeInputs& inputs, TemperatureModel model,
                                         const BalanceSettings& balance) {
  if (model == TemperatureModel::Balance) {
    // Settings are checked first, so DesignOnBalance is called only with settings that passed.
    if (const auto refusal = MessageForBalanceRefusal(CheckBalanceSettings(balance))) {
      return *refusal;
    }
    return DesignFromBalance(inputs, DesignOnBalance(inputs, balance));
  }
  const CathodeResults results = CalculateCathode(inputs, model);
  if (results.outOfRange) {
    return MessageId::OutOfRange;
  }
  // `balance` stays empty on these models, which makes lifetimeKnown() true.
  Design design{inputs, results, model, {}, std::nullopt, std::nullopt};
  design.balanceSettings = balance;
  return design;
}

std::variant<Design, MessageId> Evaluate(const EntryTexts& texts, const NumberSymbols& symbols,
                                         TemperatureModel model, const BalanceSettings& balance) {
  const auto entries = ReadEntries(texts, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return *refusal;
  }
  // The typed texts play no part in the calculation; they are attached afterwards, and only to a
  // design that was made.
  auto design = Evaluate(std::get<CathodeInputs>(entries), model, balance);
  if (auto* evaluated = std::get_if<Design>(&design)) {
    // Assigning the views to strings copies the characters, so the design does not depend on the
    // caller's buffers.
    std::copy(texts.begin(), texts.end(), evaluated->entryTexts.begin());
  }
  return design;
}

std::array<std::string, kResultCount> FormatResults(const CathodeResults& results,
                                                    const NumberSymbols& symbols) {
  // The order must follow ResultLabel, because the overload below picks out a text by its label. P
  // is not among the texts.
  return {FormatInteger(results.Tteor, symbols), FormatInteger(results.Temp, symbols),
          FormatSingle(results.I, symbols),      FormatSingle(results.d, symbols),
          FormatSingle(results.Lk, symbols),     FormatSingle(results.Ls, symbols),
          FormatSingle(results.Ier, symbols)};
}

std::array<std::string, kResultCount> FormatResults(const Design& design,
                                                    const NumberSymbols& symbols) {
  auto texts = FormatResults(design.results, symbols);
  if (!design.lifetimeKnown()) {
    // Only the text is replaced; results.Tteor keeps its number, so code reading it directly has
    // to ask lifetimeKnown() itself.
    texts[static_cast<std::size_t>(ResultLabel::Tteor)] = std::string(kMissingFigure);
  }
  return texts;
}

}  // namespace dravelin
