// SPDX-License-Identifier: GPL-3.0-or-later
// The filament in service as the front ends show it: the table of a design, the design on a stock
// wire, what is read from the wire dialog and how the rows are written.

#include "core/service.h"

#include "core/results_text.h"
#include "tests/core/number_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace dravelin {
namespace {

// Holds the service table and the wire design to the design they start from, so a changed formula
// shows up as a disagreement between two routes to the same filament. DesignFor turns entries into
// a Design. That goes either to ServiceTableOf, whose rows and design point are then written as
// text, or, as its inputs and a diameter, to EvaluateOnWire. The remaining tests compare short
// texts and messages directly. No state is shared between tests, so they run in any order.
Design DesignFor(CathodeInputs inputs, TemperatureModel model) {
  auto evaluated = Evaluate(inputs, model);
  // EXPECT, not ASSERT, since GoogleTest's ASSERT macros return without a value and cannot stand
  // in a function that returns one. If the entries were refused, std::get below throws and the
  // test still fails.
  EXPECT_TRUE(std::holds_alternative<Design>(evaluated));
  return std::get<Design>(evaluated);
}

TEST(ServiceTable, TheRowAtOneHundredPercentIsTheDesignOnBothQuantities) {
  for (const auto model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    const Design design = DesignFor({100, 1000, 4}, model);
    for (const auto quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
      const ServiceTable table = ServiceTableOf(design, quantity);
      // Row 3 is the 100 percent row; rows 0 and 1 are 85 and 90. Changing the number or spacing
      // of the rows moves these indices.
      const OperatingPoint& nominal = table.rows[3].point;
      // Stops the test here, because the figures of a refused point mean nothing to compare.
      ASSERT_EQ(nominal.refusal, ServiceRefusal::None);
      EXPECT_NEAR(nominal.Temp, design.results.Temp, 0.05);
      // The tolerance scales with the figure: at 4 V it is 0.00004 V. Temperature and lifetime
      // have fixed ones instead, 0.05 K and one hour.
      EXPECT_NEAR(nominal.U, design.inputs.U, 1e-5 * design.inputs.U);
      EXPECT_NEAR(nominal.I, design.results.I, 1e-5 * design.results.I);
      EXPECT_NEAR(nominal.lifetime, design.results.Tteor, 1);
      EXPECT_NEAR(nominal.Ier, table.designPoint.Ier, 1e-6 * table.designPoint.Ier);
      // Below the nominal point the filament runs cooler and lasts longer, above it the reverse.
      EXPECT_LT(table.rows[0].point.Temp, nominal.Temp);
      EXPECT_GT(table.rows[0].point.lifetime, nominal.lifetime);
      EXPECT_GT(table.rows[6].point.Ier, nominal.Ier);
    }
  }
}

TEST(ServiceTable, RowsAndFiguresAreWrittenInTheLocaleWithTheRefusedLeftBlank) {
  const Design design = DesignFor({100, 1000, 4}, TemperatureModel::Levels);
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
  const auto& pl = SymbolsFor("pl_PL");
  const auto nominal = ServiceRowCells(table.rows[3], pl);
  EXPECT_EQ(nominal[0], "100");
  EXPECT_EQ(nominal[1], "4,000");  // four significant figures in every row
  // With Levels this design runs at a whole 2500 K, so appending the decimal gives "2500,0". A
  // model that yields fractions of a kelvin would not fit this expectation.
  EXPECT_EQ(nominal[4], FormatInteger(design.results.Temp, pl) + ",0");
  EXPECT_EQ(nominal[5], FormatInteger(design.results.Tteor, pl));  // whole hours
  EXPECT_NE(nominal[2].find(','), std::string::npos) << nominal[2];
  const auto cooler = ServiceRowCells(table.rows[1], pl);
  EXPECT_EQ(cooler[0], "90");
  // A comma at index 4 means four digits stand before it; a missing comma gives npos and fails
  // too.
  EXPECT_EQ(cooler[4].find(','), 4u) << "a tenth of a kelvin: " << cooler[4];

  // Copying a real row keeps its 85 percent while the point is replaced, so the first cell must
  // survive a refusal and only the others become dashes.
  ServiceRow refused = table.rows[0];
  refused.point = OperatingPoint{};
  refused.point.refusal = ServiceRefusal::TooHot;
  const auto blank = ServiceRowCells(refused, pl);
  EXPECT_EQ(blank[0], "85");
  for (std::size_t i = 1; i < blank.size(); ++i) {
    EXPECT_EQ(blank[i], kMissingFigure);
  }

  const auto figures = ServiceFigures(table, pl);
  for (const ServiceFigure& figure : figures) {
    EXPECT_NE(figure.value, kMissingFigure) << figure.caption;
  }
  // The switch-on current is about twelve times the hot one, as the cold resistance is about a
  // twelfth of the hot.
  const double ratio = table.designPoint.Iinrush / table.designPoint.I;
  EXPECT_GT(ratio, 10);
  EXPECT_LT(ratio, 14);
}

// Whether a figure written with `symbols` carries an exponent.
bool HasExponent(const std::string& figure, const NumberSymbols& symbols) {
  return figure.find(symbols.exponential) != std::string::npos;
}

// 0.0002 mA at 1 V: the current and the power cross 0.0001 between 95 and 100 %, and the emission
// between 105 and 110 %, where a figure on its own would switch to an exponent. Each column is
// written in one form; a design of ordinary size keeps the plain one of every row.
TEST(ServiceTable, WritesEachColumnInOneForm) {
  const auto& pl = SymbolsFor("pl_PL");
  const Design tiny = DesignFor({0.0002f, 1000, 1}, TemperatureModel::Levels);
  ServiceTable table = ServiceTableOf(tiny, HeatingQuantity::Voltage);
  // One row refused, as one far from the design is: its dashes stay and it decides nothing.
  table.rows[6].point = OperatingPoint{};
  table.rows[6].point.refusal = ServiceRefusal::TooHot;
  const auto cells = ServiceTableCells(table.rows, pl);
  ASSERT_EQ(cells.size(), table.rows.size());
  // The fault this mends: row by row, some figures of a column have an exponent and some not.
  const auto mixed = [&](std::size_t column) {
    std::size_t withExponent = 0;
    for (std::size_t r = 0; r + 1 < table.rows.size(); ++r) {
      withExponent += HasExponent(ServiceRowCells(table.rows[r], pl)[column], pl) ? 1 : 0;
    }
    return withExponent > 0 && withExponent + 1 < table.rows.size();
  };
  for (const ServiceColumn column : {ServiceColumn::I, ServiceColumn::P, ServiceColumn::Ier}) {
    ASSERT_TRUE(mixed(static_cast<std::size_t>(column))) << "the fixture no longer mixes";
  }
  for (std::size_t column = 0; column < kServiceColumnCount; ++column) {
    SCOPED_TRACE(column);
    const bool first = HasExponent(cells[0][column], pl);
    for (std::size_t r = 0; r + 1 < cells.size(); ++r) {
      EXPECT_EQ(HasExponent(cells[r][column], pl), first) << cells[r][column];
      // The same figure to the same digits, in either form.
      EXPECT_NEAR(*ParseNumber(cells[r][column], pl),
                  *ParseNumber(ServiceRowCells(table.rows[r], pl)[column], pl),
                  1e-12 + 1e-3 * std::fabs(*ParseNumber(cells[r][column], pl)));
    }
    EXPECT_EQ(cells[6][column], ServiceRowCells(table.rows[6], pl)[column]);
  }
  EXPECT_EQ(cells[3][static_cast<std::size_t>(ServiceColumn::I)], "1,000E-04");
  EXPECT_EQ(cells[0][static_cast<std::size_t>(ServiceColumn::I)], "9,282E-05");
  EXPECT_EQ(cells[3][static_cast<std::size_t>(ServiceColumn::U)], "1,000");

  const ServiceTable ordinary =
      ServiceTableOf(DesignFor({100, 1000, 4}, TemperatureModel::Levels), HeatingQuantity::Voltage);
  const auto plain = ServiceTableCells(ordinary.rows, pl);
  for (std::size_t r = 0; r < ordinary.rows.size(); ++r) {
    EXPECT_EQ(plain[r], ServiceRowCells(ordinary.rows[r], pl)) << r;
  }
}

// The filament's own figures stand in one column too: a mass of micrograms puts every one of
// them in the exponent's form, and a filament that does not run leaves its hot figures a dash.
TEST(ServiceTable, WritesTheFilamentsFiguresInOneForm) {
  const auto& pl = SymbolsFor("pl_PL");
  const ServiceTable tiny = ServiceTableOf(DesignFor({0.001f, 1000, 1}, TemperatureModel::Levels),
                                           HeatingQuantity::Voltage);
  ASSERT_LT(tiny.figures.mass * 1000, 1e-4);
  ASSERT_GT(tiny.figures.R20, 1);
  for (const ServiceFigure& figure : ServiceFigures(tiny, pl)) {
    EXPECT_TRUE(HasExponent(figure.value, pl)) << figure.caption << ": " << figure.value;
  }
  ServiceTable cold = tiny;
  cold.designPoint = OperatingPoint{};
  cold.designPoint.refusal = ServiceRefusal::TooCold;
  const auto figures = ServiceFigures(cold, pl);
  for (const std::size_t hot : {1u, 2u, 3u}) {
    EXPECT_EQ(figures[hot].value, kMissingFigure) << figures[hot].caption;
  }
  EXPECT_TRUE(HasExponent(figures[0].value, pl)) << figures[0].value;
}

TEST(ServiceRefusals, EachHasItsMessage) {
  EXPECT_EQ(MessageForRefusal(ServiceRefusal::TooCold), MessageId::ServiceTooCold);
  EXPECT_EQ(MessageForRefusal(ServiceRefusal::TooHot), MessageId::ServiceTooHot);
  EXPECT_EQ(MessageForRefusal(ServiceRefusal::NoFilament), MessageId::NoFilament);
  // Only the figure is looked for, so the wording may change freely but the temperature named must
  // stay.
  EXPECT_NE(MessageFor(MessageId::ServiceTooCold).text.find("2250"), std::string_view::npos);
  EXPECT_NE(MessageFor(MessageId::ServiceTooHot).text.find("2900"), std::string_view::npos);
}

TEST(WireDiameter, IsReadAsTheEntriesAre) {
  struct Case {
    const char* text;
    const char* locale;
    std::variant<double, MessageId> expected;
  };
  const Case cases[] = {
      {"0,2", "pl_PL", 0.2},
      {" 0.125 ", "pl_PL", 0.125},
      {"0.2", "en_US", 0.2},
      {"abc", "pl_PL", MessageId::NotANumber},
      {"", "en_US", MessageId::NotANumber},
      {"0", "en_US", MessageId::InvalidValues},
      {"-0.2", "en_US", MessageId::InvalidValues},
      {"-1e999", "en_US", MessageId::InvalidValues},
      {"0e-400", "en_US", MessageId::InvalidValues},
      // Positive beyond the double range either way: kept positive, for the design to refuse.
      {"1e999", "en_US", HUGE_VAL},
      {"1e-400", "en_US", std::numeric_limits<double>::denorm_min()},
      {"1E-400", "pl_PL", std::numeric_limits<double>::denorm_min()},
      {"0,5e-999", "pl_PL", std::numeric_limits<double>::denorm_min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWireDiameter(c.text, SymbolsFor(c.locale)), c.expected) << c.text;
  }
}

// One rule at both ends: a diameter, or a figure of its design, that a single cannot hold is out
// of range, whether it overflows or comes so near zero that the single would lose its digits.
TEST(WireDesign, DiametersBeyondTheSinglesAreOutOfRangeAtBothEnds) {
  const CathodeInputs inputs{100, 1000, 4};
  for (const auto model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    for (const double dw : {HUGE_VAL, 1e300, 1e39, 1e30, 1e-27, 1e-40, 1e-300,
                            std::numeric_limits<double>::denorm_min()}) {
      SCOPED_TRACE(dw);
      const auto design = EvaluateOnWire(inputs, dw, model);
      ASSERT_TRUE(std::holds_alternative<MessageId>(design));
      EXPECT_EQ(std::get<MessageId>(design), MessageId::OutOfRange);
      // Solved for emission, a wire that a single holds but nothing lasts on (1e-27 mm) is
      // refused as too thin instead.
      const auto solved = EvaluateWireForEmission(100, 1000, dw, model);
      ASSERT_TRUE(std::holds_alternative<WireRefusal>(solved));
      EXPECT_EQ(std::get<WireRefusal>(solved).message,
                dw == 1e-27 ? MessageId::WireTooThin : MessageId::OutOfRange);
    }
    // Down to where every figure is still a normal single the design is shown, however fine.
    const auto fine = EvaluateOnWire(inputs, 1e-20, model);
    ASSERT_TRUE(std::holds_alternative<Design>(fine));
    const CathodeResults& r = std::get<Design>(fine).results;
    for (const float figure : {r.I, r.d, r.Lk, r.Ls, r.Ier, r.P}) {
      EXPECT_GE(std::fabs(figure), std::numeric_limits<float>::min());
    }
  }
  // Not a diameter at all is still no filament.
  const auto none = EvaluateOnWire(inputs, 0, TemperatureModel::Levels);
  ASSERT_TRUE(std::holds_alternative<MessageId>(none));
  EXPECT_EQ(std::get<MessageId>(none), MessageId::NoFilament);
}

TEST(WireDesign, TheDesignsOwnDiameterGivesTheDesignAndOthersMoveAsTheyShould) {
  for (const auto model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    const Design design = DesignFor({100, 1000, 4}, model);
    const auto own = EvaluateOnWire(design.inputs, design.results.d, model);
    ASSERT_TRUE(std::holds_alternative<Design>(own));
    const Design& onWire = std::get<Design>(own);
    // Exact equality is right here: widening a float to double loses nothing.
    EXPECT_EQ(onWire.wireDiameter, static_cast<double>(design.results.d));
    EXPECT_EQ(onWire.results.Temp, design.results.Temp);
    EXPECT_EQ(onWire.results.d, design.results.d);
    EXPECT_NEAR(onWire.results.Lk, design.results.Lk, 1e-5 * design.results.Lk);
    EXPECT_NEAR(onWire.results.Ier, design.results.Ier, 1e-4 * design.results.Ier);
    EXPECT_NEAR(onWire.results.P, design.results.P, 1e-4 * design.results.P);
    EXPECT_FALSE(onWire.results.levelExhausted);

    // A thicker wire lasts at least as long at a temperature no cooler, and emits more.
    const auto thicker = EvaluateOnWire(design.inputs, 1.25 * design.results.d, model);
    ASSERT_TRUE(std::holds_alternative<Design>(thicker));
    // The temperature may stay where it was, but the emission must strictly rise.
    EXPECT_GE(std::get<Design>(thicker).results.Temp, design.results.Temp);
    EXPECT_GT(std::get<Design>(thicker).results.Ier, design.results.Ier);

    // A wire too thin for the lifetime even at the coolest temperature is a shortfall.
    const auto thin = EvaluateOnWire(design.inputs, 0.001, model);
    // A shortfall still yields a Design, to be shown with its warning, unlike the NaN diameter
    // below, which yields only a message.
    ASSERT_TRUE(std::holds_alternative<Design>(thin));
    EXPECT_TRUE(std::get<Design>(thin).results.levelExhausted);
    EXPECT_EQ(std::get<Design>(thin).warning(), MessageId::Shortfall);
  }
  // NaN compares false with everything, so a check written as d <= 0 would let it pass.
  const auto none = EvaluateOnWire({100, 1000, 4}, std::nan(""), TemperatureModel::Levels);
  ASSERT_TRUE(std::holds_alternative<MessageId>(none));
  EXPECT_EQ(std::get<MessageId>(none), MessageId::NoFilament);
}

TEST(WireDesign, TheDialogOffersTheDiameterToThreeFiguresAndTheTitleNamesIt) {
  CathodeResults results;
  results.d = 0.1980857f;
  EXPECT_EQ(SuggestedWireDiameter(results, SymbolsFor("pl_PL")), "0,198");
  EXPECT_EQ(SuggestedWireDiameter(results, SymbolsFor("en_US")), "0.198");
  // Trailing zeros are dropped, giving "1" and not "1.00", unlike the table's "4,000".
  results.d = 1.0f;
  EXPECT_EQ(SuggestedWireDiameter(results, SymbolsFor("en_US")), "1");
  EXPECT_EQ(WireTitle(0.2, SymbolsFor("pl_PL")), "drut 0,2 mm");
}

TEST(ServiceTable, PointsAtAnyRatioOrValueAndATypedOneInItsPlace) {
  const Design design = DesignFor({100, 1000, 4}, TemperatureModel::Levels);
  for (const auto quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
    const ServiceTable standard = ServiceTableOf(design, quantity);
    const ServiceTable asDefault = ServiceTableOf(design, quantity, DefaultServicePoints());
    ASSERT_EQ(standard.rows.size(), kServicePercents.size());
    ASSERT_EQ(asDefault.rows.size(), standard.rows.size());
    for (std::size_t i = 0; i < standard.rows.size(); ++i) {
      EXPECT_EQ(asDefault.rows[i].ratio, kServicePercents[i] / 100.0);
      EXPECT_EQ(asDefault.rows[i].point.Temp, standard.rows[i].point.Temp);
    }

    // At values: each row at its value exactly, its ratio against the design's.
    const double nominal = standard.nominal;
    const ServiceTable byValue =
        ServiceTableOf(design, quantity, {ServicePoints::Kind::Values, {0.9 * nominal, nominal}});
    ASSERT_EQ(byValue.rows.size(), 2u);
    const auto valueOf = [&](const ServiceRow& row) {
      return quantity == HeatingQuantity::Voltage ? row.point.U : row.point.I;
    };
    EXPECT_EQ(valueOf(byValue.rows[0]), 0.9 * nominal);
    EXPECT_DOUBLE_EQ(byValue.rows[0].ratio, 0.9);
    EXPECT_EQ(byValue.rows[1].ratio, 1.0);
    EXPECT_EQ(byValue.rows[1].point.Temp, standard.rows[3].point.Temp);

    // A typed point joins the table by its ratio, flagged, the table's own rows as they were.
    ServiceTable withTyped = standard;
    AddTypedPoint(withTyped, 0.97 * nominal);
    AddTypedPoint(withTyped, nominal);      // the same as a row of the table: after it
    AddTypedPoint(withTyped, 2 * nominal);  // beyond the model: refused, still shown
    ASSERT_EQ(withTyped.rows.size(), kServicePercents.size() + 3);
    std::vector<double> ratios;
    std::vector<bool> typed;
    for (const ServiceRow& row : withTyped.rows) {
      ratios.push_back(std::nearbyint(row.ratio * 100));
      typed.push_back(row.typed);
    }
    EXPECT_EQ(ratios, (std::vector<double>{85, 90, 95, 97, 100, 100, 105, 110, 115, 200}));
    EXPECT_EQ(typed, (std::vector<bool>{false, false, false, true, false, true, false, false, false,
                                        true}));
    EXPECT_EQ(valueOf(withTyped.rows[3]), 0.97 * nominal);
    EXPECT_EQ(withTyped.rows[5].point.Temp, withTyped.rows[4].point.Temp);
    EXPECT_EQ(withTyped.rows[9].point.refusal, ServiceRefusal::TooHot);
  }
}

TEST(ServiceTable, ATypedValueIsReadAsTheEntriesAre) {
  struct Case {
    const char* locale;
    const char* text;
    std::variant<double, MessageId> read;
  };
  const Case cases[] = {
      {"pl_PL", "3,8", 3.8},
      {"pl_PL", " 3.8 ", 3.8},
      {"C", "4.2e0", 4.2},
      {"ar_EG", "\u0663\u066b\u0668", 3.8},
      {"C", "abc", MessageId::NotANumber},
      {"C", "", MessageId::NotANumber},
      {"pl_PL", "1.000", MessageId::NotANumber},  // a thousands dot is no number
      {"C", "0", MessageId::InvalidValues},
      {"C", "-3.8", MessageId::InvalidValues},
      {"C", "1e400", MessageId::InvalidValues},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadServiceValue(c.text, SymbolsFor(c.locale)), c.read) << c.locale << " " << c.text;
  }
}

