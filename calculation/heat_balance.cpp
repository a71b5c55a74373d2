// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/heat_balance.h"

#include "calculation/any_temperature.h"
#include "calculation/zero_between.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <variant>

namespace dravelin {

namespace {

constexpr double kPi = std::numbers::pi;

struct JonesRow {
  double kelvin;
  double reducedResistance;  // R′ [µΩ]: a filament 1 cm long and 1 cm in diameter
  double radiatedPerArea;    // W [W/cm²]
};

struct ConductivityRow {
  double kelvin;
  double conductivity;  // k [W/(cm·K)]
};

#include "tungsten_conductivity.inc"
#include "tungsten_jones.inc"

// −expm1(c·ℓ)/c: ∫ (θ/y)^(c−1) dθ/y from x to y, with ℓ = ln(x/y) ≤ 0, without the loss of
// digits that 1 − (x/y)^c suffers for x close to y.
double Phi(double c, double l) {
  return -std::expm1(c * l) / c;
}

// Phi(c1, ℓ) − Phi(c2, ℓ). Both are −ℓ to first order; for small ℓ the difference is summed as
// its own series, −Σ (c1^(n−1) − c2^(n−1))·ℓⁿ/n! from n = 2, so that it keeps every digit
// however close x lies to the hottest point.
double PhiDifference(double c1, double c2, double l) {
  if (std::abs(l) * std::max(std::abs(c1), std::abs(c2)) >= 0.5) {
    return Phi(c1, l) - Phi(c2, l);
  }
  double power1 = c1;
  double power2 = c2;
  double lPower = l * l / 2;  // ℓⁿ/n! at n = 2
  double sum = 0;
  for (int n = 2; n < 60; ++n) {
    const double term = (power1 - power2) * lPower;
    sum += term;
    if (std::abs(term) <= 1e-18 * std::abs(sum)) {
      break;
    }
    power1 *= c1;
    power2 *= c2;
    lPower *= l / (n + 1);
  }
  return -sum;
}

// One interval between two neighbouring rows of either table: ρ and W are power laws of T
// there (ln linear in ln T), k is linear in T.
struct Piece {
  double lo = 0;
  double hi = 0;
  double rhoExponent = 0;  // ρ ∝ T^rhoExponent
  double wExponent = 0;    // W ∝ T^wExponent
  double kA = 0;           // k = kA + kB·T
  double kB = 0;
  double lnRhoHi = 0;       // ln ρ(hi), ρ in Ω·cm
  double lnWHi = 0;         // ln W(hi)
  double kRhoIntegral = 0;  // ∫ k·ρ dT over the piece
  double kWIntegral = 0;    // ∫ k·W dT over the piece

  // ∫ k·ρ dT from x to the top y of a stretch of this piece whose ρ(y) = exp(lnRhoTop), with
  // ℓ = ln(x/y); likewise for W.
  double KRhoIntegral(double y, double lnRhoTop, double l) const {
    return std::exp(lnRhoTop) * y *
           (kA * Phi(rhoExponent + 1, l) + kB * y * Phi(rhoExponent + 2, l));
  }
  double KWIntegral(double y, double lnWTop, double l) const {
    return std::exp(lnWTop) * y * (kA * Phi(wExponent + 1, l) + kB * y * Phi(wExponent + 2, l));
  }
};

struct Tables {
  std::vector<Piece> pieces;

