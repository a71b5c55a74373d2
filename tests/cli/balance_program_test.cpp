// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin-calc on the heat balance as a user runs it: the settings, the columns of the machine
// forms beside those of the other models, the thoriated filament's missing lifetime, refused
// rows amid good ones, the filament in service within the balance's span and the temperatures
// tried.

#include "calculation/heat_balance.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/qt_locale.h"
#include "tests/support/csv_fields.h"
#include "tests/support/program_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace dravelin {
namespace {

ProgramOutcome RunCalc(const QStringList& args, const char* locale = "C",
                       const QByteArray& input = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  return RunProgram(QStringLiteral(DRAVELIN_CALC_PATH), args, environment, input);
}

QStringList Args(std::initializer_list<const char*> args) {
  QStringList list;
  for (const char* arg : args) {
    list << QString::fromUtf8(arg);
  }
  return list;
}

using CsvRow = std::map<std::string, std::string>;

struct Csv {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

Csv ReadCsv(const QString& text) {
  Csv csv;
  const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
  if (lines.isEmpty()) {
    ADD_FAILURE() << "no header";
    return csv;
  }
  csv.header = CsvFields(lines.front().toStdString());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = CsvFields(lines[i].toStdString());
    EXPECT_EQ(fields.size(), csv.header.size()) << lines[i].toStdString();
    CsvRow row;
    for (std::size_t f = 0; f < fields.size() && f < csv.header.size(); ++f) {
      row[csv.header[f]] = fields[f];
    }
    csv.rows.push_back(std::move(row));
  }
  return csv;
}

double Number(const std::string& text) {
  double value = std::nan("");
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ec, std::errc{}) << "'" << text << "'";
  return value;
}

std::string Joined(const std::vector<std::string>& columns) {
  std::string text;
  for (const std::string& column : columns) {
    text += text.empty() ? "" : ",";
    text += column;
  }
  return text;
}

QString Message(MessageId id, Language language = Language::Polish) {
  return MessageText(id, language);
}

Design BalanceDesignOf(const CathodeInputs& inputs, const BalanceSettings& settings) {
  auto evaluated = Evaluate(inputs, TemperatureModel::Balance, settings);
  EXPECT_TRUE(std::holds_alternative<Design>(evaluated));
  return std::get<Design>(evaluated);
}

// The header of each model's csv: the balance's own, the others' as they were.
struct HeaderCase {
  std::vector<const char*> args;
  std::string header;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
  for (const char* arg : c.args) {
    *out << arg << ' ';
  }
}

class MachineColumns : public testing::TestWithParam<HeaderCase> {};

TEST_P(MachineColumns, AreTheModelsOwnInCsvAndJson) {
  QStringList args;
  for (const char* arg : GetParam().args) {
    args << QString::fromUtf8(arg);
  }
  const ProgramOutcome csv = RunCalc(QStringList(args) << QStringLiteral("--format=csv"));
  ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
  EXPECT_EQ(Joined(ReadCsv(csv.out).header), GetParam().header);
  // JSON Lines: every object has the csv's keys, in its order.
  const ProgramOutcome json = RunCalc(QStringList(args) << QStringLiteral("--format=json"));
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  for (const QString& line : json.out.split(u'\n', Qt::SkipEmptyParts)) {
    std::vector<std::string> keys;
    QString rest = line;
    // The keys in the order written: QJsonObject sorts them.
    for (qsizetype at = rest.indexOf(QStringLiteral("\":")); at >= 0;
         at = rest.indexOf(QStringLiteral("\":"), at + 2)) {
      const qsizetype open = rest.lastIndexOf(u'"', at - 1);
      keys.push_back(rest.mid(open + 1, at - open - 1).toStdString());
    }
    EXPECT_EQ(Joined(keys), GetParam().header) << line.toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(line.toUtf8()).isNull()) << line.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Models, MachineColumns,
    testing::Values(
        HeaderCase{{"100", "1000", "4"},
                   "line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,level,levelExhausted,error"},
        HeaderCase{{"--temperature", "any", "100", "1000", "4"},
                   "line,Ie,T,U,Tteor,Temp,I,P,d,Lk,Ls,Ier,level,levelExhausted,error"},
        HeaderCase{{"--levels", "--temperature", "any", "100", "1000", "4"},
                   "line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error"},
        HeaderCase{{"--temperature", "balance", "100", "1000", "4"},
                   "line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,P,Tsupport,spans,strands,material,dVend,"
                   "Lcend,levelExhausted,error"},
        HeaderCase{{"--temperature", "balance", "--wire", "0.2", "100", "1000", "4"},
                   "line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,P,Tsupport,spans,strands,material,dVend,"
                   "Lcend,levelExhausted,error"},
        HeaderCase{{"--temperature", "balance", "--solve", "100", "1000", "4"},
                   "line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,P,Tsupport,spans,strands,material,dVend,"
                   "Lcend,levelExhausted,error,deviation"},
        HeaderCase{{"--temperature", "balance", "--levels", "100", "1000", "4"},
                   "line,Ie,T,U,Temp,Tteor,lasts,kept,error"},
        HeaderCase{{"--temperature", "balance", "--operating", "voltage", "100", "1000", "4"},
                   "line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,Ie,T,"
                   "designU,designTteor,designTemp,designI,d,Lk,designLs,designIer,designP,"
                   "Tsupport,spans,strands,material,dVend,Lcend,levelExhausted,error"}));

