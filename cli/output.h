// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What dravelin-calc writes for each input row, in the chosen form: text for people, CSV or JSON
// Lines for programs.

#include "calculation/cathode.h"
#include "calculation/solver.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/service.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace dravelin::cli {

// `line` is the input line of the row: its line in the batch file, or 1 for IE T U.
class RowWriter {
 public:
  virtual ~RowWriter() = default;
  virtual void design(LineNumber line, const Design& design) = 0;
  // `anyTemperature`: the design at any temperature, when that model is chosen; it comes after
  // the levels tried, as the one kept.
  virtual void levels(LineNumber line, const CathodeInputs& inputs, const LevelWalk& walk,
                      const std::optional<CathodeResults>& anyTemperature = std::nullopt) = 0;
  // Under the balance (--levels): the hottest-point temperatures the design tried, coarse to
  // fine, the one kept last.
  virtual void trials(LineNumber line, const Design& design) = 0;
  virtual void solutions(LineNumber line, const CathodeInputs& required,
                         std::span<const Solution> solutions) = 0;
  // No solution: refused with MessageId::Unsolvable, the nearest design shown as information.
  virtual void unsolved(LineNumber line, const CathodeInputs& required,
                        const Solution& nearest) = 0;
  // `figure` goes where the message holds "%1": the line a quote opened on, for one.
  virtual void refusal(LineNumber line, MessageId reason, std::string_view figure = {}) = 0;
  // A refusal whose message names a figure (a wire too thin gives its lifetime).
  virtual void refusal(LineNumber line, const WireRefusal& reason) = 0;
  // The design, then its filament at the seven points of `table`: text shows both, CSV and JSON
  // one row per point.
  virtual void service(LineNumber line, const Design& design, const ServiceTable& table) = 0;
};

// What the rows carry besides the design, as the options ask; fixed for the whole output, since
// CSV heads it with its columns.
struct RowContent {
  // Any: the designs carry their heating power P. Balance: they carry the balance's columns.
  TemperatureModel model = TemperatureModel::Levels;
  // --solve: under the balance a design is its own solution, headed by the emission assumed.
  bool solved = false;
  // The designs are made on a stock wire, and carry their heating power P too.
  bool onWire = false;
  // The rows are the designs' points in service (RowWriter::service) rather than the designs.
  bool service = false;
};

// Text goes to `out` with its warnings on `err`, worded in `language`, its numbers written with
// `symbols` whatever the language; CSV and JSON, the same in every language, carry everything,
// warnings and refusals included, in their rows on `out`. `batch` tells text to head each row's
// results with its line number.
// Write errors are left in the streams' error indicators (std::ferror) for the caller to check.
std::unique_ptr<RowWriter> MakeRowWriter(Format format, Mode mode, bool batch, std::FILE* out,
                                         std::FILE* err, const NumberSymbols& symbols,
                                         RowContent content = {},
                                         Language language = Language::Polish);

std::unique_ptr<RowWriter> MakeTextWriter(bool batch, std::FILE* out, std::FILE* err,
                                          const NumberSymbols& symbols, RowContent content = {},
                                          Language language = Language::Polish);
std::unique_ptr<RowWriter> MakeMachineWriter(Format format, Mode mode, std::FILE* out,
                                             RowContent content = {});

}  // namespace dravelin::cli