  // The piece that holds T, T in [lo, hi]; at a row, the one above it.
  std::size_t PieceHolding(double kelvin) const {
    const auto above = std::upper_bound(pieces.begin(), pieces.end(), kelvin,
                                        [](double t, const Piece& p) { return t < p.hi; });
    return above == pieces.end() ? pieces.size() - 1
                                 : static_cast<std::size_t>(above - pieces.begin());
  }
  // The piece just below T: lo < T ≤ hi. The balance runs downward from the hottest point, so
  // at a row the hottest point's own piece is the one beneath it.
  std::size_t PieceBelow(double kelvin) const {
    const auto above = std::lower_bound(pieces.begin(), pieces.end(), kelvin,
                                        [](const Piece& p, double t) { return p.hi < t; });
    return above == pieces.end() ? pieces.size() - 1
                                 : static_cast<std::size_t>(above - pieces.begin());
  }
};

Tables BuildTables() {
  // Jones's rows where tungsten radiates at all (from 300 K); ρ = π·R′/4, in Ω·cm.
  std::vector<JonesRow> jones;
  for (const JonesRow& row : kJonesTable) {
    if (row.radiatedPerArea > 0) {
      jones.push_back({row.kelvin, kPi * row.reducedResistance / 4 * 1e-6, row.radiatedPerArea});
    }
  }
  const double lowest = std::max(jones.front().kelvin, std::begin(kConductivityTable)->kelvin);
  const double highest =
      std::min(jones.back().kelvin, std::prev(std::end(kConductivityTable))->kelvin);
  std::vector<double> rows;
  for (const JonesRow& row : jones) {
    rows.push_back(row.kelvin);
  }
  for (const ConductivityRow& row : kConductivityTable) {
    rows.push_back(row.kelvin);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::erase_if(rows, [&](double t) { return t < lowest || t > highest; });

  Tables tables;
  std::size_t j = 0;  // Jones's pair [j, j + 1]
  std::size_t c = 0;  // the conductivity pair [c, c + 1]
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    Piece piece;
    piece.lo = rows[i];
    piece.hi = rows[i + 1];
    while (jones[j + 1].kelvin < piece.hi) {
      ++j;
    }
    while (kConductivityTable[c + 1].kelvin < piece.hi) {
      ++c;
    }
    const JonesRow& a = jones[j];
    const JonesRow& b = jones[j + 1];
    const double lnSpan = std::log(b.kelvin / a.kelvin);
    piece.rhoExponent = std::log(b.reducedResistance / a.reducedResistance) / lnSpan;
    piece.wExponent = std::log(b.radiatedPerArea / a.radiatedPerArea) / lnSpan;
    piece.lnRhoHi =
        std::log(a.reducedResistance) + piece.rhoExponent * std::log(piece.hi / a.kelvin);
    piece.lnWHi = std::log(a.radiatedPerArea) + piece.wExponent * std::log(piece.hi / a.kelvin);
    const ConductivityRow& ka = kConductivityTable[c];
    const ConductivityRow& kb = kConductivityTable[c + 1];
    piece.kB = (kb.conductivity - ka.conductivity) / (kb.kelvin - ka.kelvin);
    piece.kA = ka.conductivity - piece.kB * ka.kelvin;
    const double l = std::log(piece.lo / piece.hi);
    piece.kRhoIntegral = piece.KRhoIntegral(piece.hi, piece.lnRhoHi, l);
    piece.kWIntegral = piece.KWIntegral(piece.hi, piece.lnWHi, l);
    tables.pieces.push_back(piece);
  }
  return tables;
}

// Built once from the generated tables: every design asks for them.
const Tables& TheTables() {
  static const Tables tables = BuildTables();
  return tables;
}

double LnRhoAt(const Piece& piece, double kelvin) {
  return piece.lnRhoHi + piece.rhoExponent * std::log(kelvin / piece.hi);
}
double LnWAt(const Piece& piece, double kelvin) {
  return piece.lnWHi + piece.wExponent * std::log(kelvin / piece.hi);
}

// Gauss–Legendre nodes and weights on [−1, 1], from Newton's method on the Legendre polynomial.
constexpr int kNodesPerInterval = 8;
struct GaussRule {
  std::array<double, kNodesPerInterval> x{};
  std::array<double, kNodesPerInterval> weight{};
};
GaussRule BuildGaussRule() {
  GaussRule rule;
  constexpr int n = kNodesPerInterval;
  for (int i = 0; i < n; ++i) {
    double x = std::cos(kPi * (i + 0.75) / (n + 0.5));
    double derivative = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1;
      double p1 = x;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      derivative = n * (x * p1 - p0) / (x * x - 1);
      const double step = p1 / derivative;
      x -= step;
      if (std::abs(step) < 1e-16) {
        break;
      }
    }
    rule.x[static_cast<std::size_t>(i)] = x;
    rule.weight[static_cast<std::size_t>(i)] = 2 / ((1 - x * x) * derivative * derivative);
  }
  return rule;
}
const GaussRule& TheGaussRule() {
  static const GaussRule rule = BuildGaussRule();
  return rule;
}

double EmissionAt(double kelvin, FilamentMaterial material) {
  return material == FilamentMaterial::Thoriated
             ? 3.0 * kelvin * kelvin * std::exp(-30500 / kelvin)
             : 60.2 * kelvin * kelvin * std::exp(-52400 / kelvin);
}

// The span's integrals from a lower temperature up to the hottest point, in w = √(Tm − T), the
// variable in which the gradient's zero at Tm leaves no singularity: dT = −2w·dw and q ∝ w
// there. Everything that depends on the temperature alone is worked out once per node; the
// current enters only through ε = ξ² − 1, so that the search for it costs a sum per step.
//
// Scaled by the diameter, the heat source is s = (4/d)·σ, σ = ξ²·R·ρ(T) − W(T), R = W(Tm)/ρ(Tm),
// and q = (2/√d)·Q with Q² = 2∫_T^Tm k·σ dθ = 2·(D + ε·R·F), where F = ∫_T^Tm k·ρ and
// D = ∫_T^Tm k·(R·ρ − W) ≥ 0; both are summed over the pieces from the hottest point down, D from
// differences that keep their digits near Tm (PhiDifference).
//
// A long span has ε close to 0, and its integrands then rise sharply near w = 0, to a height
// ~1/√ε over a width ~√ε: most of the span is at the hottest point. That part, 2·k(Tm)/√(a0 +
// a1·w²) with the integrand's own leading coefficients, is integrated in closed form and only the
// smooth rest by the rule, on intervals that shrink geometrically towards w = 0.
class SpanQuadrature {
 public:
  SpanQuadrature(double hottestKelvin, double lowerKelvin, FilamentMaterial material,
                 int stepDivisions) {
    const Tables& tables = TheTables();
    const std::size_t top = tables.PieceBelow(hottestKelvin);
    const Piece& hotPiece = tables.pieces[top];
    k_ = hotPiece.kA + hotPiece.kB * hottestKelvin;
    lnRho_ = LnRhoAt(hotPiece, hottestKelvin);
    lnW_ = LnWAt(hotPiece, hottestKelvin);
    rho_ = std::exp(lnRho_);
    w_ = std::exp(lnW_);
    j_ = EmissionAt(hottestKelvin, material);
    lnR_ = lnW_ - lnRho_;
    r_ = std::exp(lnR_);
    // Near Tm: F ≈ k·ρ·h and D ≈ k·W·(pW − pρ)·h²/(2·Tm), with h = Tm − T = w², so that
    // 2w·k/Q ≈ 2k/√(a0 + a1·w²) with a0 = 2·ε·R·k·ρ and a1 = k·W·(pW − pρ)/Tm.
    lnF1_ = std::log(k_ * rho_);
    a1_ = k_ * w_ * (hotPiece.wExponent - hotPiece.rhoExponent) / hottestKelvin;

    const double depth = hottestKelvin - lowerKelvin;
    wTop_ = std::sqrt(std::max(depth, 0.0));
    if (!(depth > 0)) {
      return;
    }

    // The stretches from Tm down: the hottest point's own piece first, then whole pieces, down
    // to the lower limit; with F and D above each stretch's top.
    struct Stretch {
      std::size_t piece;
      double top;       // [K]
      double topDepth;  // Tm − top, formed once so that depths below it keep their digits
      double lnRhoTop, lnWTop;
      double eRho, eW;  // ρ(top)/ρ(Tm) − 1 and W(top)/W(Tm) − 1
      double fAbove, dAbove;
      double bottomDepth;
    };
    std::vector<Stretch> stretches;
    double fAbove = 0;
    double dAbove = 0;
    for (std::size_t p = top + 1; p-- > 0;) {
      const Piece& piece = tables.pieces[p];
      Stretch stretch;
      stretch.piece = p;
      stretch.top = p == top ? hottestKelvin : piece.hi;
      stretch.topDepth = p == top ? 0.0 : hottestKelvin - piece.hi;
      stretch.lnRhoTop = p == top ? lnRho_ : piece.lnRhoHi;
      stretch.lnWTop = p == top ? lnW_ : piece.lnWHi;
      stretch.eRho = std::expm1(stretch.lnRhoTop - lnRho_);
      stretch.eW = std::expm1(stretch.lnWTop - lnW_);
      stretch.fAbove = fAbove;
      stretch.dAbove = dAbove;
      const bool last = piece.lo <= lowerKelvin || p == 0;
      stretch.bottomDepth = last ? depth : hottestKelvin - piece.lo;
      stretches.push_back(stretch);
      if (last) {
        break;
      }
      const double l = std::log(piece.lo / stretch.top);
      const auto [f, d] = Below(piece, stretch.top, stretch.lnRhoTop, stretch.eRho, stretch.eW, l);
      fAbove += f;
      dAbove += d;
    }

    const auto valuesAt = [&](const Stretch& stretch, double depthBelowTm) {
      const Piece& piece = tables.pieces[stretch.piece];
      // ℓ = ln(T/top) with T − top = −(h − (Tm − top)), formed from depths, not from T.
      const double l = std::log1p(-(depthBelowTm - stretch.topDepth) / stretch.top);
      const double kelvin = hottestKelvin - depthBelowTm;
      Node node;
      node.k = piece.kA + piece.kB * kelvin;
      node.rho = std::exp(stretch.lnRhoTop + piece.rhoExponent * l);
      node.radiated = std::exp(stretch.lnWTop + piece.wExponent * l);
      node.emission = EmissionAt(kelvin, material);
      const auto [f, d] = Below(piece, stretch.top, stretch.lnRhoTop, stretch.eRho, stretch.eW, l);
      node.f = stretch.fAbove + f;
      node.d = stretch.dAbove + d;
      return node;
    };
    const Node lower = valuesAt(stretches.back(), depth);
    lowerF_ = lower.f;
    lowerD_ = lower.d;

    // The intervals in w: each stretch's ends, and between them geometric steps (ratio ≤ 4)
    // wherever an interval would reach too close to w = 0 for its length, down to 4^−12 of the
    // whole.
    std::vector<double> graded{0.0};
    const double smallest = wTop_ * std::pow(4.0, -12);
    for (const Stretch& stretch : stretches) {
      const double end = std::sqrt(stretch.bottomDepth);
      const double start = graded.back();
      std::vector<double> steps;
      for (double w = end / 4; start == 0 ? w > smallest : w > 1.5 * start; w /= 4) {
        steps.push_back(w);
      }
      if (start == 0 && steps.empty()) {
        steps.push_back(end / 4);
      }
      graded.insert(graded.end(), steps.rbegin(), steps.rend());
      graded.push_back(end);
    }

    const GaussRule& rule = TheGaussRule();
    std::size_t stretch = 0;
    for (std::size_t i = 0; i + 1 < graded.size(); ++i) {
      const double a = graded[i];
      const double b = graded[i + 1];
      while (stretch + 1 < stretches.size() &&
             a * a >= stretches[stretch].bottomDepth * (1 - 1e-12)) {
        ++stretch;
      }
      const double part = (b - a) / stepDivisions;
      for (int s = 0; s < stepDivisions; ++s) {
        const double mid = a + (s + 0.5) * part;
        const double half = part / 2;
        for (int n = 0; n < kNodesPerInterval; ++n) {
          const double w = mid + half * rule.x[static_cast<std::size_t>(n)];
          Node node = valuesAt(stretches[stretch], w * w);
          node.w = w;
          node.weight = half * rule.weight[static_cast<std::size_t>(n)];
          nodes_.push_back(node);
        }
      }
    }
  }

