// SPDX-License-Identifier: GPL-3.0-or-later
// Rows per second through the whole batch path of dravelin-calc (read, parse, calculate, write),
// and the time of one --solve.
//   build/bin/cli_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
// items_per_second of BatchRows is rows per second on one core, from the machine form and from
// the forms spreadsheets save; with --operating each row read gives its seven points in service.

#include "calculation/solver.h"
#include "cli/options.h"
#include "cli/run.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using dravelin::cli::Format;

// A table of tubes: emission currents of a few mA to a few A with three decimals, the usual
// lifetimes and the usual heating voltages, in a fixed pseudo-random order.
std::string TubeTable(std::size_t rows) {
  constexpr std::array<const char*, 6> kLifetimes{"500", "1000", "2000", "3000", "5000", "10000"};
  constexpr std::array<const char*, 8> kVoltages{"1.4", "2", "2.5", "4", "5", "6.3", "12.6", "20"};
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> thousandths(1000, 2000000);
  std::string table = "Ie,T,U\n";
  for (std::size_t i = 0; i < rows; ++i) {
    const int ie = thousandths(random);
    table += std::to_string(ie / 1000) + '.' + std::to_string(1000 + ie % 1000).substr(1) + ',' +
             kLifetimes[random() % kLifetimes.size()] + ',' +
             kVoltages[random() % kVoltages.size()] + '\n';
  }
  return table;
}

// The same table as a spreadsheet where the comma is the decimal separator saves it: with
// semicolons, or as "Unicode text" (tabs, CRLF, UTF-16LE with its byte order mark).
enum class Sheet { Machine, Semicolons, UnicodeText };

std::string Saved(const std::string& table, Sheet sheet) {
  if (sheet == Sheet::Machine) {
    return table;
  }
  std::string text;
  for (const char c : table) {
    if (c == ',') {
      text += sheet == Sheet::Semicolons ? ';' : '\t';
    } else if (c == '.') {
      text += ',';
    } else if (c == '\n' && sheet == Sheet::UnicodeText) {
      text += "\r\n";
    } else {
      text += c;
    }
  }
  if (sheet == Sheet::Semicolons) {
    return text;
  }
  std::string utf16 = "\xFF\xFE";  // the table is ASCII: one unit per byte
  for (const char c : text) {
    utf16 += c;
    utf16 += '\0';
  }
  return utf16;
}

void BatchRows(benchmark::State& state, Format format, Sheet sheet,
               dravelin::TemperatureModel model = dravelin::TemperatureModel::Levels,
               std::optional<dravelin::HeatingQuantity> operating = std::nullopt) {
  constexpr std::size_t kRows = 200000;
  std::string table = Saved(TubeTable(kRows), sheet);
  dravelin::cli::Options options;
  options.format = format;
  options.temperature = model;
  options.batchPath = "-";
  options.operating = operating;
  // A user whose decimal separator is the comma, as for such sheets.
  const dravelin::NumberSymbols user{.decimalPoint = ","};
  // Buffered as main() buffers the standard output.
  std::FILE* sink = std::fopen("/dev/null", "w");
  std::vector<char> sinkBuffer(dravelin::cli::kStreamBufferSize);
  std::setvbuf(sink, sinkBuffer.data(), _IOFBF, sinkBuffer.size());
  for (auto _ : state) {
    std::FILE* rows = fmemopen(table.data(), table.size(), "r");
    benchmark::DoNotOptimize(dravelin::cli::Run(options, user, rows, sink, sink));
    std::fclose(rows);
  }
  std::fclose(sink);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK_CAPTURE(BatchRows, csv, Format::Csv, Sheet::Machine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRows, json, Format::Json, Sheet::Machine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRows, csv_from_semicolons, Format::Csv, Sheet::Semicolons)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRows, csv_any_temperature, Format::Csv, Sheet::Machine,
                  dravelin::TemperatureModel::Any)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRows, csv_from_unicode_text, Format::Csv, Sheet::UnicodeText)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRows, csv_operating_voltage, Format::Csv, Sheet::Machine,
                  dravelin::TemperatureModel::Levels, dravelin::HeatingQuantity::Voltage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchRows, csv_operating_current, Format::Csv, Sheet::Machine,
                  dravelin::TemperatureModel::Levels, dravelin::HeatingQuantity::Current)
    ->Unit(benchmark::kMillisecond);

// The required emission lies inside a level (100 mA), across a level change (185 mA) and where
// two levels both give it (2900 mA), at 1000 h and 4 V.
void SolveForEmission(benchmark::State& state) {
  const dravelin::CathodeInputs required{static_cast<float>(state.range(0)), 1000, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(dravelin::SolveForEmission(required));
  }
}
BENCHMARK(SolveForEmission)
    ->ArgName("Ie")
    ->Arg(100)
    ->Arg(185)
    ->Arg(2900)
    ->Unit(benchmark::kMicrosecond);

void SolveForEmissionAtAnyTemperature(benchmark::State& state) {
  const dravelin::CathodeInputs required{static_cast<float>(state.range(0)), 1000, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(dravelin::SolveForEmission(required, dravelin::TemperatureModel::Any));
  }
}
BENCHMARK(SolveForEmissionAtAnyTemperature)
    ->ArgName("Ie")
    ->Arg(100)
    ->Arg(2900)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
