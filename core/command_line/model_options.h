// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command-line options that choose what a design is made on, read by one rule for both
// programs that take them (dravelin-calc, and dravelin --sheet): --temperature levels|any|balance,
// the balance's --supports-at, --spans, --strands, --material and --at, and --wire D. Each takes a
// value; a refusal is worded in the language the command line asks for. The page has no command
// line, and carries none of this.

#include "calculation/heat_balance.h"
#include "calculation/temperature_model.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravelin {

struct ModelOptions {
  TemperatureModel model = TemperatureModel::Levels;
  // Under --temperature balance: the supports, spans, strands, material and hottest point.
  BalanceSettings balance{};
  // The design is made on a stock wire of this diameter [mm] rather than sized by the book.
  std::optional<double> wireDiameter{};
};

class ModelOptionReader {
 public:
  // Numbers are read with `symbols`, as the entries are; refusals are worded in `language`.
  ModelOptionReader(const NumberSymbols& symbols, Language language);

  // Whether `name` ("--spans", without its value) is one of these options.
  static bool Reads(std::string_view name);

  // Takes `value` for option `name`; the usage error when it is refused, or nothing. A number
  // that is no whole number where one is wanted is refused with the setting's range; the
  // balance's ranges themselves are checked once every option is read (refusal()).
  std::optional<std::string> read(std::string_view name, std::string_view value);

  // Once all are read: the balance's options given without --temperature balance, or the
  // settings as CheckBalanceSettings refuses them, named by the options that set them; nothing
  // when all is well.
  std::optional<std::string> refusal() const;

  const ModelOptions& options() const { return options_; }

 private:
  std::optional<std::string> readBalance(std::string_view name, std::string_view value);
  // The last value given for `name`, or nothing.
  std::optional<std::string_view> balanceText(std::string_view name) const;
  // "--spans '0': " and the message, in the language asked for.
  std::string settingRefused(
      std::initializer_list<std::pair<std::string_view, std::string_view>> given,
      MessageId message) const;
  std::string worded(std::string_view pattern,
                     std::initializer_list<std::string_view> args = {}) const;

  const NumberSymbols& symbols_;
  Language language_;
  ModelOptions options_;
  // The first of the balance's options given, and each as given, for the messages that name them.
  std::optional<std::string> firstBalanceOption_;
  std::vector<std::pair<std::string, std::string>> balanceTexts_;
};

}  // namespace dravelin