  // The Joule limit: with the current far above I∞ radiation no longer counts, and the span's
  // voltage falls to 2·√(2·F(Ts)) however short it is.
  double ShortestVoltage() const { return 2 * std::sqrt(2 * lowerF_); }

  SpanIntegrals Evaluate(double logExcess) const {
    SpanIntegrals integrals;
    if (nodes_.empty()) {
      return integrals;
    }
    const double excess = std::exp(logExcess);  // ε; 0 once it underflows, as it then counts
    const double lnA0 = std::log(2.0) + logExcess + lnR_ + lnF1_;
    const double a0 = std::exp(lnA0);
    double length = 0;
    double voltage = 0;
    double emission = 0;
    double radiated = 0;
    for (const Node& node : nodes_) {
      const double q = std::sqrt(2 * (node.d + excess * r_ * node.f));
      const double full = 2 * node.w * node.k / q;
      const double singular = 2 * k_ / std::sqrt(a0 + a1_ * node.w * node.w);
      length += node.weight * (full - singular);
      voltage += node.weight * (node.rho * full - rho_ * singular);
      emission += node.weight * (node.emission * full - j_ * singular);
      radiated += node.weight * (node.radiated * full - w_ * singular);
    }
    // ∫₀^wTop 2·k/√(a0 + a1·w²) dw = (2k/√a1)·asinh(wTop·√(a1/a0)), from logarithms so that a0
    // may underflow.
    const double lnX = std::log(wTop_) + 0.5 * (std::log(a1_) - lnA0);
    const double asinhX = lnX > 20 ? std::log(2.0) + lnX : std::asinh(std::exp(lnX));
    const double singularIntegral = 2 * k_ / std::sqrt(a1_) * asinhX;
    length += singularIntegral;
    voltage += rho_ * singularIntegral;
    emission += j_ * singularIntegral;
    radiated += w_ * singularIntegral;

    const double xiSquared = 1 + excess;
    const double xi = logExcess > 40 ? std::exp(logExcess / 2) * std::sqrt(1 + std::exp(-logExcess))
                                     : std::sqrt(xiSquared);
    const double lowerQ = std::sqrt(2 * (lowerD_ + excess * r_ * lowerF_));
    integrals.length = length;
    integrals.voltage = 2 * xi * std::sqrt(r_) * voltage;
    integrals.emission = kPi * emission;
    integrals.radiated = kPi * radiated;
    integrals.conducted = kPi * lowerQ;
    integrals.heating = kPi * xi * xi * r_ * voltage;
    return integrals;
  }

