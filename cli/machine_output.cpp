// SPDX-License-Identifier: GPL-3.0-or-later
// CSV and JSON Lines. Both are rows of named fields in a fixed column order; only what goes
// around and between the values differs. Numbers are written locale-free with the shortest
// digits that read back to the same value (std::to_chars), so a program reading them gets the
// calculation's singles bit for bit.

#include "cli/output.h"

#include "core/catalogue.h"

#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

namespace {

// The columns of a design, in the order RowOut::inputs and RowOut::design write them. Beside a
// point in service, whose own columns come first, those that a point has too are named as the
// design's.
struct DesignColumn {
  std::string_view name;
  std::string_view besidePoint;
  bool power = false;  // only where the designs carry their heating power
};
constexpr std::array<DesignColumn, 13> kDesignColumns{{{"Ie", "Ie"},
                                                       {"T", "T"},
                                                       {"U", "designU"},
                                                       {"Tteor", "designTteor"},
                                                       {"Temp", "designTemp"},
                                                       {"I", "designI"},
                                                       {"P", "designP", true},
                                                       {"d", "d"},
                                                       {"Lk", "Lk"},
                                                       {"Ls", "designLs"},
                                                       {"Ier", "designIer"},
                                                       {"level", "level"},
                                                       {"levelExhausted", "levelExhausted"}}};

// The balance's design, in the order RowOut::balance writes them: the seven results and P as
// the others carry them (d in mm, Lk in cm per strand, I the current of all strands), then its
// settings, the voltage lost and the length cooled at each end.
constexpr std::array<DesignColumn, 18> kBalanceColumns{{{"Ie", "Ie"},
                                                        {"T", "T"},
                                                        {"U", "designU"},
                                                        {"Tteor", "designTteor"},
                                                        {"Temp", "designTemp"},
                                                        {"I", "designI"},
                                                        {"d", "d"},
                                                        {"Lk", "Lk"},
                                                        {"Ls", "designLs"},
                                                        {"Ier", "designIer"},
                                                        {"P", "designP"},
                                                        {"Tsupport", "Tsupport"},
                                                        {"spans", "spans"},
                                                        {"strands", "strands"},
                                                        {"material", "material"},
                                                        {"dVend", "dVend"},
                                                        {"Lcend", "Lcend"},
                                                        {"levelExhausted", "levelExhausted"}}};

// Each hottest-point temperature the balance tried, coarse to fine, after the entries: its
// lifetime in whole hours, whether that lasts, and the one kept (the last).
constexpr std::array<std::string_view, 4> kTrialColumns{"Temp", "Tteor", "lasts", "kept"};

// Each level tried, after the entries: its power, current and diameter (in mm), and the lifetime
// in whole hours.
constexpr std::array<std::string_view, 7> kLevelColumns{"level", "Temp",  "P",   "I",
                                                        "d",     "Tteor", "kept"};

// The filament of a design at one point in service: ratio of the heating voltage or current as a
// fraction, the point (Temp in kelvin with its fraction, Tteor in hours, Ls in cm, Ier in mA),
// outside the book's 2400-2700 K, then the filament's own figures (R20 in ohms, the switch-on
// current in amperes, the mass in grams, the wire's mg per 200 mm).
constexpr std::array<std::string_view, 13> kPointColumns{
    "ratio", "U",       "I",   "P",       "Temp", "Tteor", "Ls",
    "Ier",   "outside", "R20", "Iinrush", "mass", "mg200"};

std::vector<std::string_view> ColumnsOf(Mode mode, bool power, bool service, bool balance) {
  std::vector<std::string_view> columns{"line"};
  if (service) {
    columns.insert(columns.end(), kPointColumns.begin(), kPointColumns.end());
  }
  // The levels tried are headed by the entries alone, the first three of the design's columns.
  const bool levels = mode == Mode::Levels && !service;
  const std::span<const DesignColumn> design = balance
                                                   ? std::span<const DesignColumn>(kBalanceColumns)
                                                   : std::span<const DesignColumn>(kDesignColumns);
  for (const DesignColumn& column : levels ? design.first(3) : design) {
    if (!column.power || power) {
      columns.push_back(service ? column.besidePoint : column.name);
    }
  }
  if (levels && balance) {
    columns.insert(columns.end(), kTrialColumns.begin(), kTrialColumns.end());
  } else if (levels) {
    columns.insert(columns.end(), kLevelColumns.begin(), kLevelColumns.end());
  }
  columns.emplace_back("error");
  if (mode == Mode::Solve && !service) {
    columns.emplace_back("deviation");
  }
  return columns;
}

// What goes before each field and after the row, worked out once for the columns.
struct Layout {
  Layout(bool csv, Mode mode, const RowContent& content)
      : csv(csv),
        power(content.model == TemperatureModel::Any || content.onWire),
        balance(content.model == TemperatureModel::Balance),
        deviation(mode == Mode::Solve && !content.service),
        columns(ColumnsOf(mode, power, content.service, balance)) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (csv) {
        before.emplace_back(i == 0 ? "" : ",");
      } else {
        before.push_back((i == 0 ? "{\"" : ",\"") + std::string(columns[i]) + "\":");
      }
    }
    rowEnd = csv ? "\n" : "}\n";
  }

  bool csv;
  bool power;      // designs carry their heating power P
  bool balance;    // designs are the balance's, in kBalanceColumns
  bool deviation;  // designs carry their deviation from the emission required
  std::vector<std::string_view> columns;
  std::vector<std::string> before;
  std::string rowEnd;
};

