// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Dopasuj prąd emisji" does: the emission typed in TIe is the one the filament must
// really give. The rule (core/emission_match.h) finds the assumed emission whose calculated
// emission equals it; that assumed emission goes into TIe, and the design is computed as
// "Oblicz" computes it. Under the heat balance the emission a design is made for is its real
// emission: the match is the design itself, and only the emission required goes back into TIe.

#include "core/catalogue.h"
#include "window/compute_action.h"

#include <string_view>

namespace dravelin {

// What Dopasuj prąd emisji does under the heat balance, where its tooltip says so.
inline constexpr std::string_view kMatchOnBalanceToolTip = DRAVELIN_TEXT(
    "Bilans cieplny projektuje na rzeczywisty prąd emisji: obliczony równa się wpisanemu, więc "
    "dopasowanie tylko wpisuje wymagany prąd emisji z powrotem w pole.");

// The design now shown, carrying the emission required, or nothing when the entries were
// refused or no design gives the required emission (the window then stays as it was). With
// `required`, that text is the emission required instead of the field's: the requirement of an
// earlier Dopasuj, while the field still holds the assumed emission it wrote. Under the balance
// (`balance`, its settings) the emission required is written into TIe as it is.
std::optional<Design> RunMatchEmissionAction(ComputeView& view, const NumberSymbols& symbols,
                                             TemperatureModel model,
                                             const std::optional<QString>& required = {},
                                             const BalanceSettings& balance = {});

// "Dopasuj prąd emisji" while the design shown is on a stock wire of `dw` mm: the emission typed
// is the real emission the wire must give for the lifetime typed; the heating voltage that gives
// it, at the hottest temperature that lasts on the wire, goes into TU (core/service.h,
// EvaluateWireForEmission) and the design on the wire is shown. The design now shown, carrying
// the emission required and its wire, or nothing when the entries or the wire were refused (the
// box says why, and the window stays as it was).
std::optional<Design> RunMatchEmissionOnWireAction(ComputeView& view, double dw,
                                                   const NumberSymbols& symbols,
                                                   TemperatureModel model,
                                                   const BalanceSettings& balance = {});

}  // namespace dravelin
