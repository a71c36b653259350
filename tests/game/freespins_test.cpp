// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Free-spin runs: award, multiplier, bookkeeping, respin, badge and TAKE WIN.
#include <gtest/gtest.h>

#include <optional>

#include "harness.h"

namespace zv::test {
namespace {

// Five Castles.
constexpr std::array<int, 5> kFiveCastles = {1, 7, 1, 5, 7};
// Line 11 shows Jack, Shield, Jack: 5 per credit with the Shield (cell 5) in it.
constexpr std::array<int, 5> kShieldPays = {1, 1, 4, 1, 1};
// Line 5 shows King, King, King, Banner, Shield: 3 of a kind, the Shield
// lies on reel 5 outside the combination.
constexpr std::array<int, 5> kShieldOutside = {1, 2, 22, 1, 6};
// Nothing pays on any line, no Castle.
constexpr std::array<int, 5> kNothing = {2, 1, 3, 1, 1};
// Nothing pays, and no Castle or Shield is in view.
constexpr std::array<int, 5> kBlank = {2, 3, 2, 2, 2};
// Three Castles (reels 1, 3 and 5) and no Shield in view.
constexpr std::array<int, 5> kThreeCastlesNoShield = {1, 3, 1, 1, 9};
// Two Castles (1 x the total bet) and line 11's Jack, Shield, Jack (5 per credit).
constexpr std::array<int, 5> kTwoCastlesAndShieldPays = {1, 1, 4, 5, 1};

struct Run : ::testing::Test {
  Game g;
  void SetUp() override {
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  // Scripts the next free spin and lets the clock run until it has settled.
  // The multiplier draw comes after the stops, the win sound's draw last.
  void nextFreeSpin(std::array<int, 5> stops, std::optional<double> multiplierDraw = {},
                    std::optional<double> soundDraw = {}) {
    const int before = g.win->state().run.freespinsplayed;
    g.tp.random.scriptStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
    if (multiplierDraw) g.tp.random.script({*multiplierDraw});
    if (soundDraw) g.tp.random.script({*soundDraw});
    ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed != before; },
                                       60000));
  }
  // A draw r = 1..25 of the multiplier table.
  static double multiplierR(int r) { return (r - 0.5) / 25; }
};

TEST_F(Run, ThreeCastlesAwardARunAndTheSpinsStakeIsGivenBack) {
  g.spin(1, kThreeCastles);
  EXPECT_EQ(g.win->state().run.freespins, 16);
  EXPECT_EQ(g.win->state().run.freespinsplayed, 1);
  EXPECT_EQ(g.win->state().settlement.spinwin, 100);
  EXPECT_EQ(g.win->state().run.freespinwin, 100);
  EXPECT_EQ(g.t().bank, 1000);
  EXPECT_EQ(g.t().games, 0);
  EXPECT_EQ(g.t().wager, 0);
  EXPECT_EQ(g.t().total, 100);
  EXPECT_EQ(g.caption("spinsleft"), "     Freespins Remaining  15");
  EXPECT_TRUE(g.c("spinsleft").visible());
  EXPECT_EQ(g.caption("LABWIN"), "100");
  EXPECT_EQ(g.caption("lblwin"), "$ 1");
  // The buttons are hidden (and enabled again by the end of the BET handler).
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(g.c("play", k).visible());
    EXPECT_TRUE(g.c("play", k).enabled());
  }
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(g.c("payline", k).visible());
  EXPECT_FALSE(g.c("cmdfastmoney").visible());
  EXPECT_FALSE(g.c("COINSIN").visible());
  EXPECT_FALSE(g.c("doublebutton").visible());
  EXPECT_FALSE(g.win->form().keyPreview());
  const auto sounds = g.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sndfreespins"), sounds.end());
  EXPECT_NE(std::find(g.tp.loop.sleeps.begin(), g.tp.loop.sleeps.end(), 2000),
            g.tp.loop.sleeps.end());
  // The spin's win is counted up into the run total.
  EXPECT_TRUE(g.timer("Timerwincounter").enabled());
}

