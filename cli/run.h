// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// dravelin-calc once its options are read: the entries or the batch rows in, the rows out.

#include "calculation/cathode.h"
#include "cli/options.h"
#include "cli/output.h"

#include <cstdio>

namespace dravelin::cli {

// Exit statuses.
inline constexpr int kAllWritten = 0;  // a lifetime shortfall is a warning, not a failure
inline constexpr int kSomeRefused = 1;
inline constexpr int kUsageOrIoError = 2;

// The stdio buffer of the batch file, the standard input and the results: a batch of millions
// of rows costs one read or write per block, not one per row.
inline constexpr std::size_t kStreamBufferSize = 64 * 1024;

// Writes what `mode` gives for one row on `model`; false when the row is refused (results out of
// range, or no solution).
bool WriteRow(Mode mode, TemperatureModel model, LineNumber line, const CathodeInputs& inputs,
              RowWriter& writer);

// The entries are read in the user's locale (`symbols`), like the window's; batch rows in the
// machine form. `in` serves a batch path of "-". `out` should be fully buffered
// (kStreamBufferSize), as main() makes the standard output.
int Run(const Options& options, const NumberSymbols& symbols, std::FILE* in, std::FILE* out,
        std::FILE* err);

}  // namespace dravelin::cli
