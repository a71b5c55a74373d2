// SPDX-License-Identifier: GPL-3.0-or-later
// ns per CalculateCathode call, for designs that end at each of the four levels.
//   build/bin/calculation_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only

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

}  // namespace

BENCHMARK_MAIN();
