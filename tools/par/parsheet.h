// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's figures for one payout level and line count, exactly, from the
// enumerated outcomes: the payout level's redraws, free-spin runs with their
// multipliers and retriggers, and the stake charged once per run.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "par/outcomes.h"
#include "par/runs.h"

namespace zv::par {

struct PayoutLevel {
  const char* name;
  int16_t machinepay;
};
// In the order of the options window.
inline constexpr std::array<PayoutLevel, 3> kPayoutLevels = {
    {{"Tight", 4}, {"Loose", 2}, {"Looser", 1}}};

// Share of the paid spins whose own win (the run it may award not counted)
// lies in [fromStakes, toStakes); the first band is "no win" exactly.
struct WinBand {
  double fromStakes;
  double toStakes;  // infinity for the last band
  double draw;      // among all outcomes of the draw
  double paid;      // among the outcomes that stand after the payout level
};

struct ParFigures {
  int linesplayed = 0;
  int16_t machinepay = 1;
  int16_t betperline = 1;
  uint64_t outcomes = 0;

  // The draw itself, before the payout level.
  double drawAboveThreshold = 0;  // win above 1.9 x stake
  double drawAward = 0;           // three or more Castles
  double drawsPerPaidSpin = 1;    // outcomes drawn until one stands

  // Per paid spin, in stakes; a run's wins belong to the spin that awarded it.
  double rtpLines = 0, rtpScatter = 0, rtpFreeSpins = 0, rtp = 0;
  double hitFrequency = 0;  // the paid spin's own win above 0
  double awardProbability = 0;
  double sdPerStake = 0;

  // Free-spin runs (the fifteen or more spins after the awarding one).
  bool runsPossible = false;
  double runValue = 0;  // stakes
  double runSD = 0;     // stakes
  double runSpins = 0;  // free spins played, on average

  int32_t largestPaidSpinWin = 0;  // credits at betperline
  int32_t largestFreeSpinWin = 0;  // credits at betperline, multiplier included

  std::vector<WinBand> distribution;

  double volatilityIndex(double z) const { return z * sdPerStake; }
  // Return after n paid spins: rtp -/+ z sd / sqrt(n).
  std::pair<double, double> returnRange(double n, double z) const;
};

// Normal quantiles of the two-sided 90 % and 95 % intervals.
inline constexpr double kZ90 = 1.6448536269514722;
inline constexpr double kZ95 = 1.959963984540054;

// The law of one free spin at this level and bet, from every carried
// multiplier. Phase 0 is multiplier 1; phaseMultipliers() lists them all.
FreeSpinLaw freeSpinLaw(const OutcomeTable& table, int16_t machinepay, int16_t betperline);
std::vector<int16_t> phaseMultipliers();

// Everything at one payout level; bet per line 1 unless given (the figures in
// stakes are the same at every bet). Throws RunsNeverEnd for outcome sets in
// which runs would not end.
ParFigures parFigures(const OutcomeTable& table, int16_t machinepay, int16_t betperline = 1);

// The same for each payout level (outer) and each table (inner), worked out
// side by side on up to `threads` threads (0: one per core); the figures are
// those of parFigures, one by one.
std::vector<std::vector<ParFigures>> parFigures(std::span<const PayoutLevel> levels,
                                                std::span<const OutcomeTable> tables,
                                                int16_t betperline, unsigned threads = 0);

}  // namespace zv::par
