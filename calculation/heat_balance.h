// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filament as a steady heat balance along the wire, beside the levels and any temperature:
// tungsten's published characteristics from 1800 to 3200 K instead of the level table's samples.
//
// A span is a straight wire of diameter d and length L between two supports at Ts, carrying the
// current I in vacuum:
//   d/dx(k·A·dT/dx) + I²·ρ(T)/A − π·d·W(T) = 0,  A = π·d²/4,
// with T = Ts at both supports and the hottest point Tm at mid-span. ρ and W are Jones's (1926),
// k is Hust & Lankford's (1984) up to 3000 K and Tolias's (2017) above (doc/data). A filament is
// N spans in series, each between supports at Ts, and M such strands in parallel.
//
// Everything is double. The span's integrals hold to 1e-6 relative (the tests halve the step).

#include "calculation/cathode.h"
#include "calculation/operating.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dravelin {

enum class FilamentMaterial {
  Tungsten,   // pure tungsten: J = 60.2·T²·exp(−52 400/T)
  Thoriated,  // thoriated tungsten, complete thorium layer: J = 3.0·T²·exp(−30 500/T)
};

// The material by the name the command lines give it: "tungsten" or "thoriated".
std::optional<FilamentMaterial> FilamentMaterialNamed(std::string_view name) noexcept;
std::string_view NameOf(FilamentMaterial material) noexcept;

// The hottest point's span on the balance; the tables hold 300–3600 K.
inline constexpr int kCoolestOnBalance = 1800;  // [K]
inline constexpr int kHottestOnBalance = 3200;  // [K]
// Thoriated tungsten's emission was measured up to 2000 K; hotter, the thorium layer
// evaporates faster than it is supplied and the law no longer holds.
inline constexpr int kHottestThoriated = 2000;       // [K]
inline constexpr int kThoriatedDesignKelvin = 2000;  // its design temperature unless one is given
// The supports: 750 K by default, and no cooler than the tables' 300 K.
inline constexpr double kDefaultSupportKelvin = 750;  // [K]
inline constexpr double kCoolestSupportKelvin = 300;  // [K]
inline constexpr int kMostSpans = 1000;
inline constexpr int kMostStrands = 1000;

struct BalanceSettings {
  double supportKelvin = kDefaultSupportKelvin;  // Ts
  int spans = 1;                                 // N, in series
  int strands = 1;                               // M, in parallel
  FilamentMaterial material = FilamentMaterial::Tungsten;
  // The hottest point's temperature to design at; none: the hottest whole kelvin that lasts
  // (pure tungsten) or kThoriatedDesignKelvin (thoriated).
  std::optional<int> hottestKelvin{};

  bool operator==(const BalanceSettings&) const = default;
};

enum class BalanceRefusal {
  None,
  SupportTooCold,          // Ts below kCoolestSupportKelvin, or not a finite number
  SupportNotBelowHottest,  // Ts is not below the hottest point's temperature
  SpansOutOfRange,         // N not a whole number from 1 to kMostSpans
  StrandsOutOfRange,       // M not a whole number from 1 to kMostStrands
  HottestOutOfRange,       // the hottest point asked for lies outside the material's span
  NoFilament,              // Ie, T, U or the wire's diameter is not a positive finite number
  // No d and L meet U and Ie: even the shortest span takes more than U/N between its supports,
  // the cooled ends taking the whole of it.
  CooledEndsTakeAll,
};

// The one check of the settings every front end makes, in the order above; the hottest point
// is checked against the material's span, and Ts against it or against the coolest design
// temperature when none is given.
BalanceRefusal CheckBalanceSettings(const BalanceSettings& settings) noexcept;

// The published characteristics between their rows, as the balance takes them.
double Resistivity(double kelvin) noexcept;          // ρ [Ω·cm]: ln ρ linear in ln T
double RadiatedPerArea(double kelvin) noexcept;      // W [W/cm²]: ln W linear in ln T
double ThermalConductivity(double kelvin) noexcept;  // k [W/(cm·K)]: linear in T
double EmissionDensity(double kelvin, FilamentMaterial material) noexcept;  // J [A/cm²]
// The book's lifetime factor Kt [h/cm of diameter], ln Kt linear in 1/T between the levels and
// the end intervals' lines continued.
double LifetimeFactor(double kelvin) noexcept;

// One span's shape: the supports' and the hottest point's temperature, and how far the current
// exceeds that of an endless wire at Tm, I∞ = (π/2)·d^1.5·√(W(Tm)/ρ(Tm)), as ln(ξ² − 1) with
// ξ = I/I∞: a long span has ξ close to 1, a short one a large ξ.
struct SpanShape {
  double supportKelvin = kDefaultSupportKelvin;
  double hottestKelvin = 0;
  double logExcess = 0;  // ln(ξ² − 1)

  double currentRatio() const noexcept;  // ξ
};

// The span's integrals, from the support to the hottest point, per power of d [cm] that scales
// them out: for given Ts and Tm they depend on ξ alone.
struct SpanIntegrals {
  double length = 0;     // L / √d [cm^½]
  double voltage = 0;    // V [V]
  double emission = 0;   // emission / d^1.5 [A/cm^1.5]
  double radiated = 0;   // radiated power / d^1.5 [W/cm^1.5]
  double conducted = 0;  // power conducted into both supports / d^1.5 [W/cm^1.5]
  double heating = 0;    // V·I / d^1.5 [W/cm^1.5]
};

