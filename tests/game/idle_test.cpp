// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// At rest with nothing moving on screen no animation ticks; its frame
// counters still stand, when it next shows, where its ticks would have left
// them.
#include <gtest/gtest.h>

#include <memory>

#include "harness.h"

namespace zv::test {
namespace {

void startGame(Game& g) {
  storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "10000", "0", "ann");
  ASSERT_TRUE(g.start());
}

// Counts the ticks of a timer from now on.
std::shared_ptr<int> countTicks(Game& g, const char* name) {
  auto n = std::make_shared<int>(0);
  Timer& t = g.timer(name);
  t.onTick = [n, inner = t.onTick] {
    ++*n;
    inner();
  };
  return n;
}

TEST(Resting, TheWildBadgeDoesNotTickAfterStartUpYetCountsOnAsIfItHad) {
  Game g, ticked;
  startGame(g);
  startGame(ticked);
  ticked.timer("timerwild").wake();  // as it ran before it could rest
  const auto n = countTicks(g, "timerwild");
  const auto m = countTicks(ticked, "timerwild");
  for (Game* x : {&g, &ticked}) x->tp.loop.advance(10'037);
  EXPECT_EQ(*n, 0);
  EXPECT_EQ(*m, 200);
  EXPECT_TRUE(g.timer("timerwild").enabled());  // running as far as the game knows
  // The first spin stops it: its frames stand where 200 ticks left them.
  for (Game* x : {&g, &ticked}) x->spin(1, {2, 3, 3, 3, 3});
  EXPECT_EQ(g.win->state().run.wildframe, ticked.win->state().run.wildframe);
  EXPECT_EQ(g.win->state().run.badgeframe, ticked.win->state().run.badgeframe);
  EXPECT_EQ(g.win->state().run.badgetop, ticked.win->state().run.badgetop);
  EXPECT_NE(g.win->state().run.wildframe, 0);
}

// The Shield's sparkle outside runs changes the picture of a box that shows
// only while the win lines show it.
TEST(Resting, TheShieldSparklesOnlyWhileItsBoxCanShow) {
  // A losing spin with a Shield on a line, and a winning one.
  std::array<int, 5> losing{}, winning = {1, 1, 4, 1, 1};  // line 11 pays through cell 5
  {
    Game probe;
    startGame(probe);
    for (int s = 1; s <= 22 && !losing[0]; ++s) {
      probe.spin(1, {s, s, s, s, s});
      if (probe.timer("Timer4").enabled() && !probe.timer("Timer1").enabled())
        losing = {s, s, s, s, s};
    }
    ASSERT_NE(losing[0], 0);
  }
  struct Case {
    std::array<int, 5> stops;
    bool ticks;
  };
  for (const Case& c : {Case{losing, false}, Case{winning, true}}) {
    Game g, ticked;
    startGame(g);
    startGame(ticked);
    for (Game* x : {&g, &ticked}) x->spin(1, c.stops);
    ASSERT_TRUE(g.timer("Timer4").enabled());
    ticked.timer("Timer4").wake();
    const auto n = countTicks(g, "Timer4");
    for (Game* x : {&g, &ticked}) x->tp.loop.advance(3'000);
    EXPECT_EQ(*n > 0, c.ticks) << c.stops[0];
    for (Game* x : {&g, &ticked}) x->spin(1, {2, 3, 3, 3, 3});
    EXPECT_EQ(g.win->state().features.shieldframe, ticked.win->state().features.shieldframe)
        << c.stops[0];
  }
}

// PLAY 1 hides the boxes and ends the display of a win that was not on line
// 1: nothing of the Shield is in view any more, and its sparkle rests, its
// frames still counting on.
TEST(Resting, TheShieldSparkleRestsOnceNothingOfItIsInView) {
  const std::array<int, 5> winning = {1, 1, 4, 1, 1};  // line 11 pays through cell 5
  Game g, ticked;
  startGame(g);
  startGame(ticked);
  for (Game* x : {&g, &ticked}) x->spin(1, winning);
  ASSERT_TRUE(g.timer("Timer1").enabled());
  g.tp.loop.advance(1'000);
  ASSERT_TRUE(g.timer("Timer4").armed());  // the box flashes with the line
  ticked.timer("Timer4").onTick = [&, inner = ticked.timer("Timer4").onTick] {
    inner();
    ticked.timer("Timer4").wake();  // as if it never rested
  };
  ticked.tp.loop.advance(1'000);

  for (Game* x : {&g, &ticked}) x->click("payline", 1);
  for (Game* x : {&g, &ticked}) x->tp.loop.advance(500);
  ASSERT_FALSE(g.timer("Timer1").enabled());
  ASSERT_FALSE(g.c("flasher", 5).visible());
  const auto n = countTicks(g, "Timer4");
  for (Game* x : {&g, &ticked}) x->tp.loop.advance(3'000);
  EXPECT_EQ(*n, 0);
  EXPECT_TRUE(g.timer("Timer4").enabled());
  for (Game* x : {&g, &ticked}) x->spin(1, {2, 3, 3, 3, 3});
  EXPECT_EQ(g.win->state().features.shieldframe, ticked.win->state().features.shieldframe);
}

// A resting timer hands over the ticks it let pass when it wakes or stops.
TEST(Resting, ATimerCatchesUpTheTicksItLetPass) {
  Game g;
  startGame(g);
  Timer& t = g.timer("Timer2");
  std::vector<int64_t> caught;
  t.onCatchUp = [&](int64_t k) { caught.push_back(k); };
  t.rest();  // not running: nothing to rest
  EXPECT_FALSE(t.resting());
  t.start();
  t.rest();
  EXPECT_TRUE(t.enabled());
  EXPECT_FALSE(t.armed());
  g.tp.loop.advance(1'020);
  t.start();  // starting a running timer changes nothing
  EXPECT_TRUE(t.resting());
  t.wake();
  t.rest();
  g.tp.loop.advance(149);
  t.stop();
  EXPECT_FALSE(t.resting());
  EXPECT_EQ(caught, (std::vector<int64_t>{20, 2}));
}

}  // namespace
}  // namespace zv::test
