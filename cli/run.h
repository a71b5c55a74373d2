// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// dravelin-calc once its options are read: the entries or the batch rows in, the rows out.

#include "calculation/cathode.h"
#include "cli/options.h"
#include "cli/output.h"
#include "core/evaluation.h"
#include "core/service.h"

#include <cstdio>

namespace dravelin::cli {

// Exit statuses.
inline constexpr int kAllWritten = 0;  // a lifetime shortfall is a warning, not a failure
inline constexpr int kSomeRefused = 1;
inline constexpr int kUsageOrIoError = 2;  // said on the error stream, as every I/O error is

// The stdio buffer of the batch file, the standard input and the results: a batch of millions
// of rows costs one read or write per block, not one per row.
inline constexpr std::size_t kStreamBufferSize = 64 * 1024;

// The design the options ask for from one row's inputs: by the book's method on their temperature
// model, or on their stock wire, at the inputs' voltage or (--solve) at the one that gives the
// emission IE; or the message that refuses it.
std::variant<Design, WireRefusal> DesignFor(const Options& options, const CathodeInputs& inputs);

// Writes what the options' mode gives for one row on their temperature model, on their wire and
// with its points in service as asked; false when the row is refused (results out of range, or
// no solution). A point in service refused is said in its row and refuses nothing.
bool WriteRow(const Options& options, LineNumber line, const CathodeInputs& inputs,
              RowWriter& writer);

// The help, the version, or the results. The entries are read in the user's locale (`symbols`),
// like the window's; batch rows in the form their file's separator gives (cli/batch.h),
// tab-separated ones in the user's locale too. `in` serves a batch path of "-". `out` should be
// fully buffered (kStreamBufferSize), as main() makes the standard output.
int Run(const Options& options, const NumberSymbols& symbols, std::FILE* in, std::FILE* out,
        std::FILE* err);

}  // namespace dravelin::cli
