// SPDX-License-Identifier: GPL-3.0-or-later
// Text for people: the window's captions, units and number forms in the user's locale, and its
// warnings on the error stream.

#include "cli/output.h"

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/design_notes.h"
#include "core/emission_match.h"
#include "core/number_text.h"
#include "core/results_text.h"
#include "core/service.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace dravelin::cli {

namespace {

std::string AssumedEmissionCaption(Language language) {
  const auto entry = std::ranges::find(kEntryCaptions, EntryField::Ie, &EntryCaption::field);
  return std::string(Translate(language, entry->caption));
}

std::string VoltageCaption(Language language) {
  const auto entry = std::ranges::find(kEntryCaptions, EntryField::U, &EntryCaption::field);
  return std::string(Translate(language, entry->caption));
}

// The width of UTF-8 text on a terminal: one column a code point, as for the Polish letters.
std::size_t Columns(std::string_view utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(
      utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Cells padded to the widest in their column, so that values and units line up.
class Table {
 public:
  using Row = std::vector<std::string>;
  void add(Row row) { rows_.push_back(std::move(row)); }

  void writeTo(std::FILE* out) const {
    std::vector<std::size_t> widths;
    for (const Row& row : rows_) {
      widths.resize(std::max(widths.size(), row.size()));
      for (std::size_t i = 0; i < row.size(); ++i) {
        widths[i] = std::max(widths[i], Columns(row[i]));
      }
    }
    for (const Row& row : rows_) {
      std::string line;
      for (std::size_t i = 0; i < row.size(); ++i) {
        line += row[i];
        line.append(widths[i] + 1 - Columns(row[i]), ' ');
      }
      line.erase(line.find_last_not_of(' ') + 1);
      line += '\n';
      std::fwrite(line.data(), 1, line.size(), out);
    }
  }

 private:
  std::vector<Row> rows_;
};

class TextWriter final : public RowWriter {
 public:
  TextWriter(bool batch, std::FILE* out, std::FILE* err, const NumberSymbols& symbols,
             const RowContent& content, Language language)
      : batch_(batch),
        out_(out),
        err_(err),
        symbols_(symbols),
        model_(content.model),
        solved_(content.solved),
        language_(language) {}

  void design(LineNumber line, const Design& design) override {
    if (const auto warning = design.warning()) {
      // First, as the window shows its box first; then by how much the lifetime falls short.
      warnWith(line, translated(MessageFor(*warning).text),
               ShortfallDetail(design, symbols_, language_));
    }
    beginRow(line);
    // On a stock wire the results are headed by the wire, as the window's title names it.
    if (design.wireDiameter) {
      write(WireTitle(*design.wireDiameter, symbols_, language_) + '\n');
    }
    Table table;
    // On a wire run for the emission required the voltage is what was found: it comes first,
    // as many digits as it takes to type it back; the emission required and how near the
    // design comes to it, last.
    if (design.voltageFound) {
      table.add({VoltageCaption(language_), FormatSingleExactly(design.inputs.U, symbols_)});
    }
    // On the balance the real emission is the one required: it is its own solution, the
    // emission to assume the required one.
    const bool ownSolution = solved_ && design.balance && !design.wireDiameter;
    if (ownSolution) {
      table.add(
          {AssumedEmissionCaption(language_), FormatSingleExactly(design.inputs.Ie, symbols_)});
    }
    if (design.balance) {
      addBalanceDesign(table, design);
    } else {
      addDesign(table, design.results, design.wireDiameter.has_value());
    }
    if (ownSolution) {
      const double required = design.inputs.Ie;
      table.add(
          {std::string(translated(DRAVELIN_TEXT("odchyłka względna:"))),
           FormatSingle(static_cast<float>((design.results.Ier - required) / required), symbols_)});
    }
    if (design.voltageFound) {
      const double required = *design.requiredIer;
      table.add({std::string(translated(kRequiredEmissionRow.caption)),
                 RequiredEmissionFigure(design, symbols_), std::string(kRequiredEmissionRow.unit)});
      table.add(
          {std::string(translated(DRAVELIN_TEXT("odchyłka względna:"))),
           FormatSingle(static_cast<float>((design.results.Ier - required) / required), symbols_)});
    }
    table.writeTo(out_);
    if (!design.lifetimeKnown()) {
      write(std::string(translated(MessageFor(MessageId::ThoriatedLifetimeNotComputed).text)) +
            '\n');
    }
    if (const auto remark = design.remark()) {
      write(std::string(translated(MessageFor(*remark).text)) + '\n');
    }
    // Not warnings: the design is made, but no one could build it as it is.
    for (const Advisory& advisory : AdvisoriesOf(design.results)) {
      write(std::string(translated(MessageFor(advisory.message).text)) + '\n');
    }
  }

  void levels(LineNumber line, const CathodeInputs& inputs, const LevelWalk& walk,
              const std::optional<CathodeResults>& anyTemperature) override {
    if (walk.levelExhausted) {
      // By how much, as for the design itself: the levels' walk ends at the design's results.
      const Design design{inputs, anyTemperature.value_or(CalculateCathode(inputs)), model_};
      warnWith(line, translated(MessageFor(MessageId::Shortfall).text),
               ShortfallDetail(design, symbols_, language_));
    }
    beginRow(line);
    Table table;
    table.add({std::string(translated(DRAVELIN_TEXT("poziom"))), "Temp [K]", "P [W]", "I [A]",
               "d [mm]", "Tteor [h]"});
    for (const LevelStep& step : walk.tried()) {
      table.add({FormatInteger(step.level, symbols_), FormatInteger(step.row->Temp, symbols_),
                 FormatSingle(step.trial.P, symbols_), FormatSingle(step.trial.I, symbols_),
                 FormatSingle(DiameterInMillimetres(step.trial.d), symbols_),
                 FormatInteger(static_cast<std::int32_t>(step.trial.lifetime), symbols_),
                 step.kept && !anyTemperature ? std::string(translated(kKept)) : ""});
    }
    // At any temperature the kept design lies between the levels tried: the last line, with no
    // level of its own.
    if (anyTemperature) {
      const CathodeResults& kept = *anyTemperature;
      table.add({"", FormatInteger(kept.Temp, symbols_), FormatSingle(kept.P, symbols_),
                 FormatSingle(kept.I, symbols_), FormatSingle(kept.d, symbols_),
                 FormatInteger(kept.Tteor, symbols_), std::string(translated(kKept))});
    }
    table.writeTo(out_);
  }

  // The temperatures tried, coarse to fine, each with its lifetime and whether that lasts; the
  // one kept last, marked.
  void trials(LineNumber line, const Design& design) override {
    if (const auto warning = design.warning()) {
      warnWith(line, translated(MessageFor(*warning).text),
               ShortfallDetail(design, symbols_, language_));
    }
    beginRow(line);
    Table table;
    table.add({"Temp [K]", "Tteor [h]", ""});
    const std::vector<BalanceTrial>& trials = design.balance->trials;
    for (std::size_t i = 0; i < trials.size(); ++i) {
      const BalanceTrial& trial = trials[i];
      const bool kept = i + 1 == trials.size();
      std::string verdict(
          translated(trial.lasts ? DRAVELIN_TEXT("wystarcza") : DRAVELIN_TEXT("za krótka")));
      if (kept) {
        verdict.append(", ").append(translated(kKept));
      }
      table.add({FormatInteger(trial.kelvin, symbols_),
                 design.lifetimeKnown() ? FormatSignificant(trial.lifetime, 15, symbols_)
                                        : std::string(kMissingFigure),
                 design.lifetimeKnown() || !kept ? verdict : std::string(translated(kKept))});
    }
    table.writeTo(out_);
    if (!design.lifetimeKnown()) {
      write(std::string(translated(MessageFor(MessageId::ThoriatedLifetimeNotComputed).text)) +
            '\n');
    }
  }

  void solutions(LineNumber line, const CathodeInputs&,
                 std::span<const Solution> solutions) override {
    beginRow(line);
    for (std::size_t i = 0; i < solutions.size(); ++i) {
      if (i > 0) {
        std::putc('\n', out_);
      }
      writeSolution(solutions[i]);
    }
  }

  // The refusal first, as for every refused row; then the nearest design, and under it how far
  // it misses, as the window says it.
  void unsolved(LineNumber line, const CathodeInputs&, const Solution& nearest) override {
    warn(line, MessageId::Unsolvable);
    beginRow(line);
    writeSolution(nearest);
    if (const auto note =
            ClosestMatchNote({nearest.assumedIe, nearest.deviation}, symbols_, language_)) {
      const std::string text = *note + '\n';
      std::fwrite(text.data(), 1, text.size(), out_);
    }
  }

  void refusal(LineNumber line, MessageId reason, std::string_view figure) override {
    warn(line, reason, figure);
  }

  void refusal(LineNumber line, const WireRefusal& reason) override {
    warnWith(line, WireRefusalText(reason, symbols_, language_), std::nullopt);
  }

  // Under the design, after a blank line: the seven points, a point beyond the book's table
  // marked and one refused followed by its message; then the filament's own figures.
  void service(LineNumber line, const Design& design, const ServiceTable& service) override {
    this->design(line, design);
    write(std::string(1, '\n').append(translated(kServiceTitle)).append(1, '\n'));
    Table points;
    Table::Row captions;
    Table::Row units;
    for (const ServiceColumnCaption& column : ServiceColumnCaptions(service.quantity)) {
      captions.emplace_back(translated(column.caption));
      units.emplace_back(column.unit);
    }
    points.add(std::move(captions));
    points.add(std::move(units));
    bool beyondTable = false;
    bool unusable = false;
    // Each column in one form, so that "9.282e-05" never stands above "0.0001000".
    const auto cells = ServiceTableCells(service.rows, symbols_);
    for (std::size_t r = 0; r < service.rows.size(); ++r) {
      const ServiceRow& row = service.rows[r];
      Table::Row point(cells[r].begin(), cells[r].end());
      if (row.point.refusal != ServiceRefusal::None) {
        point.emplace_back(translated(MessageFor(MessageForRefusal(row.point.refusal)).text));
      } else {
        std::string marks;
        if (row.point.beyondTable) {
          marks += kBeyondTableMark;
          beyondTable = true;
        }
        if (row.unusable()) {
          marks += kUnusableRowMark;
          unusable = true;
        }
        if (!marks.empty()) {
          point.push_back(std::move(marks));
        }
      }
      points.add(std::move(point));
    }
    points.writeTo(out_);
    if (beyondTable) {
      write(std::string(kBeyondTableMark)
                .append(1, ' ')
                .append(translated(kBeyondTableNote))
                .append(1, '\n'));
    }
    if (unusable) {
      write(std::string(kUnusableRowMark)
                .append(1, ' ')
                .append(translated(MessageFor(kUnusableRowMessage).text))
                .append(1, '\n'));
    }
    std::putc('\n', out_);
    Table figures;
    for (const ServiceFigure& figure : ServiceFigures(service, symbols_)) {
      figures.add(
          {std::string(translated(figure.caption)), figure.value, std::string(figure.unit)});
    }
    figures.writeTo(out_);
    write(std::string(translated(kInrushNote)) + '\n');
  }

 private:
  std::string_view translated(std::string_view polish) const {
    return Translate(language_, polish);
  }

  void writeSolution(const Solution& solution) const {
    Table table;
    // The figure to type into the window: as many digits as it takes to read back exactly.
    table.add(
        {AssumedEmissionCaption(language_), FormatSingleExactly(solution.assumedIe, symbols_)});
    addDesign(table, solution.results);
    table.add({std::string(translated(DRAVELIN_TEXT("odchyłka względna:"))),
               FormatSingle(static_cast<float>(solution.deviation), symbols_)});
    table.writeTo(out_);
  }

  void write(const std::string& text) const { std::fwrite(text.data(), 1, text.size(), out_); }

  // The seven results; at any temperature and on a stock wire the heating power after the
  // heating current.
  void addDesign(Table& table, const CathodeResults& results, bool onWire = false) const {
    const auto texts = FormatResults(results, symbols_);
    for (const ResultRow& row : kResultRows) {
      table.add({std::string(translated(row.caption)), texts[static_cast<std::size_t>(row.label)],
                 std::string(row.unit)});
      if (row.label == ResultLabel::I && (model_ == TemperatureModel::Any || onWire)) {
        table.add({std::string(translated(kHeatingPowerCaption)), FormatSingle(results.P, symbols_),
                   std::string(kHeatingPowerUnit)});
      }
    }
  }

  // The seven results and P as the other models show them (Temp the hottest point, the
  // lifetime "–" where it is not computed), then the settings, the voltage lost and the length
  // cooled at each end.
  void addBalanceDesign(Table& table, const Design& design) const {
    auto texts = FormatResults(design.results, symbols_);
    if (!design.lifetimeKnown()) {
      texts[static_cast<std::size_t>(ResultLabel::Tteor)] = std::string(kMissingFigure);
    }
    for (const ResultRow& row : kResultRows) {
      table.add({std::string(translated(row.caption)), texts[static_cast<std::size_t>(row.label)],
                 std::string(row.unit)});
    }
    const auto add = [&](const FigureCaption& row, std::string value) {
      table.add({std::string(translated(row.caption)), std::move(value), std::string(row.unit)});
    };
    const BalanceSettings& settings = design.balanceSettings;
    add(kHeatingPowerRow, FormatSingle(design.results.P, symbols_));
    add(kSupportTemperatureRow, SupportTemperatureFigure(settings.supportKelvin, symbols_));
    add(kSpansRow, FormatInteger(settings.spans, symbols_));
    add(kStrandsRow, FormatInteger(settings.strands, symbols_));
    table.add(
        {std::string(translated(kMaterialCaption)), MaterialName(settings.material, language_)});
    add(kEndVoltageRow, FormatSignificant(design.balance->dVend, 4, symbols_));
    add(kCooledEndRow, FormatSignificant(design.balance->Lcend, 4, symbols_));
  }

  // In a batch each row's results are headed by the line they answer.
  void beginRow(LineNumber line) {
    if (!batch_) {
      return;
    }
    std::string heading = rowsWritten_++ > 0 ? "\n" : "";
    heading += TranslateWith(language_, DRAVELIN_TEXT("wiersz %1:"), {std::to_string(line)});
    heading += '\n';
    std::fputs(heading.c_str(), out_);
  }

  // In one write, after what came before on the results; a detail on a line of its own under
  // the message, headed as it is. `figure` goes where the message holds "%1".
  void warn(LineNumber line, MessageId id, std::string_view figure = {}) {
    warnWith(line, TranslateWith(language_, MessageFor(id).text, {figure}), std::nullopt);
  }

  void warnWith(LineNumber line, std::string_view message,
                const std::optional<std::string>& detail) {
    std::fflush(out_);
    std::string warning;
    appendHeaded(warning, line, message);
    if (detail) {
      appendHeaded(warning, line, *detail);
    }
    std::fwrite(warning.data(), 1, warning.size(), err_);
    std::fflush(err_);
  }

  void appendHeaded(std::string& text, LineNumber line, std::string_view message) const {
    text += batch_ ? TranslateWith(language_, DRAVELIN_TEXT("wiersz %1: %2"),
                                   {std::to_string(line), message})
                   : std::string(message);
    text += '\n';
  }

  static constexpr std::string_view kKept = DRAVELIN_TEXT("przyjęty");

  bool batch_;
  std::FILE* out_;
  std::FILE* err_;
  const NumberSymbols& symbols_;
  TemperatureModel model_;
  bool solved_;  // --solve: a balance design is its own solution
  Language language_;
  int rowsWritten_ = 0;
};

}  // namespace

std::unique_ptr<RowWriter> MakeTextWriter(bool batch, std::FILE* out, std::FILE* err,
                                          const NumberSymbols& symbols, RowContent content,
                                          Language language) {
  return std::make_unique<TextWriter>(batch, out, err, symbols, content, language);
}

}  // namespace dravelin::cli