TEST_F(Run, MenusAndFastMoneyAreRefusedFromTheSecondSpinOn) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kNothing);
  ASSERT_EQ(g.win->state().run.freespinsplayed, 2);
  g.sounds();
  const int32_t bank = g.t().bank;
  for (const char* m : {"mnuabout", "mnuptble", "mnuplayer"}) g.win->form().findMenu(m)->onClick();
  g.win->fastMoneyClick();
  EXPECT_EQ(g.win->aboutWindow(), nullptr);
  EXPECT_EQ(g.win->paytableWindow(), nullptr);
  EXPECT_EQ(g.win->optionsWindow(), nullptr);
  EXPECT_EQ(g.t().bank, bank);
  EXPECT_TRUE(g.sounds().empty());
  EXPECT_TRUE(g.win->form().enabled());
}

TEST_F(Run, FiveCastlesAwardSixteenToo) {
  g.spin(1, kFiveCastles);
  EXPECT_EQ(g.win->state().run.freespins, 16);
  EXPECT_EQ(g.win->state().run.freespinwin, 400);  // 20 x the total bet
}

TEST_F(Run, MultiplierWithAShieldInAPayingCombination) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldPays, 0.0);  // r = 1
  EXPECT_EQ(g.win->state().run.freespinmultiplier, 10);
  EXPECT_EQ(g.win->state().run.badgeframe, 25);
  EXPECT_EQ(g.win->state().settlement.spinwin, 50);
  EXPECT_EQ(g.win->state().run.freespinwin, 150);
  // r = 3 keeps the multiplier, and the badge restarts at 3.
  nextFreeSpin(kShieldPays, 2.5 / 25);
  EXPECT_EQ(g.win->state().run.freespinmultiplier, 10);
  EXPECT_EQ(g.win->state().run.badgeframe, 3);
  EXPECT_EQ(g.win->state().settlement.spinwin, 50);
  // r = 2 gives 5 for the next.
  nextFreeSpin(kShieldPays, 1.5 / 25);
  EXPECT_EQ(g.win->state().run.freespinmultiplier, 5);
  EXPECT_EQ(g.win->state().run.badgeframe, 21);
  EXPECT_EQ(g.win->state().settlement.spinwin, 25);
  EXPECT_EQ(g.t().bank, 1000);  // every stake so far given back
}

TEST_F(Run, AShieldOutsideTheCombinationLeavesTheWinAlone) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldOutside, 0.0);  // r = 1 would be x10
  EXPECT_EQ(g.win->state().run.freespinmultiplier, 1);
  EXPECT_EQ(g.win->state().run.badgeframe, 25);
  EXPECT_EQ(g.win->state().settlement.spinwin, 5);
}

TEST_F(Run, BadgeFramesOverTheShield) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldPays, 20.0 / 25);  // r = 21: x2, badge 13
  ASSERT_EQ(g.win->state().run.badgeframe, 13);
  ASSERT_TRUE(g.timer("timerwild").enabled());
  g.win->stateForTests().run.wildframe =
      10;  // the sparkle wraps from frame 12 to 1 on the third tick
  std::vector<Picture> pictures;
  for (int i = 0; i < 5; ++i) {
    g.win->timerwildTick();
    pictures.push_back(g.c("flasher", 5).picture());
  }
  const ImageList& list = g.win->ImageList2;
  EXPECT_EQ(pictures,
            (std::vector<Picture>{list.overlay(11, 14), list.overlay(12, 15), list.overlay(1, 16),
                                  list.overlay(2, 13), list.overlay(3, 14)}));
}

