// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own main window, played on the virtual platform, returns what the
// exact par sheet says, at every payout level.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/gamesim.h"
#include "par/outcomes.h"
#include "par/parsheet.h"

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

}  // namespace
}  // namespace zv::par