// `stepDivisions` splits every interval of the quadrature into that many: 1 is the model's own,
// 2 halves its step.
SpanIntegrals IntegrateSpan(const SpanShape& shape, int stepDivisions = 1) noexcept;

// The same from the hottest point down to `kelvin` only, on both sides: the length of the span
// that is hotter than `kelvin`, and the rest likewise. kelvin lies in [Ts, Tm].
SpanIntegrals IntegrateSpanAbove(const SpanShape& shape, double kelvin) noexcept;

// The current of an endless wire of diameter d [cm] at `kelvin` [A].
double EndlessWireCurrent(double dCentimetres, double kelvin) noexcept;

// One temperature the design tried, coarse to fine.
struct BalanceTrial {
  int kelvin = 0;
  double lifetime = 0;  // [h]
  bool lasts = false;
};

struct BalanceDesign {
  BalanceRefusal refusal = BalanceRefusal::None;
  BalanceSettings settings;
  int Temp = 0;               // the hottest point [K]
  double d = 0;               // diameter [mm]
  double Lk = 0;              // geometric length per strand, N spans [cm]
  double spanLength = 0;      // one span [cm]
  double U = 0;               // heating voltage [V]
  double I = 0;               // heating current drawn by the M strands [A]
  double P = 0;               // U·I [W]
  double Ier = 0;             // emission integrated along every span of every strand [mA]
  double Ls = 0;              // emission-equivalent length per strand: Ier / (M·J(Tm)·π·d) [cm]
  double dVend = 0;           // voltage lost per end [V]
  double Lcend = 0;           // cooled length per end [cm]
  double conducted = 0;       // heating power conducted into the supports [W]
  double radiated = 0;        // heating power radiated [W]
  bool lifetimeKnown = true;  // false for thoriated tungsten: its thorium supply sets its life
  double lifetime = 0;        // Kt(Tm)·d, d in cm, rounded to the hour, ties to even [h]
  bool shortfall = false;     // even the coolest temperature allowed does not last
  SpanShape shape;
  std::vector<BalanceTrial> trials;  // the temperatures tried, coarse to fine, the kept one last
};

// The filament whose U and emission Ier are both Ie and U (Ier is the real emission), at the
// hottest whole kelvin from 1800 to 3200 K whose lifetime reaches T, or at the settings' own
// temperature; thoriated tungsten at kThoriatedDesignKelvin unless given.
BalanceDesign DesignOnBalance(const CathodeInputs& inputs, const BalanceSettings& settings);

// At one hottest-point temperature, whether it lasts or not (`shortfall` says it does not).
BalanceDesign DesignOnBalanceAt(const CathodeInputs& inputs, const BalanceSettings& settings,
                                int kelvin);

// On a stock wire of diameter dw [mm]: the hottest whole kelvin whose lifetime Kt·dw reaches
// inputs.T (or the settings' own), and the span length that takes inputs.U there; inputs.Ie is
// only compared with Ier.
BalanceDesign DesignOnBalanceWire(double dw, const CathodeInputs& inputs,
                                  const BalanceSettings& settings);

// On a stock wire of diameter dw [mm] for the real emission Ie [mA] and the lifetime T [h]: the
// hottest whole kelvin that lasts (or the settings' own), the span length whose emission is Ie
// there, and the heating voltage it takes. The design's U is that voltage.
BalanceDesign SolveBalanceWire(double dw, float Ie, float T, const BalanceSettings& settings);

// The seven results (and P) of a design that was not refused, stored as the other models store
// theirs; Tteor is 0 where the lifetime is not known.
CathodeResults ResultsOf(const BalanceDesign& design) noexcept;

// A filament as built, on the balance.
struct BalanceFilament {
  double d = 0;   // diameter [mm]
  double Lk = 0;  // geometric length per strand [cm]
  BalanceSettings settings;
};

BalanceFilament FilamentOf(const BalanceDesign& design) noexcept;

// The filament at one heating voltage [V] or total current [A]: the hottest point solved from
// the balance, refused (ServiceRefusal::BelowBalance, AboveBalance) outside 1800–3200 K (the
// material's own span) and never extrapolated. Lc is the cooled length per end, Ls the
// emission-equivalent length, lifetime NaN for thoriated tungsten.
OperatingPoint OperateOnBalance(const BalanceFilament& filament, HeatingQuantity quantity,
                                double value) noexcept;

// The filament run so that its hottest point is at `kelvin`, within the material's span: the
// voltage and current that take it there.
OperatingPoint OperateOnBalanceAt(const BalanceFilament& filament, double kelvin) noexcept;

// As ServiceRows does for the other models: the filament at each ratio of `nominal`.
std::vector<ServiceRow> BalanceServiceRows(const BalanceFilament& filament,
                                           HeatingQuantity quantity, double nominal,
                                           std::span<const double> ratios);

// One point of the temperature along a span, from one support to mid-span.
struct ProfilePoint {
  double x = 0;         // distance from the support [cm]
  double kelvin = 0;    // T(x)
  double emission = 0;  // J(T(x)) [A/cm²]
};

// The temperature along one span of the design or filament, from its support to mid-span, at
// `count` points (≥ 2); the other half is its mirror.
std::vector<ProfilePoint> SpanProfile(const SpanShape& shape, double dMillimetres,
                                      FilamentMaterial material, int count = 64);

}  // namespace dravelin
