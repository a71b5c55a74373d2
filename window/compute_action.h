// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Oblicz" does: read the three entries, check them, run the calculation and show the
// seven results. Written against ComputeView so that it runs the same on the real window and
// on a test's fake. "Dopasuj prąd emisji" (window/match_action.h) works on the same view.

#include "core/evaluation.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace dravelin {

class ComputeView {
 public:
  // The window's own enabled state: a disabled window ignores the click altogether.
  virtual bool isEnabled() const = 0;
  virtual QString entryText(EntryField field) const = 0;
  virtual void setEntryText(EntryField field, const QString& text) = 0;
  virtual void setResultText(ResultLabel label, const QString& text) = 0;
  // Modal: returns once the user has closed the box.
  virtual void showWarning(const QString& prompt, const QString& title) = 0;
  // The language the warnings are worded in.
  virtual Language language() const { return Language::Polish; }

 protected:
  ~ComputeView() = default;
};

// The three entries as typed, checked as "Oblicz" checks them; with `emission`, that text
// stands for the emission field's (the requirement Dopasuj remembers).
std::variant<CathodeInputs, MessageId> ReadViewEntries(
    const ComputeView& view, const NumberSymbols& symbols,
    const std::optional<QString>& emission = std::nullopt);

// The box that refuses `texts` with `refusal`: the message and, for a number refused for a
// reason that can be named (a thousands dot), that reason on a line of its own.
void ShowRefusal(ComputeView& view, MessageId refusal, std::span<const std::string_view> texts,
                 const NumberSymbols& symbols);
// The same for the view's three entries, `emission` standing for the emission field's text.
void ShowEntriesRefusal(ComputeView& view, MessageId refusal, const NumberSymbols& symbols,
                        const std::optional<QString>& emission = std::nullopt);

// A design's warning first (modal: the labels change only once it is closed), then its seven
// results.
void ShowDesign(ComputeView& view, const Design& design, const NumberSymbols& symbols);

// The design now shown, with the entries as the fields hold them, or nothing when the entries
// were refused (the labels then keep what they showed).
// Under the balance, `balance` holds its settings.
std::optional<Design> RunComputeAction(ComputeView& view, const NumberSymbols& symbols,
                                       TemperatureModel model = TemperatureModel::Levels,
                                       const BalanceSettings& balance = {});

}  // namespace dravelin