  double hottestResistivity() const { return rho_; }
  double hottestEmission() const { return j_; }
  double ratio() const { return r_; }  // W(Tm)/ρ(Tm)

 private:
  struct Node {
    double w = 0;
    double weight = 0;
    double k = 0;
    double rho = 0;
    double radiated = 0;
    double emission = 0;
    double f = 0;  // F = ∫_T^Tm k·ρ
    double d = 0;  // D = ∫_T^Tm k·(R·ρ − W)
  };

  // F and D over [x, top] of one piece, ℓ = ln(x/top). R·ρ(top) = W(Tm)·(1 + eRho) and W(top) =
  // W(Tm)·(1 + eW), so D's two parts differ in PhiDifference and in the e terms.
  std::pair<double, double> Below(const Piece& piece, double top, double lnRhoTop, double eRho,
                                  double eW, double l) const {
    const double f = piece.KRhoIntegral(top, lnRhoTop, l);
    const double cr1 = piece.rhoExponent + 1;
    const double cw1 = piece.wExponent + 1;
    const double constantPart = PhiDifference(cr1, cw1, l) + eRho * Phi(cr1, l) - eW * Phi(cw1, l);
    const double linearPart =
        PhiDifference(cr1 + 1, cw1 + 1, l) + eRho * Phi(cr1 + 1, l) - eW * Phi(cw1 + 1, l);
    const double d = w_ * top * (piece.kA * constantPart + piece.kB * top * linearPart);
    return {f, d};
  }

  double k_ = 0, lnRho_ = 0, lnW_ = 0, rho_ = 0, w_ = 0, j_ = 0, lnR_ = 0, r_ = 0;
  double lnF1_ = 0, a1_ = 0;
  double wTop_ = 0;
  double lowerF_ = 0, lowerD_ = 0;
  std::vector<Node> nodes_;
};

bool PositiveFinite(double value) {
  return std::isfinite(value) && value > 0;
}

double HottestAllowed(FilamentMaterial material) {
  return material == FilamentMaterial::Thoriated ? kHottestThoriated : kHottestOnBalance;
}

// ln(ξ² − 1) where `falling`, a quantity that falls as the span shortens (ξ rises), equals
// `target`; nothing when no finite span gives it. The bracket widens until it holds the root.
template <typename Falling>
std::optional<double> LogExcessWhere(const Falling& falling, double target) {
  double lo = -60;
  double hi = 40;
  const auto excess = [&](double logExcess) { return falling(logExcess) - target; };
  double atLo = excess(lo);
  while (atLo < 0 && lo > -1e5) {
    lo *= 4;
    atLo = excess(lo);
  }
  double atHi = excess(hi);
  while (atHi > 0 && hi < 640) {
    hi += 150;
    atHi = excess(hi);
  }
  if (!(atLo >= 0 && atHi <= 0)) {
    return std::nullopt;
  }
  if (atLo == 0) {
    return lo;
  }
  if (atHi == 0) {
    return hi;
  }
  return numeric::ZeroBetween(excess, lo, hi, atLo, atHi, 1e-13);
}

// A span once its shape is known, d [cm] and the material's emission at the hottest point.
struct BuiltSpan {
  SpanShape shape;
  SpanIntegrals integrals;
  double rhoHot = 0;
  double jHot = 0;
  double ratio = 0;  // W(Tm)/ρ(Tm)
};

double LifetimeOf(double kelvin, double dCentimetres) {
  return std::nearbyint(LifetimeFactor(kelvin) * dCentimetres);
}

// Fills every figure of a design from its span and diameter.
void Dimension(BalanceDesign& design, const BuiltSpan& span, double dCentimetres, float T) {
  const BalanceSettings& settings = design.settings;
  const double n = settings.spans;
  const double m = settings.strands;
  const double rootD = std::sqrt(dCentimetres);
  const double d15 = dCentimetres * rootD;
  const double xi = span.shape.currentRatio();
  const double strandCurrent = xi * kPi / 2 * d15 * std::sqrt(span.ratio);
  const double area = kPi * dCentimetres * dCentimetres / 4;
  design.shape = span.shape;
  design.d = dCentimetres * 10;
  design.spanLength = rootD * span.integrals.length;
  design.Lk = n * design.spanLength;
  design.U = n * span.integrals.voltage;
  design.I = m * strandCurrent;
  design.P = design.U * design.I;
  const double emission = m * n * span.integrals.emission * d15;  // [A]
  design.Ier = 1000 * emission;
  design.Ls = emission / (m * span.jHot * kPi * dCentimetres);
  design.dVend = (design.Lk * strandCurrent * span.rhoHot / area - design.U) / (2 * n);
  design.Lcend = (design.Lk - design.Ls) / (2 * n);
  design.conducted = m * n * span.integrals.conducted * d15;
  design.radiated = m * n * span.integrals.radiated * d15;
  if (settings.material == FilamentMaterial::Thoriated) {
    design.lifetimeKnown = false;
    design.lifetime = std::numeric_limits<double>::quiet_NaN();
    design.shortfall = false;
  } else {
    design.lifetimeKnown = true;
    design.lifetime = LifetimeOf(span.shape.hottestKelvin, dCentimetres);
    design.shortfall = design.lifetime < static_cast<double>(T);
  }
}

BuiltSpan BuildSpan(const SpanQuadrature& quadrature, const SpanShape& shape) {
  return {shape, quadrature.Evaluate(shape.logExcess), quadrature.hottestResistivity(),
          quadrature.hottestEmission(), quadrature.ratio()};
}

// The span whose voltage is `spanVoltage` at the hottest point `kelvin`, or nothing when even
// the shortest takes more.
std::optional<BuiltSpan> SpanForVoltage(const BalanceSettings& settings, double kelvin,
                                        double spanVoltage) {
  const SpanQuadrature quadrature(kelvin, settings.supportKelvin, settings.material, 1);
  if (!(spanVoltage > quadrature.ShortestVoltage())) {
    return std::nullopt;
  }
  const auto logExcess =
      LogExcessWhere([&](double x) { return quadrature.Evaluate(x).voltage; }, spanVoltage);
  if (!logExcess) {
    return std::nullopt;
  }
  return BuildSpan(quadrature, {settings.supportKelvin, kelvin, *logExcess});
}

// The span of `settings` whose N in series take the heating voltage U with the hottest point at
// `kelvin`, or why there is none.
std::variant<BuiltSpan, BalanceRefusal> SpanTaking(const BalanceSettings& settings, int kelvin,
                                                   float U) {
  if (!(settings.supportKelvin < kelvin)) {
    return BalanceRefusal::SupportNotBelowHottest;
  }
  const auto span = SpanForVoltage(settings, kelvin, U / static_cast<double>(settings.spans));
  if (!span) {
    return BalanceRefusal::CooledEndsTakeAll;
  }
  return *span;
}

BalanceDesign Refused(const BalanceSettings& settings, BalanceRefusal refusal) {
  BalanceDesign design;
  design.settings = settings;
  design.refusal = refusal;
  return design;
}

bool InputsUsable(const CathodeInputs& inputs) {
  return PositiveFinite(inputs.Ie) && PositiveFinite(inputs.T) && PositiveFinite(inputs.U);
}

// The design temperature on a wire of dw cm: the settings' own, or the hottest whole kelvin whose
// lifetime reaches T; the trials of the search are recorded.
int HottestLastingOnWire(double dCentimetres, float T, const BalanceSettings& settings,
                         std::vector<BalanceTrial>& trials) {
  if (settings.hottestKelvin) {
    return *settings.hottestKelvin;
  }
  if (settings.material == FilamentMaterial::Thoriated) {
    return kThoriatedDesignKelvin;
  }
  const auto trial = [&](int kelvin) {
    const double lifetime = LifetimeOf(kelvin, dCentimetres);
    const bool lasts = !(lifetime < static_cast<double>(T));
    trials.push_back({kelvin, lifetime, lasts});
    return lasts;
  };
  if (trial(kHottestOnBalance)) {
    return kHottestOnBalance;
  }
  if (!trial(kCoolestOnBalance)) {
    return kCoolestOnBalance;
  }
  int cool = kCoolestOnBalance;
  int hot = kHottestOnBalance;
  while (hot - cool > 1) {
    const int middle = cool + (hot - cool) / 2;
    (trial(middle) ? cool : hot) = middle;
  }
  if (trials.back().kelvin != cool) {
    trials.push_back({cool, LifetimeOf(cool, dCentimetres), true});
  }
  return cool;
}

}  // namespace

