// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/compute_action.h"

#include "core/evaluation.h"
#include "core/qt_locale.h"

#include <array>

namespace dravelin {

void RunComputeAction(ComputeView& view, const NumberSymbols& symbols) {
  if (!view.isEnabled()) {
    return;
  }
  const auto warn = [&view](MessageId id) { view.showWarning(MessageText(id), MessageTitle(id)); };

  const std::array<QByteArray, kEntryCount> texts{view.entryText(EntryField::Ie).toUtf8(),
                                                  view.entryText(EntryField::T).toUtf8(),
                                                  view.entryText(EntryField::U).toUtf8()};
  const auto view8 = [](const QByteArray& utf8) {
    return std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  };
  const auto evaluation = Evaluate({view8(texts[0]), view8(texts[1]), view8(texts[2])}, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    warn(*refusal);
    return;
  }
  const Design& design = std::get<Design>(evaluation);
  if (const auto warning = design.warning()) {
    warn(*warning);  // modal: the labels change only once it is closed
  }
  const auto resultTexts = FormatResults(design.results, symbols);
  for (std::size_t i = 0; i < resultTexts.size(); ++i) {
    view.setResultText(static_cast<ResultLabel>(i), QString::fromStdString(resultTexts[i]));
  }
}

}  // namespace dravelin