TEST_F(Run, AKeptMultiplierAfterADrawThatKeptItShowsShieldFramesFirst) {
  // r = 3 leaves the badge at 3: the overlay runs on through the Shield's
  // own pictures before it reaches the badge loop of the kept multiplier.
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldPays, multiplierR(10));  // x3
  nextFreeSpin(kShieldPays, multiplierR(3));   // kept
  ASSERT_EQ(g.win->state().run.freespinmultiplier, 3);
  ASSERT_EQ(g.win->state().run.badgeframe, 3);
  std::vector<int> frames;
  for (int i = 0; i < 20; ++i) {
    g.win->timerwildTick();
    frames.push_back(g.win->state().run.badgeframe);
  }
  EXPECT_EQ(frames, (std::vector<int>{4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 20, 17, 18, 19}));
}

TEST_F(Run, AWholeRunPlaysItselfAndTakeWinPaysIt) {
  g.click("payline", 5);
  g.spin(6, kThreeCastles);  // 20 per line on 20 lines: stake 400
  ASSERT_EQ(g.win->state().run.freespins, 16);
  const int32_t firstWin = g.win->state().run.freespinwin;
  EXPECT_EQ(firstWin, 2000);
  // Nothing but the clock from here on.
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 600000));
  EXPECT_EQ(g.win->state().run.freespinsplayed, 16);
  EXPECT_EQ(g.caption("spinsleft"), "Freespins Completed          ");
  EXPECT_TRUE(g.c("takewin").enabled());
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_FALSE(g.timer("Timerrespin").enabled());
  const int32_t runTotal = g.win->state().run.freespinwin;
  EXPECT_EQ(g.t().bank, 1000 - 400);  // the last spin keeps its stake
  EXPECT_EQ(g.t().games, 1);
  EXPECT_EQ(g.t().wager, 400);
  EXPECT_EQ(g.t().total, runTotal);
  // Nothing more happens until TAKE WIN.
  g.tp.loop.advance(20000);
  EXPECT_EQ(g.win->state().run.freespinsplayed, 16);
  g.click("takewin");
  EXPECT_EQ(g.t().bank, 1000 - 400 + runTotal);
  EXPECT_EQ(g.win->state().gamble.takenwin, runTotal);
  EXPECT_EQ(g.win->state().run.freespins, 0);
  EXPECT_EQ(g.win->state().run.freespinsplayed, 0);
  EXPECT_EQ(g.win->state().run.freespinwin, 0);
  EXPECT_FALSE(g.c("spinsleft").visible());
  EXPECT_FALSE(g.c("takewin").visible());
  EXPECT_EQ(g.caption("PANELBANK"), std::to_string(600 + runTotal));
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(g.c("play", k).visible());
  EXPECT_TRUE(g.c("doublebutton").enabled());
  EXPECT_TRUE(g.win->form().keyPreview());
  EXPECT_EQ(g.win->form().focused(), &g.c("play", 6));
}

TEST_F(Run, ARetriggerInTheLastSpinExtendsTheRun) {
  g.spin(1, kThreeCastles);
  for (int i = 2; i <= 15; ++i) nextFreeSpin(kNothing);
  ASSERT_EQ(g.win->state().run.freespinsplayed, 15);
  nextFreeSpin(kThreeCastles, 0.99);
  EXPECT_EQ(g.win->state().run.freespins, 32);
  EXPECT_EQ(g.win->state().run.freespinsplayed, 16);
  EXPECT_EQ(g.caption("spinsleft"), "     Freespins Remaining  16");
  EXPECT_FALSE(g.c("takewin").visible());
  EXPECT_EQ(g.t().bank, 1000);
}

TEST_F(Run, LastSpinKeepsItsStakeAndStartsNoCount) {
  g.spin(1, kThreeCastles);
  for (int i = 2; i <= 15; ++i) nextFreeSpin(kNothing);
  nextFreeSpin(kShieldPays, 0.0);
  EXPECT_EQ(g.win->state().run.freespinsplayed, 16);
  EXPECT_EQ(g.win->state().settlement.spinwin, 50);
  EXPECT_EQ(g.t().bank, 980);
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_TRUE(g.c("takewin").visible());
  EXPECT_TRUE(g.timer("timerwild").enabled());
}

