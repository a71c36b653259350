// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Many spins with random bets, lines and coins at every payout level, wins
// gambled and taken, menu windows opened: after each the books must balance
// exactly.
#include <gtest/gtest.h>

#include <random>

#include "harness.h"
#include "windows/aboutwindow.h"
#include "windows/paytablewindow.h"

namespace zv::test {
namespace {

struct Books {
  int64_t bank, wager, total, games, invested;
  static Books of(const MachineTotals& t) {
    return {t.bank, t.wager, t.total, t.games, t.amountinvested};
  }
};

TEST(Accounting, HundredThousandSpinsBalance) {
  std::mt19937_64 rng(20261215);
  const int16_t bets[7] = {0, 1, 2, 3, 5, 10, 20};
  const char* levels[3] = {"1", "2", "4"};
  int spins = 0, runs = 0, refusals = 0, redraws = 0;
  int64_t staked = 0, won = 0, lostToGambles = 0;
  int menus = 0, gambles = 0, takes = 0, losses = 0;
  for (int session = 0; session < 3; ++session) {
    Game g;
    storeRecord(g.tp.store, 1, levels[session], session == 1 ? "0" : "1", "1", "0", "0", "0",
                "5000", "0", "prop");
    ASSERT_TRUE(g.start());
    // Keep the random draws of the game itself varied but repeatable.
    g.tp.random.fallback.seed(rng());
    const int64_t lostBefore = lostToGambles;
    int settles = 0;
    g.win->listenToSettlements([&] { ++settles; });
    const int target = 100000 / 3 + (session == 0 ? 100000 % 3 : 0);
    for (int i = 0; i < target; ++i) {
      const int action = static_cast<int>(rng() % 100);
      Books before = Books::of(g.t());
      if (action < 3) {
        g.click("COINSIN");
        Books after = Books::of(g.t());
        ASSERT_EQ(after.bank - before.bank, 15);
        ASSERT_EQ(after.invested - before.invested, 15);
        continue;
      }
      if (action < 5 || g.t().bank < 400) {
        g.click("cmdfastmoney");
        Books after = Books::of(g.t());
        ASSERT_EQ(after.bank - before.bank, after.invested - before.invested);
        ASSERT_TRUE(after.bank - before.bank == 0 || after.bank - before.bank == 5000);
        if (after.bank != before.bank) {
          ASSERT_LE(after.bank, 50000);
        }
        g.tp.dialogs.shown.clear();
        if (g.t().bank < 400) continue;
      }
      if (action < 15) g.click("payline", 1 + static_cast<int>(rng() % 5));
      const int button = 1 + static_cast<int>(rng() % 6);
      before = Books::of(g.t());
      const int stake = bets[button] * g.win->state().wager.linesplayed;
      settles = 0;
      g.click("play", button);
      if (stake > before.bank) {
        ++refusals;
        Books after = Books::of(g.t());
        ASSERT_EQ(after.bank, before.bank);
        ASSERT_EQ(after.games, before.games);
        continue;
      }
      ++spins;
      if (settles > 2) ++redraws;
      if (g.win->state().run.freespins > 0) {
        ++runs;
        ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 10'000'000));
        g.click("takewin");
        ASSERT_EQ(g.win->state().run.freespins, 0);
      } else {
        g.tp.loop.advance(static_cast<int>(rng() % 3000));
      }
      // Now and then a menu window is opened and closed: the books stay.
      if (rng() % 50 == 0) {
        const Books was = Books::of(g.t());
        g.win->form().userMenu(rng() % 2 ? "mnuabout" : "mnuptble");
        if (g.win->aboutWindow()) g.win->aboutWindow()->form().userClose();
        if (g.win->paytableWindow()) g.win->paytableWindow()->form().userClose();
        ASSERT_TRUE(g.win->form().enabled());
        ASSERT_EQ(Books::of(g.t()).bank, was.bank);
        ++menus;
      }
      // A win may be gambled: colour or suit, guess after guess, until it is
      // lost or taken.
      const int64_t betLosses = lostToGambles;
      if (g.c("doublebutton").enabled() && g.c("doublebutton").visible() && rng() % 4 == 0) {
        // The win at stake: the spin's, or a run's total just taken.
        const int32_t win = g.win->state().gamble.takenwin > 0 ? g.win->state().gamble.takenwin
                                                               : g.win->state().settlement.spinwin;
        const int32_t bankBefore = g.t().bank;
        g.click("doublebutton");
        ASSERT_EQ(g.t().bank, bankBefore - win);
        ASSERT_EQ(g.win->state().gamble.atrisk, win);
        ++gambles;
        while (g.c("pandouble").visible()) {
          const int32_t atRisk = g.win->state().gamble.atrisk;
          const int guess = static_cast<int>(rng() % 8);
          if (guess >= 6) {
            const int32_t b = g.t().bank, tot = g.t().total;
            g.click("cancelbet");
            ASSERT_EQ(g.t().bank, b + atRisk);
            ASSERT_EQ(g.t().total, tot + atRisk - win);
            ++takes;
            break;
          }
          if (guess < 4)
            g.click(guess % 2 ? "betred" : "betblack");
          else
            g.click("suitbet", 1 + static_cast<int>(rng() % 4));
          if (g.c("pandouble").visible()) {
            ASSERT_EQ(g.win->state().gamble.atrisk, atRisk * (guess < 4 ? 2 : 4));
          } else {
            lostToGambles += win;  // the stake is gone; total keeps the win
            ++losses;
          }
        }
      }
      Books after = Books::of(g.t());
      // One paid game per press; free-spin runs included.
      ASSERT_EQ(after.games - before.games, 1);
      ASSERT_EQ(after.wager - before.wager, stake);
      // The balance moved by exactly the stake and the booked win.
      ASSERT_EQ(after.bank - before.bank,
                (after.total - before.total) - stake - (lostToGambles - betLosses))
          << "spin " << spins;
      ASSERT_GE(after.total - before.total, 0);
      ASSERT_EQ(after.invested, before.invested);
      ASSERT_GE(g.t().bank, 0);
      staked += stake;
      won += after.total - before.total;
    }
    // Overall: nothing created or lost between coins, stakes and wins.
    const MachineTotals& t = g.t();
    EXPECT_EQ(int64_t{t.bank},
              5000 + int64_t{t.amountinvested} - t.wager + t.total - (lostToGambles - lostBefore));
  }
  EXPECT_GE(spins, 90000);
  EXPECT_GT(runs, 100);   // free-spin runs were played and taken
  EXPECT_GT(redraws, 0);  // the payout levels did redraw
  // Wins were gambled, lost and taken, and the menus opened.
  EXPECT_GT(gambles, 1000);
  EXPECT_GT(losses, 100);
  EXPECT_GT(takes, 100);
  EXPECT_GT(menus, 100);
  // A sanity bound on the return, far wider than any plausible machine.
  EXPECT_GT(double(won) / staked, 0.3);
  EXPECT_LT(double(won) / staked, 2.0);
}

}  // namespace
}  // namespace zv::test
