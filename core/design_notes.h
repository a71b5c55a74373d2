// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every front end says beside a design's results beyond the book's boxes: the advisories of
// a design no one can build, each marking the result it is about as the negative effective
// length marks Ls, and the detail of a shortfall of the lifetime. None of them is a box, and
// none changes dravelin-calc's exit status.

#include "core/evaluation.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <optional>
#include <string>
#include <vector>

namespace dravelin {

// Finer than tungsten wire is drawn [mm].
inline constexpr float kFinestDrawnWire = 0.01f;
// Longer than a filament can be strung in a bulb [cm].
inline constexpr float kLongestFilament = 100.0f;

// One advisory: the result label it marks and its message (text and advice).
struct Advisory {
  ResultLabel label;
  MessageId message;
};

// The advisories for a design's results, in the order of the result rows:
// - d below kFinestDrawnWire marks d (FinerThanDrawn);
// - Lk above kLongestFilament marks Lk (LongerThanMetre);
// - cooled ends taking more than half of Lk, that is 0 ≤ Ls < Lk/2, mark Ls
//   (CooledEndsOverHalf); a negative Ls has Design::remark instead.
std::vector<Advisory> AdvisoriesOf(const CathodeResults& results);

// For a design that falls short of the lifetime (Design::warning), the sentence that says by how
// much, in `language`: "Nawet w 2400 K trwałość obliczona (8744 h) jest krótsza od zakładanej
// (20000 h)." with the lifetime required as the entry shows it. Nothing without a shortfall.
std::optional<std::string> ShortfallDetail(const Design& design, const NumberSymbols& symbols,
                                           Language language = Language::Polish);

}  // namespace dravelin
