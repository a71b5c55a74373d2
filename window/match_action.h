// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Dopasuj prąd emisji" does: the emission typed in TIe is the one the filament must
// really give. The solver finds the assumed emission whose calculated emission equals it; that
// assumed emission goes into TIe, and the design is computed as "Oblicz" computes it.

#include "window/compute_action.h"

namespace dravelin {

// Where no assumed emission gives the required one exactly, a design this near is taken
// without a word; a farther one is taken with a box that says how far off it is.
inline constexpr double kSilentMatchDeviation = 0.01;

// The design now shown, or nothing when the entries were refused or no design gives the
// required emission (the window then stays as it was).
std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model);

}  // namespace dravelin
