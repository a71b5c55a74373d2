// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"
#include "tests/support/csv_fields.h"

#include "core/qt_locale.h"
#include "core/service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace dravelin::cli {
namespace {

// Splits at '\n', and a final newline ends the last line instead of opening an empty one: "a\nb\n"
// and "a\nb" both give two lines, "a\n\nb" gives three. Tests that count lines thus notice a stray
// blank row, but not whether the last newline is there.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    // Without a further newline end is npos and the count is far too large; substr cuts it to what
    // is left.
    lines.emplace_back(text.substr(start, end - start));
    // Jumping to the size ends the loop on an unterminated last line; npos + 1 would wrap to 0 and
    // start the split over without end.
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

// The whole field must be one number: trailing characters, a leading space or an empty field fail
// the test. from_chars ignores the locale, so a decimal comma fails too. After a failure the test
// goes on with the value parsed so far, or 0.
double ReadDouble(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

// Parses straight to a float and not by way of a double, so the decimal text is rounded once. That
// is what lets the tests compare with == against the single that was written.
float ReadSingle(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

// Designs whose figures need every digit a single has, and a few that need few.
const std::vector<CathodeInputs> kInputs{{100, 1000, 4},
                                         {20, 20000, 4},
                                         {7.849798f, 4688, 4},
                                         {0.3f, 1, 1.4f},
                                         {1234.567f, 5000, 12.6f}};

// What is written to a stream, caught in memory.
class CapturedStream {
 public:
  // open_memstream keeps the two addresses and updates the buffer and its size behind them when
  // the stream is flushed or closed, so both are out of date until then.
  CapturedStream() : file_(open_memstream(&data_, &size_)) {}
  // Closing comes first because it still flushes into the buffer and may move it. The buffer
  // belongs to the caller and comes from malloc, hence free and not delete.
  ~CapturedStream() {
    std::fclose(file_);
    std::free(data_);
  }
  // A copy would close the same stream and free the same buffer twice, and the stream would go on
  // updating the members of the first object.
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  std::FILE* get() const { return file_; }
  // The flush brings data_ and size_ up to date, so this can be called again after more is
  // written. Building the string from the size keeps a NUL in the output instead of ending at it.
  std::string text() {
    EXPECT_EQ(std::fflush(file_), 0);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  // Declared after the two members it is opened on: members are initialised in this order, so
  // their default values are set before the stream is given their addresses.
  std::FILE* file_;
};

// Runs writeRows on a fresh row writer and returns what reached the output stream. The callback is
// a template parameter, so any lambda taking a RowWriter& will do. The content chooses the extra
// columns; the default asks for none.
std::string Write(Format format, Mode mode, const auto& writeRows, RowContent content = {}) {
  // Both streams are declared before the writer, so they outlive it even if writeRows throws and
  // the writer is destroyed while unwinding.
  CapturedStream out;
  CapturedStream err;
  auto writer = MakeRowWriter(format, mode, true, out.get(), err.get(), MachineSymbols(), content);
  writeRows(*writer);
  writer.reset();  // writes what it still holds
  // Checked after the writer is gone, so a message written during its destruction is caught as
  // well.
  EXPECT_TRUE(err.text().empty());
  return out.text();
}

// The design on the levels, as the calculation gives it, without entry texts.
Design DesignOf(const CathodeInputs& inputs) {
  Design design;
  design.inputs = inputs;
  // Calculated afresh from the inputs, so a test can repeat the same call and compare its results
  // with the written row.
  design.results = CalculateCathode(inputs);
  return design;
}

// Writes a row for each of kInputs and compares it with a second run of the same calculation.
// Floats are parsed back and compared exactly, so a writer that rounded 7.849798 to six digits
// would fail; whole numbers are compared as text, which also rules out a form such as "4.0".
TEST(CsvOutput, RowsReadBackToTheCalculationsSingles) {
  const std::string text = Write(Format::Csv, Mode::Calculate, [](RowWriter& writer) {
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
      writer.design(static_cast<int>(i + 1), DesignOf(kInputs[i]));
    }
  });
  const std::vector<std::string> lines = Lines(text);
  // An ASSERT, as the loop below indexes lines[i + 1] and must not run past a short output.
  ASSERT_EQ(lines.size(), kInputs.size() + 1);
  EXPECT_EQ(lines[0], "line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,level,levelExhausted,error");
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    const auto fields = CsvFields(lines[i + 1]);
    ASSERT_EQ(fields.size(), 14u) << lines[i + 1];
    const CathodeResults r = CalculateCathode(kInputs[i]);
    EXPECT_EQ(fields[0], std::to_string(i + 1));
    EXPECT_EQ(ReadSingle(fields[1]), kInputs[i].Ie);
    EXPECT_EQ(ReadSingle(fields[2]), kInputs[i].T);
    EXPECT_EQ(ReadSingle(fields[3]), kInputs[i].U);
    EXPECT_EQ(fields[4], std::to_string(r.Tteor));
    EXPECT_EQ(fields[5], std::to_string(r.Temp));
    EXPECT_EQ(ReadSingle(fields[6]), r.I);
    EXPECT_EQ(ReadSingle(fields[7]), r.d);
    EXPECT_EQ(ReadSingle(fields[8]), r.Lk);
    EXPECT_EQ(ReadSingle(fields[9]), r.Ls);
    EXPECT_EQ(ReadSingle(fields[10]), r.Ier);
    EXPECT_EQ(fields[11], std::to_string(r.level));
    EXPECT_EQ(fields[12], r.levelExhausted ? "1" : "0");
    // A calculated row leaves the error column empty, though the column is there.
    EXPECT_EQ(fields[13], "");
  }
}

// A refusal in solve mode has the fourteen columns of a calculated row plus deviation, fifteen in
// all. The reason has to be quoted: its commas would otherwise split it over further fields and
// the count would no longer be 15.
TEST(CsvOutput, RefusedRowKeepsItsLineAndQuotesTheReason) {
  const std::string text = Write(Format::Csv, Mode::Solve, [](RowWriter& writer) {
    writer.refusal(7, MessageId::MalformedRow);  // its text holds commas
  });
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], testing::EndsWith(",error,deviation"));
  const auto fields = CsvFields(lines[1]);
  ASSERT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields[0], "7");
  EXPECT_EQ(fields[13], MessageFor(MessageId::MalformedRow).text);
  // Field 13 is the error and field 0 the line, both checked above. The rest must be empty, the
  // deviation at 14 included, so a refused row cannot show a figure left from elsewhere.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    EXPECT_TRUE(i == 13 || fields[i].empty()) << i;
  }
}

