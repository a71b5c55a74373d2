// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/solver.h"

#include "calculation/any_temperature.h"
#include "calculation/filament_formulas.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace dravelin {

namespace {

// Positive singles are ordered as their bit patterns are, so bisecting the patterns visits
// every single once, subnormals included, with no midpoint to round.
using Pattern = std::uint32_t;
constexpr Pattern kSmallestPositive = 1;
// __builtin_bit_cast: the standard library of the web build has no std::bit_cast yet.
constexpr Pattern kLargestFinite = __builtin_bit_cast(Pattern, FLT_MAX);

float SingleOf(Pattern pattern) {
  return __builtin_bit_cast(float, pattern);
}

// The first pattern in [first, last] at which `holds` is true, or last + 1 where it holds
// nowhere. When `holds` turns from false to true more than once, one of the turns.
template <typename Predicate>
Pattern FirstWhere(Pattern first, Pattern last, Predicate holds) {
  Pattern found = last + 1;
  while (first <= last) {
    const Pattern middle = first + (last - first) / 2;
    if (holds(middle)) {
      found = middle;
      if (middle == first) {
        break;
      }
      last = middle - 1;
    } else {
      first = middle + 1;
    }
  }
  return found;
}

// Assumed emissions that keep one level and give a design within range, bounds included.
struct LevelRun {
  Pattern first = 0;
  Pattern last = 0;
};

struct Candidate {
  Pattern assumed = 0;
  CathodeResults results;
  double miss = 0;  // Ier - required Ie
};

double MissOf(const CathodeResults& results, float required) {
  return static_cast<double>(results.Ier) - static_cast<double>(required);
}

// Significant digits of the shortest decimal that reads back as `value`. printf and strtof
// rather than std::to_chars, which the web build's standard library lacks for floats; both
// follow the same locale, so the reading back holds in any.
int DigitsOf(float value) {
  constexpr int kMostDigits = 9;  // enough for every single
  char text[32];
  for (int digits = 1; digits < kMostDigits; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) {
      return digits;
    }
  }
  return kMostDigits;
}

// Rounding makes Ier flat over a few neighbouring singles and lets it wobble by an ulp near
// the crossing; the best of the neighbourhood in [first, last] is the one nearest the required
// value, and of equally near ones the one with the fewest digits to type.
template <typename Design>
Candidate NearestAround(Pattern first, Pattern last, Pattern centre, float required,
                        Design design) {
  constexpr Pattern kNeighbourhood = 32;
  const Pattern from = centre - std::min(centre - first, kNeighbourhood);
  const Pattern to = centre + std::min(last - centre, kNeighbourhood);
  std::optional<Candidate> best;
  int bestDigits = 0;  // of best's assumed emission, once a tie asks for it
  for (Pattern x = from; x <= to; ++x) {
    const CathodeResults results = design(x);
    const Candidate candidate{x, results, MissOf(results, required)};
    if (!best || std::abs(candidate.miss) < std::abs(best->miss)) {
      best = candidate;
      bestDigits = 0;
    } else if (std::abs(candidate.miss) == std::abs(best->miss)) {
      if (bestDigits == 0) {
        bestDigits = DigitsOf(SingleOf(best->assumed));
      }
      const int digits = DigitsOf(SingleOf(x));
      if (digits < bestDigits) {
        best = candidate;
        bestDigits = digits;
      }
    }
  }
  return *best;
}

class EmissionSearch {
 public:
  explicit EmissionSearch(const CathodeInputs& required) : required_(required) {}