std::optional<FilamentMaterial> FilamentMaterialNamed(std::string_view name) noexcept {
  if (name == "tungsten") {
    return FilamentMaterial::Tungsten;
  }
  if (name == "thoriated") {
    return FilamentMaterial::Thoriated;
  }
  return std::nullopt;
}

std::string_view NameOf(FilamentMaterial material) noexcept {
  return material == FilamentMaterial::Thoriated ? "thoriated" : "tungsten";
}

BalanceRefusal CheckBalanceSettings(const BalanceSettings& settings) noexcept {
  if (!(std::isfinite(settings.supportKelvin) && settings.supportKelvin >= kCoolestSupportKelvin)) {
    return BalanceRefusal::SupportTooCold;
  }
  if (settings.spans < 1 || settings.spans > kMostSpans) {
    return BalanceRefusal::SpansOutOfRange;
  }
  if (settings.strands < 1 || settings.strands > kMostStrands) {
    return BalanceRefusal::StrandsOutOfRange;
  }
  const int hottestAllowed = static_cast<int>(HottestAllowed(settings.material));
  if (settings.hottestKelvin &&
      (*settings.hottestKelvin < kCoolestOnBalance || *settings.hottestKelvin > hottestAllowed)) {
    return BalanceRefusal::HottestOutOfRange;
  }
  const int coolestHottest = settings.hottestKelvin ? *settings.hottestKelvin
                             : settings.material == FilamentMaterial::Thoriated
                                 ? kThoriatedDesignKelvin
                                 : kCoolestOnBalance;
  if (!(settings.supportKelvin < coolestHottest)) {
    return BalanceRefusal::SupportNotBelowHottest;
  }
  return BalanceRefusal::None;
}

double Resistivity(double kelvin) noexcept {
  const Tables& tables = TheTables();
  return std::exp(LnRhoAt(tables.pieces[tables.PieceHolding(kelvin)], kelvin));
}

double RadiatedPerArea(double kelvin) noexcept {
  const Tables& tables = TheTables();
  return std::exp(LnWAt(tables.pieces[tables.PieceHolding(kelvin)], kelvin));
}

double ThermalConductivity(double kelvin) noexcept {
  const Tables& tables = TheTables();
  const Piece& piece = tables.pieces[tables.PieceHolding(kelvin)];
  return piece.kA + piece.kB * kelvin;
}

double EmissionDensity(double kelvin, FilamentMaterial material) noexcept {
  return EmissionAt(kelvin, material);
}

double LifetimeFactor(double kelvin) noexcept {
  return InterpolatedConstant(kelvin, &LevelConstants::Kt);
}

double SpanShape::currentRatio() const noexcept {
  return logExcess > 40 ? std::exp(logExcess / 2) * std::sqrt(1 + std::exp(-logExcess))
                        : std::sqrt(1 + std::exp(logExcess));
}