// Each line is parsed on its own, so the output is one object per line and not an array. A design
// and a refusal must carry the same keys, with null where the row has nothing to say.
TEST(JsonOutput, OneValidObjectPerRowWithTheCsvKeys) {
  const std::string text = Write(Format::Json, Mode::Calculate, [](RowWriter& writer) {
    writer.design(1, DesignOf(kInputs[1]));
    writer.refusal(2, MessageId::NotANumber);
  });
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 2u);
  const QStringList keys{QStringLiteral("line"),
                         QStringLiteral("Ie"),
                         QStringLiteral("T"),
                         QStringLiteral("U"),
                         QStringLiteral("Tteor"),
                         QStringLiteral("Temp"),
                         QStringLiteral("I"),
                         QStringLiteral("d"),
                         QStringLiteral("Lk"),
                         QStringLiteral("Ls"),
                         QStringLiteral("Ier"),
                         QStringLiteral("level"),
                         QStringLiteral("levelExhausted"),
                         QStringLiteral("error")};
  std::vector<QJsonObject> objects;
  for (const std::string& line : lines) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
    ASSERT_TRUE(document.isObject()) << line;
    objects.push_back(document.object());
    QStringList objectKeys = objects.back().keys();
    QStringList expectedKeys = keys;
    // Sorted on both sides because QJsonObject does not keep the order in which the keys were
    // written; only the set of names can be compared.
    objectKeys.sort();
    expectedKeys.sort();
    EXPECT_EQ(objectKeys, expectedKeys) << line;
  }
  const CathodeResults r = CalculateCathode(kInputs[1]);
  // This relies on the key check above: operator[] on a QJsonObject that is not const creates a
  // missing key with a null value, so isNull() alone would not notice that the key is absent.
  EXPECT_TRUE(objects[0][QStringLiteral("error")].isNull());
  EXPECT_EQ(objects[0][QStringLiteral("levelExhausted")].toBool(), r.levelExhausted);
  EXPECT_EQ(objects[0][QStringLiteral("Tteor")].toInt(), r.Tteor);
  EXPECT_EQ(objects[1][QStringLiteral("line")].toInt(), 2);
  EXPECT_EQ(objects[1][QStringLiteral("error")].toString(), MessageText(MessageId::NotANumber));
  EXPECT_TRUE(objects[1][QStringLiteral("Ier")].isNull());
  // The numbers as written read back to the singles exactly.
  const std::string& row = lines[0];
  // Takes the number from the raw text, since QJsonValue would hand it over as a double. The key
  // is searched with its quotes and colon, so "I": does not match "Ier":, and the number runs up
  // to the next comma or closing brace. There may be no space after the colon, as from_chars does
  // not skip one.
  const auto number = [&](std::string_view key) {
    const std::string quotedKey = std::string(1, '"').append(key).append("\":");
    const std::size_t start = row.find(quotedKey) + quotedKey.size();
    return ReadSingle(std::string_view(row).substr(start, row.find_first_of(",}", start) - start));
  };
  EXPECT_EQ(number("I"), r.I);
  EXPECT_EQ(number("Lk"), r.Lk);
  EXPECT_EQ(number("Ier"), r.Ier);
}