TEST_F(Run, TheMultiplierMultipliesTheScatterPayToo) {
  struct Case {
    int r;
    int16_t multiplier;
  };
  // Two Castles pay 20 on 20 lines at 1, line 11 pays 5 through its Shield.
  const Case cases[] = {{1, 10}, {2, 5}, {10, 3}, {21, 2}};
  g.spin(1, kThreeCastles);
  int32_t run = g.win->state().run.freespinwin;
  for (const Case& c : cases) {
    nextFreeSpin(kTwoCastlesAndShieldPays, multiplierR(c.r));
    EXPECT_EQ(g.win->state().run.freespinmultiplier, c.multiplier) << "r " << c.r;
    EXPECT_EQ(g.win->state().settlement.spinwin, (20 + 5) * c.multiplier) << "r " << c.r;
    run += (20 + 5) * c.multiplier;
    EXPECT_EQ(g.win->state().run.freespinwin, run) << "r " << c.r;
  }
}

TEST_F(Run, TheWildAnimationTimerOfEachSpin) {
  // Outside runs and in the awarding spin Timer4 sparkles a Shield on a line;
  // in the later spins timerwild draws it with its badge, and in the last
  // spin timerwild runs whether a Shield shows or not.
  struct Case {
    const char* spin;
    std::array<int, 5> stops;
    bool timer4, timerwild;
  };
  const Case award[] = {
      {"awarding, Shields on lines", kThreeCastles, true, false},
      {"awarding, no Shield", kThreeCastlesNoShield, false, false},
  };
  for (const Case& c : award) {
    Game h;
    storeRecord(h.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(h.start());
    h.spin(1, c.stops);
    ASSERT_EQ(h.win->state().run.freespins, 16);
    EXPECT_EQ(h.timer("Timer4").enabled(), c.timer4) << c.spin;
    EXPECT_EQ(h.timer("timerwild").enabled(), c.timerwild) << c.spin;
  }
  const Case later[] = {
      {"second, Shield on a line", kShieldPays, false, true},
      {"third, no Shield", kBlank, false, false},
      {"fourth, Shield outside the pay", kShieldOutside, false, true},
  };
  g.spin(1, kThreeCastles);
  for (const Case& c : later) {
    nextFreeSpin(c.stops);
    EXPECT_EQ(g.timer("Timer4").enabled(), c.timer4) << c.spin;
    EXPECT_EQ(g.timer("timerwild").enabled(), c.timerwild) << c.spin;
  }
  while (g.win->state().run.freespinsplayed < 15) nextFreeSpin(kNothing);
  nextFreeSpin(kBlank);  // the last spin, no Shield in view
  ASSERT_TRUE(g.c("takewin").visible());
  EXPECT_FALSE(g.timer("Timer4").enabled());
  EXPECT_TRUE(g.timer("timerwild").enabled());
}

TEST_F(Run, FreeSpinWinSoundsAreSmallOrModestByADraw) {
  struct Case {
    std::array<int, 5> stops;
    double soundDraw;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {kShieldOutside, 0.0, {"sndwinsmall"}},
      {kShieldOutside, 0.49, {"sndwinsmall"}},
      {kShieldOutside, 0.5, {"sndwinmodest"}},
      {kShieldOutside, 0.99, {"sndwinmodest"}},
      {kBlank, 0.0, {}},  // no win, no sound and no draw for one
  };
  g.spin(1, kThreeCastles);
  for (const Case& c : cases) {
    g.sounds();
    const int draws = g.tp.random.draws;
    nextFreeSpin(c.stops, 0.5, c.soundDraw);
    std::vector<std::string> heard;
    for (const std::string& x : g.sounds())
      if (x.rfind("sndwin", 0) == 0) heard.push_back(x);
    EXPECT_EQ(heard, c.sounds) << c.soundDraw;
    EXPECT_EQ(g.tp.random.draws - draws, c.sounds.empty() ? 6 : 7) << c.soundDraw;
    g.tp.random.queue.clear();
  }
}

TEST(TakeWin, FocusGoesToTheButtonOfTheBet) {
  for (int button = 1; button <= 6; ++button) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    g.spin(button, kThreeCastles);
    ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 600000));
    g.click("takewin");
    EXPECT_EQ(g.win->state().wager.focusslot, button);
    EXPECT_EQ(g.win->form().focused(), &g.c("play", button)) << "BET button " << button;
  }
}

