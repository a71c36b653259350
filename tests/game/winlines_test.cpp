// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The win-line display and the feature symbol animations.
#include <gtest/gtest.h>

#include "harness.h"
#include "program/colours.h"

namespace zv::test {
namespace {

// 20 lines at 1: line 3 (three Queens) and line 12 (three Jacks) pay, nothing
// else does; no Castle, no Shield.
constexpr std::array<int, 5> kLines3And12 = {13, 5, 13, 1, 1};
// 5 lines at 1: only line 2 pays, four Jacks through the Shield in cell 6
// (reel 2's top cell); line 2's cells are 1, 6, 7, 12 and 13.
constexpr std::array<int, 5> kLine2WithShield = {2, 2, 6, 12, 1};

void startGame(Game& g) {
  storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "10000", "0", "ann");
  ASSERT_TRUE(g.start());
}

// The line whose path is visible, 0 when none is.
int shownLine(Game& g) {
  if (!g.c("Lineflash", 1).visible()) return 0;
  for (int n = 1; n <= 20; ++n)
    if (g.c("Lineflash", 1).lineColour() == winLineColour(n) &&
        g.win->state().settlement.linewinners[n] == n)
      return n;
  return -1;
}

struct Tick {
  int line;                    // the line the tick chose
  int shown;                   // the line whose path shows, 0 for none
  std::array<bool, 21> lit;    // indicators l(1..20)
  std::array<bool, 16> boxes;  // flasher(1..15)
};

// Lets the clock run until Timer1 has ticked n times, and what each tick left.
std::vector<Tick> ticks(Game& g, size_t n) {
  std::vector<Tick> out;
  Timer& t = g.timer("Timer1");
  const auto tick = t.onTick;
  t.onTick = [&, tick] {
    tick();
    Tick k{g.win->state().winlines.flashline, shownLine(g), {}, {}};
    for (int i = 1; i <= 20; ++i) k.lit[i] = g.c("l", i).visible();
    for (int b = 1; b <= 15; ++b) k.boxes[b] = g.c("flasher", b).visible();
    out.push_back(k);
  };
  EXPECT_TRUE(g.tp.loop.advanceUntil([&] { return out.size() >= n; }, 60000));
  t.onTick = tick;
  return out;
}

struct Display : ::testing::Test {
  Game g;
  void SetUp() override { startGame(g); }
  std::vector<Tick> ticks(size_t n) { return zv::test::ticks(g, n); }
};

TEST_F(Display, PayingLinesTakeTurnsNineTicksEach) {
  g.spin(1, kLines3And12);
  ASSERT_TRUE(g.timer("Timer1").enabled());
  const std::vector<Tick> seen = ticks(18);
  std::vector<int> shown;
  for (const Tick& k : seen) shown.push_back(k.shown);
  // Line 3 first, opening on an off tick: off, on, ... and off on its tick 9;
  // then line 12, whose tick 1 follows that off tick.
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 3, 0, 3, 0, 3, 0, 12, 0, 12, 0, 12, 0, 12, 0, 0}));
  EXPECT_EQ(g.c("Lineflash", 1).lineColour(), 0x00808000u);  // teal
  EXPECT_EQ(g.c("Lineflash", 2).x1(), 3870);
  EXPECT_EQ(g.c("Lineflash", 2).y1(), 3090);
  // The indicator of the line shown blinks opposite to its path.
  for (size_t i = 0; i < seen.size(); ++i) {
    const int line = i < 9 ? 3 : 12;
    EXPECT_EQ(seen[i].lit[line], seen[i].shown == 0) << "tick " << i + 1;
  }
}

TEST(WinLineDisplay, TheFirstTickAfterADrawIsAnOffTick) {
  // Whatever the display before the draw ended on: nothing yet (a fresh
  // start), an off tick, an on tick, or a line's tick 9.
  for (int before : {0, 1, 2, 9}) {
    Game g;
    startGame(g);
    if (before > 0) {
      g.spin(1, kLines3And12);
      const std::vector<Tick> last = ticks(g, static_cast<size_t>(before));
      ASSERT_EQ(last.back().shown == 0, before != 2) << before;
    }
    g.spin(1, kLines3And12);
    const Tick first = ticks(g, 1).front();
    EXPECT_EQ(first.shown, 0) << before << " ticks before";
    EXPECT_TRUE(first.lit[first.line]) << before << " ticks before";
  }
}