// Writes a whole level walk under one input line: the line number 3 and the inputs repeat on each
// row, and the rows follow the order of walk.steps. Only the first walk.count steps count as
// tried.
TEST(CsvOutput, LevelRowsOnePerLevelTried) {
  const CathodeInputs inputs{20, 20000, 4};
  const LevelWalk walk = WalkLevels(inputs);
  const std::string text =
      Write(Format::Csv, Mode::Levels, [&](RowWriter& writer) { writer.levels(3, inputs, walk); });
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), walk.count + 1);
  EXPECT_EQ(lines[0], "line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error");
  for (std::size_t i = 0; i < walk.count; ++i) {
    const LevelStep& step = walk.steps[i];
    const auto fields = CsvFields(lines[i + 1]);
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[0], "3");
    EXPECT_EQ(fields[4], std::to_string(step.level));
    EXPECT_EQ(fields[5], std::to_string(step.row->Temp));
    EXPECT_EQ(ReadSingle(fields[6]), step.trial.P);
    EXPECT_EQ(ReadSingle(fields[7]), step.trial.I);
    // The trial holds d at a tenth of the column's figure. The factor is a float so that the
    // product is rounded as a single, which the exact comparison needs.
    EXPECT_EQ(ReadSingle(fields[8]), 10.0f * step.trial.d);
    // The lifetime is cut to a whole number, not rounded: 1234.9 would be written as 1234.
    EXPECT_EQ(fields[9], std::to_string(static_cast<long>(step.trial.lifetime)));
    EXPECT_EQ(fields[10], step.kept ? "1" : "0");
  }
}

