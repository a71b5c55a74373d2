// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include "calculation/cathode.h"
#include "cli/batch.h"
#include "core/catalogue.h"
#include "core/design_sheet.h"
#include "core/emission_match.h"
#include "core/evaluation.h"
#include "core/file_output.h"
#include "core/service.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

namespace {

// Closes a batch file this program opened; standard input is not among them.
struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file != nullptr) {
      std::fclose(file);
    }
  }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

void WriteProblem(std::FILE* err, const std::string& problem) {
  const std::string line = "dravelin-calc: " + problem + '\n';
  std::fwrite(line.data(), 1, line.size(), err);
  std::fflush(err);
}

// "cannot open PATH: No such file or directory": `failed`, a pattern whose "%1" is the file,
// and the system's reason (an errno), both in `language`.
std::string FileProblem(std::string_view failed, const std::string& path, int error,
                        Language language) {
  return TranslateWith(language, failed, {path}) + ": " + SystemReason(error, language);
}

// `status` once `out` has taken all that was written to it; else the I/O error status, with
// what could not be written (`problem`, worded) said on `err`.
// `earlierError`: the reason a write to `out` failed before, where it was kept; 0 otherwise.
int Flushed(std::FILE* out, std::FILE* err, std::string_view problem, int status, Language language,
            int earlierError = 0) {
  // What the stream still holds is written now; where that fails, the system's reason is the
  // one it gives for that write. A stream that failed before and holds nothing more gives the
  // reason kept then, or none, and the problem is said alone.
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  const int error = flushed ? earlierError : errno;
  if (!flushed || std::ferror(out)) {
    std::string text(problem);
    if (error != 0) {
      text.append(": ").append(SystemReason(error, language));
    }
    WriteProblem(err, text);
    return kUsageOrIoError;
  }
  return status;
}

// Every row of the batch, in order; false when any was refused. Stops early once the results
// can no longer be written, keeping in `writeError` the reason the write failed.
bool WriteBatch(const Options& options, BatchReader& reader, RowWriter& writer, std::FILE* results,
                int& writeError) {
  bool allAccepted = true;
  while (!std::ferror(results)) {
    const auto row = reader.next();
    if (!row) {
      break;
    }
    if (const auto* inputs = std::get_if<CathodeInputs>(&row->entries)) {
      allAccepted &= WriteRow(options, row->line, *inputs, writer);
    } else {
      writer.refusal(row->line, std::get<MessageId>(row->entries),
                     row->quoteLine > 0 ? std::to_string(row->quoteLine) : std::string());
      allAccepted = false;
    }
  }
  // Nothing has been called since the write that failed, so errno still holds its reason.
  writeError = std::ferror(results) ? errno : 0;
  return allAccepted;
}

}  // namespace

std::variant<Design, WireRefusal> DesignFor(const Options& options, const CathodeInputs& inputs) {
  if (options.wireDiameter && options.mode == Mode::Solve) {
    return EvaluateWireForEmission(inputs.Ie, inputs.T, *options.wireDiameter, options.temperature,
                                   options.balance);
  }
  auto evaluation = options.wireDiameter ? EvaluateOnWire(inputs, *options.wireDiameter,
                                                          options.temperature, options.balance)
                                         : Evaluate(inputs, options.temperature, options.balance);
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    return WireRefusal{*refusal};
  }
  return std::get<Design>(std::move(evaluation));
}

bool WriteRow(const Options& options, LineNumber line, const CathodeInputs& inputs,
              RowWriter& writer) {
  const Mode mode = options.mode;
  const TemperatureModel model = options.temperature;
  // On the balance the real emission is the required one by construction: a design is its own
  // solution, written as one.
  const bool balance = model == TemperatureModel::Balance;
  if (mode == Mode::Solve && !options.wireDiameter && !balance) {
    const EmissionSolutions found = SolveWithinTolerance(inputs, model);
    if (!found.solutions.empty()) {
      writer.solutions(line, inputs, found.solutions);
      return true;
    }
    if (found.nearest) {
      writer.unsolved(line, inputs, *found.nearest);
    } else {
      writer.refusal(line, MessageId::Unsolvable);
    }
    return false;
  }
  const auto evaluation = DesignFor(options, inputs);
  if (const auto* refusal = std::get_if<WireRefusal>(&evaluation)) {
    writer.refusal(line, *refusal);
    return false;
  }
  if (options.operating) {
    const Design& design = std::get<Design>(evaluation);
    writer.service(line, design,
                   ServiceTableOf(design, *options.operating,
                                  options.servicePoints.value_or(DefaultServicePoints())));
  } else if (mode == Mode::Levels && balance) {
    writer.trials(line, std::get<Design>(evaluation));
  } else if (mode == Mode::Levels) {
    const std::optional<CathodeResults> anyTemperature =
        model == TemperatureModel::Any ? std::optional(std::get<Design>(evaluation).results)
                                       : std::nullopt;
    writer.levels(line, inputs, WalkLevels(inputs), anyTemperature);
  } else {
    writer.design(line, std::get<Design>(evaluation));
  }
  return true;
}