// At Loose, a free spin whose multiplied win is thrown away: the outcome that
// replaces it keeps the multiplier of the previous spin that stood, not the
// discarded one's.
TEST(FreeSpinRedraw, ADiscardedOutcomeLeavesTheMultiplierAsItWas) {
  Game g;
  storeRecord(g.tp.store, 1, "2", "1", "1", "0", "100", "100", "1000", "1", "ann");
  ASSERT_TRUE(g.start());
  g.tp.random.scriptStops(1, 1, 1, 1, 7);
  g.tp.random.script({0.1});  // the awarding spin stands (r = 1)
  g.click("play", 1);
  ASSERT_EQ(g.win->state().run.freespins, 16);
  ASSERT_EQ(g.win->state().run.freespinmultiplier, 1);

  // The multiplier and badge each outcome found and left: at the stake's
  // booking, and when an outcome is thrown away.
  std::vector<std::pair<int, int>> settled;
  g.win->listenToSettlements([&] {
    settled.push_back({g.win->state().run.freespinmultiplier, g.win->state().run.badgeframe});
  });
  std::pair<int, int> before{-1, -1};
  auto press = g.c("play", 1).onClick;
  g.c("play", 1).onClick = [&, press] {
    before = {g.win->state().run.freespinmultiplier, g.win->state().run.badgeframe};
    press();
  };
  g.tp.random.scriptStops(1, 1, 4, 1, 1);  // line 11 through the Shield: 5
  g.tp.random.script({0.0});               // r = 1: x10, so 50, above 38
  g.tp.random.script({0.75});              // thrown away (r = 2)
  g.tp.random.scriptStops(1, 1, 4, 1, 1);
  g.tp.random.script({2.5 / 25});  // r = 3: keep the previous multiplier
  g.tp.random.script({0.75});      // 5 is not above 38: it stands whatever r is
  ASSERT_TRUE(
      g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed == 2; }, 60000));

  EXPECT_EQ(g.win->state().run.freespinmultiplier, 1);
  EXPECT_EQ(g.win->state().run.badgeframe, 3);
  EXPECT_EQ(g.win->state().settlement.spinwin, 5);
  EXPECT_EQ(g.win->state().run.freespinwin, 100 + 5);
  ASSERT_GE(settled.size(), 3u);
  EXPECT_EQ(settled[0], std::make_pair(10, 25));  // the discarded outcome's draw
  EXPECT_EQ(settled[1], before);                  // thrown away: as before its draw
  EXPECT_EQ(settled[2], std::make_pair(1, 3));
  // The redraw undid the discarded outcome's booking: one stake, given back.
  EXPECT_EQ(g.t().bank, 1000);
  EXPECT_EQ(g.t().games, 1);
  EXPECT_EQ(g.t().wager, 100);
  EXPECT_EQ(g.t().total, 100 + 100 + 5);
}