TEST(ServiceTable, RatiosBetweenWholePercentsAreWrittenToATenth) {
  const Design design = DesignFor({100, 1000, 4}, TemperatureModel::Levels);
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage,
                                            {ServicePoints::Kind::Ratios, {0.825, 0.85, 3.7 / 4}});
  const auto& pl = SymbolsFor("pl_PL");
  EXPECT_EQ(ServiceRowCells(table.rows[0], pl)[0], "82,5");
  EXPECT_EQ(ServiceRowCells(table.rows[1], pl)[0], "85");
  EXPECT_EQ(ServiceRowCells(table.rows[2], pl)[0], "92,5");
}

TEST(ServiceTable, RowsWhoseCooledEndsOutgrowTheFilamentAreUnusableNotRefused) {
  // 1.5 V: the design's own Ls is negative; in service the emission turns positive above 100 %
  // of the current.
  const Design design = DesignFor({100, 1000, 1.5f}, TemperatureModel::Levels);
  ASSERT_TRUE(design.remark());
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Current);
  for (const ServiceRow& row : table.rows) {
    SCOPED_TRACE(row.ratio);
    ASSERT_EQ(row.point.refusal, ServiceRefusal::None);
    EXPECT_EQ(row.unusable(), row.point.Ier < 0);
  }
  EXPECT_TRUE(table.rows[3].unusable());
  EXPECT_FALSE(table.rows[6].unusable());
  const Message& note = MessageFor(kUnusableRowMessage);
  EXPECT_FALSE(note.advice.empty());
  EXPECT_NE(Translate(Language::English, note.text), note.text);

  // A voltage that does not cover the cooled ends names that cause, not a missing filament.
  const ServiceTable starved = ServiceTableOf(
      DesignFor({100, 1000, 0.05f}, TemperatureModel::Levels), HeatingQuantity::Current);
  ASSERT_EQ(starved.rows[0].point.refusal, ServiceRefusal::CooledEndsTakeAll);
  EXPECT_EQ(MessageForRefusal(starved.rows[0].point.refusal), MessageId::ServiceCooledEndsTakeAll);
  EXPECT_FALSE(starved.rows[0].unusable());
}

