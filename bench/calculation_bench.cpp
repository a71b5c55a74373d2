// SPDX-License-Identifier: GPL-3.0-or-later
// ns per CalculateCathode call, for designs that end at each of the four levels, and per design
// at any temperature (which should stay under 2 µs).
//   build/bin/calculation_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
