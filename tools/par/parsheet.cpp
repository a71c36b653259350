// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/parsheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "par/workers.h"
#include "rules/rules.h"

namespace zv::par {

std::pair<double, double> ParFigures::returnRange(double n, double z) const {
  const double half = z * sdPerStake / std::sqrt(n);
  return {rtp - half, rtp + half};
}

std::vector<int16_t> phaseMultipliers() {
  std::vector<int16_t> m = {1};
  for (int r = 1; r <= rules::kMultiplierDraws; ++r) {
    const int16_t d = rules::multiplierForDraw(r).multiplier;
    if (d != 0 && std::find(m.begin(), m.end(), d) == m.end()) m.push_back(d);
  }
  std::sort(m.begin() + 1, m.end());
  return m;
}

namespace {

// A payout level's redraw applies to wins above the threshold, with the
// level's probability; the game checks it only when the player's cumulative
// total and wager are not 0, which holds for any such win since both already
// include the spin being settled.
double redrawChance(int16_t machinepay) { return rules::redrawProbability(machinepay); }

}  // namespace

FreeSpinLaw freeSpinLaw(const OutcomeTable& table, int16_t machinepay, int16_t betperline) {
  const std::vector<int16_t> mult = phaseMultipliers();
  const int n = static_cast<int>(mult.size());
  const int lines = table.linesplayed();
  const double delta = redrawChance(machinepay);
  const double total = static_cast<double>(table.outcomes());

  // Draws r = 1..25 grouped by the phase they lead to; `keep` keeps the phase.
  std::vector<int> draws(n, 0);
  int keep = 0;
  for (int r = 1; r <= rules::kMultiplierDraws; ++r) {
    const int16_t d = rules::multiplierForDraw(r).multiplier;
    if (d == 0)
      ++keep;
    else
      ++draws[std::find(mult.begin(), mult.end(), d) - mult.begin()];
  }

  // One settlement attempt from each phase: what stands, and how often the
  // outcome is discarded. A discarded outcome leaves no trace, its multiplier
  // included: the redraw starts again from the same carried multiplier.
  // Read in one pass over the outcomes; each phase's sums still take the
  // outcomes in the table's order.
  Matrix stand[2] = {Matrix(n, n), Matrix(n, n)};
  Matrix win[2] = {Matrix(n, n), Matrix(n, n)};
  Matrix winSquare(n, 1), discard(n, n);
  std::vector<int32_t> wins(n);
  std::vector<double> redraws(n);
  table.forEach([&](int32_t b, int castles, bool shieldPays, uint64_t count) {
    const double p = static_cast<double>(count) / total;
    const int t = castles >= rules::kCastlesForFreeSpins ? 1 : 0;
    // The win at each multiplier, and its chance of being drawn again.
    for (int to = 0; to < (shieldPays ? n : 1); ++to) {
      wins[to] = b * betperline * mult[to];
      redraws[to] =
          rules::aboveRedrawThreshold(wins[to], betperline, static_cast<int16_t>(lines)) ? delta
                                                                                          : 0.0;
    }
    for (int from = 0; from < n; ++from) {
      auto visit = [&](int to, double q) {
        const int32_t w = wins[to];
        const double d = redraws[to];
        const double stands = p * q * (1.0 - d);
        stand[t](from, to) += stands;
        win[t](from, to) += stands * w;
        winSquare(from, 0) += stands * static_cast<double>(w) * w;
        discard(from, from) += p * q * d;
      };
      // Without a Shield in a paying combination the multiplier is 1,
      // whatever was drawn.
      if (!shieldPays) {
        visit(0, 1.0);
        continue;
      }
      for (int to = 0; to < n; ++to)
        if (draws[to] > 0) visit(to, static_cast<double>(draws[to]) / rules::kMultiplierDraws);
      if (keep > 0) visit(from, static_cast<double>(keep) / rules::kMultiplierDraws);
    }
  });

  // After any number of redraws: F = S + D F (D is diagonal).
  Matrix rhs(n, 4 * n + 1);
  const Matrix* parts[4] = {&stand[0], &stand[1], &win[0], &win[1]};
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < n; ++j) rhs(i, k * n + j) = (*parts[k])(i, j);
    rhs(i, 4 * n) = winSquare(i, 0);
  }
  const Matrix f = solve(Matrix::identity(n) - discard, rhs);
  FreeSpinLaw law;
  Matrix* out[4] = {&law.stay, &law.retrigger, &law.winStay, &law.winRetrigger};
  for (int k = 0; k < 4; ++k) {
    *out[k] = Matrix(n, n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) (*out[k])(i, j) = f(i, k * n + j);
  }
  law.winSquare.resize(n);
  for (int i = 0; i < n; ++i) law.winSquare[i] = f(i, 4 * n);
  return law;
}