SpanIntegrals IntegrateSpan(const SpanShape& shape, int stepDivisions) noexcept {
  const SpanQuadrature quadrature(shape.hottestKelvin, shape.supportKelvin,
                                  FilamentMaterial::Tungsten, std::max(stepDivisions, 1));
  return quadrature.Evaluate(shape.logExcess);
}

SpanIntegrals IntegrateSpanAbove(const SpanShape& shape, double kelvin) noexcept {
  const SpanQuadrature quadrature(shape.hottestKelvin, kelvin, FilamentMaterial::Tungsten, 1);
  return quadrature.Evaluate(shape.logExcess);
}

double EndlessWireCurrent(double dCentimetres, double kelvin) noexcept {
  return kPi / 2 * std::pow(dCentimetres, 1.5) *
         std::sqrt(RadiatedPerArea(kelvin) / Resistivity(kelvin));
}

BalanceDesign DesignOnBalanceAt(const CathodeInputs& inputs, const BalanceSettings& settings,
                                int kelvin) {
  if (const BalanceRefusal refusal = CheckBalanceSettings(settings);
      refusal != BalanceRefusal::None) {
    return Refused(settings, refusal);
  }
  if (!InputsUsable(inputs)) {
    return Refused(settings, BalanceRefusal::NoFilament);
  }
  if (kelvin < kCoolestOnBalance || kelvin > HottestAllowed(settings.material)) {
    return Refused(settings, BalanceRefusal::HottestOutOfRange);
  }
  const auto span = SpanTaking(settings, kelvin, inputs.U);
  if (const auto* refusal = std::get_if<BalanceRefusal>(&span)) {
    return Refused(settings, *refusal);
  }
  const BuiltSpan& built = std::get<BuiltSpan>(span);
  BalanceDesign design;
  design.settings = settings;
  design.Temp = kelvin;
  // Ier = M·N·emission·d^1.5 = Ie gives d; the span's length then follows from √d.
  const double required = static_cast<double>(inputs.Ie) / 1000;  // [A]
  const double perD15 = settings.strands * settings.spans * built.integrals.emission;
  const double dCentimetres = std::pow(required / perD15, 2.0 / 3.0);
  Dimension(design, built, dCentimetres, inputs.T);
  if (!PositiveFinite(design.d) || !PositiveFinite(design.Lk)) {
    return Refused(settings, BalanceRefusal::NoFilament);
  }
  return design;
}

BalanceDesign DesignOnBalance(const CathodeInputs& inputs, const BalanceSettings& settings) {
  if (const BalanceRefusal refusal = CheckBalanceSettings(settings);
      refusal != BalanceRefusal::None) {
    return Refused(settings, refusal);
  }
  if (!InputsUsable(inputs)) {
    return Refused(settings, BalanceRefusal::NoFilament);
  }
  if (settings.hottestKelvin || settings.material == FilamentMaterial::Thoriated) {
    const int kelvin = settings.hottestKelvin.value_or(kThoriatedDesignKelvin);
    BalanceDesign design = DesignOnBalanceAt(inputs, settings, kelvin);
    if (design.refusal == BalanceRefusal::None) {
      design.trials.push_back({kelvin, design.lifetime, !design.shortfall});
    }
    return design;
  }

  std::vector<BalanceTrial> trials;
  const auto attempt = [&](int kelvin) {
    BalanceDesign design = DesignOnBalanceAt(inputs, settings, kelvin);
    const bool lasts = design.refusal == BalanceRefusal::None && !design.shortfall;
    trials.push_back({kelvin, design.refusal == BalanceRefusal::None ? design.lifetime : 0, lasts});
    return design;
  };
  const auto finish = [&](BalanceDesign design) {
    design.trials = trials;
    return design;
  };
  BalanceDesign hottest = attempt(kHottestOnBalance);
  if (trials.back().lasts) {
    return finish(hottest);
  }
  BalanceDesign coolest = attempt(kCoolestOnBalance);
  if (!trials.back().lasts) {
    return finish(coolest);  // refused, or kept with its shortfall as the coolest level is
  }
  // The lifetime falls as the hottest point rises, and a hotter span needs more voltage between
  // its supports: both fail above some kelvin and hold below it. ln(lifetime/T) is close to
  // linear in 1/T (the life's Arrhenius line), so the next trial is where the line through the
  // last two usable trials crosses zero, kept inside the interval still open. That line lands
  // within a kelvin or two in a few steps; should it ever crawl, bisection takes over after
  // kSecantSteps. A refused trial carries no lifetime.
  struct Known {
    int kelvin;
    double logRatio;  // ln(Kt·d / T), unrounded
  };
  std::vector<Known> known;
  const auto remember = [&](const BalanceDesign& design) {
    if (design.refusal == BalanceRefusal::None) {
      known.push_back({design.Temp, std::log(LifetimeFactor(design.Temp) * design.d / 10 /
                                             static_cast<double>(inputs.T))});
    }
  };
  remember(hottest);
  remember(coolest);
  int cool = kCoolestOnBalance;
  int hot = kHottestOnBalance;
  BalanceDesign kept = std::move(coolest);
  constexpr int kSecantSteps = 8;
  int steps = 0;
  while (hot - cool > 1) {
    int next = cool + (hot - cool) / 2;
    if (steps++ < kSecantSteps && known.size() >= 2) {
      const Known& a = known[known.size() - 2];
      const Known& b = known.back();
      const double x = 1.0 / a.kelvin +
                       (1.0 / b.kelvin - 1.0 / a.kelvin) * a.logRatio / (a.logRatio - b.logRatio);
      if (std::isfinite(x) && x > 0) {
        next = static_cast<int>(std::clamp(std::round(1 / x), cool + 1.0, hot - 1.0));
      }
    }
    BalanceDesign design = attempt(next);
    remember(design);
    if (trials.back().lasts) {
      cool = next;
      kept = std::move(design);
    } else {
      hot = next;
    }
  }
  if (trials.back().kelvin != cool) {
    trials.push_back({cool, kept.lifetime, true});
  }
  return finish(kept);
}