// The texts of the singles written lately. A batch repeats its lifetimes and voltages row after
// row; their text is copied rather than worked out again. It pays: std::to_chars of a single is
// a third of a batch's time, and the batch benchmark (BatchRows) runs about a tenth faster with
// these copies than without.
class RecentSingles {
 public:
  std::string_view text(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Slot& slot = slots_[(bits * 0x9e3779b1u) >> (32 - kSlotBits)];
    if (!slot.filled || slot.bits != bits) {
      const char* end =
          std::to_chars(slot.text.data(), slot.text.data() + slot.text.size(), value).ptr;
      slot.length = static_cast<std::size_t>(end - slot.text.data());
      slot.bits = bits;
      slot.filled = true;
    }
    return {slot.text.data(), slot.length};
  }

 private:
  static constexpr int kSlotBits = 6;
  struct Slot {
    std::uint32_t bits = 0;
    bool filled = false;
    std::size_t length = 0;
    std::array<char, 16> text;  // "-1.17549435e-38" at the longest
  };
  std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};

// Rows are gathered in memory and written a block at a time: one fwrite per row cost a batch
// a fifth of its speed (cli_bench BatchRows).
constexpr std::size_t kRowsBlock = 64 * 1024;

// Appends one row's fields in column order to the rows not yet written.
class RowOut {
 public:
  RowOut(const Layout& layout, RecentSingles& recent, std::string& row, std::FILE* out)
      : layout_(layout), recent_(recent), row_(row), out_(out) {}
  ~RowOut() {
    row_ += layout_.rowEnd;
    if (row_.size() >= kRowsBlock) {
      std::fwrite(row_.data(), 1, row_.size(), out_);
      row_.clear();
    }
  }
  RowOut(const RowOut&) = delete;
  RowOut& operator=(const RowOut&) = delete;

  // Locale-free; a single with the shortest digits that read back to the same value.
  // Appended with what goes before it in one step, as most of a row is numbers.
  template <typename Number>
  void number(Number value) {
    const std::string_view before = next();
    // What goes before: ,"levelExhausted": at the longest. The number: "-1.17549435e-38",
    // "-9223372036854775808".
    char text[24 + 32];
    assert(before.size() <= 24);
    before.copy(text, before.size());
    const char* end = std::to_chars(text + before.size(), std::end(text), value).ptr;
    row_.append(text, static_cast<std::size_t>(end - text));
  }

  // A figure of the model's, in doubles: the shortest digits that read back to the same double;
  // nothing where it is no finite number.
  void measure(double value) {
    if (std::isfinite(value)) {
      number(value);
    } else {
      empty();
    }
  }

  void flag(bool value) {
    put(next());
    if (layout_.csv) {
      put(value ? '1' : '0');
    } else {
      put(value ? "true" : "false");
    }
  }

  void empty() {
    put(next());
    if (!layout_.csv) {
      put("null");
    }
  }

  void text(std::string_view utf8) {
    put(next());
    if (layout_.csv) {
      // RFC 4180: in quotes, with every quote doubled.
      put('"');
      for (char c : utf8) {
        put(c);
        if (c == '"') {
          put(c);
        }
      }
      put('"');
      return;
    }
    put('"');
    for (char c : utf8) {
      if (c == '"' || c == '\\') {
        put('\\');
        put(c);
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
        put(escaped);
      } else {
        put(c);  // UTF-8 goes as it is
      }
    }
    put('"');
  }

  void inputs(const CathodeInputs& inputs) {
    for (float input : {inputs.Ie, inputs.T, inputs.U}) {
      put(next());
      put(recent_.text(input));
    }
  }

