// Free-spin runs: award, multiplier, bookkeeping, respin, badge and TAKE WIN.
#include <gtest/gtest.h>

#include "harness.h"

namespace zv::test {
namespace {

// Three Castles (reels 1, 3 and 5) and no line win on any of the 20 lines.
constexpr std::array<int, 5> kThreeCastles = {1, 1, 1, 1, 7};
// Five Castles.
constexpr std::array<int, 5> kFiveCastles = {1, 7, 1, 5, 7};
// Line 11 shows Jack, Shield, Jack: 5 per credit with the Shield (cell 5) in it.
constexpr std::array<int, 5> kShieldPays = {1, 1, 4, 1, 1};
// Line 5 shows King, King, King, Banner, Shield: 3 of a kind, the Shield
// lies on reel 5 outside the combination.
constexpr std::array<int, 5> kShieldOutside = {1, 2, 22, 1, 6};
// Nothing pays on any line, no Castle.
constexpr std::array<int, 5> kNothing = {2, 1, 3, 1, 1};

struct Run : ::testing::Test {
  Game g;
  void SetUp() override {
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  // Scripts the next free spin and lets the clock run until it has settled.
  void nextFreeSpin(std::array<int, 5> stops, std::optional<double> multiplierDraw = {}) {
    const int before = g.win->freespinsplayed;
    g.tp.random.scriptStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
    if (multiplierDraw) g.tp.random.script({*multiplierDraw});
    ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->freespinsplayed != before; }, 60000));
  }
};

TEST_F(Run, ThreeCastlesAwardARunAndTheSpinsStakeIsGivenBack) {
  g.spin(1, kThreeCastles);
  EXPECT_EQ(g.win->freespins, 16);
  EXPECT_EQ(g.win->freespinsplayed, 1);
  EXPECT_EQ(g.win->spinwin, 100);
  EXPECT_EQ(g.win->freespinwin, 100);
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
  // Menus and Fast Money are refused from the second spin of the run on.
  EXPECT_TRUE(g.timer("Timerwincounter").enabled());
}

TEST_F(Run, FiveCastlesAwardSixteenToo) {
  g.spin(1, kFiveCastles);
  EXPECT_EQ(g.win->freespins, 16);
  EXPECT_EQ(g.win->freespinwin, 400);  // 20 x the total bet
}

TEST_F(Run, MultiplierWithAShieldInAPayingCombination) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldPays, 0.0);  // r = 1
  EXPECT_EQ(g.win->freespinmultiplier, 10);
  EXPECT_EQ(g.win->badgeframe, 25);
  EXPECT_EQ(g.win->spinwin, 50);
  EXPECT_EQ(g.win->freespinwin, 150);
  // r = 3 keeps the multiplier, and the badge restarts at 3.
  nextFreeSpin(kShieldPays, 2.5 / 25);
  EXPECT_EQ(g.win->freespinmultiplier, 10);
  EXPECT_EQ(g.win->badgeframe, 3);
  EXPECT_EQ(g.win->spinwin, 50);
  // r = 2 gives 5 for the next.
  nextFreeSpin(kShieldPays, 1.5 / 25);
  EXPECT_EQ(g.win->freespinmultiplier, 5);
  EXPECT_EQ(g.win->badgeframe, 21);
  EXPECT_EQ(g.win->spinwin, 25);
  EXPECT_EQ(g.t().bank, 1000);  // every stake so far given back
}

TEST_F(Run, AShieldOutsideTheCombinationLeavesTheWinAlone) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldOutside, 0.0);  // r = 1 would be x10
  EXPECT_EQ(g.win->freespinmultiplier, 1);
  EXPECT_EQ(g.win->badgeframe, 25);
  EXPECT_EQ(g.win->spinwin, 5);
}