struct SettingsCase {
  std::vector<const char*> options;
  CathodeInputs inputs;
  BalanceSettings settings;
  const char* material;
};

void PrintTo(const SettingsCase& c, std::ostream* out) {
  for (const char* arg : c.options) {
    *out << arg << ' ';
  }
}

class BalanceRows : public testing::TestWithParam<SettingsCase> {};

// The row is the design the balance makes with the settings given: d in mm, Lk per strand, I of
// all strands, and the settings themselves; thoriated tungsten's lifetime is left empty.
TEST_P(BalanceRows, CarryTheDesignWithItsSettings) {
  const SettingsCase& c = GetParam();
  QStringList args = Args({"--temperature", "balance", "--format", "csv"});
  for (const char* option : c.options) {
    args << QString::fromUtf8(option);
  }
  args << QString::number(c.inputs.Ie) << QString::number(c.inputs.T)
       << QString::number(c.inputs.U);
  const ProgramOutcome outcome = RunCalc(args);
  ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
  const Csv csv = ReadCsv(outcome.out);
  ASSERT_EQ(csv.rows.size(), 1u);
  const CsvRow& row = csv.rows[0];
  const Design design = BalanceDesignOf(c.inputs, c.settings);
  const BalanceDesign& balance = *design.balance;
  EXPECT_EQ(Number(row.at("Temp")), design.results.Temp);
  EXPECT_EQ(static_cast<float>(Number(row.at("d"))), design.results.d);
  EXPECT_EQ(static_cast<float>(Number(row.at("Lk"))), design.results.Lk);
  EXPECT_EQ(static_cast<float>(Number(row.at("I"))), design.results.I);
  EXPECT_EQ(static_cast<float>(Number(row.at("Ier"))), design.results.Ier);
  EXPECT_EQ(static_cast<float>(Number(row.at("P"))), design.results.P);
  EXPECT_EQ(Number(row.at("dVend")), balance.dVend);
  EXPECT_EQ(Number(row.at("Lcend")), balance.Lcend);
  EXPECT_EQ(Number(row.at("Tsupport")), c.settings.supportKelvin);
  EXPECT_EQ(Number(row.at("spans")), c.settings.spans);
  EXPECT_EQ(Number(row.at("strands")), c.settings.strands);
  EXPECT_EQ(row.at("material"), c.material);
  EXPECT_EQ(row.at("error"), "");
  // The real emission is the one asked for, to the single's last digits.
  EXPECT_NEAR(design.results.Ier, c.inputs.Ie, c.inputs.Ie * 1e-6);
  // Lk per strand is N spans; the current drawn is the M strands'.
  EXPECT_NEAR(balance.Lk, c.settings.spans * balance.spanLength, balance.Lk * 1e-12);
  if (c.settings.material == FilamentMaterial::Thoriated) {
    EXPECT_EQ(row.at("Tteor"), "");
  } else {
    EXPECT_EQ(Number(row.at("Tteor")), design.results.Tteor);
  }
  if (c.settings.hottestKelvin) {
    // At the temperature asked for, whatever lifetime it gives.
    EXPECT_EQ(design.results.Temp, *c.settings.hottestKelvin);
  } else if (c.settings.material == FilamentMaterial::Tungsten) {
    EXPECT_GE(design.results.Tteor, c.inputs.T);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BalanceRows,
    testing::Values(SettingsCase{{}, {100, 1000, 4}, {}, "tungsten"},
                    SettingsCase{{"--spans", "3"}, {100, 1000, 4}, {750, 3, 1}, "tungsten"},
                    SettingsCase{{"--strands", "2"}, {100, 1000, 4}, {750, 1, 2}, "tungsten"},
                    SettingsCase{{"--supports-at", "500"}, {100, 1000, 4}, {500, 1, 1}, "tungsten"},
                    SettingsCase{{"--at", "2400"},
                                 {4, 20000, 3},
                                 {750, 1, 1, FilamentMaterial::Tungsten, 2400},
                                 "tungsten"},
                    SettingsCase{{"--material", "thoriated"},
                                 {250, 1000, 5},
                                 {750, 1, 1, FilamentMaterial::Thoriated},
                                 "thoriated"},
                    SettingsCase{{"--material", "thoriated", "--at", "1900", "--strands", "3"},
                                 {250, 1000, 5},
                                 {750, 1, 3, FilamentMaterial::Thoriated, 1900},
                                 "thoriated"}));

// The settings change the design as a designer expects: more spans or strands or cooler
// supports at the same U and Ie make another filament, never the default one again.
TEST(BalanceRows, EachSettingChangesTheDesign) {
  const auto rowOf = [](std::initializer_list<const char*> options) {
    QStringList args = Args({"--temperature", "balance", "--format", "csv"});
    for (const char* option : options) {
      args << QString::fromUtf8(option);
    }
    const ProgramOutcome outcome = RunCalc(args << Args({"100", "1000", "4"}));
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    return ReadCsv(outcome.out).rows.at(0);
  };
  const CsvRow plain = rowOf({});
  const CsvRow threeSpans = rowOf({"--spans", "3"});
  const CsvRow twoStrands = rowOf({"--strands", "2"});
  const CsvRow coolSupports = rowOf({"--supports-at", "500"});
  // Three spans in series at the same U: each takes a third, with more of it cooled, so the wire
  // is thicker and draws more current.
  EXPECT_GT(Number(threeSpans.at("d")), Number(plain.at("d")));
  EXPECT_GT(Number(threeSpans.at("I")), Number(plain.at("I")));
  // Two strands share the emission: each is thinner, and both together draw the current.
  EXPECT_LT(Number(twoStrands.at("d")), Number(plain.at("d")));
  // Cooler supports draw more heat away: more of each end is cooled.
  EXPECT_GT(Number(coolSupports.at("Lcend")), Number(plain.at("Lcend")));
}

// Thoriated tungsten has no computed lifetime: "–" in the text with the reason on a line of its
// own, empty in csv, null in json; in both languages.
TEST(ThoriatedLifetime, IsADashEmptyOrNullWithItsReason) {
  for (const Language language : {Language::Polish, Language::English}) {
    const char* code = language == Language::English ? "en" : "pl";
    const ProgramOutcome text =
        RunCalc(Args({"--language", code, "--temperature", "balance", "--material", "thoriated",
                      "--at", "2000", "250", "1000", "5"}));
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    const QStringList lines = text.out.split(u'\n', Qt::SkipEmptyParts);
    const QString lifetimeCaption = QString::fromUtf8(Translate(language, kResultRows[0].caption));
    ASSERT_TRUE(lines.front().startsWith(lifetimeCaption)) << text.out.toStdString();
    EXPECT_THAT(lines.front().toStdString(), testing::MatchesRegex(".*: +– +\\[h\\]"));
    EXPECT_TRUE(lines.contains(Message(MessageId::ThoriatedLifetimeNotComputed, language)))
        << text.out.toStdString();
    const QRegularExpression material(QStringLiteral("^%1 +%2$")
                                          .arg(QRegularExpression::escape(QString::fromUtf8(
                                                   Translate(language, kMaterialCaption))),
                                               QRegularExpression::escape(QString::fromUtf8(
                                                   Translate(language, kMaterialNames[1])))));
    EXPECT_TRUE(lines.indexOf(material) >= 0) << text.out.toStdString();
  }
  const ProgramOutcome json = RunCalc(Args({"--temperature", "balance", "--material", "thoriated",
                                            "--format", "json", "250", "1000", "5"}));
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
  EXPECT_TRUE(object.value(QStringLiteral("Tteor")).isNull());
  EXPECT_EQ(object.value(QStringLiteral("Temp")).toInt(), kThoriatedDesignKelvin);
  EXPECT_EQ(object.value(QStringLiteral("material")).toString(), QStringLiteral("thoriated"));
  // Pure tungsten's lifetime is a number in the same place.
  const ProgramOutcome tungsten = RunCalc(
      Args({"--temperature", "balance", "--format", "json", "--at", "2000", "250", "1000", "5"}));
  ASSERT_EQ(tungsten.status, 0);
  EXPECT_TRUE(QJsonDocument::fromJson(tungsten.out.toUtf8())
                  .object()
                  .value(QStringLiteral("Tteor"))
                  .isDouble());
  EXPECT_FALSE(tungsten.out.contains(Message(MessageId::ThoriatedLifetimeNotComputed)));
}

// At half a volt the cooled ends take the whole span: the design is refused with that cause,
// exit status 1, in every form.
TEST(BalanceRefusal, NamesTheCauseWithExitStatusOne) {
  const ProgramOutcome text = RunCalc(Args({"--temperature", "balance", "100", "1000", "0.5"}));
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, QString());
  EXPECT_EQ(text.err, Message(MessageId::BalanceCooledEndsTakeAll) + u'\n');
  const ProgramOutcome english =
      RunCalc(Args({"--language", "en", "--temperature", "balance", "100", "1000", "0.5"}));
  EXPECT_EQ(english.status, 1);
  EXPECT_EQ(english.err, Message(MessageId::BalanceCooledEndsTakeAll, Language::English) + u'\n');
  const ProgramOutcome csv =
      RunCalc(Args({"--temperature", "balance", "--format", "csv", "100", "1000", "0.5"}));
  EXPECT_EQ(csv.status, 1);
  const Csv rows = ReadCsv(csv.out);
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].at("error"), Message(MessageId::BalanceCooledEndsTakeAll).toStdString());
  EXPECT_EQ(rows.rows[0].at("d"), "");
  // A bad setting is a usage error, before any row: status 2, no results.
  const ProgramOutcome usage =
      RunCalc(Args({"--temperature", "balance", "--spans", "0", "100", "1000", "4"}));
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, QString());
  EXPECT_TRUE(usage.err.startsWith(QStringLiteral("dravelin-calc: --spans '0': ") +
                                   Message(MessageId::BalanceSpansOutOfRange)))
      << usage.err.toStdString();
}