  // Solutions are where Ier rises through the required value as the assumed emission rises:
  // inside a level, or across a level change where Ier jumps over it. Where Ier drops across the
  // required value at a level change, each side has a nearer design further into its level, so
  // no solution is there.
  std::vector<Solution> solve() const {
    const std::vector<LevelRun> runs = levelRuns();
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const LevelRun& run = runs[i];
      const bool startsAbove = above(run.first);
      const bool follows = i > 0 && runs[i - 1].last + 1 == run.first;
      if (follows && startsAbove && !above(runs[i - 1].last)) {
        const Candidate before = nearest(runs[i - 1], runs[i - 1].last);
        const Candidate after = nearest(run, run.first);
        add(found, std::abs(after.miss) < std::abs(before.miss) ? after : before);
      }
      if (!startsAbove && above(run.last)) {
        const Pattern turn = FirstWhere(run.first, run.last, [&](Pattern x) { return above(x); });
        add(found, nearest(run, turn));
      }
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
      return a.results.level != b.results.level ? a.results.level < b.results.level
                                                : a.assumed < b.assumed;
    });

    std::vector<Solution> solutions;
    for (const Candidate& c : found) {
      solutions.push_back(
          {SingleOf(c.assumed), c.results, c.miss / static_cast<double>(required_.Ie)});
    }
    return solutions;
  }

 private:
  CathodeResults design(Pattern assumed) const {
    return CalculateCathode({SingleOf(assumed), required_.T, required_.U});
  }

  bool above(Pattern assumed) const { return MissOf(design(assumed), required_.Ie) >= 0; }

  // Each level's lifetime grows with the assumed emission, so each level is reached from some
  // assumed emission upwards. Between two such thresholds the kept level cannot change; of
  // those stretches the ones that fall short or go out of range are left out.
  std::vector<LevelRun> levelRuns() const {
    std::vector<Pattern> starts{kSmallestPositive};
    for (const TemperatureLevel& level : kTemperatureLevels) {
      const Pattern reached = FirstWhere(kSmallestPositive, kLargestFinite, [&](Pattern x) {
        return TryLevel(level, {SingleOf(x), required_.T, required_.U}).reachesLifetime;
      });
      if (reached <= kLargestFinite) {
        starts.push_back(reached);
      }
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());

    std::vector<LevelRun> runs;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const Pattern first = starts[i];
      const Pattern last = i + 1 < starts.size() ? starts[i + 1] - 1 : kLargestFinite;
      if (design(first).levelExhausted) {
        continue;
      }
      // Larger currents and lifetimes leave the range only at the top of a stretch.
      const Pattern outOfRange =
          design(last).outOfRange
              ? FirstWhere(first, last, [&](Pattern x) { return design(x).outOfRange; })
              : last + 1;
      if (outOfRange > first) {
        runs.push_back({first, outOfRange - 1});
      }
    }
    return runs;
  }

  Candidate nearest(const LevelRun& run, Pattern centre) const {
    return NearestAround(run.first, run.last, centre, required_.Ie,
                         [this](Pattern x) { return design(x); });
  }

  static void add(std::vector<Candidate>& found, const Candidate& candidate) {
    if (std::none_of(found.begin(), found.end(),
                     [&](const Candidate& c) { return c.assumed == candidate.assumed; })) {
      found.push_back(candidate);
    }
  }

  CathodeInputs required_;
};

// The first pattern at which `holds` is true, searched outwards from `guess` in doubling steps and
// then by bisection, or kLargestFinite + 1 where it holds nowhere. For a predicate that turns
// once from false to true this is FirstWhere over all singles, found in a few evaluations when
// the guess is close.
template <typename Predicate>
Pattern FirstNear(Pattern guess, Predicate holds) {
  Pattern step = 1;
  if (holds(guess)) {
    Pattern last = guess;  // holds here
    while (last - kSmallestPositive >= step) {
      const Pattern probe = last - step;
      if (!holds(probe)) {
        return FirstWhere(probe + 1, last, holds);
      }
      last = probe;
      step *= 2;
    }
    return FirstWhere(kSmallestPositive, last, holds);
  }
  Pattern failing = guess;  // fails here
  while (kLargestFinite - failing >= step) {
    const Pattern probe = failing + step;
    if (holds(probe)) {
      return FirstWhere(failing + 1, probe, holds);
    }
    failing = probe;
    step *= 2;
  }
  return FirstWhere(failing + 1, kLargestFinite, holds);
}

constexpr std::size_t kKelvins = kHottestTemperature - kCoolestTemperature + 1;

// What scales the design at each kelvin before rounding (see AnyTemperatureSearch), worked out
// once: the assumed emission from which a lifetime L is reached is U·L^(1/0.6666)·reach, and Ier
// at the bottom and top of the kelvin's stretch is L^1.5·Q times bottom and top.
struct KelvinScale {
  double reach = 0;   // H·K·Kt^(−1/0.6666)
  double bottom = 0;  // 1000·π·J·Kt^(−1.5)
  double top = 0;  // bottom at the next hotter kelvin's start: 1000·π·J·(H'K'/HK)^0.9999·Kt'^(−1.5)
  double inverseB = 0;
  double cooledEnds = 0;  // 2·2.72/C
};

