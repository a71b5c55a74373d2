// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filament model: four working-temperature levels tried from the hottest down, and the
// dimensioning of the filament at the level that reaches the required lifetime.
//
// Precision is part of the model. "Single" quantities are float (IEEE binary32), rounded to
// nearest-even wherever they are stored; the lifetime product is formed in double.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dravelin {

struct CathodeInputs {
  float Ie = 0;  // required emission current [mA]
  float T = 0;   // required lifetime [h]
  float U = 0;   // heating voltage [V]
};

struct CathodeResults {
  std::int32_t Tteor = 0;       // calculated lifetime [h]
  std::int16_t Temp = 0;        // working temperature of the level reached [K]
  float I = 0;                  // heating current [A]
  float d = 0;                  // filament diameter [mm]
  float Lk = 0;                 // geometric length of the filament [cm]
  float Ls = 0;                 // effective (emitting) length [cm]
  float Ier = 0;                // emission current the effective length gives [mA]
  float P = 0;                  // heating power U·I [W]; not among the seven figures shown
  bool levelExhausted = false;  // even the coolest level falls short of the lifetime
  // The lifetime product is not finite or does not fit Tteor, or a single result is not
  // finite: the figures cannot be shown. Only extreme entries get here.
  bool outOfRange = false;
  int level = 0;  // 1 to 4: the level whose values these are
};

// One row of the level table, with each constant's decimal value as the table prints it. H
// divides the emission current to give the heating power; it is an integer at levels 1 and 4 and
// a decimal (double) constant at levels 2 and 3. J, B and C enter the level calculation as the
// singles nearest to them; the model between the levels works with the decimal values.
struct TemperatureLevel {
  std::int16_t Temp;  // working temperature [K]
  double H;           // emission per watt of heating power [mA/W]
  std::int16_t K;     // current constant
  double Kt;          // lifetime factor [h/cm of diameter]
  double J;           // emission current density [A/cm²]
  double B;           // length coefficient
  double C;           // cooled-end coefficient
};

inline constexpr std::array<TemperatureLevel, 4> kTemperatureLevels{{
    {2700, 13, 1742, 8354.43038, 1.631, 0.1797, 0.446},
    {2600, 6.8, 1632, 31428.57143, 0.716, 0.1611, 0.422},
    {2500, 3.9, 1526, 130049.2611, 0.298, 0.1436, 0.399},
    {2400, 2, 1422, 600000, 0.116, 0.1275, 0.375},
}};

// What one level gives for the inputs, before the search decides whether to keep it.
struct LevelTrial {
  float P = 0;                   // heating power [W]
  float I = 0;                   // heating current [A]
  float d = 0;                   // filament diameter [cm]
  double lifetime = 0;           // d × Kt rounded to the nearest integer, ties to even [h]
  bool reachesLifetime = false;  // lifetime is not shorter than the required T
};

LevelTrial TryLevel(const TemperatureLevel& level, const CathodeInputs& inputs) noexcept;

struct LevelStep {
  int level = 0;  // 1 to 4
  const TemperatureLevel* row = nullptr;
  LevelTrial trial;
  bool kept = false;  // the calculation goes on with this level's values
};

// The successive approximation: each level tried from the hottest down, up to the first that
// lasts long enough, or all four when none does; the last step tried is the one kept.
struct LevelWalk {
  std::array<LevelStep, kTemperatureLevels.size()> steps{};
  std::size_t count = 0;
  bool levelExhausted = false;  // even the coolest level falls short; it is kept all the same

  std::span<const LevelStep> tried() const { return {steps.data(), count}; }
  const LevelStep& kept() const { return steps[count - 1]; }
};

LevelWalk WalkLevels(const CathodeInputs& inputs) noexcept;

// The diameter is worked in centimetres and shown in millimetres; the conversion is a single
// multiplication, rounded like every other.
constexpr float DiameterInMillimetres(float centimetres) noexcept {
  return 10.0f * centimetres;
}

// Pure: the same inputs give the same results, bit for bit. Ie, T and U must be greater than 0.
CathodeResults CalculateCathode(const CathodeInputs& inputs) noexcept;

}  // namespace dravelin
