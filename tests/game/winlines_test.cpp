// The win-line display and the feature symbol animations.
#include <gtest/gtest.h>

#include "harness.h"

namespace zv::test {
namespace {

struct Display : ::testing::Test {
  Game g;
  void SetUp() override { ASSERT_TRUE(g.start()); }
  void paid(std::initializer_list<std::pair<int, int>> linesAndLengths) {
    g.win->linewinners.fill(0);
    g.win->winlength.fill(0);
    for (auto [line, length] : linesAndLengths) {
      g.win->linewinners[line] = static_cast<int16_t>(line);
      g.win->winlength[line] = static_cast<int16_t>(length);
    }
  }
  // The line whose path is visible, 0 when none is.
  int shownLine() {
    if (!g.c("Lineflash", 1).visible()) return 0;
    for (int n = 1; n <= 20; ++n)
      if (g.c("Lineflash", 1).lineColour() == winLineColour(n) &&
          g.win->linewinners[n] == n)
        return n;
    return -1;
  }
};

TEST_F(Display, PayingLinesTakeTurnsNineTicksEach) {
  paid({{3, 3}, {12, 4}});
  g.win->flashphase = 2;  // as after a draw: the first tick is an off tick
  std::vector<int> shown, indicator3;
  for (int i = 0; i < 18; ++i) {
    g.win->timer1Tick();
    shown.push_back(shownLine());
    indicator3.push_back(g.c("l", 3).visible());
  }
  // Line 3 first: off, on, off, on, off, on, off, on, off; then line 12.
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 3, 0, 3, 0, 3, 0, 12, 0, 12, 0, 12, 0, 12, 0, 0}));
  EXPECT_EQ(g.c("Lineflash", 1).lineColour(), 0x00808000u);  // teal
  // The indicator blinks opposite to the path.
  EXPECT_EQ(indicator3[0], true);
  EXPECT_EQ(indicator3[1], false);
  EXPECT_EQ(g.c("Lineflash", 2).x1(), 3870);
  EXPECT_EQ(g.c("Lineflash", 2).y1(), 3090);
}

TEST_F(Display, ShieldBoxStaysLitAndBoxesBeyondTheCombinationAreUntouched) {
  paid({{2, 4}});
  g.win->spin.wildcell[2] = 6;
  g.win->flashphase = 2;
  g.win->timer1Tick();  // off tick
  EXPECT_TRUE(g.c("flasher", 6).visible());
  for (int b : {1, 7, 12}) EXPECT_FALSE(g.c("flasher", b).visible()) << b;
  g.win->timer1Tick();  // on tick
  for (int b : {1, 6, 7, 12}) EXPECT_TRUE(g.c("flasher", b).visible()) << b;
  EXPECT_FALSE(g.c("flasher", 13).visible());
}

TEST_F(Display, ChangingTheLinesPlayedStopsTheDisplay) {
  paid({{7, 3}});
  g.timer("Timer1").start();
  g.tp.loop.advance(400);
  g.click("payline", 2);  // PLAY 5: line 7 no longer played
  g.tp.loop.advance(400);
  EXPECT_FALSE(g.timer("Timer1").enabled());
}

TEST_F(Display, CastlesBurnAndShieldsSparkle) {
  g.win->spin.scattercell[1] = 3;
  g.win->spin.scattercell[5] = 13;
  g.win->castleticks = 98;
  g.win->castleframe = 17;
  g.win->timer2Tick();
  EXPECT_EQ(g.c("flasher", 3).picture(), g.win->ImageList1.image(18));
  EXPECT_EQ(g.c("flasher", 13).picture(), g.win->ImageList1.image(18));
  EXPECT_TRUE(g.c("flasher", 3).visible());
  g.win->timer2Tick();  // castleticks reaches 100: catching fire again
  EXPECT_EQ(g.c("flasher", 13).picture(), g.win->ImageList1.image(1));
  g.win->spin.wildcell[3] = 8;
  g.win->shieldframe = 11;
  g.win->timer4Tick();
  EXPECT_EQ(g.c("flasher", 8).picture(), g.win->ImageList2.image(1));
  EXPECT_FALSE(g.c("flasher", 8).visible());  // Timer4 does not show boxes
}

TEST_F(Display, ASpinStartsTheDisplayAndTheAnimations) {
  Game h;
  storeRecord(h.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "");
  ASSERT_TRUE(h.start());
  h.spin(1, {1, 1, 4, 1, 1});  // line 11 pays through the Shield in cell 5
  EXPECT_TRUE(h.timer("Timer1").enabled());
  EXPECT_TRUE(h.timer("Timer4").enabled());
  EXPECT_FALSE(h.timer("Timer2").enabled());  // one Castle only
  h.tp.loop.advance(1000);
  EXPECT_EQ(h.win->flashline, 11);
  h.spin(1, {2, 3, 3, 3, 3});  // the next spin, without a Shield, stops them
  EXPECT_FALSE(h.timer("Timer4").enabled());
}

}  // namespace
}  // namespace zv::test
