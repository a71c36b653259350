// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own main window, played on the virtual platform, returns what the
// exact par sheet says, at every payout level.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "sim/gamesim.h"
#include "sim/virtualgame.h"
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

TEST(CrossCheck, AGameNearTheLimitsOfItsRecordPlaysOnSpinForSpin) {
  // Tight, 20 lines at 20 a line: 400 credits a spin, some 234 lost on
  // average. One game starts from the usual record; the others from records
  // at the limits of their 32-bit counters (a bank for five bets, a wager
  // and total that fifty spins would overflow, games at their last), and
  // just short of where the game puts its counters back, so that it does so
  // after some spins. Each plays spin for spin what the first plays.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  sim::PlayedGame usual(4, 20, 6, 17);
  ASSERT_TRUE(usual.started());
  struct Record {
    int32_t bank, wager, total, games;
  };
  std::vector<Record> records = {{2000, kMax - 20000, kMax - 20000, kMax - 1},
                                 {1'000'050'000, 999'900'000, 999'990'000, 999'999'000}};
  std::vector<std::unique_ptr<sim::PlayedGame>> games;
  for (const Record& r : records) {
    games.push_back(std::make_unique<sim::PlayedGame>(4, 20, 6, 17));
    Books& books = games.back()->game().program->books;
    MachineTotals t = books.totals();
    t.bank = r.bank;
    t.wager = r.wager;
    t.total = r.total;
    t.games = r.games;
    books.load(t);
  }
  for (int i = 0; i < 3000; ++i) {
    const sim::PlayedGame::PaidSpin expected = usual.playPaidSpin();
    ASSERT_TRUE(expected.played);
    for (size_t g = 0; g < games.size(); ++g) {
      const sim::PlayedGame::PaidSpin spin = games[g]->playPaidSpin();
      ASSERT_TRUE(spin.played) << "record " << g << ", spin " << i;
      ASSERT_EQ(spin.won, expected.won) << "record " << g << ", spin " << i;
      ASSERT_EQ(spin.stake, 400);
      ASSERT_EQ(spin.runWon, expected.runWon);
    }
  }
  // The second record was put back once its bank fell below its mark.
  const MachineTotals& second = games[1]->game().program->books.totals();
  EXPECT_LT(second.wager, 999'900'000);
}

}  // namespace
}  // namespace zv::par
