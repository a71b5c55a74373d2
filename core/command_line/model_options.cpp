// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/command_line/model_options.h"

#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/results_text.h"
#include "core/service.h"

#include <cmath>
#include <limits>
#include <variant>

namespace dravelin {

namespace {

// Collects the model options one at a time into ModelOptions and words a refusal as soon as a
// value cannot be used. Checks that depend on several options wait for refusal(), so the caller
// runs read() for each option, then refusal() once, and only then relies on options(). Besides the
// parsed settings, the reader keeps the balance options' names and texts as typed, and the late
// messages quote those rather than the parsed numbers.
bool IsBalanceOption(std::string_view name) {
  return name == "--supports-at" || name == "--spans" || name == "--strands" ||
         name == "--material" || name == "--at";
}

// The wire's diameter as the entries are read, or why it is no usable diameter (its pattern,
// "%1" the text given).
std::variant<double, std::string_view> WireDiameterOf(std::string_view text,
                                                      const NumberSymbols& symbols) {
  // Checked before parsing, so that a thousands separator gets a message of its own.
  if (HoldsThousandsDot(text, symbols)) {
    return DRAVELIN_TEXT("--wire nie przyjmuje separatora tysięcy, podano '%1'");
  }
  const auto diameter = ReadWireDiameter(text, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&diameter)) {
    return *refusal == MessageId::NotANumber
               ? DRAVELIN_TEXT("--wire wymaga średnicy drutu w mm jako liczby, podano '%1'")
               : DRAVELIN_TEXT("--wire wymaga dodatniej średnicy w mm, podano '%1'");
  }
  return std::get<double>(diameter);
}

}  // namespace

// The symbols are held by reference, so they must outlive the reader.
ModelOptionReader::ModelOptionReader(const NumberSymbols& symbols, Language language)
    : symbols_(symbols), language_(language) {}

bool ModelOptionReader::Reads(std::string_view name) {
  return name == "--temperature" || name == "--wire" || IsBalanceOption(name);
}

std::string ModelOptionReader::worded(std::string_view pattern,
                                      std::initializer_list<std::string_view> args) const {
  return TranslateWith(language_, pattern, args);
}

// The name must be one that Reads accepts. Any name other than the two handled here goes to
// readBalance, whose last branch takes whatever is left as --at.
std::optional<std::string> ModelOptionReader::read(std::string_view name, std::string_view value) {
  if (name == "--temperature") {
    if (const auto model = TemperatureModelNamed(value)) {
      options_.model = *model;
      return std::nullopt;
    }
    return worded(DRAVELIN_TEXT("nieznany model temperatury '%1' (levels, any lub balance)"),
                  {value});
  }
  if (name == "--wire") {
    const auto diameter = WireDiameterOf(value, symbols_);
    if (const auto* refusal = std::get_if<std::string_view>(&diameter)) {
      return worded(*refusal, {value});
    }
    // Setting the diameter leaves the model alone: --wire is no balance option, so refusal()
    // accepts it under every temperature model.
    options_.wireDiameter = std::get<double>(diameter);
    return std::nullopt;
  }
  return readBalance(name, value);
}

std::optional<std::string> ModelOptionReader::readBalance(std::string_view name,
                                                          std::string_view value) {
  // Only the first balance option is remembered; refusal() names it when the model turns out not
  // to be the balance.
  if (!firstBalanceOption_) {
    firstBalanceOption_ = std::string(name);
  }
  // Recorded before the value is checked, and copied into strings, so later messages do not depend
  // on the caller's buffers.
  balanceTexts_.emplace_back(name, value);
  BalanceSettings& settings = options_.balance;
  if (name == "--material") {
    if (const auto material = FilamentMaterialNamed(value)) {
      settings.material = *material;
      return std::nullopt;
    }
    return worded(DRAVELIN_TEXT("nieznany materiał '%1' (tungsten lub thoriated)"), {value});
  }
  if (HoldsThousandsDot(value, symbols_)) {
    return worded(DRAVELIN_TEXT("%1 nie przyjmuje separatora tysięcy, podano '%2'"), {name, value});
  }
  const std::optional<double> number = ParseNumber(value, symbols_);
  // A support temperature may have a fraction, so its message asks for a number, while the other
  // options ask for a whole number.
  if (!number && name == "--supports-at") {
    return worded(
        DRAVELIN_TEXT("--supports-at wymaga temperatury podpór w K jako liczby, podano '%1'"),
        {value});
  }
  if (!number) {
    return worded(DRAVELIN_TEXT("%1 wymaga liczby całkowitej, podano '%2'"), {name, value});
  }
  if (name == "--supports-at") {
    settings.supportKelvin = *number;
    return std::nullopt;
  }
  // A whole number that an int holds; any other is out of the setting's range.
  const bool whole = std::isfinite(*number) && std::trunc(*number) == *number &&
                     std::fabs(*number) <= std::numeric_limits<int>::max();
  // --material and --supports-at have returned by now, so the last case is --at.
  const MessageId outOfRange = name == "--spans"     ? MessageId::BalanceSpansOutOfRange
                               : name == "--strands" ? MessageId::BalanceStrandsOutOfRange
                                                     : MessageId::BalanceHottestOutOfRange;
  // "2.5" and "3000000000" both parse as numbers but end here, the first for its fraction and the
  // second for exceeding an int. They get the setting's range message, not the one for text that
  // is no number.
  if (!whole) {
    return settingRefused({{name, value}}, outOfRange);
  }
  // The cast is well defined because the value is finite, whole and within an int.
  const int count = static_cast<int>(*number);
  if (name == "--spans") {
    settings.spans = count;
  } else if (name == "--strands") {
    settings.strands = count;
  } else {
    settings.hottestKelvin = count;
  }
  return std::nullopt;
}

