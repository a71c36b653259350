// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The par sheet: the enumeration against settling each outcome, small stop
// sets whose figures are worked out by hand, the free-spin chain, and random
// play against the exact figures.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "par/outcomes.h"
#include "par/parsheet.h"
#include "par/runs.h"
#include "par/simulate.h"
#include "par/workers.h"

namespace zv::par {
namespace {

const std::vector<int> kAllLineCounts(kLineCounts.begin(), kLineCounts.end());

StopSets stops(std::vector<int> r1, std::vector<int> r2, std::vector<int> r3, std::vector<int> r4,
               std::vector<int> r5) {
  StopSets s;
  s.stops = {std::move(r1), std::move(r2), std::move(r3), std::move(r4), std::move(r5)};
  return s;
}

OutcomeTable oneTable(const StopSets& s, int lines) {
  const std::vector<int> counts = {lines};
  return enumerateOutcomes(s, counts).front();
}

TEST(Enumeration, EveryOutcomeAsTheSettlementCountsIt) {
  // All 22^5 outcomes, all five line counts: the fast path reads line pays from
  // its tables, the reference settles each outcome with the rules one by one.
  const StopSets all = StopSets::all();
  const auto fast = enumerateOutcomes(all, kAllLineCounts);
  const auto reference = enumerateBySettlement(all, kAllLineCounts);
  ASSERT_EQ(fast.size(), reference.size());
  for (size_t i = 0; i < fast.size(); ++i) {
    EXPECT_EQ(fast[i].outcomes(), 5153632u);
    EXPECT_TRUE(fast[i] == reference[i]) << kAllLineCounts[i] << " lines";
  }
}

TEST(Enumeration, UnevenStopSetsAndOneThread) {
  const StopSets s =
      stops({1, 5, 19, 20, 21}, {1, 2, 7}, {9, 10, 11, 1, 17}, {5, 11}, {6, 7, 8, 9, 22});
  const std::vector<int> counts = {3, 12, 20};
  EnumerationOptions one;
  one.threads = 1;
  const auto fast = enumerateOutcomes(s, counts, one);
  const auto reference = enumerateBySettlement(s, counts);
  for (size_t i = 0; i < counts.size(); ++i)
    EXPECT_TRUE(fast[i] == reference[i]) << counts[i] << " lines";
}

TEST(Enumeration, TheSameTablesOnAnyNumberOfThreads) {
  const StopSets all = StopSets::all();
  const auto byDefault = enumerateOutcomes(all, kAllLineCounts);
  for (unsigned threads : {1u, 2u, 7u, 64u}) {
    EnumerationOptions options;
    options.threads = threads;
    const auto tables = enumerateOutcomes(all, kAllLineCounts, options);
    ASSERT_EQ(tables.size(), byDefault.size());
    for (size_t i = 0; i < tables.size(); ++i)
      EXPECT_TRUE(tables[i] == byDefault[i]) << threads << " threads, " << kAllLineCounts[i]
                                             << " lines";
  }
}

TEST(Enumeration, ThreadsSizedToTheWork) {
  const StopSets all = StopSets::all();
  // Asked for: as many as asked, but no more than there are pairs of stops
  // on reels 1 and 2 to share out.
  EXPECT_EQ(enumerationThreads(all, kAllLineCounts, 3), 3u);
  EXPECT_EQ(enumerationThreads(all, kAllLineCounts, 256), 256u);
  const StopSets few = stops({1, 2}, {3, 4, 5}, {1}, {1}, {1});
  EXPECT_EQ(enumerationThreads(few, kAllLineCounts, 16), 6u);
  // By default: one thread for a handful of outcomes, and for the whole draw
  // on 20 lines as many as the work keeps busy, never more than the cores.
  EXPECT_EQ(enumerationThreads(few, kAllLineCounts), 1u);
  const unsigned whole = enumerationThreads(all, kAllLineCounts);
  EXPECT_GE(whole, 1u);
  EXPECT_LE(whole, availableCores());
  if (availableCores() >= 4) {
    EXPECT_GE(whole, 4u);
  }
  EXPECT_LE(enumerationThreads(all, std::vector<int>{1}), whole);
}

TEST(OutcomeTable, KeepsOnlyTheBinsWithACountInOrder) {
  // Bins come in any order, again and with nothing to add; the table holds
  // each once, gives them by win, and two tables with the same counts are
  // equal however they were filled.
  OutcomeTable a(20), b(20);
  a.add(3000, 1, true, 2);
  a.add(0, 0, false, 5);
  a.add(40, 3, false, 1);
  a.add(0, 0, false, 1);
  a.add(40, 2, true, 0);
  a.add(40, 3, true, 4);
  b.addCounts(std::vector<uint64_t>{6});
  b.add(3000, 1, true, 2);
  OutcomeTable c(20);
  c.add(40, 3, false, 1);
  c.add(40, 3, true, 4);
  b.merge(c);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.outcomes(), 13u);
  EXPECT_EQ(a.count(0, 0, false), 6u);
  EXPECT_EQ(a.count(40, 3, true), 4u);
  EXPECT_EQ(a.count(40, 2, true), 0u);
  EXPECT_EQ(a.count(41, 0, false), 0u);
  EXPECT_EQ(a.count(-1, 0, false), 0u);
  EXPECT_EQ(a.largestWin(), 3000);
  std::vector<std::tuple<int32_t, int, bool, uint64_t>> seen;
  a.forEach([&](int32_t win, int castles, bool shield, uint64_t n) {
    seen.emplace_back(win, castles, shield, n);
  });
  const std::vector<std::tuple<int32_t, int, bool, uint64_t>> expected = {
      {0, 0, false, 6}, {40, 3, false, 1}, {40, 3, true, 4}, {3000, 1, true, 2}};
  EXPECT_EQ(seen, expected);
  c.add(1, 0, false, 1);
  EXPECT_FALSE(a == c);
  EXPECT_FALSE(OutcomeTable(1) == OutcomeTable(5));
  EXPECT_THROW(a.add(1, 6, false), std::invalid_argument);
  EXPECT_EQ(OutcomeTable(1).largestWin(), 0);
}

TEST(Enumeration, RejectsBadInput) {
  StopSets s = StopSets::all();
  s.stops[2] = {};
  const std::vector<int> twenty = {20};
  EXPECT_THROW(enumerateOutcomes(s, twenty), std::invalid_argument);
  s.stops[2] = {23};
  EXPECT_THROW(enumerateOutcomes(s, twenty), std::invalid_argument);
  const std::vector<int> falling = {10, 5};
  EXPECT_THROW(enumerateOutcomes(StopSets::all(), falling), std::invalid_argument);
}

// Line 1 on these stops shows Lion, Nine or Lion, Lion, King or Lion, Lion,
// and no Castle or Shield is in view: four outcomes paying 0, 0, 10 (Lion on
// reels 1, 2, 3 and 5) and 200 (five Lions).
StopSets lions() { return stops({4}, {15, 16}, {7}, {13, 14}, {1}); }

TEST(HandWorked, LinePaysOnOneLine) {
  const OutcomeTable t = oneTable(lions(), 1);
  EXPECT_EQ(t.outcomes(), 4u);
  EXPECT_EQ(t.count(0, 0, false), 2u);
  EXPECT_EQ(t.count(10, 0, false), 1u);
  EXPECT_EQ(t.count(200, 0, false), 1u);

  struct Case {
    int16_t machinepay;
    double rtp, hit, draws;
  };
  // Both wins are above 1.9 x the stake: they stand with chance 1/machinepay,
  // so the standing weights are 1, 1, 1/m, 1/m.
  const Case cases[] = {
      {1, 210.0 / 4, 0.5, 1.0},
      {2, (210.0 / 2) / 3, 1.0 / 3, 4.0 / 3},
      {4, (210.0 / 4) / 2.5, 0.5 / 2.5, 1.6},
  };
  for (const Case& c : cases) {
    for (int16_t bet : {1, 3, 20}) {
      const ParFigures f = parFigures(t, c.machinepay, bet);
      EXPECT_NEAR(f.rtp, c.rtp, 1e-12) << "machinepay " << c.machinepay << " bet " << bet;
      EXPECT_NEAR(f.rtpLines, c.rtp, 1e-12);
      EXPECT_EQ(f.rtpScatter, 0.0);
      EXPECT_EQ(f.rtpFreeSpins, 0.0);
      EXPECT_NEAR(f.hitFrequency, c.hit, 1e-12);
      EXPECT_NEAR(f.drawsPerPaidSpin, c.draws, 1e-12);
      EXPECT_EQ(f.largestPaidSpinWin, 200 * bet);
      EXPECT_FALSE(f.runsPossible);
    }
  }
  // Returns 0, 0, 10, 200: variance 10025 - 52.5^2.
  EXPECT_NEAR(parFigures(t, 1).sdPerStake, std::sqrt(10025.0 - 52.5 * 52.5), 1e-9);
  const ParFigures f = parFigures(t, 1);
  EXPECT_NEAR(f.distribution[0].draw, 0.5, 1e-15);       // no win
  EXPECT_NEAR(f.distribution[5].draw, 0.25, 1e-15);      // 10 stakes
  EXPECT_NEAR(f.distribution.back().draw, 0.25, 1e-15);  // 200 stakes
  EXPECT_NEAR(parFigures(t, 4).distribution[0].paid, 0.8, 1e-15);
}

// Castles on reels 1 and 3 always, on reel 4 at one stop in 17; nothing pays
// on line 1 (Jack, Queen, Nine on reels 1 to 3). Every spin wins 1 stake (two
// Castles) or 5 stakes and a run (three). No Shield, so no multiplier.
StopSets castles() {
  return stops({1}, {3}, {1}, {1, 2, 3, 4, 5, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, {3});
}

TEST(HandWorked, ScatterPaysAndFreeSpinRunsWithRetriggers) {
  const OutcomeTable t = oneTable(castles(), 1);
  EXPECT_EQ(t.count(1, 2, false), 16u);
  EXPECT_EQ(t.count(5, 3, false), 1u);

  // With a standing three-Castle chance p a spin wins w = (1 - p) + 5p on
  // average; a run of 15 spins plus 16 per retrigger lasts 15 / (1 - 16p)
  // spins on average, and (Wald) totals that times w. The paid spin returns
  // w plus p times the run.
  struct Case {
    int16_t machinepay;
    double p;  // three Castles among the outcomes that stand
  };
  const Case cases[] = {{1, 1.0 / 17}, {2, 1.0 / 33}, {4, 1.0 / 65}};
  for (const Case& c : cases) {
    const double w = (1 - c.p) + 5 * c.p;
    const double spins = 15 / (1 - 16 * c.p);
    const double run = spins * w;
    const ParFigures f = parFigures(t, c.machinepay);
    EXPECT_NEAR(f.awardProbability, c.p, 1e-12) << "machinepay " << c.machinepay;
    EXPECT_NEAR(f.runSpins, spins, 1e-11 * spins);
    EXPECT_NEAR(f.runValue, run, 1e-11 * run);
    EXPECT_NEAR(f.rtpScatter, w, 1e-12);
    EXPECT_NEAR(f.rtpFreeSpins, c.p * run, 1e-11 * run);
    EXPECT_NEAR(f.rtp, w + c.p * run, 1e-11 * run);
    EXPECT_EQ(f.rtpLines, 0.0);
  }
  EXPECT_NEAR(parFigures(t, 1).rtp, 336.0 / 17, 1e-10);
  EXPECT_NEAR(parFigures(t, 4).rtp, 4416.0 / 3185, 1e-12);
}

TEST(HandWorked, SpreadOfRunsWithRetriggers) {
  // In the Castle set a run of N spins has 3 Castles in (N - 15) / 16 of
  // them, so its total is R = N + 4 (N - 15) / 16 = (5N - 15) / 4. N is when
  // a walk from 15 with steps +15 (chance p) and -1 first reaches 0; Wald's
  // identities give E[N] = 15 / (1 - 16p) and Var N = 256 p (1 - p) E[N] /
  // (1 - 16p)^2. The paid spin returns X = 1 + t (4 + R) with t = 1 (chance p)
  // when it awards the run.
  const OutcomeTable t = oneTable(castles(), 1);
  for (const auto& [machinepay, p] : {std::pair{int16_t{1}, 1.0 / 17}, {int16_t{4}, 1.0 / 65}}) {
    const double n = 15 / (1 - 16 * p);
    const double varN = 256 * p * (1 - p) * n / ((1 - 16 * p) * (1 - 16 * p));
    const double run = (5 * n - 15) / 4, varRun = 25.0 / 16 * varN;
    const double meanX = 1 + p * (4 + run);
    const double squareX = 1 + 2 * p * (4 + run) + p * (varRun + (4 + run) * (4 + run));
    const ParFigures f = parFigures(t, machinepay);
    EXPECT_NEAR(f.runSD, std::sqrt(varRun), 1e-7 * std::sqrt(varRun)) << machinepay;
    EXPECT_NEAR(f.rtp, meanX, 1e-10) << machinepay;
    EXPECT_NEAR(f.sdPerStake, std::sqrt(squareX - meanX * meanX), 1e-7) << machinepay;
  }
}

TEST(HandWorked, RunsThatWouldNeverEnd) {
  // Reels 1, 2 and 3 always show a Castle: every free spin retriggers.
  const OutcomeTable t = oneTable(stops({1}, {7}, {1}, {1, 2}, {1, 2}), 1);
  EXPECT_THROW(parFigures(t, 1), RunsNeverEnd);
}

TEST(FreeSpinChain, MultiplierCarriedByDrawsOfThreeAndFour) {
  // Every spin wins 1 credit with a Shield in its paying combination and
  // never retriggers. Its multiplier m is 10, 5, 3 or 2, or the previous one
  // (draws 3 and 4), so E[m_k] = 69/25 + (2/25) E[m_(k-1)] from m_0 = 1:
  // E[m_k] = 3 - 2 (2/25)^k.
  OutcomeTable t(1);
  t.add(1, 0, true);
  const FreeSpinLaw law = freeSpinLaw(t, 1, 1);
  double mean = 0;
  for (int k = 1; k <= 15; ++k) mean += 3 - 2 * std::pow(2.0 / 25, k);

  // Second moment by walking the 15 spins forward over the five multipliers.
  const std::vector<int16_t> m = phaseMultipliers();
  ASSERT_EQ(m, (std::vector<int16_t>{1, 2, 3, 5, 10}));
  const double to[5] = {0, 11.0 / 25, 9.0 / 25, 2.0 / 25, 1.0 / 25};  // drawn, not kept
  std::vector<double> prob = {1, 0, 0, 0, 0}, s1(5, 0), s2(5, 0);
  for (int k = 1; k <= 15; ++k) {
    std::vector<double> p2(5, 0), t1(5, 0), t2(5, 0);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        const double q = to[j] + (i == j ? 2.0 / 25 : 0.0);
        p2[j] += q * prob[i];
        t1[j] += q * (s1[i] + m[j] * prob[i]);
        t2[j] += q * (s2[i] + 2.0 * m[j] * s1[i] + double(m[j]) * m[j] * prob[i]);
      }
    prob = p2, s1 = t1, s2 = t2;
  }
  double square = 0;
  for (double v : s2) square += v;

  const RunMoments run = runMoments(law, 15, 0);
  EXPECT_NEAR(run.mean, mean, 1e-12);
  EXPECT_NEAR(run.meanSquare, square, 1e-9);
}

TEST(FreeSpinChain, ADiscardedOutcomeGivesItsMultiplierBack) {
  // One outcome paying 1 credit on one line with a Shield in the pay, at
  // machinepay 2: a multiplied win (2 or more) is above 1.9 and stands with
  // chance 1/2. A discarded attempt leaves no trace, so the next attempt
  // draws from the same carried multiplier. With q = 11, 9, 2, 1 in 25 for
  // multipliers 2, 3, 5, 10 and c = 2/25 for keeping the carried one:
  // - from a carried m >= 2 every attempt is above the threshold, so the
  //   redraws only rescale: the spin stands at j with q_j + c [j = m];
  // - from a carried 1 keeping it wins 1, which always stands, so the spin
  //   stands at 1 with 2c / (1 + c) and at j >= 2 with q_j / (1 + c).
  // Had the discarded outcome's multiplier been kept, a carried 1 would not
  // favour 1 over a freshly drawn multiplier, nor a carried 10 favour 10.
  OutcomeTable t(1);
  t.add(1, 0, true);
  const FreeSpinLaw law = freeSpinLaw(t, 2, 1);
  const std::vector<int16_t> m = phaseMultipliers();
  ASSERT_EQ(m, (std::vector<int16_t>{1, 2, 3, 5, 10}));
  const double q[5] = {0, 11.0 / 25, 9.0 / 25, 2.0 / 25, 1.0 / 25};
  const double c = 2.0 / 25;
  EXPECT_NEAR(law.stay(0, 0), 2 * c / (1 + c), 1e-14);
  EXPECT_NEAR(law.winStay(0, 0), 2 * c / (1 + c), 1e-14);
  double square = 2 * c / (1 + c);
  for (int j = 1; j < 5; ++j) {
    EXPECT_NEAR(law.stay(0, j), q[j] / (1 + c), 1e-14) << "to x" << m[j];
    EXPECT_NEAR(law.winStay(0, j), q[j] / (1 + c) * m[j], 1e-13) << "to x" << m[j];
    square += q[j] / (1 + c) * m[j] * m[j];
    for (int from = 1; from < 5; ++from)
      EXPECT_NEAR(law.stay(from, j), q[j] + (j == from ? c : 0.0), 1e-14)
          << "x" << m[from] << " to x" << m[j];
  }
  EXPECT_NEAR(law.winSquare[0], square, 1e-12);
  for (int from = 1; from < 5; ++from) EXPECT_EQ(law.stay(from, 0), 0.0);
  for (int from = 0; from < 5; ++from)
    for (int j = 0; j < 5; ++j) EXPECT_EQ(law.retrigger(from, j), 0.0);
}

TEST(Figures, BaseReturnDoesNotDependOnTheBet) {
  const StopSets all = StopSets::all();
  const auto tables = enumerateOutcomes(all, kAllLineCounts);
  for (const PayoutLevel& level : kPayoutLevels)
    for (const OutcomeTable& t : tables) {
      const ParFigures one = parFigures(t, level.machinepay, 1);
      for (int16_t bet : {2, 3, 5, 10, 20}) {
        const ParFigures f = parFigures(t, level.machinepay, bet);
        const auto what = ::testing::Message()
                          << level.name << ", " << t.linesplayed() << " lines, bet " << bet;
        EXPECT_NEAR(f.rtpLines, one.rtpLines, 1e-12) << what;
        EXPECT_NEAR(f.rtpScatter, one.rtpScatter, 1e-12) << what;
        EXPECT_NEAR(f.rtp, one.rtp, 1e-9) << what;
        EXPECT_NEAR(f.sdPerStake, one.sdPerStake, 1e-9) << what;
        EXPECT_EQ(f.largestPaidSpinWin, one.largestPaidSpinWin * bet) << what;
      }
    }
}

TEST(Figures, PayoutLevelsOrderTheReturn) {
  const std::vector<int> twenty = {20};
  const OutcomeTable t = enumerateOutcomes(StopSets::all(), twenty).front();
  const ParFigures tight = parFigures(t, 4), loose = parFigures(t, 2), looser = parFigures(t, 1);
  EXPECT_LT(tight.rtp, loose.rtp);
  EXPECT_LT(loose.rtp, looser.rtp);
  // The draw is the same at every level, and at machinepay 1 nothing is redrawn.
  EXPECT_EQ(tight.drawAward, looser.drawAward);
  EXPECT_EQ(looser.drawsPerPaidSpin, 1.0);
  EXPECT_NEAR(looser.awardProbability, looser.drawAward, 1e-15);
}

// Random play through the settlement rules, one paid spin at a time with its
// redraws and whole free-spin runs, against the exact figures. Seeds are
// fixed; the bound is 3.29 standard errors (99.9 %). Wins are heavy-tailed
// (multipliers up to 10 on wins of hundreds of stakes), so the samples are
// large and only means are compared; the spread is checked by hand above.
void expectWithin(double simulated, double exact, double halfWidth95, const char* what) {
  EXPECT_NEAR(simulated, exact, halfWidth95 / kZ95 * 3.29) << what;
}

TEST(Figures, SideBySideTheSameAsOneByOne) {
  const auto tables = enumerateOutcomes(StopSets::all(), kAllLineCounts);
  const auto figures = parFigures(kPayoutLevels, tables, 3, 4);
  ASSERT_EQ(figures.size(), kPayoutLevels.size());
  for (size_t li = 0; li < kPayoutLevels.size(); ++li) {
    ASSERT_EQ(figures[li].size(), tables.size());
    for (size_t t = 0; t < tables.size(); ++t) {
      const ParFigures one = parFigures(tables[t], kPayoutLevels[li].machinepay, 3);
      const ParFigures& f = figures[li][t];
      SCOPED_TRACE(std::string(kPayoutLevels[li].name) + ", " +
                   std::to_string(tables[t].linesplayed()) + " lines");
      EXPECT_EQ(f.linesplayed, one.linesplayed);
      EXPECT_EQ(f.machinepay, one.machinepay);
      EXPECT_EQ(f.betperline, 3);
      // To the last bit.
      EXPECT_EQ(f.rtp, one.rtp);
      EXPECT_EQ(f.sdPerStake, one.sdPerStake);
      EXPECT_EQ(f.runValue, one.runValue);
      EXPECT_EQ(f.runSD, one.runSD);
      EXPECT_EQ(f.hitFrequency, one.hitFrequency);
      EXPECT_EQ(f.largestFreeSpinWin, one.largestFreeSpinWin);
      ASSERT_EQ(f.distribution.size(), one.distribution.size());
      for (size_t b = 0; b < f.distribution.size(); ++b)
        EXPECT_EQ(f.distribution[b].paid, one.distribution[b].paid);
    }
  }
}

TEST(Jobs, EachJobOnceOnAnyThreadsAndTheLowestFailureRethrown) {
  for (unsigned threads : {0u, 1u, 3u, 64u}) {
    std::vector<std::atomic<int>> runs(40);
    int waited = 0;
    runJobs(runs.size(), threads, [&](size_t i) { ++runs[i]; },
            threads == 3 ? std::function<void()>([&] { ++waited; }) : nullptr);
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1) << threads << " threads";
    if (threads == 3) {
      EXPECT_GE(waited, 1);
    }
  }
  // Every job runs even when some fail; the failure of the lowest one is
  // the one told.
  std::vector<std::atomic<int>> runs(20);
  try {
    runJobs(runs.size(), 4, [&](size_t i) {
      ++runs[i];
      if (i == 13 || i == 6) throw std::runtime_error("job " + std::to_string(i));
    });
    ADD_FAILURE() << "no failure rethrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "job 6");
  }
  for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
  runJobs(0, 4, [](size_t) { ADD_FAILURE() << "a job with none to run"; });
}

