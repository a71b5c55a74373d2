// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Drut o średnicy…" does: the design shown is made again on a stock wire whose diameter
// the designer gives, for the same lifetime and heating voltage (core/service.h). The diameter is
// asked for in the locale's numbers, the design's own d offered first; a text that is not a
// usable diameter, or a wire that makes no filament in service, is refused with its message and
// the diameter asked for again. The design on the wire is shown in the seven labels as Oblicz
// shows a design.

#include "window/compute_action.h"

#include <QString>
#include <optional>

namespace dravelin {

class WireView : public ComputeView {
 public:
  // Modal: the diameter as typed, or nothing when the designer cancels. `text` is what the field
  // holds at first.
  virtual std::optional<QString> askWireDiameter(const QString& text) = 0;

 protected:
  ~WireView() = default;
};

// The dialog's title is the action's caption without the "…"; its prompt (kWireDiameterPrompt)
// and its Cancel (kCancelCaption) are core's, as the page's dialog says them.

// The design on the wire now shown, or nothing when the designer cancels (the labels then keep
// what they showed). `shown` is the design the labels show; the wire design keeps its entries.
// Under the balance the wire is designed on the balance, with `balance` its settings.
std::optional<Design> RunStockWireAction(WireView& view, const Design& shown,
                                         const NumberSymbols& symbols,
                                         TemperatureModel model = TemperatureModel::Levels,
                                         const BalanceSettings& balance = {});

}  // namespace dravelin
