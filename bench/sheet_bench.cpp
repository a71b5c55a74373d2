// SPDX-License-Identifier: GPL-3.0-or-later
// The design sheet's pages for 100 mA / 1000 h / 4 V under each model, and the charts of the
// temperature along the filament and of the filament in service alone, as the windows draw them.
//
//   build/bin/sheet_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only

#include "core/design_sheet.h"
#include "core/evaluation.h"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

using namespace dravelin;

Design DesignUnder(TemperatureModel model) {
  return std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, model));
}

void SheetPages(benchmark::State& state) {
  const Design design = DesignUnder(static_cast<TemperatureModel>(state.range(0)));
  const NumberSymbols symbols;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DesignSheetPages(design, symbols, {"2026-12-14", "1.2.3"}));
  }
}
BENCHMARK(SheetPages)
    ->Arg(static_cast<int>(TemperatureModel::Levels))
    ->Arg(static_cast<int>(TemperatureModel::Any))
    ->Arg(static_cast<int>(TemperatureModel::Balance))
    ->Unit(benchmark::kMillisecond);

void ProfileChart(benchmark::State& state) {
  const Design design = DesignUnder(TemperatureModel::Balance);
  const NumberSymbols symbols;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProfileChartSvg(design, symbols));
  }
}
BENCHMARK(ProfileChart)->Unit(benchmark::kMillisecond);

// The filament in service's chart, which solves the filament at each of its points.
void ServiceChart(benchmark::State& state) {
  const Design design = DesignUnder(static_cast<TemperatureModel>(state.range(0)));
  const NumberSymbols symbols;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ServiceChartSvg(design, symbols));
  }
}
BENCHMARK(ServiceChart)
    ->Arg(static_cast<int>(TemperatureModel::Levels))
    ->Arg(static_cast<int>(TemperatureModel::Balance))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