ParFigures parFigures(const OutcomeTable& table, int16_t machinepay, int16_t betperline) {
  ParFigures fig;
  const int lines = table.linesplayed();
  const int32_t stake = int32_t{betperline} * lines;
  const double delta = redrawChance(machinepay);
  const double total = static_cast<double>(table.outcomes());
  const int16_t topMultiplier = phaseMultipliers().back();
  fig.linesplayed = lines;
  fig.machinepay = machinepay;
  fig.betperline = betperline;
  fig.outcomes = table.outcomes();

  constexpr double inf = std::numeric_limits<double>::infinity();
  const double edges[] = {0, 1, 2, 5, 10, 20, 50, 100, inf};
  fig.distribution.push_back({0, 0, 0, 0});
  for (size_t i = 0; i + 1 < std::size(edges); ++i)
    fig.distribution.push_back({edges[i], edges[i + 1], 0, 0});

  // Sums over the outcomes that stand, weighted by the chance each stands.
  // Counts rather than shares, so that the sums of weights are exact.
  double z = 0, lineSum = 0, scatterSum = 0, award = 0, hits = 0, win2 = 0, winAward = 0;
  table.forEach([&](int32_t b, int castles, bool shieldPays, uint64_t count) {
    const double p = static_cast<double>(count);
    const int32_t w = b * betperline;
    const int32_t scatter = rules::scatterPay(castles, stake);
    const bool above = rules::aboveRedrawThreshold(w, betperline, static_cast<int16_t>(lines));
    const bool awards = castles >= rules::kCastlesForFreeSpins;
    const double weight = p * (above ? 1.0 - delta : 1.0);
    fig.drawAboveThreshold += above ? p : 0;
    fig.drawAward += awards ? p : 0;
    z += weight;
    lineSum += weight * (w - scatter);
    scatterSum += weight * scatter;
    award += awards ? weight : 0;
    hits += w > 0 ? weight : 0;
    win2 += weight * static_cast<double>(w) * w;
    winAward += awards ? weight * w : 0;
    fig.largestPaidSpinWin = std::max(fig.largestPaidSpinWin, w);
    fig.largestFreeSpinWin =
        std::max(fig.largestFreeSpinWin, w * (shieldPays ? topMultiplier : int16_t{1}));
    const double stakes = static_cast<double>(w) / stake;
    WinBand& band = w == 0 ? fig.distribution[0]
                           : *std::find_if(fig.distribution.begin() + 1, fig.distribution.end(),
                                           [&](const WinBand& x) { return stakes < x.toStakes; });
    band.draw += p;
    band.paid += weight;
  });
  for (WinBand& band : fig.distribution) {
    band.draw /= total;
    band.paid /= z;
  }
  fig.drawAboveThreshold /= total;
  fig.drawAward /= total;
  fig.drawsPerPaidSpin = total / z;
  fig.awardProbability = award / z;
  fig.hitFrequency = hits / z;

  RunMoments run;
  if (fig.awardProbability > 0) {
    const FreeSpinLaw law = freeSpinLaw(table, machinepay, betperline);
    const int spinsLeft = rules::kFreeSpinsPerAward - 1;
    run = runMoments(law, spinsLeft, 0);
    fig.runsPossible = true;
    fig.runValue = run.mean / stake;
    fig.runSD = std::sqrt(std::max(0.0, run.variance())) / stake;
    fig.runSpins = runMoments(law.countingSpins(), spinsLeft, 0).mean;
  } else {
    fig.largestFreeSpinWin = 0;
  }

  // A paid spin returns its own win and, when it awards a run, the run.
  const double mean = (lineSum + scatterSum) / z + fig.awardProbability * run.mean;
  const double square =
      win2 / z + 2.0 * (winAward / z) * run.mean + fig.awardProbability * run.meanSquare;
  fig.rtpLines = lineSum / z / stake;
  fig.rtpScatter = scatterSum / z / stake;
  fig.rtpFreeSpins = fig.awardProbability * run.mean / stake;
  fig.rtp = mean / stake;
  fig.sdPerStake = std::sqrt(std::max(0.0, square - mean * mean)) / stake;
  return fig;
}

std::vector<std::vector<ParFigures>> parFigures(std::span<const PayoutLevel> levels,
                                                std::span<const OutcomeTable> tables,
                                                int16_t betperline, unsigned threads) {
  std::vector<std::vector<ParFigures>> out(levels.size(), std::vector<ParFigures>(tables.size()));
  runJobs(levels.size() * tables.size(), threads, [&](size_t job) {
    const size_t level = job / tables.size(), table = job % tables.size();
    out[level][table] = parFigures(tables[table], levels[level].machinepay, betperline);
  });
  return out;
}

}  // namespace zv::par
