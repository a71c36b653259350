// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a player does at the wrong moment: keys, clicks and menu commands in
// the middle of a spin, ending the game in the middle of a spin or a run, a
// save that fails, and credits at the largest amount the record holds.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "records/optionswindow.h"

namespace zv::test {
namespace {


struct WrongMoment : ::testing::Test {
  Game g;
  void SetUp() override {
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  std::string stored(const char* key) { return g.tp.store.get("player1", key).value_or("?"); }
};

TEST_F(WrongMoment, InputAtEveryEventPointOfASpinIsDropped) {
  struct Case {
    const char* what;
    std::function<void(Game&)> input;
  };
  const Case cases[] = {
      {"space bar", [](Game& g) { g.win->form().typeKey(32); }},
      {"a letter", [](Game& g) { g.win->form().typeKey('a'); }},
      {"BET 1", [](Game& g) { g.click("play", 1); }},
      {"DOUBLE UP", [](Game& g) { g.click("doublebutton"); }},
      {"COINS", [](Game& g) { g.click("COINSIN"); }},
      {"Fast Money", [](Game& g) { g.click("cmdfastmoney"); }},
      {"PLAY 1", [](Game& g) { g.click("payline", 1); }},
      {"Options", [](Game& g) { g.win->form().userMenu("mnuplayer"); }},
      {"About", [](Game& g) { g.win->form().userMenu("mnuabout"); }},
      {"Paytable", [](Game& g) { g.win->form().userMenu("mnuptble"); }},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    int points = 0;
    g.tp.loop.onDoEvents = [&] {
      ++points;
      c.input(g);
    };
    g.spin(6, kThreeJacks);
    g.tp.loop.onDoEvents = nullptr;
    EXPECT_GT(points, 3) << c.what;
    // One game, its stake and its win, nothing else.
    EXPECT_EQ(g.t().games, 1) << c.what;
    EXPECT_EQ(g.t().bank, 700) << c.what;
    EXPECT_EQ(g.t().amountinvested, 1000) << c.what;
    EXPECT_EQ(g.win->linesplayed, 20) << c.what;
    EXPECT_FALSE(g.c("pandouble").visible()) << c.what;
    EXPECT_TRUE(g.win->form().enabled()) << c.what;
    EXPECT_TRUE(g.c("play", 1).enabled()) << c.what;
    EXPECT_TRUE(g.c("doublebutton").enabled()) << c.what;
    EXPECT_TRUE(g.tp.dialogs.shown.empty()) << c.what;
    // The record on disk already holds the paid spin.
    EXPECT_EQ(g.tp.store.get("player1", "bank"), "700") << c.what;
  }
}

TEST_F(WrongMoment, TheSpaceBarDuringAMouseSpinStartsNoSecondSpin) {
  g.spin(1, kThreeJacks);  // BET 1: the space bar now repeats it
  const int draws = g.tp.random.draws;
  g.tp.loop.post([&] { g.win->form().typeKey(32); });
  g.spin(1, kThreeJacks);
  EXPECT_EQ(g.t().games, 2);
  EXPECT_EQ(g.tp.random.draws - draws, 5);  // five stops (the Looser level draws no check)
  EXPECT_EQ(g.win->keypresscount, 0);
  // At rest the space bar spins again.
  g.tp.random.scriptStops(1, 5, 5, 1, 3);
  g.win->form().typeKey(32);
  EXPECT_EQ(g.t().games, 3);
}

TEST_F(WrongMoment, OptionsRefusedWhileARunIsPendingTheOtherMenusNot) {
  g.spin(1, kThreeCastles);
  ASSERT_EQ(g.win->freespins, 16);
  ASSERT_EQ(g.win->freespinsplayed, 1);
  g.win->form().userMenu("mnuplayer");
  EXPECT_EQ(g.win->optionsWindow(), nullptr);
  EXPECT_TRUE(g.win->form().enabled());
  g.win->form().userMenu("mnuptble");
  EXPECT_FALSE(g.win->form().enabled());
  // The run plays on behind the pay table, and pays into the slot it began in.
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->freespinsplayed == 2; }, 60000));
  EXPECT_EQ(g.t().playerslot, "1");
}

