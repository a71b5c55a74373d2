// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/solver.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace dravelin {

namespace {

// Positive singles are ordered as their bit patterns are, so bisecting the patterns visits
// every single once, subnormals included, with no midpoint to round.
using Pattern = std::uint32_t;
constexpr Pattern kSmallestPositive = 1;
constexpr Pattern kLargestFinite = std::bit_cast<Pattern>(FLT_MAX);

float SingleOf(Pattern pattern) {
  return std::bit_cast<float>(pattern);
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
    std::ranges::sort(found, [](const Candidate& a, const Candidate& b) {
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

  double miss(const CathodeResults& results) const {
    return static_cast<double>(results.Ier) - static_cast<double>(required_.Ie);
  }

  bool above(Pattern assumed) const { return miss(design(assumed)) >= 0; }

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
    std::ranges::sort(starts);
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

  // Rounding makes Ier flat over a few neighbouring singles and lets it wobble by an ulp near
  // the crossing; the best of the neighbourhood is the one nearest the required value, and of
  // equally near ones the one with the fewest digits to type.
  Candidate nearest(const LevelRun& run, Pattern centre) const {
    constexpr Pattern kNeighbourhood = 32;
    const Pattern from = centre - std::min(centre - run.first, kNeighbourhood);
    const Pattern to = centre + std::min(run.last - centre, kNeighbourhood);
    std::optional<Candidate> best;
    std::size_t bestDigits = 0;
    for (Pattern x = from; x <= to; ++x) {
      const CathodeResults results = design(x);
      const Candidate candidate{x, results, miss(results)};
      const std::size_t digits = DigitsOf(SingleOf(x));
      if (!best || std::abs(candidate.miss) < std::abs(best->miss) ||
          (std::abs(candidate.miss) == std::abs(best->miss) && digits < bestDigits)) {
        best = candidate;
        bestDigits = digits;
      }
    }
    return *best;
  }

  static std::size_t DigitsOf(float value) {
    char text[32];
    return static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
  }

  static void add(std::vector<Candidate>& found, const Candidate& candidate) {
    if (std::ranges::none_of(found,
                             [&](const Candidate& c) { return c.assumed == candidate.assumed; })) {
      found.push_back(candidate);
    }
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
  return {};  // TODO: the any-temperature search (being written)
}

}  // namespace dravelin
