// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing paid spins at random and measuring their return, to hold the exact
// figures against. The simulator here plays the settlement's rules directly
// (draw, pays, multiplier draw, payout-level redraw, free-spin runs with
// retriggers); a simulator that plays the main window itself reports through
// the same SimulationResult, so both compare with the exact figures alike.
#include <cstdint>
#include <functional>

#include "par/outcomes.h"

namespace zv::par {

struct SimulationRequest {
  StopSets stops = StopSets::all();
  int linesplayed = 20;
  int16_t betperline = 1;
  int16_t machinepay = 1;
  uint64_t paidSpins = 0;
  uint64_t seed = 1;
  std::function<void(double)> progress;  // share done, 0..1
};

struct SimulationResult {
  uint64_t paidSpins = 0;
  double returnPerStake = 0;  // mean return of a paid spin, in stakes
  double returnSD = 0;        // standard deviation of one paid spin's return, in stakes
  uint64_t runs = 0;
  double runValue = 0;  // mean free-spin run total, in stakes
  double runSD = 0;
  double runSpins = 0;  // mean free spins per run

  // Half-width of the 95 % confidence interval of the mean return.
  double returnHalfWidth95() const;
  double runHalfWidth95() const;
};

// The game's draw: floor(n u) + 1 for a uniform u in [0, 1), here from a
// fixed, seeded generator so that a run can be repeated.
class Draws {
 public:
  explicit Draws(uint64_t seed);
  int draw(int n);

 private:
  uint64_t next();
  uint64_t s_[4];
};

SimulationResult simulateSettlement(const SimulationRequest& request);

}  // namespace zv::par
