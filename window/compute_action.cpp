// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/compute_action.h"

#include "core/qt_locale.h"

#include <array>

namespace dravelin {

namespace {

// The entries as UTF-8, held while the views into them are read.
struct Utf8Entries {
  // In the order EntriesOf fills them: Ie, T, U.
  std::array<QByteArray, kEntryCount> bytes;

  // The views point into `bytes`, so they hold only as long as this object does.
  EntryTexts texts() const {
    const auto view8 = [](const QByteArray& utf8) {
      return std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    return {view8(bytes[0]), view8(bytes[1]), view8(bytes[2])};
  }
};

// A given `emission` replaces the field's text even when it is an empty string; only nullopt lets
// the field speak.
Utf8Entries EntriesOf(const ComputeView& view, const std::optional<QString>& emission) {
  return {{emission.value_or(view.entryText(EntryField::Ie)).toUtf8(),
           view.entryText(EntryField::T).toUtf8(), view.entryText(EntryField::U).toUtf8()}};
}

}  // namespace

void ShowRefusal(ComputeView& view, MessageId refusal, std::span<const std::string_view> texts,
                 const NumberSymbols& symbols) {
  view.showWarning(QString::fromStdString(RefusalText(refusal, texts, symbols, view.language())),
                   MessageTitle(refusal, view.language()));
}

void ShowEntriesRefusal(ComputeView& view, MessageId refusal, const NumberSymbols& symbols,
                        const std::optional<QString>& emission) {
  // Kept in a named variable so that the views passed on stay valid until the box is closed.
  const Utf8Entries entries = EntriesOf(view, emission);
  ShowRefusal(view, refusal, entries.texts(), symbols);
}

std::variant<CathodeInputs, MessageId> ReadViewEntries(const ComputeView& view,
                                                       const NumberSymbols& symbols,
                                                       const std::optional<QString>& emission) {
  // The temporary entries last to the end of this full expression, long enough for ReadEntries to
  // read the views.
  return ReadEntries(EntriesOf(view, emission).texts(), symbols);
}

void ShowDesign(ComputeView& view, const Design& design, const NumberSymbols& symbols) {
  if (const auto warning = design.warning()) {
    view.showWarning(MessageText(*warning, view.language()),
                     MessageTitle(*warning, view.language()));
  }
  const auto resultTexts = FormatResults(design, symbols);
  // The position in resultTexts is taken as the ResultLabel, so FormatResults must give its texts
  // in the order of the enumerators.
  for (std::size_t i = 0; i < resultTexts.size(); ++i) {
    view.setResultText(static_cast<ResultLabel>(i), QString::fromStdString(resultTexts[i]));
  }
}

std::optional<Design> RunComputeAction(ComputeView& view, const NumberSymbols& symbols,
                                       TemperatureModel model, const BalanceSettings& balance) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  // From the texts, so that the design carries them as the fields show them.
  const Utf8Entries entries = EntriesOf(view, std::nullopt);
  // A refusal below is shown with these same entries, so the box speaks of the texts that were
  // evaluated and the fields are not read twice.
  const auto evaluation = Evaluate(entries.texts(), symbols, model, balance);
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    ShowRefusal(view, *refusal, entries.texts(), symbols);
    return std::nullopt;
  }
  // A design that carries a warning still counts as a design: ShowDesign shows the warning, then
  // the results, and the caller gets a copy, since the reference points into the local
  // `evaluation`.
  const Design& design = std::get<Design>(evaluation);
  ShowDesign(view, design, symbols);
  return design;
}

}  // namespace dravelin
