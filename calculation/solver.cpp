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
  for (Pattern x = from; x <= to; ++x) {
    const CathodeResults results = design(x);
    const Candidate candidate{x, results, MissOf(results, required)};
    if (!best || std::abs(candidate.miss) < std::abs(best->miss) ||
        (std::abs(candidate.miss) == std::abs(best->miss) &&
         DigitsOf(SingleOf(x)) < DigitsOf(SingleOf(best->assumed)))) {
      best = candidate;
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

// The search at any temperature. For a fixed temperature the lifetime grows with the assumed
// emission, so each whole kelvin is kept on one stretch of assumed emissions, the hotter ones
// further up; within a stretch Ier follows the assumed emission steadily (rising where the
// effective length is positive). Ier jumps a little where the kept kelvin changes, so it can
// step over the required value there, or cross it twice.
class AnyTemperatureSearch {
 public:
  explicit AnyTemperatureSearch(const CathodeInputs& required) : required_(required) {}

  std::vector<Solution> solve() const {
    // Below this pattern even the coolest temperature falls short.
    const Pattern usableFrom = ReachedFrom(kCoolestTemperature);
    // From the hottest temperature down, the stretch on which each is kept: from where it is
    // reached up to where a hotter one is.
    std::optional<Candidate> exact;  // the hottest crossing
    std::optional<Candidate> closest;
    Pattern hotterFrom = kLargestFinite + 1;
    for (int kelvin = kHottestTemperature; kelvin >= kCoolestTemperature && !exact; --kelvin) {
      const Pattern from = std::max(ReachedFrom(kelvin), usableFrom);
      if (from >= hotterFrom) {
        continue;
      }
      const auto at = [&](Pattern x) { return design(x, kelvin); };
      // Larger currents and lifetimes leave the range only at the top of a stretch.
      const Pattern last = hotterFrom - 1;
      hotterFrom = from;
      const Pattern to =
          at(last).outOfRange
              ? FirstWhere(from, last, [&](Pattern x) { return at(x).outOfRange; }) - 1
              : last;
      if (to < from) {
        continue;
      }
      const CathodeResults low = at(from);
      const CathodeResults high = at(to);
      const bool rising = high.Ier >= low.Ier;
      const auto above = [&](Pattern x) { return (at(x).Ier >= required_.Ie) == rising; };
      if (above(to) && !above(from)) {
        const Candidate crossing =
            NearestAround(from, to, FirstWhere(from, to, above), required_.Ie, at);
        if (Usable(crossing.results)) {
          exact = crossing;
        }
      }
      for (const Candidate& end : {Candidate{from, low, MissOf(low, required_.Ie)},
                                   Candidate{to, high, MissOf(high, required_.Ie)}}) {
        if (Usable(end.results) && (!closest || std::abs(end.miss) < std::abs(closest->miss))) {
          closest = end;
        }
      }
    }
    const std::optional<Candidate>& best = exact ? exact : closest;
    if (!best) {
      return {};
    }
    return {
        {SingleOf(best->assumed), best->results, best->miss / static_cast<double>(required_.Ie)}};
  }

 private:
  // Designs whose cooled ends are longer than the filament give no emission to match.
  static bool Usable(const CathodeResults& results) {
    return !results.outOfRange && !results.levelExhausted && results.Ls > 0;
  }

  CathodeResults design(Pattern assumed, int kelvin) const {
    return CalculateCathodeAt({SingleOf(assumed), required_.T, required_.U}, kelvin);
  }

  // The first assumed emission whose lifetime at `kelvin` is long enough.
  Pattern ReachedFrom(int kelvin) const {
    const LevelConstants constants = ConstantsAt(kelvin);
    return FirstWhere(kSmallestPositive, kLargestFinite, [&](Pattern x) {
      const CathodeInputs inputs{SingleOf(x), required_.T, required_.U};
      const double lifetime =
          formulas::HeatFilament(inputs, constants.H, constants.K, constants.Kt).lifetime;
      return formulas::ReachesLifetime(lifetime, inputs);
    });
  }

  CathodeInputs required_;
};

}  // namespace

std::vector<Solution> SolveForEmission(const CathodeInputs& required) {
  return EmissionSearch(required).solve();
}

std::vector<Solution> SolveForEmission(const CathodeInputs& required, TemperatureModel model) {
  if (model == TemperatureModel::Levels) {
    return SolveForEmission(required);
  }
  return AnyTemperatureSearch(required).solve();
}

}  // namespace dravelin