Design BalanceDesignFor(CathodeInputs inputs, const BalanceSettings& settings) {
  auto evaluated = Evaluate(inputs, TemperatureModel::Balance, settings);
  EXPECT_TRUE(std::holds_alternative<Design>(evaluated));
  return std::get<Design>(evaluated);
}

void ExpectSamePoint(const OperatingPoint& a, const OperatingPoint& b) {
  EXPECT_EQ(a.refusal, b.refusal);
  if (a.refusal != ServiceRefusal::None) {
    return;
  }
  EXPECT_EQ(a.U, b.U);
  EXPECT_EQ(a.I, b.I);
  EXPECT_EQ(a.Temp, b.Temp);
  EXPECT_EQ(a.Ier, b.Ier);
  EXPECT_TRUE(a.lifetime == b.lifetime || (std::isnan(a.lifetime) && std::isnan(b.lifetime)));
}

// Under the balance the table is the balance's filament, with its settings, at each point: the
// rows of BalanceServiceRows, a typed point and a point at a voltage too the balance's; none of
// them the levels' filament of the same d and Lk.
TEST(BalanceServiceTable, ComesFromTheBalancesFilament) {
  const BalanceSettings settings{600, 2, 3};
  const Design design = BalanceDesignFor({100, 1000, 4}, settings);
  const BalanceFilament filament = FilamentOf(*design.balance);
  EXPECT_EQ(filament.settings, settings);
  for (const auto quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
    ServiceTable table = ServiceTableOf(design, quantity);
    ASSERT_TRUE(table.balance);
    const double nominal = quantity == HeatingQuantity::Voltage ? 4.0 : design.results.I;
    EXPECT_EQ(table.nominal, nominal);
    std::vector<double> ratios;
    for (const int percent : kServicePercents) {
      ratios.push_back(percent / 100.0);
    }
    const std::vector<ServiceRow> expected =
        BalanceServiceRows(filament, quantity, nominal, ratios);
    ASSERT_EQ(table.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(table.rows[i].ratio, expected[i].ratio);
      ExpectSamePoint(table.rows[i].point, expected[i].point);
    }
    // The design's own point lies on the design: its hottest point and its emission.
    EXPECT_NEAR(table.rows[3].point.Temp, design.results.Temp, 0.01);
    EXPECT_NEAR(table.rows[3].point.Ier, design.results.Ier, design.results.Ier * 1e-5);
    // The levels' filament of the same wire runs elsewhere.
    const OperatingPoint levels =
        quantity == HeatingQuantity::Voltage
            ? OperateAtVoltage(Filament{filament.d, filament.Lk}, nominal)
            : OperateAtCurrent(Filament{filament.d, filament.Lk}, nominal);
    EXPECT_NE(levels.Temp, table.rows[3].point.Temp);

    AddTypedPoint(table, nominal * 0.97);
    const auto typed = std::find_if(table.rows.begin(), table.rows.end(),
                                    [](const ServiceRow& row) { return row.typed; });
    ASSERT_NE(typed, table.rows.end());
    ExpectSamePoint(typed->point, OperateOnBalance(filament, quantity, nominal * 0.97));
    EXPECT_EQ(typed - table.rows.begin(), 3);  // between 95 and 100 %
  }
  ServicePoints values{ServicePoints::Kind::Values, {3.5, 4.5}};
  const ServiceTable atVoltages = ServiceTableOf(design, HeatingQuantity::Voltage, values);
  ASSERT_EQ(atVoltages.rows.size(), 2u);
  ExpectSamePoint(atVoltages.rows[1].point,
                  OperateOnBalance(filament, HeatingQuantity::Voltage, 4.5));
  EXPECT_EQ(atVoltages.rows[1].ratio, 4.5 / 4);
}