std::optional<std::string_view> ModelOptionReader::balanceText(std::string_view name) const {
  std::optional<std::string_view> text;
  // The loop runs to the end, so the last value wins, as it does in the settings: after "--spans 2
  // --spans 3" this gives "3". The view points into balanceTexts_, so a further read() may
  // invalidate it.
  for (const auto& [given, value] : balanceTexts_) {
    if (given == name) {
      text = value;
    }
  }
  return text;
}

// Puts the options before the message: the pairs (--supports-at, 2500) and (--at, 2400) give
// "--supports-at '2500', --at '2400': " and then the translated text.
std::string ModelOptionReader::settingRefused(
    std::initializer_list<std::pair<std::string_view, std::string_view>> given,
    MessageId message) const {
  std::string text;
  for (const auto& [name, value] : given) {
    if (!text.empty()) {
      text += ", ";
    }
    text.append(name).append(" '").append(value).append("'");
  }
  text += ": ";
  text += Translate(language_, MessageFor(message).text);
  return text;
}

std::optional<std::string> ModelOptionReader::refusal() const {
  // The model is judged only now, so --spans may come before --temperature balance on the command
  // line.
  if (options_.model != TemperatureModel::Balance) {
    if (firstBalanceOption_) {
      return worded(DRAVELIN_TEXT("%1 wymaga --temperature balance"), {*firstBalanceOption_});
    }
    return std::nullopt;
  }
  const BalanceRefusal refusal = CheckBalanceSettings(options_.balance);
  const std::optional<MessageId> message = MessageForBalanceRefusal(refusal);
  if (!message) {
    return std::nullopt;
  }
  // The default support temperature, where the hottest point asked for is below it.
  const std::string defaultSupport =
      SupportTemperatureFigure(options_.balance.supportKelvin, symbols_);
  // The view may point into defaultSupport, which is therefore a named local that lives until the
  // message is built.
  const std::string_view support = balanceText("--supports-at").value_or(defaultSupport);
  switch (refusal) {
    case BalanceRefusal::SupportNotBelowHottest:
      // Without --at there is no typed hottest point to quote, so the message names the support
      // alone.
      if (const auto hottest = balanceText("--at")) {
        return settingRefused({{"--supports-at", support}, {"--at", *hottest}}, *message);
      }
      return settingRefused({{"--supports-at", support}}, *message);
    case BalanceRefusal::SupportTooCold:
      return settingRefused({{"--supports-at", support}}, *message);
    case BalanceRefusal::SpansOutOfRange:
      return settingRefused({{"--spans", balanceText("--spans").value_or("")}}, *message);
    case BalanceRefusal::StrandsOutOfRange:
      return settingRefused({{"--strands", balanceText("--strands").value_or("")}}, *message);
    case BalanceRefusal::HottestOutOfRange:
      return settingRefused({{"--at", balanceText("--at").value_or("")}}, *message);
    case BalanceRefusal::None:
    case BalanceRefusal::NoFilament:
    case BalanceRefusal::CooledEndsTakeAll:
      break;
  }
  // Refusals that no single option accounts for are given as the bare message, with no option
  // named.
  return std::string(Translate(language_, MessageFor(*message).text));
}

}  // namespace dravelin