TEST_F(WrongMoment, EndingMidSpinSettlesTheSpinFirst) {
  struct Case {
    const char* what;
    std::function<void(Game&)> end;
  };
  const Case cases[] = {
      {"close box", [](Game& g) { g.win->form().userClose(); }},
      {"system", [](Game& g) { g.win->systemShutdown(); }},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    bool asked = false;
    g.tp.loop.onSleep = [&](int) {
      if (!asked) c.end(g);
      asked = true;
    };
    EXPECT_THROW(g.spin(6, kThreeJacks), ProgramEnded) << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "bank"), "700") << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "total"), "100") << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "games"), "1") << c.what;
  }
}

TEST_F(WrongMoment, EndingMidRunPlaysItOutAndPaysIt) {
  g.spin(1, kThreeCastles);
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->freespinsplayed == 4; }, 60000));
  const int draws = g.tp.random.draws;
  EXPECT_THROW(g.win->form().userMenu("mnuexit"), ProgramEnded);
  // The twelve spins left were drawn, the run taken, one paid game booked.
  EXPECT_GE(g.tp.random.draws - draws, 12 * 5);
  EXPECT_EQ(g.win->freespins, 0);
  MachineTotals saved;
  saved.bank = std::stoi(stored("bank"));
  saved.amountinvested = std::stoi(stored("amountinvested"));
  saved.wager = std::stoi(stored("wager"));
  saved.total = std::stoi(stored("total"));
  EXPECT_EQ(balanceOf(saved), 0);
  EXPECT_EQ(stored("games"), "1");
  EXPECT_EQ(stored("wager"), "20");
  EXPECT_GE(std::stoi(stored("total")), 100);
}

TEST_F(WrongMoment, TheRecordOnDiskFollowsEveryGameAndARunAsTakenSoFar) {
  g.click("COINSIN");
  EXPECT_EQ(stored("bank"), "1015");
  EXPECT_EQ(stored("amountinvested"), "1015");
  g.spin(1, kThreeCastles);
  // Mid-run, the disk holds the run total so far as if it were taken.
  EXPECT_EQ(stored("bank"), "1115");
  EXPECT_EQ(stored("total"), "100");
}

TEST_F(WrongMoment, AFailingSaveIsToldOnceUntilASaveWorksAgain) {
  g.tp.store.failFlush = "/home/ann/.config/sad.ini: No space left on device";
  g.click("COINSIN");
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("could not be saved"), std::string::npos);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("sad.ini: No space left on device"),
            std::string::npos);
  g.click("COINSIN");
  g.spin(1, kThreeJacks);
  EXPECT_EQ(g.tp.dialogs.shown.size(), 1u);  // the game goes on, told once
  EXPECT_EQ(g.t().games, 1);
  g.tp.store.failFlush.reset();
  g.click("COINSIN");  // saved: the next failure is told again
  g.tp.store.failFlush = "disk gone";
  g.click("COINSIN");
  EXPECT_EQ(g.tp.dialogs.shown.size(), 2u);
}

TEST_F(WrongMoment, ACreditChangeThatDoesNotFitBooksNothing) {
  constexpr int32_t kMax = 2147483647;
  struct Case {
    const char* what;
    int32_t bank, invested;
    std::function<void(Game&)> act;
    bool limitMessage;
  };
  const Case cases[] = {
      {"COINS, bank full", kMax - 10, 0, [](Game& g) { g.click("COINSIN"); }, false},
      {"COINS, invested full", 0, kMax - 10, [](Game& g) { g.click("COINSIN"); }, false},
      {"Fast Money, bank full", kMax - 10, 0, [](Game& g) { g.click("cmdfastmoney"); }, true},
  };
  for (const Case& c : cases) {
    g.t().bank = c.bank;
    g.t().amountinvested = c.invested;
    g.tp.dialogs.shown.clear();
    c.act(g);
    EXPECT_EQ(g.t().bank, c.bank) << c.what;
    EXPECT_EQ(g.t().amountinvested, c.invested) << c.what;
    EXPECT_EQ(g.tp.dialogs.shown.size(), c.limitMessage ? 1u : 0u) << c.what;
  }
}

TEST_F(WrongMoment, TakeWinThatDoesNotFitKeepsTheBooks) {
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  g.t().bank = 2147483647 - 50;  // the win at risk no longer fits
  const int64_t before = balanceOf(g.t());
  const int32_t total = g.t().total;
  g.click("cancelbet");
  EXPECT_EQ(g.t().bank, 2147483647 - 50);
  EXPECT_EQ(g.t().total, total);
  EXPECT_EQ(balanceOf(g.t()), before);
}

}  // namespace
}  // namespace zv::test
