// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own main window, played on the virtual platform, returns what the
// exact par sheet says, at every payout level.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/gamesim.h"
#include "par/outcomes.h"
#include "par/parsheet.h"
#include "par/workers.h"

namespace zv::par {
namespace {

TEST(CrossCheck, MainWindowReturnLiesInItsIntervalAroundTheExactFigure) {
  EnumerationOptions options;
  options.threads = 2;
  const std::vector<OutcomeTable> tables = enumerateOutcomes(StopSets::all(), std::vector<int>{20}, options);
  for (const PayoutLevel& level : kPayoutLevels) {
    const ParFigures exact = parFigures(tables.front(), level.machinepay, 1);
    // A fixed seed, so that the check is repeatable; 200,000 paid spins put
    // the interval within a few points of return even at the loosest level.
    const sim::GameSimulation game = sim::simulateGame(level.machinepay, 20, 1, 200000, 42);
    ASSERT_EQ(game.games, 200000);
    const double half = game.halfWidth95();
    EXPECT_GT(half, 0.0);
    EXPECT_LT(half, 0.05) << level.name;
    EXPECT_NEAR(game.returnToPlayer(), exact.rtp, half)
        << level.name << ": the game returned " << game.returnToPlayer() << ", exact "
        << exact.rtp;
    // Free-spin runs come as often as the exact award frequency says.
    const double awards = double(game.freeSpinRuns) / double(game.games);
    EXPECT_NEAR(awards, exact.awardProbability,
                1.96 * std::sqrt(exact.awardProbability / double(game.games)) * 1.5)
        << level.name;
  }
}

TEST(CrossCheck, GamesPlayedSideBySideAsEachAlone) {
  // Games on their own threads share nothing: each gives, spin for spin,
  // what it gives alone. The same seed gives the same books whenever played.
  struct Setting {
    int machinepay, lines, betButton;
    uint64_t seed;
  };
  const std::vector<Setting> settings = {{4, 20, 1, 3}, {2, 1, 3, 3}, {1, 10, 6, 8}, {4, 20, 1, 3}};
  auto play = [](const Setting& s) {
    return sim::simulateGame(s.machinepay, s.lines, s.betButton, 3000, s.seed);
  };
  std::vector<sim::GameSimulation> alone, together(settings.size());
  for (const Setting& s : settings) alone.push_back(play(s));
  runJobs(settings.size(), static_cast<unsigned>(settings.size()),
          [&](size_t i) { together[i] = play(settings[i]); });
  for (size_t i = 0; i < settings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(together[i].games, 3000);
    EXPECT_EQ(together[i].games, alone[i].games);
    EXPECT_EQ(together[i].staked, alone[i].staked);
    EXPECT_EQ(together[i].won, alone[i].won);
    EXPECT_EQ(together[i].sumSquares, alone[i].sumSquares);
    EXPECT_EQ(together[i].freeSpinRuns, alone[i].freeSpinRuns);
    EXPECT_EQ(together[i].runSpins, alone[i].runSpins);
    EXPECT_EQ(together[i].runValueSum, alone[i].runValueSum);
  }
  EXPECT_EQ(alone[0].won, alone[3].won);
  EXPECT_NE(alone[0].won, alone[1].won);
}

}  // namespace
}  // namespace zv::par
