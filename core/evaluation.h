// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From three entry texts to a design or the message that refuses them: the rules every front end
// follows when the user asks for a calculation.

#include "calculation/heat_balance.h"
#include "calculation/temperature_model.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dravelin {

using EntryTexts = std::array<std::string_view, kEntryCount>;  // Ie, T, U as typed, UTF-8

// The entry checks, in order: all three texts must be numbers, then all three singles greater
// than zero. Gives the inputs, or the message that refuses them.
std::variant<CathodeInputs, MessageId> ReadEntries(const EntryTexts& texts,
                                                   const NumberSymbols& symbols);

// Why texts that ReadEntries refuses as no number are none, where the reason can be named: a
// dot before three digits where the comma is the decimal point, which reads as a thousands
// separator ("1.000" there is no thousand but no number at all). Nothing for texts refused for
// any other reason, or accepted. One text (the wire's diameter) is passed as a span of one.
std::optional<MessageId> EntryRefusalReason(std::span<const std::string_view> texts,
                                            const NumberSymbols& symbols);

// The text of the box that refuses `texts` with `refusal`, in `language`: the message's own
// and, on a line of its own after it, the reason EntryRefusalReason names for no number (an
// entry refused as none, or a balance's setting refused for a number it is not).
std::string RefusalText(MessageId refusal, std::span<const std::string_view> texts,
                        const NumberSymbols& symbols, Language language);

struct Design {
  CathodeInputs inputs;
  CathodeResults results;
  TemperatureModel model = TemperatureModel::Levels;
  // The entries digit for digit as the fields show them (UTF-8, the locale's symbols), so that
  // what is copied types back to the same singles. Empty when the design was not read from
  // texts; the singles are then written instead. The sheet always writes the singles.
  std::array<std::string, kEntryCount> entryTexts{};
  // The real emission the designer asked Dopasuj for [mA], while the emission field holds the
  // assumed emission Dopasuj wrote there; nothing otherwise.
  std::optional<float> requiredIer{};
  // The stock wire's diameter [mm] when the design was made on a given wire rather than sized
  // by the book's method; nothing otherwise.
  std::optional<double> wireDiameter{};
  // On a stock wire: the heating voltage was found for the real emission requiredIer rather than
  // typed, so that under another model it is found again rather than kept.
  bool voltageFound = false;
  // Under the balance: the settings it was designed with, and the design itself, whose trials,
  // lost voltage and cooled lengths the seven results do not hold. The settings are kept, for
  // a design made again, whatever the model.
  BalanceSettings balanceSettings{};
  std::optional<BalanceDesign> balance{};

  // What to tell the user before the results are shown: a shortfall of the lifetime.
  std::optional<MessageId> warning() const {
    return results.levelExhausted ? std::optional(MessageId::Shortfall) : std::nullopt;
  }

  // What to say beside results shown as text: the cooled ends are longer than the filament, so
  // the effective length and the emission are negative and the design cannot be used.
  std::optional<MessageId> remark() const {
    return results.Ls < 0 ? std::optional(MessageId::NegativeEffectiveLength) : std::nullopt;
  }

  // The lifetime is computed: not for thoriated tungsten on the balance, whose thorium supply
  // sets it (MessageId::ThoriatedLifetimeNotComputed says so).
  bool lifetimeKnown() const { return !balance || balance->lifetimeKnown; }
};

// The message that refuses the balance's settings or a design on it; nothing for None.
std::optional<MessageId> MessageForBalanceRefusal(BalanceRefusal refusal);

// The calculation, refused when its results cannot be held or shown. Under the balance
// `balance` holds its settings, refused as CheckBalanceSettings refuses them, and a design the
// balance cannot make is refused with the cause; the other models ignore them.
std::variant<Design, MessageId> Evaluate(const CathodeInputs& inputs,
                                         TemperatureModel model = TemperatureModel::Levels,
                                         const BalanceSettings& balance = {});
std::variant<Design, MessageId> Evaluate(const EntryTexts& texts, const NumberSymbols& symbols,
                                         TemperatureModel model = TemperatureModel::Levels,
                                         const BalanceSettings& balance = {});

// A design on the balance, as Evaluate makes it: `made` is DesignOnBalance's or
// DesignOnBalanceWire's (`dw` then the wire's diameter). Refused with the balance's cause, or
// OutOfRange when its figures cannot be held as singles.
std::variant<Design, MessageId> DesignFromBalance(const CathodeInputs& inputs, BalanceDesign made,
                                                  std::optional<double> dw = std::nullopt);

// The seven result texts, in ResultLabel order.
std::array<std::string, kResultCount> FormatResults(const CathodeResults& results,
                                                    const NumberSymbols& symbols);
// The same for a design as a front end shows it: a lifetime that is not computed (thoriated
// tungsten on the balance) stands as kMissingFigure ("–").
std::array<std::string, kResultCount> FormatResults(const Design& design,
                                                    const NumberSymbols& symbols);

}  // namespace dravelin
