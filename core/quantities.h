// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quantities every front end names: the three entries and the seven results.

#include <cstddef>

namespace dravelin {

enum class EntryField { Ie, T, U };
inline constexpr std::size_t kEntryCount = 3;

// In the order in which the results are written.
enum class ResultLabel { Tteor, Temp, I, d, Lk, Ls, Ier };
inline constexpr std::size_t kResultCount = 7;

}  // namespace dravelin