// At any temperature every design carries its heating power, after the heating current, in CSV
// and JSON alike; the other columns are the levels' own.
TEST(MachineOutput, AnyTemperatureAddsTheHeatingPower) {
  const CathodeInputs inputs{100, 1000, 4};
  // std::get throws if the evaluation was refused, which fails the test here instead of further
  // down.
  const Design design = std::get<Design>(Evaluate(inputs, TemperatureModel::Any));
  const std::vector<Solution> solutions = SolveForEmission(inputs, TemperatureModel::Any);
  // The solved output must hold one row, and solutions[0] is read below, so the number of
  // solutions is settled first.
  ASSERT_EQ(solutions.size(), 1u);
  const std::string designs =
      Write(Format::Csv, Mode::Calculate, [&](RowWriter& writer) { writer.design(1, design); },
            {.model = TemperatureModel::Any});
  const std::string solved = Write(
      Format::Csv, Mode::Solve, [&](RowWriter& writer) { writer.solutions(1, inputs, solutions); },
      {.model = TemperatureModel::Any});
  const char* header = "line,Ie,T,U,Tteor,Temp,I,P,d,Lk,Ls,Ier,level,levelExhausted,error";
  // Both outputs go through the same checks because the solved one differs only by the deviation
  // at its end, 16 columns against 15. P at index 7 moves what follows it by one: d is at 8 and
  // Ier at 11, where a row without P has them at 7 and 10.
  for (const auto& [text, columns, results] :
       {std::tuple{designs, std::string(header), design.results},
        std::tuple{solved, header + std::string(",deviation"), solutions[0].results}}) {
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], columns);
    const std::vector<std::string> fields = CsvFields(lines[1]);
    ASSERT_EQ(fields.size(), CsvFields(columns).size());
    EXPECT_EQ(fields[5], std::to_string(results.Temp));
    EXPECT_EQ(ReadSingle(fields[6]), results.I);
    EXPECT_EQ(ReadSingle(fields[7]), results.P);
    EXPECT_EQ(ReadSingle(fields[8]), results.d);
    EXPECT_EQ(ReadSingle(fields[11]), results.Ier);
  }

  const std::string json =
      Write(Format::Json, Mode::Calculate, [&](RowWriter& writer) { writer.design(1, design); },
            {.model = TemperatureModel::Any});
  // The whole output can be parsed at once since it holds a single object. Text that did not parse
  // would give an empty object, and the key count below would fail.
  const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  QStringList keys;
  for (const std::string& column : CsvFields(header)) {
    keys << QString::fromStdString(column);
  }
  // Equal counts together with each expected key being present mean that there is no further key.
  EXPECT_EQ(object.keys().size(), keys.size());
  for (const QString& key : keys) {
    EXPECT_TRUE(object.contains(key)) << key.toStdString();
  }
  // The JSON number arrives as a double, and the cast brings it back to the single. Without it the
  // two would differ as 0.1 and 0.1f do.
  EXPECT_EQ(static_cast<float>(object.value(QStringLiteral("P")).toDouble()), design.results.P);
  // A fixed number and not a second calculation, so a change in the model's result shows here as
  // well.
  EXPECT_EQ(object.value(QStringLiteral("Temp")).toInt(), 2565);
}

// The levels tried, none of them kept, and then the design at any temperature, kept.
TEST(CsvOutput, LevelRowsThenTheKeptTemperature) {
  const CathodeInputs inputs{100, 1000, 4};
  const LevelWalk walk = WalkLevels(inputs);
  const CathodeResults kept = CalculateCathodeAtAnyTemperature(inputs);
  const std::string text = Write(Format::Csv, Mode::Levels,
                                 [&](RowWriter& writer) { writer.levels(1, inputs, walk, kept); },
                                 {.model = TemperatureModel::Any});
  const std::vector<std::string> lines = Lines(text);
  // The header, one row per level tried and the kept design: walk.count + 2. The kept row comes
  // last, which is why lines.back() is read below.
  ASSERT_EQ(lines.size(), walk.count + 2);
  EXPECT_EQ(lines[0], "line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error");
  // Starts at 1 to pass over the header and includes walk.count, the last of the level rows.
  for (std::size_t i = 1; i <= walk.count; ++i) {
    EXPECT_EQ(CsvFields(lines[i])[10], "0") << lines[i];
  }
  const std::vector<std::string> last = CsvFields(lines.back());
  EXPECT_EQ(last[4], std::to_string(kept.level));
  EXPECT_EQ(last[5], "2565");
  EXPECT_EQ(ReadSingle(last[6]), kept.P);
  EXPECT_EQ(ReadSingle(last[7]), kept.I);
  // No factor of ten here, unlike the trials of a level walk: the results already hold d as the
  // column shows it.
  EXPECT_EQ(ReadSingle(last[8]), kept.d);
  EXPECT_EQ(last[9], std::to_string(kept.Tteor));
  EXPECT_EQ(last[10], "1");
}