const std::array<KelvinScale, kKelvins>& ScaleTable() {
  static const std::array<KelvinScale, kKelvins> table = [] {
    std::array<KelvinScale, kKelvins> scales;
    for (std::size_t i = 0; i < kKelvins; ++i) {
      const int kelvin = kCoolestTemperature + static_cast<int>(i);
      const LevelConstants c = ConstantsAt(kelvin);
      const double emission = 1000 * formulas::kPi * c.J;
      KelvinScale& scale = scales[i];
      scale.reach = c.H * c.K * std::pow(c.Kt, -1 / formulas::kDiameterExponent);
      scale.bottom = emission * std::pow(c.Kt, -1.5);
      if (kelvin < kHottestTemperature) {
        const LevelConstants hotter = ConstantsAt(kelvin + 1);
        scale.top = emission * std::pow(hotter.H * hotter.K / (c.H * c.K), 0.9999) *
                    std::pow(hotter.Kt, -1.5);
      }
      scale.inverseB = 1 / c.B;
      scale.cooledEnds = 2 * 2.72 / c.C;
    }
    return scales;
  }();
  return table;
}

// The search at any temperature. For a fixed temperature the lifetime grows with the assumed
// emission, so each whole kelvin is kept on one stretch of assumed emissions, the hotter ones
// further up; within a stretch Ier follows the assumed emission steadily (rising where the
// effective length is positive). Ier jumps a little where the kept kelvin changes, so it can
// step over the required value there, or reach it on both sides: then the hotter kelvin wins.
//
// Examining every kelvin's stretch costs a few hundred bisections over the singles. Before
// rounding, though, a kelvin's design is a power of the assumed emission: d = (Ie/(H·U·K))^0.6666
// and Ier = 1000·π·J·d^1.5·Q with Q = (U + 0.00028·T − 0.17)/B − 2·2.72/C, and its stretch begins
// where d·Kt reaches the lifetime. So the Ier at both ends of every stretch follows in a few
// operations (the outline), far closer than kOutlineMargin; only the kelvins whose outline comes
// near the required value are examined on the singles, the hottest first, as a walk through
// every kelvin would examine them. Entries beyond the outline's reach examine every kelvin.
class AnyTemperatureSearch {
 public:
  explicit AnyTemperatureSearch(const CathodeInputs& required) : required_(required) {
    reached_.fill(kUnknown);
    outline();
  }

  std::vector<Solution> solve() {
    std::optional<Candidate> best = hottestExact();
    if (!best) {
      best = closestEnd();
    }
    if (!best) {
      return {};
    }
    return {
        {SingleOf(best->assumed), best->results, best->miss / static_cast<double>(required_.Ie)}};
  }

 private:
  // Relative error allowed for in the outline: float rounding of Ier and of the assumed emission
  // at the stretch's ends, many times over.
  static constexpr double kOutlineMargin = 4e-6;
  static constexpr Pattern kUnknown = 0;

  static std::size_t IndexOf(int kelvin) {
    return static_cast<std::size_t>(kelvin - kCoolestTemperature);
  }

  // What the outline says of one kelvin.
  struct KelvinOutline {
    bool examine = false;  // uncertain, or the required value lies near its Ier range
    bool usable = true;    // Q is clearly positive (or uncertain)
    double low = 0;        // Ier at the bottom of its stretch, relative to the required one
    double high = 0;       // and at the top; infinite for the hottest
  };

