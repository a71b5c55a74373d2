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

}  // namespace dravelin