TEST_F(Display, ShieldBoxStaysLitAndBoxesBeyondTheCombinationAreUntouched) {
  g.click("payline", 2);  // 5 lines
  g.spin(1, kLine2WithShield);
  ASSERT_EQ(g.win->state().settlement.winlength[2], 4);
  const std::vector<Tick> seen = ticks(2);
  EXPECT_EQ(seen[0].shown, 0);  // off tick
  EXPECT_TRUE(seen[0].boxes[6]);
  for (int b : {1, 7, 12}) EXPECT_FALSE(seen[0].boxes[b]) << b;
  EXPECT_EQ(seen[1].shown, 2);  // on tick
  for (int b : {1, 6, 7, 12}) EXPECT_TRUE(seen[1].boxes[b]) << b;
  for (const Tick& k : seen) EXPECT_FALSE(k.boxes[13]);  // reel 5 is not in the pay
}

TEST_F(Display, ChangingTheLinesPlayedStopsTheDisplay) {
  g.spin(1, kLines3And12);
  ticks(3);
  g.click("payline", 1);  // PLAY 1: lines 3 and 12 no longer played
  g.tp.loop.advance(400);
  EXPECT_FALSE(g.timer("Timer1").enabled());
}

TEST_F(Display, TwoOrMoreCastlesStartTheirFire) {
  struct Case {
    std::array<int, 5> stops;
    int castles;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {{2, 3, 2, 2, 2}, 0, {}},
      {{2, 2, 2, 5, 2}, 1, {10}},
      {{1, 2, 2, 5, 2}, 2, {1, 10}},
  };
  for (const Case& c : cases) {
    g.spin(1, c.stops);
    ASSERT_EQ(g.win->state().draw.spin.scattercount, c.castles);
    EXPECT_EQ(g.timer("Timer2").enabled(), c.castles >= 2) << c.castles << " Castles";
    g.win->stateForTests().features.castleticks = 0;
    g.win->stateForTests().features.castleframe = 13;
    g.tp.loop.advance(60);
    for (int cell : c.cells) {
      // A single Castle's box stays as the draw left it: hidden, the plain background.
      const bool burning = c.castles >= 2;
      EXPECT_EQ(g.c("flasher", cell).visible(), burning) << cell;
      EXPECT_EQ(g.c("flasher", cell).picture(),
                burning ? g.win->ImageList1.image(14) : g.win->ImageList1.image(19))
          << cell;
    }
  }
}

TEST_F(Display, CastleFireCatchesEveryHundredTicksAndLoopsFrom18To12) {
  struct Case {
    int16_t frame, ticks;  // before the tick
    int picture;           // shown by the tick
  };
  const Case cases[] = {
      {0, 0, 1},   {10, 5, 11},  {11, 5, 12},  {17, 5, 18}, {18, 5, 12},
      {12, 5, 13}, {17, 98, 18}, {18, 98, 12}, {5, 99, 1},  {18, 99, 1},
  };
  g.win->stateForTests().draw.spin.scattercell[2] = 5;
  for (const Case& c : cases) {
    g.win->stateForTests().features.castleframe = c.frame;
    g.win->stateForTests().features.castleticks = c.ticks;
    g.win->timer2Tick();
    EXPECT_EQ(g.c("flasher", 5).picture(), g.win->ImageList1.image(c.picture))
        << "frame " << c.frame << ", tick " << c.ticks;
    EXPECT_TRUE(g.c("flasher", 5).visible());
  }
}

TEST_F(Display, ShieldsSparkleOutsideRunsWithoutShowingTheirBox) {
  g.spin(1, {2, 2, 2, 2, 2});  // reel 2's Shield in cell 6, on lines 2, 6, 8, 15, 19, 20
  ASSERT_TRUE(g.timer("Timer4").enabled());
  std::vector<Picture> shown;
  g.c("flasher", 6).observer = [&](Control& c, Prop p) {
    if (p == Prop::Picture) shown.push_back(c.picture());
  };
  g.win->stateForTests().features.shieldframe = 9;
  for (int i = 0; i < 4; ++i) g.win->timer4Tick();
  EXPECT_EQ(shown, (std::vector<Picture>{g.win->ImageList2.image(10), g.win->ImageList2.image(11),
                                         g.win->ImageList2.image(1), g.win->ImageList2.image(2)}));
  EXPECT_FALSE(g.c("flasher", 6).visible());  // Timer4 does not show boxes
}

TEST_F(Display, ASpinStartsTheDisplayAndTheAnimations) {
  g.spin(1, {1, 1, 4, 1, 1});  // line 11 pays through the Shield in cell 5
  EXPECT_TRUE(g.timer("Timer1").enabled());
  EXPECT_TRUE(g.timer("Timer4").enabled());
  EXPECT_FALSE(g.timer("Timer2").enabled());  // one Castle only
  g.tp.loop.advance(1000);
  EXPECT_EQ(g.win->state().winlines.flashline, 11);
  g.spin(1, {2, 3, 3, 3, 3});  // the next spin, without a Shield, stops them
  EXPECT_FALSE(g.timer("Timer4").enabled());
}

}  // namespace
}  // namespace zv::test