TEST_F(Run, BadgeFramesOverTheShield) {
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldPays, 20.0 / 25);  // r = 21: x2, badge 13
  ASSERT_EQ(g.win->badgeframe, 13);
  ASSERT_TRUE(g.timer("timerwild").enabled());
  std::vector<int> frames;
  std::vector<std::string> pictures;
  for (int i = 0; i < 5; ++i) {
    g.win->timerwildTick();
    frames.push_back(g.win->badgeframe);
    pictures.push_back(g.c("flasher", 5).picture().key);
  }
  EXPECT_EQ(frames, (std::vector<int>{14, 15, 16, 13, 14}));
  EXPECT_EQ(pictures[0], g.win->ImageList2.overlay(g.win->wildframe - 4, 14).key);
  EXPECT_EQ(pictures[4], g.win->ImageList2.overlay(g.win->wildframe, 14).key);
}

TEST_F(Run, AWholeRunPlaysItselfAndTakeWinPaysIt) {
  g.click("payline", 5);
  g.spin(6, kThreeCastles);  // 20 per line on 20 lines: stake 400
  ASSERT_EQ(g.win->freespins, 16);
  const int32_t firstWin = g.win->freespinwin;
  EXPECT_EQ(firstWin, 2000);
  // Nothing but the clock from here on.
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 600000));
  EXPECT_EQ(g.win->freespinsplayed, 16);
  EXPECT_EQ(g.caption("spinsleft"), "Freespins Completed          ");
  EXPECT_TRUE(g.c("takewin").enabled());
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_FALSE(g.timer("Timerrespin").enabled());
  const int32_t runTotal = g.win->freespinwin;
  EXPECT_EQ(g.t().bank, 1000 - 400);  // the last spin keeps its stake
  EXPECT_EQ(g.t().games, 1);
  EXPECT_EQ(g.t().wager, 400);
  EXPECT_EQ(g.t().total, runTotal);
  // Nothing more happens until TAKE WIN.
  g.tp.loop.advance(20000);
  EXPECT_EQ(g.win->freespinsplayed, 16);
  g.click("takewin");
  EXPECT_EQ(g.t().bank, 1000 - 400 + runTotal);
  EXPECT_EQ(g.win->takenwin, runTotal);
  EXPECT_EQ(g.win->freespins, 0);
  EXPECT_EQ(g.win->freespinsplayed, 0);
  EXPECT_EQ(g.win->freespinwin, 0);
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
  ASSERT_EQ(g.win->freespinsplayed, 15);
  nextFreeSpin(kThreeCastles, 0.99);
  EXPECT_EQ(g.win->freespins, 32);
  EXPECT_EQ(g.win->freespinsplayed, 16);
  EXPECT_EQ(g.caption("spinsleft"), "     Freespins Remaining  16");
  EXPECT_FALSE(g.c("takewin").visible());
  EXPECT_EQ(g.t().bank, 1000);
}

TEST_F(Run, LastSpinKeepsItsStakeAndStartsNoCount) {
  g.spin(1, kThreeCastles);
  for (int i = 2; i <= 15; ++i) nextFreeSpin(kNothing);
  nextFreeSpin(kShieldPays, 0.0);
  EXPECT_EQ(g.win->freespinsplayed, 16);
  EXPECT_EQ(g.win->spinwin, 50);
  EXPECT_EQ(g.t().bank, 980);
  EXPECT_FALSE(g.timer("Timerwincounter").enabled());
  EXPECT_TRUE(g.c("takewin").visible());
  EXPECT_TRUE(g.timer("timerwild").enabled());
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
    g.win->freespins = c.freespins;
    g.win->freespinwin = c.freespinwin;
    g.win->spinwin = c.spinwin;
    g.win->countstep = c.spinwin > 0 ? 1 : 0;
    g.timer("Timerwincounter").start();
    g.tp.loop.advance(5000);
    EXPECT_EQ(shown, c.shown) << c.spinwin;
    EXPECT_FALSE(g.timer("Timerwincounter").enabled());
    EXPECT_EQ(g.win->countedwin, 0);
    EXPECT_EQ(g.timer("Timerrespin").enabled(), c.freespins > 0);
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
  EXPECT_EQ(g.win->betperline, 10);
  EXPECT_EQ(g.caption("LABLAST"), "200");
  EXPECT_FALSE(g.win->form().keyPreview());
}

}  // namespace
}  // namespace zv::test