// The point's columns run from line to mg200, indexes 0 to 13, and the design's follow from Ie at
// 14. Where both have a figure of the same name the design's takes the prefix "design", as the
// names are also JSON keys and must differ. The tests index the point's columns by number, so a
// column inserted there moves them.
constexpr std::string_view kServiceHeader =
    "line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,"
    "Ie,T,designU,designTteor,designTemp,designI,d,Lk,designLs,designIer,level,levelExhausted,"
    "error";

// The design's own figures in a row of one of its points, the singles bit for bit, whether the
// point is refused or not.
void ExpectDesignBesidePoint(const std::vector<std::string>& fields, const Design& design) {
  const std::vector<std::string> header = CsvFields(kServiceHeader);
  // Looks a field up by its column name, for example "Ie" at index 14. A name that is not in the
  // header gives the index just past its end, and at() then throws for a row of the header's
  // length.
  const auto field = [&](std::string_view name) {
    return fields.at(static_cast<std::size_t>(std::ranges::find(header, name) - header.begin()));
  };
  const CathodeResults& r = design.results;
  EXPECT_EQ(ReadSingle(field("Ie")), design.inputs.Ie);
  EXPECT_EQ(ReadSingle(field("T")), design.inputs.T);
  EXPECT_EQ(ReadSingle(field("designU")), design.inputs.U);
  EXPECT_EQ(field("designTteor"), std::to_string(r.Tteor));
  EXPECT_EQ(field("designTemp"), std::to_string(r.Temp));
  EXPECT_EQ(ReadSingle(field("designI")), r.I);
  EXPECT_EQ(ReadSingle(field("d")), r.d);
  EXPECT_EQ(ReadSingle(field("Lk")), r.Lk);
  EXPECT_EQ(ReadSingle(field("designLs")), r.Ls);
  EXPECT_EQ(ReadSingle(field("designIer")), r.Ier);
  EXPECT_EQ(field("level"), std::to_string(r.level));
  EXPECT_EQ(field("levelExhausted"), r.levelExhausted ? "1" : "0");
}