// A batch of good and refused rows: each refused row says why on its line, and every good one is
// written, with exit status 1.
TEST(BalanceBatch, WritesTheGoodRowsBesideTheRefusedOnes) {
  const QByteArray rows = "Ie,T,U\n100,1000,4\n100,1000,0.5\nabc,1,1\n4,20000,3\n";
  const ProgramOutcome csv =
      RunCalc(Args({"--temperature", "balance", "--batch", "-", "--format", "csv"}), "C", rows);
  EXPECT_EQ(csv.status, 1);
  const Csv table = ReadCsv(csv.out);
  ASSERT_EQ(table.rows.size(), 4u);
  const std::vector<std::pair<std::string, std::optional<MessageId>>> expected{
      {"2", std::nullopt},
      {"3", MessageId::BalanceCooledEndsTakeAll},
      {"4", MessageId::NotANumber},
      {"5", std::nullopt}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const CsvRow& row = table.rows[i];
    EXPECT_EQ(row.at("line"), expected[i].first);
    if (expected[i].second) {
      EXPECT_EQ(row.at("error"), Message(*expected[i].second).toStdString());
      EXPECT_EQ(row.at("Temp"), "");
    } else {
      EXPECT_EQ(row.at("error"), "");
      EXPECT_EQ(row.at("material"), "tungsten");
    }
  }
  EXPECT_EQ(Number(table.rows[0].at("Ier")), 100);
  EXPECT_NEAR(Number(table.rows[3].at("Ier")), 4, 4e-6);

  const ProgramOutcome text =
      RunCalc(Args({"--temperature", "balance", "--batch", "-"}), "C", rows);
  EXPECT_EQ(text.status, 1);
  EXPECT_TRUE(text.out.startsWith(QStringLiteral("wiersz 2:\n"))) << text.out.toStdString();
  EXPECT_TRUE(text.out.contains(QStringLiteral("\nwiersz 5:\n"))) << text.out.toStdString();
  EXPECT_TRUE(text.err.contains(QStringLiteral("wiersz 3: ") +
                                Message(MessageId::BalanceCooledEndsTakeAll)))
      << text.err.toStdString();
  EXPECT_TRUE(text.err.contains(QStringLiteral("wiersz 4: ") + Message(MessageId::NotANumber)));
}