// M strands in parallel: one resistance of R20 / M, M times the mass of one strand; the wire's
// weight per length is the wire's.
TEST(BalanceServiceTable, StrandsDivideTheColdResistanceAndMultiplyTheMass) {
  const Design design = BalanceDesignFor({100, 1000, 4}, BalanceSettings{750, 1, 4});
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
  const FilamentFigures strand = FiguresOf(table.filament);
  EXPECT_DOUBLE_EQ(table.figures.R20, strand.R20 / 4);
  EXPECT_DOUBLE_EQ(table.figures.mass, strand.mass * 4);
  EXPECT_DOUBLE_EQ(table.figures.mgPer200mm, strand.mgPer200mm);
  // The switch-on current is the supply's over that resistance.
  EXPECT_NEAR(table.designPoint.Iinrush, 4 / table.figures.R20, 1e-9 * table.designPoint.Iinrush);
}

TEST(BalanceServiceTable, PointsOutsideTheBalanceHaveTheirOwnMessages) {
  EXPECT_EQ(MessageForRefusal(ServiceRefusal::BelowBalance), MessageId::ServiceBelowBalance);
  EXPECT_EQ(MessageForRefusal(ServiceRefusal::AboveBalance), MessageId::ServiceAboveBalance);
  EXPECT_NE(MessageFor(MessageId::ServiceBelowBalance).text,
            MessageFor(MessageId::ServiceTooCold).text);
  // And the table's cells of such a point are dashes, as for the other models' refusals.
  const Design design = BalanceDesignFor({100, 1000, 4}, {});
  const ServiceTable table =
      ServiceTableOf(design, HeatingQuantity::Voltage, {ServicePoints::Kind::Ratios, {0.1, 3}});
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].point.refusal, ServiceRefusal::BelowBalance);
  EXPECT_EQ(table.rows[1].point.refusal, ServiceRefusal::AboveBalance);
  const auto cells = ServiceRowCells(table.rows[1], SymbolsFor("C"));
  for (std::size_t i = 1; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i], kMissingFigure);
  }
}