  // The design's columns, as the layout has them.
  void design(const Design& design) {
    if (layout_.balance) {
      balance(design);
    } else {
      this->design(design.results);
    }
  }

  void design(const CathodeResults& results) {
    number(results.Tteor);
    number(results.Temp);
    number(results.I);
    if (layout_.power) {
      number(results.P);
    }
    number(results.d);
    number(results.Lk);
    number(results.Ls);
    number(results.Ier);
    number(results.level);
    flag(results.levelExhausted);
  }

  // The balance's design: no lifetime for thoriated tungsten, whose thorium supply sets it.
  void balance(const Design& design) {
    const CathodeResults& results = design.results;
    if (design.lifetimeKnown()) {
      number(results.Tteor);
    } else {
      empty();
    }
    number(results.Temp);
    number(results.I);
    number(results.d);
    number(results.Lk);
    number(results.Ls);
    number(results.Ier);
    number(results.P);
    const BalanceSettings& settings = design.balanceSettings;
    measure(settings.supportKelvin);
    number(settings.spans);
    number(settings.strands);
    text(NameOf(settings.material));
    measure(design.balance ? design.balance->dVend : std::nan(""));
    measure(design.balance ? design.balance->Lcend : std::nan(""));
    flag(results.levelExhausted);
  }

  // Where the row stands: so many bytes and fields written.
  struct Mark {
    std::size_t bytes;
    std::size_t fields;
  };
  Mark mark() const { return {row_.size(), field_}; }
  // What was written since `start`, with what goes before each field; valid until more is.
  std::string_view since(Mark start) const { return std::string_view(row_).substr(start.bytes); }
  std::size_t fieldsSince(Mark start) const { return field_ - start.fields; }
  // `fields` fields as since() gave them for the same columns of an earlier row.
  void copy(std::string_view written, std::size_t fields) {
    assert(field_ + fields <= layout_.before.size() && "more fields than columns");
    put(written);
    field_ += fields;
  }

 private:
  // What goes before the next field.
  std::string_view next() {
    assert(field_ < layout_.before.size() && "more fields than columns");
    return layout_.before[field_++];
  }

  void put(std::string_view text) { row_ += text; }
  void put(char c) { row_ += c; }

  const Layout& layout_;
  RecentSingles& recent_;
  std::string& row_;
  std::FILE* out_;
  std::size_t field_ = 0;
};

