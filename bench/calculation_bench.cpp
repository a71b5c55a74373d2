// SPDX-License-Identifier: GPL-3.0-or-later
// ns per CalculateCathode call, for designs that end at each of the four levels, and per design
// at any temperature (which should stay under 2 µs); µs per --solve design on either model, over
// a spread of tubes (at any temperature it should stay under 50 µs); µs for the seven points of
// a filament in service, at 85 to 115 % of its heating voltage or current (under 20 µs). On the
// heat balance: µs per design (under 1 ms) and for the seven points in service (under 5 ms);
// report the median of the repetitions.
//   build/bin/calculation_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"
#include "calculation/heat_balance.h"
#include "calculation/operating.h"
#include "calculation/solver.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <random>
#include <vector>

namespace {

void CalculateCathodeAtLevel(benchmark::State& state) {
  // Required lifetimes that stop the search at level 1, 2, 3 and 4 for Ie = 100 mA, U = 4 V.
  constexpr float kLifetimes[] = {50, 100, 1000, 20000};
  dravelin::CathodeInputs inputs{100, kLifetimes[state.range(0) - 1], 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(dravelin::CalculateCathode(inputs));
  }
}
BENCHMARK(CalculateCathodeAtLevel)->DenseRange(1, 4);

// The hottest whole kelvin that lasts: at the hottest level at once (50 h), by bisection between
// the levels (1000 h: 2565 K; 5000 h: below 2500 K), and the shortfall at 2400 K (20 000 h).
void CalculateCathodeAtAnyTemperature(benchmark::State& state) {
  dravelin::CathodeInputs inputs{100, static_cast<float>(state.range(0)), 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    benchmark::DoNotOptimize(dravelin::CalculateCathodeAtAnyTemperature(inputs));
  }
}
BENCHMARK(CalculateCathodeAtAnyTemperature)
    ->ArgName("T")
    ->Arg(50)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000);

// Tubes of a few mA to 2 A of required real emission, the usual lifetimes and heating voltages,
// in a fixed pseudo-random order; among them designs with no solution.
std::vector<dravelin::CathodeInputs> TubesToMatch() {
  constexpr std::array<float, 6> kLifetimes{500, 1000, 2000, 3000, 5000, 10000};
  constexpr std::array<float, 8> kVoltages{1.4f, 2, 2.5f, 4, 5, 6.3f, 12.6f, 20};
  std::mt19937 random(20240601);
  std::uniform_real_distribution<float> emission(1, 2000);
  std::vector<dravelin::CathodeInputs> tubes(256);
  for (dravelin::CathodeInputs& tube : tubes) {
    tube = {emission(random), kLifetimes[random() % kLifetimes.size()],
            kVoltages[random() % kVoltages.size()]};
  }
  return tubes;
}

// One design per iteration, the tubes in turn: the time is the mean over the spread.
void SolveForEmission(benchmark::State& state) {
  const auto model = static_cast<dravelin::TemperatureModel>(state.range(0));
  const std::vector<dravelin::CathodeInputs> tubes = TubesToMatch();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dravelin::SolveForEmission(tubes[next], model));
    next = (next + 1) % tubes.size();
  }
}
BENCHMARK(SolveForEmission)
    ->ArgName("any")
    ->Arg(static_cast<int>(dravelin::TemperatureModel::Levels))
    ->Arg(static_cast<int>(dravelin::TemperatureModel::Any))
    ->Unit(benchmark::kMicrosecond);

// The worked example 100 mA / 1000 h / 4 V at any temperature (2565 K), run at 85 to 115 % of
// its heating voltage (range 0) or current (range 1): a temperature solved per point.
void ServiceRows(benchmark::State& state) {
  const auto quantity = static_cast<dravelin::HeatingQuantity>(state.range(0));
  const dravelin::CathodeResults design =
      dravelin::CalculateCathode({100, 1000, 4}, dravelin::TemperatureModel::Any);
  const dravelin::Filament filament = dravelin::FilamentOf(design);
  double nominal = quantity == dravelin::HeatingQuantity::Voltage ? 4.0 : design.I;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nominal);
    benchmark::DoNotOptimize(dravelin::ServiceRows(filament, quantity, nominal));
  }
}
BENCHMARK(ServiceRows)
    ->ArgName("current")
    ->Arg(static_cast<int>(dravelin::HeatingQuantity::Voltage))
    ->Arg(static_cast<int>(dravelin::HeatingQuantity::Current))
    ->Unit(benchmark::kMicrosecond);

// On the heat balance: the worked example, an ionization-gauge filament, an X-ray-like one, the
// worked example on 3 spans and a thoriated filament at 2000 K.
struct BalanceCase {
  dravelin::CathodeInputs inputs;
  dravelin::BalanceSettings settings;
};
const BalanceCase kBalanceCases[] = {
    {{100, 1000, 4}, {}},
    {{4, 20000, 3}, {}},
    {{1000, 20, 8}, {}},
    {{100, 1000, 4}, {750, 3, 1}},
    {{250, 1000, 5}, {750, 1, 1, dravelin::FilamentMaterial::Thoriated}},
};

void BalanceDesign(benchmark::State& state) {
  const BalanceCase& c = kBalanceCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(dravelin::DesignOnBalance(c.inputs, c.settings));
  }
}
BENCHMARK(BalanceDesign)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The seven points of the worked example's filament on the balance, at 85 to 115 % of its
// heating voltage (range 0) or current (range 1).
void BalanceServiceRows(benchmark::State& state) {
  const auto quantity = static_cast<dravelin::HeatingQuantity>(state.range(0));
  const dravelin::BalanceDesign design = dravelin::DesignOnBalance({100, 1000, 4}, {});
  const dravelin::BalanceFilament filament = dravelin::FilamentOf(design);
  const double nominal = quantity == dravelin::HeatingQuantity::Voltage ? design.U : design.I;
  const std::vector<double> ratios{0.85, 0.9, 0.95, 1, 1.05, 1.1, 1.15};
  for (auto _ : state) {
    benchmark::DoNotOptimize(dravelin::BalanceServiceRows(filament, quantity, nominal, ratios));
  }
}
BENCHMARK(BalanceServiceRows)
    ->ArgName("current")
    ->Arg(static_cast<int>(dravelin::HeatingQuantity::Voltage))
    ->Arg(static_cast<int>(dravelin::HeatingQuantity::Current))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