// The seven points of each design, one row each, with the model's doubles bit for bit, and the
// design beside each; a point refused has its message, the filament's own figures and the
// design's only.
TEST(CsvOutput, ServiceRowsHoldTheModelsDoubles) {
  const Design onLevels = DesignOf({100, 1000, 4});
  // At 85 % of its current the filament of this design runs below 2250 K.
  const Design shortfall = DesignOf({20, 20000, 4});
  const Design onWire =
      std::get<Design>(EvaluateOnWire({100, 1000, 4}, 0.2, TemperatureModel::Levels));
  // The line numbers leave gaps on purpose of the check below: the writer has to print the number
  // it is given, not count the designs itself. The tables cover both heating quantities.
  const std::vector<std::tuple<LineNumber, Design, ServiceTable>> designs{
      {2, onLevels, ServiceTableOf(onLevels, HeatingQuantity::Voltage)},
      {5, shortfall, ServiceTableOf(shortfall, HeatingQuantity::Current)},
      {9, onWire, ServiceTableOf(onWire, HeatingQuantity::Current)}};
  // The content asks for service rows but not for onWire, so even the design on a wire is written
  // without a designP column. The columns follow the content, which is fixed before the first row,
  // and not the single design.
  const std::string text = Write(Format::Csv, Mode::Calculate,
                                 [&](RowWriter& writer) {
                                   for (const auto& [line, design, table] : designs) {
                                     writer.service(line, design, table);
                                   }
                                 },
                                 {.service = true});
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 1 + designs.size() * kServicePercents.size());
  EXPECT_EQ(lines[0], kServiceHeader);
  int refused = 0;
  for (std::size_t d = 0; d < designs.size(); ++d) {
    const auto& [line, design, table] = designs[d];
    for (std::size_t i = 0; i < kServicePercents.size(); ++i) {
      const std::string& csv = lines[1 + d * kServicePercents.size() + i];
      // Adds the row to the report of a failure in this scope, also of one inside
      // ExpectDesignBesidePoint, which does not know the row.
      SCOPED_TRACE(csv);
      const auto fields = CsvFields(csv);
      ASSERT_EQ(fields.size(), CsvFields(kServiceHeader).size());
      ExpectDesignBesidePoint(fields, design);
      const OperatingPoint& p = table.rows[i].point;
      EXPECT_EQ(fields[0], std::to_string(line));
      // Divided as doubles, 85 / 100.0, because the ratio is compared exactly with the one
      // written.
      EXPECT_EQ(ReadDouble(fields[1]), kServicePercents[i] / 100.0);
      EXPECT_EQ(ReadDouble(fields[10]), table.figures.R20);
      EXPECT_EQ(ReadDouble(fields[12]), table.figures.mass);
      EXPECT_EQ(ReadDouble(fields[13]), table.figures.mgPer200mm);
      if (p.refusal != ServiceRefusal::None) {
        ++refused;
        // These are the figures that depend on the point. The ratio, R20, mass and mg200 stay
        // filled, and were checked before this branch. The outside flag at 9 is empty too, since
        // "0" would claim that the point was calculated.
        for (const std::size_t empty : {2, 3, 4, 5, 6, 7, 8, 9, 11}) {
          EXPECT_EQ(fields[empty], "") << empty;
        }
        EXPECT_EQ(fields.back(), MessageFor(MessageForRefusal(p.refusal)).text);
        continue;
      }
      EXPECT_EQ(ReadDouble(fields[2]), p.U);
      EXPECT_EQ(ReadDouble(fields[3]), p.I);
      EXPECT_EQ(ReadDouble(fields[4]), p.P);
      EXPECT_EQ(ReadDouble(fields[5]), p.Temp);
      // A point's lifetime is written as a full double under Tteor, while the design's own
      // designTteor is a whole number.
      EXPECT_EQ(ReadDouble(fields[6]), p.lifetime);
      EXPECT_EQ(ReadDouble(fields[7]), p.Ls);
      EXPECT_EQ(ReadDouble(fields[8]), p.Ier);
      EXPECT_EQ(fields[9], p.beyondTable ? "1" : "0");
      EXPECT_EQ(ReadDouble(fields[11]), p.Iinrush);
      EXPECT_EQ(fields.back(), "");
    }
  }
  // Makes sure that the branch for refused points ran, and for one point only; without the count
  // the test could pass with that branch never reached.
  EXPECT_EQ(refused, 1) << "the fixture's design at 85 % of its current runs below 2250 K";
  EXPECT_TRUE(shortfall.results.levelExhausted) << "the fixture's design falls short";
}