struct ServiceCase {
  std::vector<const char*> args;
  int hottest;  // the material's span's top [K]
};

void PrintTo(const ServiceCase& c, std::ostream* out) {
  for (const char* arg : c.args) {
    *out << arg << ' ';
  }
}

class BalanceInService : public testing::TestWithParam<ServiceCase> {};

// Every point either runs within the balance's span or is refused as below or above it, with
// its message and no figure of its own; the refused ones lie at the ends of the span of
// voltages or currents, and some of each kind are asked for.
TEST_P(BalanceInService, RefusesPointsOutsideTheSpanAndNeverExtrapolates) {
  QStringList args = Args({"--temperature", "balance", "--format", "csv"});
  for (const char* arg : GetParam().args) {
    args << QString::fromUtf8(arg);
  }
  const ProgramOutcome outcome = RunCalc(args);
  // A point refused in service refuses nothing.
  ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
  const Csv table = ReadCsv(outcome.out);
  ASSERT_GE(table.rows.size(), 3u);
  const std::string below = Message(MessageId::ServiceBelowBalance).toStdString();
  const std::string above = Message(MessageId::ServiceAboveBalance).toStdString();
  int belowCount = 0;
  int aboveCount = 0;
  int running = 0;
  double lastRatio = 0;
  for (const CsvRow& row : table.rows) {
    const double ratio = Number(row.at("ratio"));
    EXPECT_GT(ratio, lastRatio);
    lastRatio = ratio;
    const std::string& error = row.at("error");
    if (error.empty()) {
      EXPECT_EQ(aboveCount, 0) << "a point runs above one refused as too hot";
      const double kelvin = Number(row.at("Temp"));
      EXPECT_GE(kelvin, kCoolestOnBalance);
      EXPECT_LE(kelvin, GetParam().hottest);
      ++running;
    } else {
      EXPECT_TRUE(error == below || error == above) << error;
      EXPECT_EQ(row.at("Temp"), "");
      EXPECT_EQ(row.at("Ier"), "");
      if (error == below) {
        EXPECT_EQ(running, 0) << "a point refused as too cold above one that runs";
        ++belowCount;
      } else {
        ++aboveCount;
      }
    }
  }
  EXPECT_GT(belowCount, 0);
  EXPECT_GT(aboveCount, 0);
  EXPECT_GT(running, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Filaments, BalanceInService,
    testing::Values(
        // From a tenth of the voltage to three times it: the hottest point runs from below
        // 1800 K to above 3200 K.
        ServiceCase{{"--operating", "voltage", "--range", "10:300:10", "100", "1000", "4"},
                    kHottestOnBalance},
        ServiceCase{{"--operating", "current", "--range", "30:200:10", "100", "1000", "4"},
                    kHottestOnBalance},
        ServiceCase{{"--spans", "2", "--strands", "3", "--operating", "voltage", "--range",
                     "10:300:10", "100", "1000", "4"},
                    kHottestOnBalance},
        // Thoriated tungsten at 2000 K runs at its span's top: a little more is above it.
        ServiceCase{{"--material", "thoriated", "--operating", "voltage", "--range", "50:115:5",
                     "250", "1000", "5"},
                    kHottestThoriated}));

// At the design's own voltage and current the point is the design; its strands divide R20 and
// multiply the mass.
TEST(BalanceInService, TheNominalPointIsTheDesign) {
  for (const char* strands : {"1", "4"}) {
    const ProgramOutcome outcome =
        RunCalc(Args({"--temperature", "balance", "--strands", strands, "--operating", "current",
                      "--format", "csv", "100", "1000", "4"}));
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const Csv table = ReadCsv(outcome.out);
    ASSERT_EQ(table.rows.size(), 7u);
    const CsvRow& nominal = table.rows[3];
    EXPECT_EQ(Number(nominal.at("ratio")), 1);
    EXPECT_NEAR(Number(nominal.at("U")), 4, 4e-6);
    EXPECT_NEAR(Number(nominal.at("Temp")), Number(nominal.at("designTemp")), 1e-3);
    EXPECT_NEAR(Number(nominal.at("Ier")), Number(nominal.at("designIer")), 1e-4);
    EXPECT_EQ(nominal.at("Tteor"), nominal.at("designTteor"));
    // The switch-on current is U over the cold resistance of all strands together.
    EXPECT_NEAR(Number(nominal.at("Iinrush")), Number(nominal.at("U")) / Number(nominal.at("R20")),
                1e-9 * Number(nominal.at("Iinrush")));
  }
}

// --levels: the temperatures tried, coarse to fine, the kept one last and the only one kept; it
// is the design's, it lasts, and the whole kelvin above it does not.
TEST(BalanceTrials, EndWithTheDesignsHottestPointThatLasts) {
  for (const auto& entries :
       {std::vector<const char*>{"100", "1000", "4"}, std::vector<const char*>{"4", "20000", "3"},
        std::vector<const char*>{"1000", "20", "8"}}) {
    QStringList args = Args({"--temperature", "balance", "--levels", "--format", "csv"});
    for (const char* entry : entries) {
      args << QString::fromUtf8(entry);
    }
    const ProgramOutcome outcome = RunCalc(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const Csv trials = ReadCsv(outcome.out);
    ASSERT_GE(trials.rows.size(), 2u);
    const CsvRow& kept = trials.rows.back();
    EXPECT_EQ(kept.at("kept"), "1");
    EXPECT_EQ(kept.at("lasts"), "1");
    const double required = Number(entries[1]);
    const double keptKelvin = Number(kept.at("Temp"));
    for (std::size_t i = 0; i + 1 < trials.rows.size(); ++i) {
      const CsvRow& trial = trials.rows[i];
      EXPECT_EQ(trial.at("kept"), "0");
      const double kelvin = Number(trial.at("Temp"));
      EXPECT_GE(kelvin, kCoolestOnBalance);
      EXPECT_LE(kelvin, kHottestOnBalance);
      // Whether it lasts is its lifetime against the one required.
      EXPECT_EQ(trial.at("lasts") == "1", Number(trial.at("Tteor")) >= required) << kelvin;
      if (kelvin > keptKelvin) {
        EXPECT_EQ(trial.at("lasts"), "0") << kelvin;
      }
      if (kelvin == keptKelvin + 1) {
        EXPECT_EQ(trial.at("lasts"), "0");
      }
    }
    EXPECT_GE(Number(kept.at("Tteor")), required);
    // The kept temperature is the design's.
    QStringList designArgs = Args({"--temperature", "balance", "--format", "csv"});
    for (const char* entry : entries) {
      designArgs << QString::fromUtf8(entry);
    }
    const ProgramOutcome design = RunCalc(designArgs);
    EXPECT_EQ(ReadCsv(design.out).rows.at(0).at("Temp"), kept.at("Temp"));
    EXPECT_EQ(ReadCsv(design.out).rows.at(0).at("Tteor"), kept.at("Tteor"));
  }
  // In the text the kept one is marked, last.
  const ProgramOutcome text =
      RunCalc(Args({"--temperature", "balance", "--levels", "100", "1000", "4"}));
  ASSERT_EQ(text.status, 0);
  const QStringList lines = text.out.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.back().endsWith(QStringLiteral(", przyjęty"))) << text.out.toStdString();
  EXPECT_EQ(text.out.count(QStringLiteral("przyjęty")), 1);
}

// --solve on the balance: the design is its own solution; on a wire, the voltage found gives
// the emission asked for, and the plain design at that voltage gives it back.
TEST(BalanceSolve, GivesTheRequiredEmission) {
  const ProgramOutcome solved =
      RunCalc(Args({"--temperature", "balance", "--solve", "--format", "csv", "100", "1000", "4"}));
  ASSERT_EQ(solved.status, 0) << solved.err.toStdString();
  const CsvRow row = ReadCsv(solved.out).rows.at(0);
  EXPECT_EQ(row.at("Ie"), "100");
  EXPECT_LT(std::fabs(Number(row.at("deviation"))), 1e-6);

  const ProgramOutcome onWire = RunCalc(Args({"--temperature", "balance", "--spans", "2", "--wire",
                                              "0.2", "--solve", "--format", "csv", "100", "1000"}));
  ASSERT_EQ(onWire.status, 0) << onWire.err.toStdString();
  const CsvRow wireRow = ReadCsv(onWire.out).rows.at(0);
  EXPECT_EQ(Number(wireRow.at("d")), 0.2);
  EXPECT_EQ(wireRow.at("spans"), "2");
  EXPECT_LT(std::fabs(Number(wireRow.at("deviation"))), 1e-6);
  const std::string voltage = wireRow.at("U");
  const ProgramOutcome again =
      RunCalc(Args({"--temperature", "balance", "--spans", "2", "--wire", "0.2", "--format", "csv",
                    "100", "1000", voltage.c_str()}));
  ASSERT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_EQ(ReadCsv(again.out).rows.at(0).at("Ier"), wireRow.at("Ier"));
  // A wire too thin for the lifetime even at 1800 K is refused with what it reaches.
  const ProgramOutcome thin =
      RunCalc(Args({"--temperature", "balance", "--wire", "0.001", "--solve", "100", "100000000"}));
  EXPECT_EQ(thin.status, 1);
  const QString pattern = Message(MessageId::BalanceWireTooThin);
  EXPECT_TRUE(thin.err.startsWith(pattern.left(pattern.indexOf(QStringLiteral("%1")))))
      << thin.err.toStdString();
}

// The sheet of a balance design names the model, and its settings on the line under it.
TEST(BalanceSheet, NamesTheModelAndItsSettings) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString path = directory.filePath(QStringLiteral("k.svg"));
  const ProgramOutcome outcome =
      RunCalc(Args({"--language", "en", "--temperature", "balance", "--spans", "3", "--strands",
                    "2", "--supports-at", "600", "--sheet"})
              << path << Args({"100", "1000", "4"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
  QFile sheet(path);
  ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(sheet.readAll());
  EXPECT_TRUE(svg.contains(QStringLiteral("id=\"model\">heat balance 1800–3200 K:<")))
      << svg.mid(svg.indexOf(QStringLiteral("id=\"model\"")), 120).toStdString();
  EXPECT_TRUE(svg.contains(
      QStringLiteral("id=\"model-settings\">supports 600 K, spans 3, strands 2, tungsten<")))
      << svg.mid(svg.indexOf(QStringLiteral("id=\"model-settings\"")), 120).toStdString();
}

// The help says the five options with their ranges, in both languages.
TEST(BalanceHelp, NamesTheOptionsAndTheirRanges) {
  for (const char* code : {"pl", "en"}) {
    const ProgramOutcome help = RunCalc(Args({"--language", code, "--help"}));
    ASSERT_EQ(help.status, 0);
    for (const char* option :
         {"--temperature balance", "--supports-at TS", "--spans N", "--strands M", "--material",
          "--at TM", "1800", "3200", "1000", "300", "Tsupport,spans,strands,material"}) {
      EXPECT_TRUE(help.out.contains(QString::fromUtf8(option))) << code << ' ' << option;
    }
  }
}

}  // namespace
}  // namespace dravelin