class MachineWriter final : public RowWriter {
 public:
  MachineWriter(Format format, Mode mode, const RowContent& content, std::FILE* out)
      : layout_(format == Format::Csv, mode, content), out_(out) {
    if (layout_.csv) {
      std::string header;
      for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
        header.append(layout_.before[i]).append(layout_.columns[i]);
      }
      header += layout_.rowEnd;
      std::fwrite(header.data(), 1, header.size(), out_);
    }
    row_.reserve(kRowsBlock + 1024);
  }
  ~MachineWriter() override { std::fwrite(row_.data(), 1, row_.size(), out_); }
  MachineWriter(const MachineWriter&) = delete;
  MachineWriter& operator=(const MachineWriter&) = delete;

  void design(LineNumber line, const Design& design) override {
    RowOut row(layout_, recent_, row_, out_);
    row.number(line);
    row.inputs(design.inputs);
    row.design(design);
    row.empty();  // error
    if (layout_.deviation) {
      // On a wire run for the emission required: U is the voltage found, and Ie the emission.
      const double required = design.requiredIer.value_or(design.inputs.Ie);
      row.number((static_cast<double>(design.results.Ier) - required) / required);
    }
  }

  void levels(LineNumber line, const CathodeInputs& inputs, const LevelWalk& walk,
              const std::optional<CathodeResults>& anyTemperature) override {
    for (const LevelStep& step : walk.tried()) {
      RowOut row(layout_, recent_, row_, out_);
      row.number(line);
      row.inputs(inputs);
      row.number(step.level);
      row.number(step.row->Temp);
      row.number(step.trial.P);
      row.number(step.trial.I);
      row.number(DiameterInMillimetres(step.trial.d));
      // Whole hours; bounded by the kept level's lifetime, which the caller has checked.
      row.number(static_cast<std::int64_t>(step.trial.lifetime));
      row.flag(step.kept && !anyTemperature);
      row.empty();  // error
    }
    // At any temperature the kept design, between the levels tried, comes last.
    if (anyTemperature) {
      const CathodeResults& kept = *anyTemperature;
      RowOut row(layout_, recent_, row_, out_);
      row.number(line);
      row.inputs(inputs);
      row.number(kept.level);
      row.number(kept.Temp);
      row.number(kept.P);
      row.number(kept.I);
      row.number(kept.d);
      row.number(kept.Tteor);
      row.flag(true);
      row.empty();  // error
    }
  }

  void trials(LineNumber line, const Design& design) override {
    const std::vector<BalanceTrial>& trials = design.balance->trials;
    for (std::size_t i = 0; i < trials.size(); ++i) {
      const BalanceTrial& trial = trials[i];
      RowOut row(layout_, recent_, row_, out_);
      row.number(line);
      row.inputs(design.inputs);
      row.number(trial.kelvin);
      if (design.lifetimeKnown()) {
        row.measure(trial.lifetime);
        row.flag(trial.lasts);
      } else {
        row.empty();  // Tteor
        row.empty();  // lasts
      }
      row.flag(i + 1 == trials.size());
      row.empty();  // error
    }
  }

  void solutions(LineNumber line, const CathodeInputs& required,
                 std::span<const Solution> solutions) override {
    for (const Solution& solution : solutions) {
      RowOut row(layout_, recent_, row_, out_);
      row.number(line);
      row.inputs({solution.assumedIe, required.T, required.U});
      row.design(solution.results);
      row.empty();  // error
      row.number(solution.deviation);
    }
  }

  // The nearest design's row, with the refusal in its error field.
  void unsolved(LineNumber line, const CathodeInputs& required, const Solution& nearest) override {
    RowOut row(layout_, recent_, row_, out_);
    row.number(line);
    row.inputs({nearest.assumedIe, required.T, required.U});
    row.design(nearest.results);
    row.text(MessageFor(MessageId::Unsolvable).text);
    row.number(nearest.deviation);
  }

  // One row per point, then the design's own figures on each; a point refused has its message,
  // the filament's own figures and the design's.
  void service(LineNumber line, const Design& design, const ServiceTable& table) override {
    for (const ServiceRow& serviceRow : table.rows) {
      const OperatingPoint& point = serviceRow.point;
      const bool refused = point.refusal != ServiceRefusal::None;
      RowOut row(layout_, recent_, row_, out_);
      row.number(line);
      row.measure(serviceRow.ratio);
      for (const double value :
           {point.U, point.I, point.P, point.Temp, point.lifetime, point.Ls, point.Ier}) {
        if (refused) {
          row.empty();
        } else {
          row.measure(value);
        }
      }
      if (refused) {
        row.empty();  // outside
      } else {
        row.flag(point.beyondTable);
      }
      row.measure(table.figures.R20);
      if (refused) {
        row.empty();  // Iinrush
      } else {
        row.measure(point.Iinrush);
      }
      row.measure(table.figures.mass);
      row.measure(table.figures.mgPer200mm);
      // The design's fields are the same in each of its points' rows: written once, then copied.
      if (&serviceRow == &table.rows.front()) {
        const RowOut::Mark start = row.mark();
        row.inputs(design.inputs);
        row.design(design);
        designFields_.assign(row.since(start));
        designFieldCount_ = row.fieldsSince(start);
      } else {
        row.copy(designFields_, designFieldCount_);
      }
      if (refused) {
        row.text(MessageFor(MessageForRefusal(point.refusal)).text);
      } else {
        row.empty();  // error
      }
    }
  }

  void refusal(LineNumber line, MessageId reason, std::string_view figure) override {
    refusedWith(line, Substitute(MessageFor(reason).text, {figure}));
  }

  // The figure the message names is written locale-free, as every number here.
  void refusal(LineNumber line, const WireRefusal& reason) override {
    refusedWith(line, WireRefusalText(reason, MachineSymbols()));
  }

 private:
  void refusedWith(LineNumber line, std::string_view message) {
    RowOut row(layout_, recent_, row_, out_);
    for (std::string_view column : layout_.columns) {
      if (column == "line") {
        row.number(line);
      } else if (column == "error") {
        row.text(message);
      } else {
        row.empty();
      }
    }
  }

  Layout layout_;
  RecentSingles recent_;
  std::string row_;           // the rows not yet written
  std::string designFields_;  // of the design whose points are being written, as written
  std::size_t designFieldCount_ = 0;
  std::FILE* out_;
};

}  // namespace

std::unique_ptr<RowWriter> MakeMachineWriter(Format format, Mode mode, std::FILE* out,
                                             RowContent content) {
  return std::make_unique<MachineWriter>(format, mode, content, out);
}

}  // namespace dravelin::cli
