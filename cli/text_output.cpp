// SPDX-License-Identifier: GPL-3.0-or-later
// Text for people: the window's captions, units and number forms in the user's locale, and its
// warnings on the error stream.

#include "cli/output.h"

#include "window/captions.h"
#include "window/compute_action.h"
#include "window/number_text.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace dravelin::cli {

namespace {

QString AssumedEmissionCaption() {
  const auto entry = std::ranges::find(kEntryCaptions, EntryField::Ie, &EntryCaption::field);
  return QString::fromUtf8(entry->caption);
}

// Cells padded to the widest in their column, so that values and units line up.
class Table {
 public:
  void add(QStringList row) { rows_.push_back(std::move(row)); }

  void writeTo(OutputBuffer& out) const {
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows_) {
      widths.resize(std::max<std::size_t>(widths.size(), static_cast<std::size_t>(row.size())));
      for (qsizetype i = 0; i < row.size(); ++i) {
        auto& width = widths[static_cast<std::size_t>(i)];
        width = std::max(width, row[i].size());
      }
    }
    for (const QStringList& row : rows_) {
      QString line;
      for (qsizetype i = 0; i < row.size(); ++i) {
        line += row[i].leftJustified(widths[static_cast<std::size_t>(i)] + 1);
      }
      while (line.endsWith(u' ')) {
        line.chop(1);
      }
      out.append(line);
      out.append('\n');
    }
  }

 private:
  std::vector<QStringList> rows_;
};

class TextWriter final : public RowWriter {
 public:
  TextWriter(bool batch, OutputBuffer& out, OutputBuffer& err, const QLocale& locale)
      : batch_(batch), out_(out), err_(err), locale_(locale) {}

  void design(LineNumber line, const CathodeInputs&, const CathodeResults& results) override {
    if (results.levelExhausted) {
      warn(line, MessageId::Shortfall);  // first, as the window shows its box first
    }
    beginRow(line);
    Table table;
    addDesign(table, results);
    table.writeTo(out_);
  }

  void levels(LineNumber line, const CathodeInputs&, const LevelWalk& walk) override {
    if (walk.levelExhausted) {
      warn(line, MessageId::Shortfall);
    }
    beginRow(line);
    Table table;
    table.add({QStringLiteral("poziom"), QStringLiteral("Temp [K]"), QStringLiteral("P [W]"),
               QStringLiteral("I [A]"), QStringLiteral("d [mm]"), QStringLiteral("Tteor [h]")});
    for (const LevelStep& step : walk.tried()) {
      table.add({FormatInteger(step.level, locale_), FormatInteger(step.row->Temp, locale_),
                 FormatSingle(step.trial.P, locale_), FormatSingle(step.trial.I, locale_),
                 FormatSingle(10.0f * step.trial.d, locale_),
                 FormatInteger(static_cast<std::int32_t>(step.trial.lifetime), locale_),
                 step.kept ? QStringLiteral("przyjęty") : QString()});
    }
    table.writeTo(out_);
  }

  void solutions(LineNumber line, const CathodeInputs&,
                 std::span<const Solution> solutions) override {
    beginRow(line);
    for (std::size_t i = 0; i < solutions.size(); ++i) {
      if (i > 0) {
        out_.append('\n');
      }
      const Solution& solution = solutions[i];
      Table table;
      // The figure to type into the window: as many digits as it takes to read back exactly.
      table.add({AssumedEmissionCaption(), FormatSingleExactly(solution.assumedIe, locale_)});
      addDesign(table, solution.results);
      table.add({QStringLiteral("odchyłka względna:"),
                 FormatSingle(static_cast<float>(solution.deviation), locale_)});
      table.writeTo(out_);
    }
  }

  void refusal(LineNumber line, MessageId reason) override { warn(line, reason); }

 private:
  void addDesign(Table& table, const CathodeResults& results) const {
    const auto texts = FormatResults(results, locale_);
    for (const ResultRow& row : kResultRows) {
      table.add({QString::fromUtf8(row.caption), texts[static_cast<std::size_t>(row.label)],
                 QString::fromUtf8(row.unit)});
    }
  }

  // In a batch each row's results are headed by the line they answer.
  void beginRow(LineNumber line) {
    if (!batch_) {
      return;
    }
    if (rowsWritten_++ > 0) {
      out_.append('\n');
    }
    out_.append(QStringLiteral("wiersz %1:\n").arg(line));
  }

  void warn(LineNumber line, MessageId id) {
    out_.flush();  // what came before stays before
    if (batch_) {
      err_.append(QStringLiteral("wiersz %1: ").arg(line));
    }
    err_.append(MessageText(id));
    err_.append('\n');
    err_.flush();
  }

  bool batch_;
  OutputBuffer& out_;
  OutputBuffer& err_;
  const QLocale& locale_;
  int rowsWritten_ = 0;
};

}  // namespace

std::unique_ptr<RowWriter> MakeTextWriter(bool batch, OutputBuffer& out, OutputBuffer& err,
                                          const QLocale& locale) {
  return std::make_unique<TextWriter>(batch, out, err, locale);
}

}  // namespace dravelin::cli