TEST(JsonOutput, ServiceRowsAreObjectsWithTheCsvKeys) {
  const Design design = DesignOf({20, 20000, 4});
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Current);
  // The loop below treats row 0 as the refused one, so the fixture must really give that refusal.
  ASSERT_EQ(table.rows[0].point.refusal, ServiceRefusal::TooCold);
  const std::string text =
      Write(Format::Json, Mode::Calculate,
            [&](RowWriter& writer) { writer.service(3, design, table); }, {.service = true});
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), kServicePercents.size());
  QStringList keys;
  for (const std::string& column : CsvFields(kServiceHeader)) {
    keys << QString::fromStdString(column);
  }
  keys.sort();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
    const QJsonObject object = document.object();
    QStringList objectKeys = object.keys();
    objectKeys.sort();
    EXPECT_EQ(objectKeys, keys) << lines[i];
    const OperatingPoint& p = table.rows[i].point;
    EXPECT_EQ(object.value(QStringLiteral("line")).toInt(), 3);
    EXPECT_EQ(object.value(QStringLiteral("ratio")).toDouble(), table.rows[i].ratio);
    // The refused point has null for its figures and its flag. value() on a missing key gives an
    // undefined value, for which isNull() is false, so a dropped key would not pass as null.
    if (i == 0) {
      EXPECT_TRUE(object.value(QStringLiteral("Temp")).isNull());
      EXPECT_TRUE(object.value(QStringLiteral("outside")).isNull());
      EXPECT_EQ(object.value(QStringLiteral("error")).toString(),
                MessageText(MessageId::ServiceTooCold));
    } else {
      EXPECT_EQ(object.value(QStringLiteral("Temp")).toDouble(), p.Temp);
      // The type is checked apart from the value because toBool() returns false for anything that
      // is not a boolean, so a 0 in the JSON would look like a false flag.
      EXPECT_TRUE(object.value(QStringLiteral("outside")).isBool());
      EXPECT_EQ(object.value(QStringLiteral("outside")).toBool(), p.beyondTable);
      EXPECT_TRUE(object.value(QStringLiteral("error")).isNull());
    }
    EXPECT_EQ(object.value(QStringLiteral("R20")).toDouble(), table.figures.R20);
    // The design beside each point, its shortfall a flag.
    EXPECT_EQ(object.value(QStringLiteral("designTemp")).toInt(), design.results.Temp);
    EXPECT_EQ(object.value(QStringLiteral("designTteor")).toInt(), design.results.Tteor);
    EXPECT_EQ(static_cast<float>(object.value(QStringLiteral("d")).toDouble()), design.results.d);
    EXPECT_TRUE(object.value(QStringLiteral("levelExhausted")).isBool());
    EXPECT_TRUE(object.value(QStringLiteral("levelExhausted")).toBool());
  }
}

// Where the designs carry their heating power, so does each point's row, as the design's.
TEST(CsvOutput, ServiceRowsOfAPoweredDesignCarryItsPower) {
  const Design design =
      std::get<Design>(EvaluateOnWire({100, 1000, 4}, 0.2, TemperatureModel::Levels));
  const std::string text =
      Write(Format::Csv, Mode::Calculate,
            [&](RowWriter& writer) {
              writer.service(1, design, ServiceTableOf(design, HeatingQuantity::Voltage));
            },
            {.onWire = true, .service = true});
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 1 + kServicePercents.size());
  // The header is taken from the output itself, as kServiceHeader has no designP.
  const std::vector<std::string> header = CsvFields(lines[0]);
  const auto designI = std::ranges::find(header, "designI");
  ASSERT_NE(designI, header.end());
  ASSERT_EQ(designI[1], "designP");
  // Index of designP, the column right after designI: with designI at 19 it is 20. The power is
  // then read from that place in each row.
  const auto power = static_cast<std::size_t>(designI + 1 - header.begin());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(ReadSingle(CsvFields(lines[i]).at(power)), design.results.P);
  }
}

// A design on a stock wire carries its heating power, after the heating current, on either model.
TEST(CsvOutput, DesignOnAWireAddsTheHeatingPower) {
  // On the levels the power column comes from onWire alone, as the test for the plain levels has
  // no P. Asking for both onWire and any temperature must still give one P column, not two.
  for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    const Design design = std::get<Design>(EvaluateOnWire({100, 1000, 4}, 0.15, model));
    const std::string text =
        Write(Format::Csv, Mode::Calculate, [&](RowWriter& writer) { writer.design(1, design); },
              {.model = model, .onWire = true});
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "line,Ie,T,U,Tteor,Temp,I,P,d,Lk,Ls,Ier,level,levelExhausted,error");
    const auto fields = CsvFields(lines[1]);
    EXPECT_EQ(ReadSingle(fields[7]), design.results.P);
    // The diameter asked for as a double comes back as the design's single d, unchanged by the
    // calculation.
    EXPECT_EQ(ReadSingle(fields[8]), 0.15f);
  }
}

}  // namespace
}  // namespace dravelin::cli
