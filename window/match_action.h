// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Dopasuj prąd emisji" does: the emission typed in TIe is the one the filament must
// really give. The rule (core/emission_match.h) finds the assumed emission whose calculated
// emission equals it; that assumed emission goes into TIe, and the design is computed as
// "Oblicz" computes it.

#include "window/compute_action.h"

namespace dravelin {

// The design now shown, carrying the emission required, or nothing when the entries were
// refused or no design gives the required emission (the window then stays as it was). With
// `required`, that text is the emission required instead of the field's: the requirement of an
// earlier Dopasuj, while the field still holds the assumed emission it wrote.
std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model,
                                             const std::optional<QString>& required = {});

// "Dopasuj prąd emisji" while the design shown is on a stock wire of `dw` mm: the emission typed
// is the real emission the wire must give for the lifetime typed; the heating voltage that gives
// it, at the hottest temperature that lasts on the wire, goes into TU (core/service.h,
// EvaluateWireForEmission) and the design on the wire is shown. The design now shown, carrying
// the emission required and its wire, or nothing when the entries or the wire were refused (the
// box says why, and the window stays as it was).
std::optional<Design> RunMatchEmissionOnWireAction(ComputeView& view, double dw,
                                                   const NumberSymbols& symbols,
                                                   TemperatureModel model);

}  // namespace dravelin