  void outline() {
    const double U = required_.U;
    const double required = required_.Ie;
    // nearbyint(d·Kt) reaches the lifetime T from the whole hour above it, less a half.
    const double lifetime = std::ceil(static_cast<double>(required_.T)) - 0.5;
    const double emissionPerReach = U * std::pow(lifetime, 1 / formulas::kDiameterExponent);
    const double emissionPerScale = std::pow(lifetime, 1.5) / required;
    const auto& scales = ScaleTable();
    // Near the ends of the singles' range, or with lifetimes that overflow the results, the
    // outline is not to be trusted.
    constexpr double kReach = 1e30;
    const bool withinReach = std::isfinite(emissionPerReach) && std::isfinite(emissionPerScale) &&
                             required < kReach && required > 1 / kReach && required_.T < 1e9f &&
                             U < kReach && U > 1 / kReach &&
                             emissionPerReach * scales.front().reach > 1 / kReach &&
                             emissionPerReach * scales.back().reach < kReach;
    emissionPerReach_ = emissionPerReach;
    for (std::size_t i = 0; i < kKelvins; ++i) {
      KelvinOutline& kelvin = kelvins_[i];
      const KelvinScale& scale = scales[i];
      const int temperature = kCoolestTemperature + static_cast<int>(i);
      const double length = ((U + 0.00028 * temperature) - 0.17) * scale.inverseB;
      const double Q = length - scale.cooledEnds;
      if (!withinReach || !(std::abs(Q) > 1e-6 * (std::abs(length) + scale.cooledEnds))) {
        kelvin.examine = true;
        continue;
      }
      if (Q < 0) {
        kelvin.usable = false;  // negative Ier throughout: no solution, nothing usable
        continue;
      }
      kelvin.low = scale.bottom * Q * emissionPerScale;
      kelvin.high = i + 1 == kKelvins ? INFINITY : scale.top * Q * emissionPerScale;
      kelvin.examine =
          kelvin.low * (1 - kOutlineMargin) <= 1 && 1 <= kelvin.high * (1 + kOutlineMargin);
    }
  }

  // The hottest kelvin whose stretch holds a usable design with the required Ier.
  std::optional<Candidate> hottestExact() {
    for (int kelvin = kHottestTemperature; kelvin >= kCoolestTemperature; --kelvin) {
      if (!kelvins_[IndexOf(kelvin)].examine) {
        continue;
      }
      const std::optional<Stretch> stretch = stretchOf(kelvin);
      if (!stretch) {
        continue;
      }
      const auto at = [&](Pattern x) { return design(x, kelvin); };
      const float required = required_.Ie;
      const CathodeResults& low = stretch->low;
      const CathodeResults& high = stretch->high;
      const bool rising = high.Ier >= low.Ier;
      // Ier meets the required value inside the stretch or at either end.
      const bool meets = rising ? low.Ier <= required && required <= high.Ier
                                : high.Ier <= required && required <= low.Ier;
      if (!meets) {
        continue;
      }
      const auto above = [&](Pattern x) { return (at(x).Ier >= required) == rising; };
      // Falling onto the required value at the very top, Ier is never below it in the stretch.
      const Pattern turn = std::min(FirstWhere(stretch->from, stretch->to, above), stretch->to);
      const Candidate crossing = NearestAround(stretch->from, stretch->to, turn, required, at);
      if (Usable(crossing.results)) {
        return crossing;
      }
    }
    return std::nullopt;
  }

  // With no exact design anywhere, the end of a stretch nearest to the required Ier; the hotter
  // of equally near ones. The outline leaves out the ends that cannot be nearest.
  std::optional<Candidate> closestEnd() {
    const auto miss = [](double relative) { return std::abs(relative - 1); };
    const auto slack = [](double relative) { return 2 * kOutlineMargin * (relative + 1); };
    double nearestBound = INFINITY;  // no end of the outline is further off than this
    for (std::size_t i = 0; i + 1 < kKelvins; ++i) {
      const KelvinOutline& kelvin = kelvins_[i];
      if (!kelvin.examine && kelvin.usable) {
        for (const double end : {kelvin.low, kelvin.high}) {
          nearestBound = std::min(nearestBound, miss(end) + slack(end));
        }
      }
    }
    std::array<bool, kKelvins> examine{};
    for (std::size_t i = 0; i < kKelvins; ++i) {
      const KelvinOutline& kelvin = kelvins_[i];
      // The hottest kelvin's stretch ends where the results leave the range: always examined.
      examine[i] = kelvin.examine || i + 1 == kKelvins ||
                   (kelvin.usable && (miss(kelvin.low) - slack(kelvin.low) <= nearestBound ||
                                      miss(kelvin.high) - slack(kelvin.high) <= nearestBound));
    }

    std::optional<Candidate> closest;
    for (int kelvin = kHottestTemperature; kelvin >= kCoolestTemperature; --kelvin) {
      if (!examine[IndexOf(kelvin)]) {
        continue;
      }
      const std::optional<Stretch> stretch = stretchOf(kelvin);
      if (!stretch) {
        continue;
      }
      for (const Candidate& end :
           {Candidate{stretch->from, stretch->low, MissOf(stretch->low, required_.Ie)},
            Candidate{stretch->to, stretch->high, MissOf(stretch->high, required_.Ie)}}) {
        if (Usable(end.results) && (!closest || std::abs(end.miss) < std::abs(closest->miss))) {
          closest = end;
        }
      }
    }
    return closest;
  }

