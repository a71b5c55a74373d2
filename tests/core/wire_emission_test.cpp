// SPDX-License-Identifier: GPL-3.0-or-later
// A stock wire solved for emission as the front ends ask for it: the heating voltage found is a
// single that, put through the design on the wire, gives the required real emission as nearly
// as a single voltage can; the refusals and the texts that name them.

#include "core/service.h"

#include "core/catalogue.h"
#include "tests/core/number_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dravelin {
namespace {

constexpr TemperatureModel kModels[] = {TemperatureModel::Levels, TemperatureModel::Any};

double IerOnWire(float Ie, float T, float U, double dw, TemperatureModel model) {
  auto design = EvaluateOnWire({Ie, T, U}, dw, model);
  return std::holds_alternative<Design>(design)
             ? static_cast<double>(std::get<Design>(design).results.Ier)
             : NAN;
}

TEST(WireSolvedForEmission, TheVoltageFoundGivesTheRequiredEmissionOnTheWire) {
  struct Case {
    double dw;
    float Ie, T;
  };
  const Case cases[] = {{0.2, 100, 1000}, {0.2, 10, 1000},   {0.05, 5, 500},     {0.5, 2000, 3000},
                        {1.0, 500, 100},  {0.03, 1, 40},     {0.12, 37.5, 4321}, {2.0, 5e4, 1e5},
                        {0.2, 1e4, 1000}, {0.2, 0.01f, 1000}};
  for (const auto model : kModels) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.dw) + " mm, " + std::to_string(c.Ie) + " mA, " +
                   std::to_string(c.T) + " h, model " + std::to_string(static_cast<int>(model)));
      auto solved = EvaluateWireForEmission(c.Ie, c.T, c.dw, model);
      ASSERT_TRUE(std::holds_alternative<Design>(solved));
      const Design& design = std::get<Design>(solved);
      EXPECT_EQ(design.wireDiameter, c.dw);
      EXPECT_EQ(design.requiredIer, c.Ie);
      EXPECT_EQ(design.inputs.Ie, c.Ie);
      EXPECT_EQ(design.inputs.T, c.T);
      EXPECT_FALSE(design.results.levelExhausted);
      EXPECT_EQ(design.results.d, static_cast<float>(c.dw));
      EXPECT_EQ(design.results.Temp, TemperatureOnWire(c.dw, c.T, model).kelvin);

      // The inverse: the voltage found, through the existing design on the wire.
      const float U = design.inputs.U;
      const double Ier = IerOnWire(c.Ie, c.T, U, c.dw, model);
      EXPECT_EQ(Ier, design.results.Ier);
      const double miss = std::fabs(Ier - c.Ie);
      // Nearest: neither neighbouring single does better.
      EXPECT_LE(miss, std::fabs(IerOnWire(c.Ie, c.T, std::nextafter(U, 0.0f), c.dw, model) - c.Ie));
      EXPECT_LE(miss,
                std::fabs(IerOnWire(c.Ie, c.T, std::nextafter(U, HUGE_VALF), c.dw, model) - c.Ie));
      // To the precision claimed: within what one step of U moves Ier, and for a filament whose
      // cooled ends take less than half of it, a few parts in ten million.
      const double step =
          std::fabs(IerOnWire(c.Ie, c.T, std::nextafter(U, HUGE_VALF), c.dw, model) -
                    IerOnWire(c.Ie, c.T, std::nextafter(U, 0.0f), c.dw, model));
      EXPECT_LE(miss, step / 2 + std::fabs(c.Ie) * 6e-8);
      if (2 * design.results.Ls >= design.results.Lk) {
        EXPECT_LE(miss, 5e-7 * c.Ie);
      }
    }
  }
}

TEST(WireSolvedForEmission, ReadsTheTwoEntriesAsTheEntriesAreAndWritesTheVoltageFound) {
  const NumberSymbols& pl = SymbolsFor("pl_PL");
  auto solved = EvaluateWireForEmission("100", "1000", 0.2, pl, TemperatureModel::Levels);
  ASSERT_TRUE(std::holds_alternative<Design>(solved));
  const Design& design = std::get<Design>(solved);
  EXPECT_EQ(design.entryTexts[0], "100");
  EXPECT_EQ(design.entryTexts[1], "1000");
  // The voltage written so that it types back to the very single.
  EXPECT_EQ(NarrowToSingle(*ParseNumber(design.entryTexts[2], pl)), design.inputs.U);
  EXPECT_NE(design.entryTexts[2].find(','), std::string::npos);

  struct Refused {
    const char* Ie;
    const char* T;
    MessageId message;
  };
  const Refused refused[] = {
      {"abc", "1000", MessageId::NotANumber},   {"100", "", MessageId::NotANumber},
      {"-5", "x", MessageId::NotANumber},       {"0", "1000", MessageId::InvalidValues},
      {"100", "-1", MessageId::InvalidValues},  {"1e39", "1000", MessageId::InvalidValues},
      {"1.000", "1000", MessageId::NotANumber},  // a thousands dot, in Polish
  };
  for (const Refused& r : refused) {
    auto result = EvaluateWireForEmission(r.Ie, r.T, 0.2, pl, TemperatureModel::Levels);
    ASSERT_TRUE(std::holds_alternative<WireRefusal>(result)) << r.Ie << " " << r.T;
    EXPECT_EQ(std::get<WireRefusal>(result).message, r.message) << r.Ie << " " << r.T;
  }
}

TEST(WireSolvedForEmission, AWireTooThinIsRefusedWithTheLifetimeItReaches) {
  for (const auto model : kModels) {
    auto solved = EvaluateWireForEmission(100, 20000, 0.2, model);
    ASSERT_TRUE(std::holds_alternative<WireRefusal>(solved));
    const WireRefusal& refusal = std::get<WireRefusal>(solved);
    EXPECT_EQ(refusal.message, MessageId::WireTooThin);
    EXPECT_EQ(refusal.lifetime, 12000);  // 0.02 cm at 2400 K
    EXPECT_EQ(WireRefusalText(refusal, SymbolsFor("C")),
              "Drut jest zbyt cienki: nawet w 2400 K jego trwałość obliczona (12000 h) jest "
              "krótsza od zakładanej!");
    EXPECT_NE(WireRefusalText(refusal, SymbolsFor("C"), Language::English).find("(12000 h)"),
              std::string::npos);
  }
  // A message without a figure is its text alone.
  EXPECT_EQ(WireRefusalText({MessageId::OutOfRange}, SymbolsFor("C")),
            MessageFor(MessageId::OutOfRange).text);
}

TEST(WireSolvedForEmission, AVoltageBeyondTheSinglesIsOutOfRange) {
  // A fine wire asked for an emission so large that its length, and so the voltage, cannot be
  // held.
  auto solved = EvaluateWireForEmission(3e38f, 0.5f, 0.001, TemperatureModel::Levels);
  ASSERT_TRUE(std::holds_alternative<WireRefusal>(solved));
  EXPECT_EQ(std::get<WireRefusal>(solved).message, MessageId::OutOfRange);
}

}  // namespace
}  // namespace dravelin