BalanceDesign DesignOnBalanceWire(double dw, const CathodeInputs& inputs,
                                  const BalanceSettings& settings) {
  if (const BalanceRefusal refusal = CheckBalanceSettings(settings);
      refusal != BalanceRefusal::None) {
    return Refused(settings, refusal);
  }
  if (!InputsUsable(inputs) || !PositiveFinite(dw)) {
    return Refused(settings, BalanceRefusal::NoFilament);
  }
  const double dCentimetres = dw / 10;
  std::vector<BalanceTrial> trials;
  const int kelvin = HottestLastingOnWire(dCentimetres, inputs.T, settings, trials);
  const auto span = SpanTaking(settings, kelvin, inputs.U);
  if (const auto* refusal = std::get_if<BalanceRefusal>(&span)) {
    return Refused(settings, *refusal);
  }
  BalanceDesign design;
  design.settings = settings;
  design.Temp = kelvin;
  Dimension(design, std::get<BuiltSpan>(span), dCentimetres, inputs.T);
  design.trials = trials;
  if (design.trials.empty()) {
    design.trials.push_back({kelvin, design.lifetime, !design.shortfall});
  }
  return design;
}

BalanceDesign SolveBalanceWire(double dw, float Ie, float T, const BalanceSettings& settings) {
  if (const BalanceRefusal refusal = CheckBalanceSettings(settings);
      refusal != BalanceRefusal::None) {
    return Refused(settings, refusal);
  }
  if (!PositiveFinite(dw) || !PositiveFinite(Ie) || !PositiveFinite(T)) {
    return Refused(settings, BalanceRefusal::NoFilament);
  }
  const double dCentimetres = dw / 10;
  std::vector<BalanceTrial> trials;
  const int kelvin = HottestLastingOnWire(dCentimetres, T, settings, trials);
  if (!(settings.supportKelvin < kelvin)) {
    return Refused(settings, BalanceRefusal::SupportNotBelowHottest);
  }
  const SpanQuadrature quadrature(kelvin, settings.supportKelvin, settings.material, 1);
  // The span's emission per d^1.5 that gives Ie from M·N spans; it grows with the span.
  const double perD15 =
      static_cast<double>(Ie) / 1000 /
      (settings.strands * settings.spans * dCentimetres * std::sqrt(dCentimetres));
  const auto logExcess = LogExcessWhere(
      [&](double x) { return std::log(quadrature.Evaluate(x).emission); }, std::log(perD15));
  if (!logExcess) {
    return Refused(settings, BalanceRefusal::NoFilament);
  }
  BalanceDesign design;
  design.settings = settings;
  design.Temp = kelvin;
  Dimension(
      design,
      BuildSpan(quadrature, {settings.supportKelvin, static_cast<double>(kelvin), *logExcess}),
      dCentimetres, T);
  design.trials = trials;
  if (design.trials.empty()) {
    design.trials.push_back({kelvin, design.lifetime, !design.shortfall});
  }
  return design;
}

CathodeResults ResultsOf(const BalanceDesign& design) noexcept {
  CathodeResults results;
  results.Temp = static_cast<std::int16_t>(design.Temp);
  results.I = static_cast<float>(design.I);
  results.d = static_cast<float>(design.d);
  results.Lk = static_cast<float>(design.Lk);
  results.Ls = static_cast<float>(design.Ls);
  results.Ier = static_cast<float>(design.Ier);
  results.P = static_cast<float>(design.P);
  results.levelExhausted = design.shortfall;
  constexpr double kLargestLifetime = std::numeric_limits<std::int32_t>::max();
  const bool lifetimeFits =
      !design.lifetimeKnown || (design.lifetime >= 0 && design.lifetime <= kLargestLifetime);
  results.Tteor =
      design.lifetimeKnown && lifetimeFits ? static_cast<std::int32_t>(design.lifetime) : 0;
  results.outOfRange = design.refusal != BalanceRefusal::None || !lifetimeFits ||
                       !std::isfinite(results.I) || !std::isfinite(results.d) ||
                       !std::isfinite(results.Lk) || !std::isfinite(results.Ls) ||
                       !std::isfinite(results.Ier) || !std::isfinite(results.P);
  results.level = 0;
  return results;
}

BalanceFilament FilamentOf(const BalanceDesign& design) noexcept {
  return {design.d, design.Lk, design.settings};
}

