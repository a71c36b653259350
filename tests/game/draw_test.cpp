// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw: what its start clears, and where it leaves each reel to rest.
#include <gtest/gtest.h>

#include "harness.h"

namespace zv::test {
namespace {

struct Draw : ::testing::Test {
  Game g;
  void SetUp() override {
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "10000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
};

TEST_F(Draw, ItsStartClearsWhatThePreviousSpinLeft) {
  // A spin with two Castles, Shields on lines and a win leaves the gamble
  // button enabled, the animations running and its marks in the spin result.
  g.spin(1, {1, 2, 2, 5, 2});
  ASSERT_TRUE(g.c("doublebutton").enabled());
  ASSERT_TRUE(g.timer("Timer2").enabled());
  ASSERT_TRUE(g.timer("Timer4").enabled());
  // And whatever else a display or a run may have left.
  g.c("SSPanel1").setVisible(true);
  for (const char* t : {"Timer1", "timerwild", "Timerrespin"}) g.timer(t).start();
  for (int n : {1, 7, 20}) g.c("l", n).setVisible(false);
  for (int k = 1; k <= 6; ++k) g.c("Lineflash", k).setVisible(true);
  for (int b = 1; b <= 15; ++b) {
    g.c("flasher", b).setVisible(true);
    g.c("flasher", b).setPicture(g.win->ImageList2.image(3));
  }

  // The draw itself, as the settlement calls it for a redraw. Its stops:
  // nothing paying, no Castle, no Shield.
  const std::array<int, 5> next = {2, 3, 2, 2, 2};
  bool seen = false;
  g.tp.loop.onSleep = [&](int) {
    if (seen) return;
    seen = true;  // the first animation frame: the draw is complete
    EXPECT_FALSE(g.c("doublebutton").enabled());
    EXPECT_FALSE(g.c("SSPanel1").visible());
    for (const char* t : {"Timer1", "Timer2", "Timer4", "timerwild", "Timerrespin"})
      EXPECT_FALSE(g.timer(t).enabled()) << t;
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(g.c("l", n).visible()) << "l(" << n << ")";
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(g.c("Lineflash", k).visible()) << k;
    for (int b = 1; b <= 15; ++b) {
      EXPECT_FALSE(g.c("flasher", b).visible()) << b;
      EXPECT_EQ(g.c("flasher", b).picture(), g.win->ImageList1.image(19)) << b;
    }
    // The spin result holds the new outcome alone.
    rules::SpinResult fresh;
    for (int r = 1; r <= 5; ++r) fresh.addStop(r, next[r - 1]);
    EXPECT_EQ(g.win->state().draw.spin.tally, fresh.tally);
    EXPECT_EQ(g.win->state().draw.spin.wildline, fresh.wildline);
    EXPECT_EQ(g.win->state().draw.spin.scattercount, 0);
    EXPECT_EQ(g.win->state().draw.spin.scattercell, fresh.scattercell);
    EXPECT_EQ(g.win->state().draw.spin.wildcell, fresh.wildcell);
  };
  const int eventsBefore = g.tp.loop.doEventsCalls;
  g.tp.random.scriptStops(next[0], next[1], next[2], next[3], next[4]);
  g.win->stopreel1();
  EXPECT_TRUE(seen);
  // The window repaints twice before the reels are drawn, and once more
  // before they move.
  EXPECT_GE(g.tp.loop.doEventsCalls - eventsBefore, 3);
}

TEST_F(Draw, EachReelIsLeftToRestAtItsStop) {
  struct Case {
    std::array<int, 5> stops;
    std::array<int32_t, 5> tops;
  };
  const Case cases[] = {
      {{1, 22, 7, 15, 11}, {-1500, -33000, -10500, -22500, -16500}},
      {{22, 1, 15, 11, 7}, {-33000, -1500, -22500, -16500, -10500}},
  };
  for (const Case& c : cases) {
    g.spin(1, c.stops);
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(g.win->state().draw.stops[r], c.stops[r - 1]) << "reel " << r;
      EXPECT_EQ(g.win->state().draw.reeltops[r], c.tops[r - 1]) << "reel " << r;
      EXPECT_EQ(g.c("reel" + std::to_string(r)).top(), c.tops[r - 1]) << "reel " << r;
    }
  }
}

TEST_F(Draw, EveryReelReseedsAndTakesOneUniformDraw) {
  // floor(22 u) + 1: u of 0 and just below 1 give the first and the last stop.
  const int reseeds = g.tp.random.reseeds, draws = g.tp.random.draws;
  g.tp.random.script({0.0, 0.999999, 0.5, 1.0 / 22, 21.0 / 22 - 1e-9});
  g.click("play", 1);
  EXPECT_EQ((std::array<int16_t, 6>{0, 1, 22, 12, 2, 21}), g.win->state().draw.stops);
  // At payout level Looser, outside a run, the reels make the spin's only draws.
  EXPECT_EQ(g.tp.random.reseeds - reseeds, 5);
  EXPECT_EQ(g.tp.random.draws - draws, 5);
}

}  // namespace
}  // namespace zv::test