TEST(RandomPlay, FullGameAtEveryPayoutLevel) {
  const std::vector<int> twenty = {20};
  const OutcomeTable t = enumerateOutcomes(StopSets::all(), twenty).front();
  for (const PayoutLevel& level : kPayoutLevels) {
    const ParFigures exact = parFigures(t, level.machinepay);
    SimulationRequest req;
    req.linesplayed = 20;
    req.machinepay = level.machinepay;
    req.paidSpins = 400000;
    req.seed = 1000 + level.machinepay;
    const SimulationResult r = simulateSettlement(req);
    SCOPED_TRACE(level.name);
    expectWithin(r.returnPerStake, exact.rtp, r.returnHalfWidth95(), "return");
    expectWithin(r.runValue, exact.runValue, r.runHalfWidth95(), "run value");
  }
}

TEST(RandomPlay, ShieldsAndRetriggersOften) {
  // Stops near every reel's Shield and Castles: multiplied wins in most free
  // spins, a retrigger in about one free spin in 30.
  const StopSets s = stops({19, 20, 21, 1, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {9, 10, 11, 2, 3, 4, 5},
                           {9, 10, 11, 1, 2, 3, 5}, {6, 7, 8, 1, 2, 3, 4});
  const std::vector<int> five = {5};
  const OutcomeTable t = enumerateOutcomes(s, five).front();
  for (const PayoutLevel& level : kPayoutLevels) {
    const ParFigures exact = parFigures(t, level.machinepay);
    ASSERT_GT(exact.awardProbability, 0.005);
    SimulationRequest req;
    req.stops = s;
    req.linesplayed = 5;
    req.machinepay = level.machinepay;
    req.paidSpins = 1000000;
    req.seed = level.machinepay;
    const SimulationResult r = simulateSettlement(req);
    SCOPED_TRACE(level.name);
    expectWithin(r.returnPerStake, exact.rtp, r.returnHalfWidth95(), "return");
    expectWithin(r.runValue, exact.runValue, r.runHalfWidth95(), "run value");
  }
}

}  // namespace
}  // namespace zv::par