TEST(WinCounter, Sequences) {
  struct Case {
    int16_t winroll;
    int16_t freespins;
    int32_t freespinwin;
    int32_t spinwin;
    std::vector<std::string> shown;
  };
  std::vector<std::string> to51;
  for (int i = 1; i <= 51; ++i) to51.push_back(std::to_string(i));
  for (const char* s : {"53", "55", "57", "59", "60"}) to51.push_back(s);
  const Case cases[] = {
      {1, 0, 0, 3, {"1", "2", "3"}},
      {1, 0, 0, 60, to51},
      {0, 0, 0, 60, {"60"}},
      {1, 16, 512, 12, {"501", "502", "503", "504", "505", "506", "508", "510", "512"}},
      {1, 16, 500, 0, {"500"}},
  };
  for (const Case& c : cases) {
    Game g;
    ASSERT_TRUE(g.start());
    std::vector<std::string> shown;
    g.c("LABWIN").observer = [&](Control& ctl, Prop p) {
      if (p == Prop::Caption) shown.push_back(ctl.caption());
    };
    g.t().winroll = c.winroll;
    g.win->stateForTests().run.freespins = c.freespins;
    g.win->stateForTests().run.freespinwin = c.freespinwin;
    g.win->stateForTests().settlement.spinwin = c.spinwin;
    g.win->stateForTests().counter.countstep = c.spinwin > 0 ? 1 : 0;
    g.c("takewin").setEnabled(true);
    g.timer("Timerwincounter").start();
    g.tp.loop.advance(5000);
    EXPECT_EQ(shown, c.shown) << c.spinwin;
    EXPECT_FALSE(g.timer("Timerwincounter").enabled());
    EXPECT_EQ(g.win->state().counter.countedwin, 0);
    EXPECT_EQ(g.timer("Timerrespin").enabled(), c.freespins > 0);
    // The end of a free spin's count leaves TAKE WIN disabled.
    EXPECT_EQ(g.c("takewin").enabled(), c.freespins == 0);
    EXPECT_EQ(g.timer("Timerwincounter").interval(), c.freespins > 0 ? 20 : 1);
  }
}

TEST_F(Run, RespinPressesTheButtonOfTheCurrentBet) {
  g.spin(5, kThreeCastles);  // BET 10
  std::vector<int> pressed;
  for (int k = 1; k <= 6; ++k) {
    auto old = g.c("play", k).onClick;
    g.c("play", k).onClick = [&, k, old] {
      pressed.push_back(k);
      old();
    };
  }
  nextFreeSpin(kNothing);
  EXPECT_EQ(pressed, std::vector<int>{5});
  EXPECT_EQ(g.win->state().wager.betperline, 10);
  EXPECT_EQ(g.caption("LABLAST"), "200");
  EXPECT_FALSE(g.win->form().keyPreview());
}

// The badge is seen only on a Shield's cell that shows: in a run's spin
// whose Shield is in view but on no paying line, the cell stays hidden and
// the badge's timer rests (enabled, but no tick wakes the game for it); it
// catches up and runs again as soon as a spin's lines show the Shield.
TEST_F(Run, TheBadgeRestsWhileItsShieldsCellIsHidden) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldOutside);  // the Shield on a paying line's cells: shown
  ASSERT_TRUE(g.timer("timerwild").enabled());
  EXPECT_TRUE(g.timer("timerwild").armed());
  // Stops that show a Shield and pay nothing, found by playing them.
  std::optional<std::array<int, 5>> hidden;
  for (int s = 1; s <= 22 && !hidden; ++s) {
    const std::array<int, 5> stops = {2, s, 3, 1, 1};
    nextFreeSpin(stops);
    const auto& spin = g.win->state().draw.spin;
    bool inView = false;
    for (int r = 1; r <= 5; ++r) inView = inView || zv::rules::cellOnReel(r, spin.wildcell[r]);
    if (inView && g.win->state().settlement.spinwin == 0 && g.win->state().run.freespinsplayed < 14)
      hidden = stops;
  }
  ASSERT_TRUE(hidden) << "no stops show a Shield without a win";
  EXPECT_TRUE(g.timer("timerwild").enabled());
  EXPECT_FALSE(g.timer("timerwild").armed());
  for (int box = 1; box <= 15; ++box) EXPECT_FALSE(g.c("flasher", box).visible()) << box;
  nextFreeSpin(kShieldOutside);
  EXPECT_TRUE(g.timer("timerwild").armed());
}

}  // namespace
}  // namespace zv::test

