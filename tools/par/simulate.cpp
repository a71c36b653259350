// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/simulate.h"

#include <cmath>
#include <stdexcept>

#include "par/parsheet.h"
#include "rules/rules.h"

namespace zv::par {

double SimulationResult::returnHalfWidth95() const {
  return paidSpins > 1 ? kZ95 * returnSD / std::sqrt(static_cast<double>(paidSpins)) : 0.0;
}

double SimulationResult::runHalfWidth95() const {
  return runs > 1 ? kZ95 * runSD / std::sqrt(static_cast<double>(runs)) : 0.0;
}

// xoshiro256**, seeded through splitmix64.
Draws::Draws(uint64_t seed) {
  for (uint64_t& s : s_) {
    seed += 0x9e3779b97f4a7c15ULL;
    uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    s = z ^ (z >> 31);
  }
}

uint64_t Draws::next() {
  const auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Draws::draw(int n) {
  const double u = static_cast<double>(next() >> 11) * 0x1.0p-53;
  return static_cast<int>(std::floor(n * u)) + 1;
}

namespace {

// Mean and variance, one value at a time.
struct Running {
  uint64_t n = 0;
  double mean = 0, m2 = 0;
  void add(double x) {
    ++n;
    const double d = x - mean;
    mean += d / static_cast<double>(n);
    m2 += d * (x - mean);
  }
  double sd() const { return n > 1 ? std::sqrt(m2 / static_cast<double>(n - 1)) : 0.0; }
};

class Player {
 public:
  explicit Player(const SimulationRequest& r) : req_(r), draws_(r.seed) {}

  // One paid spin and the run it may award, as the settlement plays them.
  double paidSpin(Running& runs, Running& runSpins) {
    SettledSpin s;
    do s = drawAndSettle();
    while (redrawn(s.win));
    double total = s.win;
    if (s.castles >= rules::kCastlesForFreeSpins) {
      // The awarding spin is the first of the run's sixteen; the multiplier
      // outside a run is 1.
      int freespins = rules::kFreeSpinsPerAward, played = 1;
      int16_t multiplier = 1;
      double run = 0;
      while (played < freespins) {
        int32_t win = 0;
        // A discarded outcome gives the multiplier back: the redraw's "keep
        // the previous multiplier" keeps the previous spin's that stood.
        const int16_t carried = multiplier;
        do {
          multiplier = carried;
          s = drawAndSettle();
          const rules::MultiplierDraw d =
              rules::multiplierForDraw(draws_.draw(rules::kMultiplierDraws));
          if (d.multiplier != 0) multiplier = d.multiplier;
          if (s.shieldsInPayingCombinations < 1) multiplier = 1;
          win = s.win * multiplier;
        } while (redrawn(win));
        if (s.castles >= rules::kCastlesForFreeSpins) freespins += rules::kFreeSpinsPerAward;
        ++played;
        run += win;
        if (played > 100000000) throw std::runtime_error("a simulated free-spin run does not end");
      }
      runs.add(run / stake());
      runSpins.add(played - 1);
      total += run;
    }
    return total / stake();
  }

 private:
  double stake() const { return static_cast<double>(req_.betperline) * req_.linesplayed; }

  SettledSpin drawAndSettle() {
    std::array<int, rules::kReels> stops{};
    for (int reel = 0; reel < rules::kReels; ++reel) {
      const auto& set = req_.stops.stops[reel];
      stops[reel] = set[draws_.draw(static_cast<int>(set.size())) - 1];
    }
    return settleStops(stops, req_.linesplayed, req_.betperline);
  }

  // The payout-level check: r = 1..machinepay, discard unless r is 1.
  bool redrawn(int32_t win) {
    if (req_.machinepay == 1) return false;
    const int r = draws_.draw(req_.machinepay);
    return r != 1 && rules::aboveRedrawThreshold(win, req_.betperline,
                                                 static_cast<int16_t>(req_.linesplayed));
  }

  const SimulationRequest& req_;
  Draws draws_;
};

}  // namespace

SimulationResult simulateSettlement(const SimulationRequest& request) {
  request.stops.validate();
  if (request.linesplayed < 1 || request.linesplayed > rules::kLines)
    throw std::invalid_argument("lines played must be 1..20");
  if (request.machinepay < 1) throw std::invalid_argument("machinepay must be at least 1");
  Player player(request);
  Running paid, runs, runSpins;
  for (uint64_t i = 0; i < request.paidSpins; ++i) {
    paid.add(player.paidSpin(runs, runSpins));
    if (request.progress && (i & 0xffff) == 0)
      request.progress(static_cast<double>(i) / static_cast<double>(request.paidSpins));
  }
  if (request.progress) request.progress(1.0);
  SimulationResult r;
  r.paidSpins = paid.n;
  r.returnPerStake = paid.mean;
  r.returnSD = paid.sd();
  r.runs = runs.n;
  r.runValue = runs.mean;
  r.runSD = runs.sd();
  r.runSpins = runSpins.mean;
  return r;
}

}  // namespace zv::par