  // The assumed emissions kept at one kelvin that give a design within range, and the designs at
  // both ends; none when a hotter kelvin lasts from the same assumed emission.
  struct Stretch {
    Pattern from = 0;
    Pattern to = 0;
    CathodeResults low;
    CathodeResults high;
  };

  std::optional<Stretch> stretchOf(int kelvin) {
    // Below the coolest temperature's start even that falls short.
    const Pattern from = std::max(reachedFrom(kelvin), reachedFrom(kCoolestTemperature));
    const Pattern hotterFrom =
        kelvin == kHottestTemperature
            ? kLargestFinite + 1
            : std::max(reachedFrom(kelvin + 1), reachedFrom(kCoolestTemperature));
    if (from >= hotterFrom) {
      return std::nullopt;
    }
    const auto at = [&](Pattern x) { return design(x, kelvin); };
    // Larger currents and lifetimes leave the range only at the top of a stretch.
    const Pattern last = hotterFrom - 1;
    const Pattern to = at(last).outOfRange
                           ? FirstWhere(from, last, [&](Pattern x) { return at(x).outOfRange; }) - 1
                           : last;
    if (to < from) {
      return std::nullopt;
    }
    return Stretch{from, to, at(from), at(to)};
  }

  // Designs whose cooled ends are longer than the filament give no emission to match.
  static bool Usable(const CathodeResults& results) {
    return !results.outOfRange && !results.levelExhausted && results.Ls > 0;
  }

  CathodeResults design(Pattern assumed, int kelvin) const {
    return CalculateCathodeAt({SingleOf(assumed), required_.T, required_.U}, kelvin);
  }

  // The first assumed emission whose lifetime at `kelvin` is long enough, or kLargestFinite + 1;
  // searched from the outline's estimate.
  Pattern reachedFrom(int kelvin) {
    Pattern& reached = reached_[IndexOf(kelvin)];
    if (reached != kUnknown) {
      return reached;
    }
    const double estimate = emissionPerReach_ * ScaleTable()[IndexOf(kelvin)].reach;
    const Pattern guess = !(estimate >= SingleOf(kSmallestPositive)) ? kSmallestPositive
                          : !(estimate <= FLT_MAX)
                              ? kLargestFinite
                              : __builtin_bit_cast(Pattern, static_cast<float>(estimate));
    const LevelConstants constants = ConstantsAt(kelvin);
    reached = FirstNear(std::max(guess, kSmallestPositive), [&](Pattern x) {
      const CathodeInputs inputs{SingleOf(x), required_.T, required_.U};
      const double lifetime =
          formulas::HeatFilament(inputs, constants.H, constants.K, constants.Kt).lifetime;
      return formulas::ReachesLifetime(lifetime, inputs);
    });
    return reached;
  }

  CathodeInputs required_;
  double emissionPerReach_ = 0;  // U·L^(1/0.6666): times KelvinScale::reach, where a kelvin lasts
  std::array<KelvinOutline, kKelvins> kelvins_;
  std::array<Pattern, kKelvins> reached_{};  // reachedFrom's answers, kUnknown until asked
};

}  // namespace

std::vector<Solution> SolveForEmission(const CathodeInputs& required) {
  return EmissionSearch(required).solve();
}

std::vector<Solution> SolveForEmission(const CathodeInputs& required, TemperatureModel model) {
  switch (model) {
    case TemperatureModel::Levels:
      return SolveForEmission(required);
    case TemperatureModel::Any:
      return AnyTemperatureSearch(required).solve();
    case TemperatureModel::Balance:
      break;  // its real emission is the required one by construction: nothing to search
  }
  return {};
}

}  // namespace dravelin
