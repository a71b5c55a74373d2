// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Dopasuj prąd emisji" does: the emission typed in TIe is the one the filament must
// really give. The rule (core/emission_match.h) finds the assumed emission whose calculated
// emission equals it; that assumed emission goes into TIe, and the design is computed as
// "Oblicz" computes it.

#include "window/compute_action.h"

namespace dravelin {

// The design now shown, or nothing when the entries were refused or no design gives the
// required emission (the window then stays as it was).
std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model);

}  // namespace dravelin
