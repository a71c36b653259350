// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A paid spin from the BET press to the payout.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

namespace zv::test {
namespace {

// Stops that pay nothing on line 1.
constexpr std::array<int, 5> kLoseLineOne = {2, 2, 2, 2, 2};

// Slot 1 gets the given bank, payout and winroll, reel speed 1, zero counters and no games. Sounds
// are drained so a test sees only its own. EXPECT_TRUE is used because ASSERT cannot return from a
// function returning a value.
Game& started(Game& g, const char* bank, const char* machinepay = "1", const char* winroll = "1") {
  storeRecord(g.tp.store, 1, machinepay, winroll, "1", "0", "0", "0", bank, "0", "ann");
  EXPECT_TRUE(g.start());
  g.sounds();
  return g;
}

TEST(Bet, TooLittleCreditIsRefused) {
  Game g;
  started(g, "0");
  // Bet button 1 on the 20 lines stakes 20, more than a bank of 0. So it is refused: no random
  // draw and no game, though betperline is already 1.
  g.click("play", 1);
  EXPECT_EQ(g.sounds(), (std::vector<std::string>{"sndclick", "sndnocredit"}));
  EXPECT_TRUE(g.c("SSPanel1").visible());
  EXPECT_EQ(g.c("SSPanel1").caption(), "Not enough credit !");
  EXPECT_EQ(g.win->state().wager.betperline, 1);
  EXPECT_EQ(g.tp.random.draws, 0);
  EXPECT_EQ(g.t().games, 0);
  g.click("COINSIN");
  EXPECT_FALSE(g.c("SSPanel1").visible());
  // The refusal panel is hidden by a coin, and the 15 cents show as "$ 0.15".
  EXPECT_EQ(g.caption("PANELBANK"), "15");
  EXPECT_EQ(g.caption("Lblcredit"), "$ 0.15");
  EXPECT_EQ(g.t().amountinvested, 15);
  EXPECT_TRUE(g.sounds().empty());  // coins make no sound
}

TEST(Bet, StakeEqualToTheBalanceSpins) {
  struct Case {
    int line, bet;
    int32_t bank;
    bool spins;
  };
  // Line button 5 (20 lines) at bet 1 stakes 20; at bet 6 it stakes 400; line button 1 at bet 6
  // stakes 20. A bank equal to the stake spins; one less is refused.
  const Case cases[] = {{5, 1, 20, true},   {5, 1, 19, false}, {5, 6, 400, true},
                        {5, 6, 399, false}, {1, 6, 20, true},  {1, 6, 19, false}};
  for (const Case& c : cases) {
    Game g;
    started(g, std::to_string(c.bank).c_str());
    g.click("payline", c.line);
    g.spin(c.bet, kLoseLineOne);
    EXPECT_EQ(g.t().games, c.spins ? 1 : 0) << c.line << " " << c.bet << " " << c.bank;
    EXPECT_EQ(g.c("SSPanel1").visible(), !c.spins);
  }
}

TEST(Bet, APaidSpinFromPressToPayout) {
  Game g;
  started(g, "1000");
  std::vector<std::string> labWinSeen;
  // Records every caption LABWIN is given, in order, to see what it showed before the count.
  g.c("LABWIN").observer = [&](Control& c, Prop p) {
    if (p == Prop::Caption) labWinSeen.push_back(c.caption());
  };
  std::string bankDuringAnimation;
  // Captured at the first sleep, during the reel animation.
  g.tp.loop.onSleep = [&](int) {
    if (bankDuringAnimation.empty()) bankDuringAnimation = g.caption("PANELBANK");
  };
  g.spin(1, kThreeJacks);
  // The stake shows at once, before the reels move; the win comes later.
  EXPECT_EQ(bankDuringAnimation, "980");
  EXPECT_EQ(g.win->state().settlement.spinwin, 5);
  EXPECT_EQ(g.win->state().settlement.winlength[1], 3);
  EXPECT_EQ(g.win->state().settlement.linewinners[1], 1);
  EXPECT_EQ(g.t().bank, 985);
  EXPECT_EQ(g.t().wager, 20);
  EXPECT_EQ(g.t().total, 5);
  EXPECT_EQ(g.t().games, 1);
  EXPECT_EQ(g.caption("LABLAST"), "20");
  EXPECT_EQ(g.caption("lbllast"), "$ 0.2");
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(g.c("reel" + std::to_string(r)).top(), -1500 * kThreeJacks[r - 1]);
  const auto sounds = g.sounds();
  EXPECT_EQ(sounds.front(), "sndclick");
  EXPECT_EQ(sounds.back(), "sndwintiny");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sndreelstop"), 5);
  EXPECT_TRUE(g.timer("Timer1").enabled());  // the win-line display
  EXPECT_TRUE(g.timer("Timerwincounter").enabled());
  EXPECT_TRUE(g.c("doublebutton").enabled());
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(g.c("play", k).enabled());
  EXPECT_EQ(labWinSeen.front(), "Good Luck");
  // The counter then shows 1 to 5 and the new balance.
  EXPECT_EQ(g.caption("PANELBANK"), "980");
  g.tp.loop.advance(100);
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_EQ(g.caption("LABWIN"), "5");
  EXPECT_EQ(g.caption("lblwin"), "$ 0.05");
  EXPECT_EQ(g.caption("PANELBANK"), "985");
}

TEST(Bet, ALosingSpinShowsNoWin) {
  Game g;
  started(g, "100");
  g.click("payline", 1);
  // One line at bet button 2 stakes 2: 100 becomes 98, and nothing pays.
  g.spin(2, kLoseLineOne);
  EXPECT_EQ(g.caption("LABWIN"), "No Win");
  EXPECT_FALSE(g.c("doublebutton").enabled());
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_EQ(g.t().bank, 98);
  EXPECT_EQ(g.caption("PANELBANK"), "98");
  EXPECT_EQ(g.win->state().counter.countstep, 0);
}

TEST(Bet, APressDuringTheWinCountEndsTheCountUnfinished) {
  Game g;
  started(g, "1000");
  std::vector<std::string> labWinSeen;
  g.c("LABWIN").observer = [&](Control& c, Prop p) {
    if (p == Prop::Caption) labWinSeen.push_back(c.caption());
  };
  // Stake 20 x 20 = 400, and three Jacks pay 5 x 20 = 100. The shown bank is 600 while counting.
  g.spin(6, kThreeJacks);  // 20 per line: stake 400, win 100
  ASSERT_EQ(g.win->state().settlement.spinwin, 100);
  g.tp.loop.advance(20);
  ASSERT_TRUE(g.timer("Timerwincounter").enabled());
  ASSERT_GT(g.win->state().counter.countedwin, 0);
  ASSERT_LT(g.win->state().counter.countedwin, 100);
  EXPECT_EQ(g.caption("PANELBANK"), "600");  // the win is not shown yet
  // 1000 - 400 + 100 - 20 = 680: the new spin stops and zeroes the unfinished count, and its
  // settlement shows the booked win.
  g.spin(1, kLoseLineOne);                   // stake 20
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_EQ(g.win->state().counter.countedwin, 0);
  EXPECT_EQ(g.caption("LABWIN"), "No Win");
  // The balance is refreshed by the new spin's settlement: the first win is
  // in it, though its count never finished.
  EXPECT_EQ(g.caption("PANELBANK"), "680");
  g.tp.loop.advance(2000);
  EXPECT_EQ(g.caption("LABWIN"), "No Win");
  EXPECT_EQ(g.caption("PANELBANK"), "680");
  // The first spin's full win of 100 never reached LABWIN.
  EXPECT_EQ(std::count(labWinSeen.begin(), labWinSeen.end(), "100"), 0);
}

TEST(WinSound, EveryBandPlaysItsRecording) {
  struct Case {
    std::array<int, 5> stops;
    int lineButton, betButton;
    int32_t win;
    const char* sound;
  };
  constexpr std::array<int, 5> a = {21, 2, 5, 6, 6};
  // Each case pairs a win with the one win sound expected for it; the losing spin expects none.
  const Case cases[] = {
      {a, 1, 1, 1, "sndwintiny"},    {a, 1, 5, 10, "sndwinsmall"},
      {a, 1, 6, 20, "sndwinmodest"}, {a, 3, 1, 30, "sndwinfair"},
      {a, 2, 2, 40, "sndwinsmall"},  {{7, 1, 22, 3, 9}, 4, 5, 50, "sndwinmodest"},
      {a, 2, 3, 60, "sndwingood"},   {a, 3, 4, 150, "sndwinfair"},
      {a, 2, 5, 200, "sndwinbig"},   {a, 2, 6, 400, "sndwinlarge"},
      {a, 4, 6, 700, "sndwinhuge"},  {kLoseLineOne, 1, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    Game g;
    started(g, "10000");
    g.click("payline", c.lineButton);
    g.spin(c.betButton, c.stops);
    ASSERT_EQ(g.win->state().settlement.spinwin, c.win);
    std::vector<std::string> wins;
    for (const std::string& x : g.sounds())
      if (x.rfind("sndwin", 0) == 0) wins.push_back(x);
    EXPECT_EQ(wins, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
        << c.win;
  }
}

TEST(FastMoney, LimitAtFiftyThousand) {
  {
    Game g;
    // Fast money adds 5000 only when the bank stays within 50000: 45000 reaches exactly 50000.
    started(g, "45000");
    g.click("cmdfastmoney");
    EXPECT_EQ(g.t().bank, 50000);
    EXPECT_EQ(g.t().amountinvested, 5000);
    EXPECT_TRUE(g.tp.dialogs.shown.empty());
    // 50000 cents show as "$ 500", with no trailing zeros.
    EXPECT_EQ(g.caption("Lblcredit"), "$ 500");
  }
  {
    Game g;
    // 45001 + 5000 would pass 50000, so nothing is added and the limit message is shown; only the
    // click sounds.
    started(g, "45001");
    g.click("cmdfastmoney");
    EXPECT_EQ(g.t().bank, 45001);
    EXPECT_EQ(g.t().amountinvested, 0);
    ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
    EXPECT_EQ(g.tp.dialogs.shown[0].title, "ZURUV_VALDORAN");
    EXPECT_EQ(g.tp.dialogs.shown[0].text,
              "Sorry... You've reached the limit, \rPlease lose some more first\r"
              "(Shouldn't take long !!!)");
    EXPECT_EQ(g.sounds(), std::vector<std::string>{"sndclick"});
  }
}

TEST(Play, LinesChooseTheIndicatorPictures) {
  Game g;
  started(g, "0");
  g.c("flasher", 4).setVisible(true);
  g.click("payline", 2);
  // Line button 2 plays 5 lines.
  EXPECT_EQ(g.win->state().wager.linesplayed, 5);
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(g.c("l", n).picture(), g.win->linepics.image(n <= 5 ? n : n + 20)) << n;
  EXPECT_FALSE(g.c("flasher", 4).visible());
  EXPECT_GT(g.win->state().winlines.flashphase, 1);
  EXPECT_TRUE(g.sounds().empty());
}

TEST(PayoutLevel, ARedrawUndoesTheBookingAndShowsOnlyTheFinalOutcome) {
  Game g;
  // Payout level 4, with wager 100, total 100, bank 50 and games 5 stored.
  storeRecord(g.tp.store, 1, "4", "1", "1", "0", "100", "100", "50", "5", "ann");
  ASSERT_TRUE(g.start());
  g.sounds();
  g.click("payline", 1);  // one line: the three Jacks pay 5 > 1.9
  g.tp.random.scriptStops(1, 5, 5, 1, 3);
  // The first draw lands three Jacks, and 0.5 gives r = 3, which throws that outcome away. The
  // second draw lands all 2s, and 0.0 keeps them.
  g.tp.random.script({0.5});  // r = 3: the outcome is thrown away
  g.tp.random.scriptStops(2, 2, 2, 2, 2);
  g.tp.random.script({0.0});
  int sleeps = 0;
  g.tp.loop.onSleep = [&](int) { ++sleeps; };
  g.click("play", 1);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(g.win->state().draw.stops[r], 2);
  // The redraw counts as one game with one stake: games 6, wager 101, total 100 (the 5 unbooked),
  // bank 49.
  EXPECT_EQ(g.t().games, 6);
  EXPECT_EQ(g.t().wager, 101);
  EXPECT_EQ(g.t().total, 100);
  EXPECT_EQ(g.t().bank, 49);
  EXPECT_EQ(g.caption("LABWIN"), "No Win");
  const auto sounds = g.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sndreelstop"), 5);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sndwintiny"), 0);
  // One animation only: reel 1 on stop 2 (Top -3000) at speed 1 has
  // 2 x 30 frames in phase 1, then 10 per phase and 13 to settle.
  EXPECT_EQ(sleeps, 60 + 4 * 10 + 13);
}

TEST(PayoutLevel, ThresholdAndLevels) {
  // 5 on 1 line at 1 per line is above 1.9; it stands at level 1 always, and
  // at level 4 when the draw gives r = 1.
  for (const char* level : {"1", "4"}) {
    Game g;
    storeRecord(g.tp.store, 1, level, "1", "1", "0", "100", "100", "50", "5", "ann");
    ASSERT_TRUE(g.start());
    g.click("payline", 1);
    g.tp.random.scriptStops(1, 5, 5, 1, 3);
    // 0.1 gives r = 1 at level 4, so the 5 stands. Level 1 never draws r, so it makes five draws,
    // one per stop, against six at level 4.
    g.tp.random.script({0.1});  // r = 1 at level 4; not drawn at level 1
    g.click("play", 1);
    EXPECT_EQ(g.win->state().settlement.spinwin, 5) << level;
    // 50 - 1 + 5 = 54 at both levels.
    EXPECT_EQ(g.t().bank, 54) << level;
    EXPECT_EQ(g.tp.random.draws, std::string(level) == "1" ? 5 : 6);
  }
}

}  // namespace
}  // namespace zv::test