// On a stock wire the balance's design is DesignOnBalanceWire's with its settings; run for the
// emission, the voltage found gives it to a few parts in ten million, and a design made again
// under another model keeps the balance's settings for when it comes back.
TEST(BalanceOnWire, IsTheBalancesWireWithItsSettings) {
  const BalanceSettings settings{700, 2, 1};
  const CathodeInputs inputs{100, 1000, 6};
  const auto onWire = EvaluateOnWire(inputs, 0.2, TemperatureModel::Balance, settings);
  ASSERT_TRUE(std::holds_alternative<Design>(onWire));
  const Design& design = std::get<Design>(onWire);
  const BalanceDesign made = DesignOnBalanceWire(0.2, inputs, settings);
  EXPECT_EQ(design.results.Ier, ResultsOf(made).Ier);
  EXPECT_EQ(design.results.d, 0.2f);
  EXPECT_EQ(design.wireDiameter, 0.2);
  EXPECT_EQ(design.balanceSettings, settings);
  // Bad settings are refused on a wire as without one.
  EXPECT_EQ(std::get<MessageId>(
                EvaluateOnWire(inputs, 0.2, TemperatureModel::Balance, BalanceSettings{250})),
            MessageId::BalanceSupportTooCold);

  const auto solved = EvaluateWireForEmission(100, 1000, 0.2, TemperatureModel::Balance, settings);
  ASSERT_TRUE(std::holds_alternative<Design>(solved));
  const Design& found = std::get<Design>(solved);
  EXPECT_TRUE(found.voltageFound);
  EXPECT_EQ(found.requiredIer, 100.0f);
  EXPECT_NEAR(found.results.Ier, 100, 100 * 1e-6);
  // The voltage's neighbouring singles give emissions no nearer.
  for (const float U :
       {std::nextafter(found.inputs.U, 0.0f), std::nextafter(found.inputs.U, 100.0f)}) {
    const Design neighbour =
        std::get<Design>(EvaluateOnWire({100, 1000, U}, 0.2, TemperatureModel::Balance, settings));
    EXPECT_GE(std::fabs(neighbour.results.Ier - 100.0f), std::fabs(found.results.Ier - 100.0f));
  }

  const auto levels = Redesign(found, TemperatureModel::Levels);
  ASSERT_TRUE(std::holds_alternative<Design>(levels));
  EXPECT_FALSE(std::get<Design>(levels).balance);
  const auto back = Redesign(std::get<Design>(levels), TemperatureModel::Balance);
  ASSERT_TRUE(std::holds_alternative<Design>(back));
  EXPECT_EQ(std::get<Design>(back).balanceSettings, settings);
  EXPECT_EQ(std::get<Design>(back).results.Ier, found.results.Ier);
}

}  // namespace
}  // namespace dravelin