int Run(const Options& options, const NumberSymbols& symbols, std::FILE* in, std::FILE* out,
        std::FILE* err) {
  const Language language = options.language;
  if (options.showHelp || options.showVersion) {
    const std::string text = options.showHelp ? HelpText(language) : VersionText();
    std::fwrite(text.data(), 1, text.size(), out);
    return Flushed(
        out, err,
        Translate(language, options.showHelp ? DRAVELIN_TEXT("nie można zapisać pomocy")
                                             : DRAVELIN_TEXT("nie można zapisać wersji")),
        kAllWritten, language);
  }

  // A batch file is read in large blocks, as main() reads standard input; the buffer outlives
  // the file.
  std::vector<char> batchBuffer;
  OwnedFile opened;
  std::FILE* batchFile = in;
  if (options.batchPath && *options.batchPath != "-") {
    opened.reset(std::fopen(options.batchPath->c_str(), "rb"));
    if (!opened) {
      WriteProblem(err, FileProblem(DRAVELIN_TEXT("nie można otworzyć %1"), *options.batchPath,
                                    errno, language));
      return kUsageOrIoError;
    }
    batchBuffer.resize(kStreamBufferSize);
    std::setvbuf(opened.get(), batchBuffer.data(), _IOFBF, batchBuffer.size());
    batchFile = opened.get();
  }

  // The sheet may take the standard output for itself; the results then go to the error stream,
  // so that neither is lost nor mixed into the other.
  const bool sheetOnOutput = options.sheetPath && *options.sheetPath == kStandardStreamName;
  std::FILE* results = sheetOnOutput ? err : out;
  const RowContent content{.model = options.temperature,
                           .solved = options.mode == Mode::Solve,
                           .onWire = options.wireDiameter.has_value(),
                           .service = options.operating.has_value()};
  auto writer = MakeRowWriter(options.format, options.mode, options.batchPath.has_value(), results,
                              err, symbols, content, options.language);
  bool allAccepted = true;
  int writeError = 0;                // why the results could not be written, where known
  std::optional<std::string> sheet;  // written once the results are out
  if (options.batchPath) {
    BatchReader reader(batchFile, symbols);
    allAccepted = WriteBatch(options, reader, *writer, out, writeError);
    if (reader.failed()) {
      writer.reset();  // the rows read before the failure are written first
      std::fflush(out);
      WriteProblem(err, FileProblem(DRAVELIN_TEXT("nie można odczytać %1"), *options.batchPath,
                                    reader.error(), language));
      return kUsageOrIoError;
    }
  } else {
    const auto& e = options.entries;
    // On a wire solved for emission the voltage is what is found: a figure every locale reads
    // stands in for it, so that IE and T are refused as the three entries are.
    const bool voltageFound = options.wireDiameter && options.mode == Mode::Solve;
    const auto entries = ReadEntriesNamingThousandsDots(
        {e[0], e[1], voltageFound ? std::string_view("1") : std::string_view(e[2])}, symbols);
    if (const auto* inputs = std::get_if<CathodeInputs>(&entries)) {
      allAccepted = WriteRow(options, 1, *inputs, *writer);
      if (allAccepted && options.sheetPath) {
        // Accepted: the evaluation gives the design the row was written from.
        const Design design = std::get<Design>(DesignFor(options, *inputs));
        sheet = DesignSheetSvg(design, symbols, TodaysStamp(), options.language);
      }
    } else {
      writer->refusal(1, std::get<MessageId>(entries));
      allAccepted = false;
    }
  }

  writer.reset();  // writes what it still holds
  const int status =
      Flushed(results, err, Translate(language, DRAVELIN_TEXT("nie można zapisać wyników")),
              allAccepted ? kAllWritten : kSomeRefused, language, writeError);
  if (!sheet) {
    return status;
  }
  const auto sheetProblem = WriteDocument(*options.sheetPath, *sheet, out, language);
  if (sheetProblem) {
    // The results went out as without --sheet; the sheet that could not be written is said last.
    WriteProblem(err, sheetOnOutput
                          ? TranslateWith(language,
                                          DRAVELIN_TEXT("nie można zapisać karty na wyjście "
                                                        "standardowe: %1"),
                                          {*sheetProblem})
                          : TranslateWith(language, DRAVELIN_TEXT("nie można zapisać %1: %2"),
                                          {*options.sheetPath, *sheetProblem}));
    return kUsageOrIoError;
  }
  return status;
}

}  // namespace dravelin::cli