namespace {

// The figures of a filament run with its hottest point at `kelvin`, shaped by its own length.
OperatingPoint PointAt(const BalanceFilament& filament, double kelvin) {
  OperatingPoint point;
  const BalanceSettings& settings = filament.settings;
  const double dCentimetres = filament.d / 10;
  const double spanLength = filament.Lk / settings.spans;
  const SpanQuadrature quadrature(kelvin, settings.supportKelvin, settings.material, 1);
  const auto logExcess = LogExcessWhere([&](double x) { return quadrature.Evaluate(x).length; },
                                        spanLength / std::sqrt(dCentimetres));
  if (!logExcess) {
    point.refusal = ServiceRefusal::NoFilament;
    return point;
  }
  BalanceDesign design;
  design.settings = settings;
  design.Temp = static_cast<int>(std::lround(kelvin));
  Dimension(design, BuildSpan(quadrature, {settings.supportKelvin, kelvin, *logExcess}),
            dCentimetres, 0.0f);
  point.U = design.U;
  point.I = design.I;
  point.P = design.P;
  point.Temp = kelvin;
  point.lifetime = settings.material == FilamentMaterial::Thoriated
                       ? std::numeric_limits<double>::quiet_NaN()
                       : LifetimeOf(kelvin, dCentimetres);
  point.Lc = design.Lcend;
  point.Ls = design.Ls;
  point.Ier = design.Ier;
  point.IerPerWatt = design.Ier / design.P;
  point.Rhot = design.U / design.I;
  const double coldResistance = FiguresOf(Filament{filament.d, filament.Lk}).R20 / settings.strands;
  point.Iinrush = design.U / coldResistance;
  return point;
}

bool FilamentUsable(const BalanceFilament& filament) {
  return PositiveFinite(filament.d) && PositiveFinite(filament.Lk) &&
         CheckBalanceSettings(filament.settings) == BalanceRefusal::None;
}

// The filament's hottest-point span in service: the material's, above the supports.
std::pair<double, double> ServiceSpan(const BalanceSettings& settings) {
  return {std::max<double>(kCoolestOnBalance, settings.supportKelvin + 1),
          HottestAllowed(settings.material)};
}

// The filament at the span's ends, worked out once for every point of a table.
struct ServiceEnds {
  OperatingPoint coolest;
  OperatingPoint hottest;
};

OperatingPoint Operate(const BalanceFilament& filament, HeatingQuantity quantity, double value,
                       const ServiceEnds& ends) {
  OperatingPoint refused;
  if (!PositiveFinite(value) || ends.coolest.refusal != ServiceRefusal::None ||
      ends.hottest.refusal != ServiceRefusal::None) {
    refused.refusal = ServiceRefusal::NoFilament;
    return refused;
  }
  const auto of = [quantity](const OperatingPoint& point) {
    return quantity == HeatingQuantity::Voltage ? point.U : point.I;
  };
  if (value < of(ends.coolest)) {
    refused.refusal = ServiceRefusal::BelowBalance;
    return refused;
  }
  if (value > of(ends.hottest)) {
    refused.refusal = ServiceRefusal::AboveBalance;
    return refused;
  }
  if (value == of(ends.coolest)) {
    return ends.coolest;
  }
  if (value == of(ends.hottest)) {
    return ends.hottest;
  }
  // U and I both rise with the hottest point; the log keeps the search's steps even.
  const auto excess = [&](double kelvin) {
    return std::log(of(PointAt(filament, kelvin)) / value);
  };
  const double kelvin = numeric::ZeroBetween(excess, ends.coolest.Temp, ends.hottest.Temp,
                                             std::log(of(ends.coolest) / value),
                                             std::log(of(ends.hottest) / value), 1e-9);
  // The point is where the voltage or current asked for puts it: that value, not the one
  // summed again from its temperature, which differs from it in the last bits.
  OperatingPoint point = PointAt(filament, kelvin);
  if (point.refusal == ServiceRefusal::None) {
    (quantity == HeatingQuantity::Voltage ? point.U : point.I) = value;
    point.P = point.U * point.I;
    point.IerPerWatt = point.Ier / point.P;
    point.Rhot = point.U / point.I;
    const double coldResistance =
        FiguresOf(Filament{filament.d, filament.Lk}).R20 / filament.settings.strands;
    point.Iinrush = point.U / coldResistance;
  }
  return point;
}

ServiceEnds EndsOf(const BalanceFilament& filament) {
  const auto [coolest, hottest] = ServiceSpan(filament.settings);
  return {PointAt(filament, coolest), PointAt(filament, hottest)};
}

}  // namespace

OperatingPoint OperateOnBalanceAt(const BalanceFilament& filament, double kelvin) noexcept {
  OperatingPoint refused;
  if (!FilamentUsable(filament)) {
    refused.refusal = ServiceRefusal::NoFilament;
    return refused;
  }
  const auto [coolest, hottest] = ServiceSpan(filament.settings);
  if (kelvin < coolest) {
    refused.refusal = ServiceRefusal::BelowBalance;
    return refused;
  }
  if (kelvin > hottest) {
    refused.refusal = ServiceRefusal::AboveBalance;
    return refused;
  }
  return PointAt(filament, kelvin);
}

OperatingPoint OperateOnBalance(const BalanceFilament& filament, HeatingQuantity quantity,
                                double value) noexcept {
  if (!FilamentUsable(filament)) {
    OperatingPoint refused;
    refused.refusal = ServiceRefusal::NoFilament;
    return refused;
  }
  return Operate(filament, quantity, value, EndsOf(filament));
}

std::vector<ServiceRow> BalanceServiceRows(const BalanceFilament& filament,
                                           HeatingQuantity quantity, double nominal,
                                           std::span<const double> ratios) {
  std::vector<ServiceRow> rows;
  rows.reserve(ratios.size());
  if (!FilamentUsable(filament)) {
    for (const double ratio : ratios) {
      ServiceRow row{ratio, {}, false};
      row.point.refusal = ServiceRefusal::NoFilament;
      rows.push_back(row);
    }
    return rows;
  }
  const ServiceEnds ends = EndsOf(filament);
  for (const double ratio : ratios) {
    rows.push_back({ratio, Operate(filament, quantity, nominal * ratio, ends), false});
  }
  return rows;
}

std::vector<ProfilePoint> SpanProfile(const SpanShape& shape, double dMillimetres,
                                      FilamentMaterial material, int count) {
  count = std::max(count, 2);
  const double rootD = std::sqrt(dMillimetres / 10);
  const double depth = shape.hottestKelvin - shape.supportKelvin;
  const double halfSpan = rootD / 2 *
                          SpanQuadrature(shape.hottestKelvin, shape.supportKelvin, material, 1)
                              .Evaluate(shape.logExcess)
                              .length;
  std::vector<ProfilePoint> points;
  points.reserve(static_cast<std::size_t>(count));
  // Even steps in w = √(Tm − T): the steep rise at the supports and the plateau both show.
  for (int i = 0; i < count; ++i) {
    const double w = std::sqrt(depth) * (1 - static_cast<double>(i) / (count - 1));
    const double kelvin = i + 1 == count ? shape.hottestKelvin : shape.hottestKelvin - w * w;
    const double hotterHalf = i + 1 == count
                                  ? 0.0
                                  : rootD / 2 *
                                        SpanQuadrature(shape.hottestKelvin, kelvin, material, 1)
                                            .Evaluate(shape.logExcess)
                                            .length;
    points.push_back({halfSpan - hotterHalf, kelvin, EmissionAt(kelvin, material)});
  }
  points.front().x = 0;
  return points;
}

}  // namespace dravelin
