// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The double-up gamble: staking the win, colour and suit guesses, the lost
// gamble's pause, Take Win, the history strip and the banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

namespace zv::test {
namespace {

// The order matters: bet() maps Hearts to Spades onto suitbet buttons 1 to 4 by subtracting
// Hearts, and the table test prints a bet as its number 0 to 5.
enum Bet { Red, Black, Hearts, Clubs, Diamonds, Spades };

// Suit 1 hearts, 2 clubs, 3 diamonds, 4 spades: the next card drawn.
void nextCard(Game& g, int suit) { g.tp.random.script({(suit - 0.5) / 4}); }

// Scripts the card before clicking, so the draw the click makes takes it from the queue: suit 3
// scripts (3 - 0.5) / 4 = 0.625, inside the third quarter. Hearts to Spades become suitbet 1 to 4,
// the same numbering as the card's suit.
void bet(Game& g, Bet b, int suit) {
  nextCard(g, suit);
  switch (b) {
    case Red:
      g.click("betred");
      break;
    case Black:
      g.click("betblack");
      break;
    default:
      g.click("suitbet", b - Hearts + 1);
      break;
  }
}

// Bank 1000, no payout-level redraws, the win counter on.
void startGame(Game& g) {
  // The record is stored before start() so the game loads player 1 from it.
  storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
}

// BET 20 on 20 lines: stake 400, win 100.
void winHundred(Game& g) {
  // The stake is 400 and the win 100, so the bank reads 1000 - 400 + 100 = 700 until Double Up
  // takes the win out.
  g.spin(6, kThreeJacks);
  ASSERT_EQ(g.win->state().settlement.spinwin, 100);
}

// Each test gets a fresh started Game; the member helpers forward to the free functions, which the
// plain TEST cases call on their own Game.
struct Gamble : ::testing::Test {
  Game g;
  void SetUp() override { startGame(g); }
  void winHundred() { zv::test::winHundred(g); }
  void bet(Bet b, int suit) { zv::test::bet(g, b, suit); }
  // A colour bet that the card wins.
  void winColour(int suit) { bet(suit == 1 || suit == 3 ? Red : Black, suit); }

  // Opening the panel disables all of these controls, and closing it enables them again; each
  // failure names the button index.
  void expectMainButtonsEnabled(bool on) {
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.c("play", k).enabled(), on) << k;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.c("payline", k).enabled(), on) << k;
    EXPECT_EQ(g.c("cmdfastmoney").enabled(), on);
    EXPECT_EQ(g.c("COINSIN").enabled(), on);
  }
};

TEST_F(Gamble, DoubleUpTakesTheWinOutOfTheCreditsAndOpensThePanel) {
  winHundred();
  EXPECT_EQ(g.t().bank, 700);
  ASSERT_TRUE(g.timer("Timerwincounter").enabled());
  ASSERT_TRUE(g.timer("Timer1").enabled());
  // Clearing suit button 2's picture proves that Double Up draws the suit images itself rather
  // than leaving what was there.
  g.c("suitbet", 2).setPicture(Picture{});
  // Drains the recorded sounds so the next comparison sees only what the click played.
  g.sounds();

  g.click("doublebutton");
  EXPECT_EQ(g.sounds(), std::vector<std::string>{"sndclick"});
  EXPECT_TRUE(g.c("pandouble").visible());
  // The holder shows image 5 until a card is drawn; images 6 to 9 are the four suit buttons, and 1
  // to 4 the drawn card of each suit.
  EXPECT_EQ(g.c("piccardholder").picture(), g.win->imagelistcards.image(5));
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(g.c("suitbet", k).picture(), g.win->imagelistcards.image(k + 5));
  for (int n = 1; n <= 15; ++n) EXPECT_FALSE(g.c("flasher", n).visible()) << n;
  for (const char* t : {"Timer1", "Timer2", "Timer4", "Timerwincounter"})
    EXPECT_FALSE(g.timer(t).enabled()) << t;
  EXPECT_FALSE(g.c("doublebutton").enabled());
  expectMainButtonsEnabled(false);
  for (const char* b : {"betred", "betblack", "cancelbet"}) EXPECT_TRUE(g.c(b).enabled()) << b;
  EXPECT_FALSE(g.c("gamblewin").visible());
  EXPECT_FALSE(g.c("gamblelose").visible());

  // The stake is the spin's win. The labels show what each guess would pay: a colour doubles it
  // (200), a suit quadruples it (400).
  EXPECT_EQ(g.win->state().gamble.atrisk, 100);
  EXPECT_EQ(g.caption("LABWIN"), "100");
  EXPECT_EQ(g.caption("lblwin"), "$ 1");
  EXPECT_EQ(g.caption("risklab"), "At Risk  100");
  EXPECT_TRUE(g.c("lblblackred").visible());
  EXPECT_TRUE(g.c("lblsuit").visible());
  EXPECT_EQ(g.caption("lblblackred"), "Black/Red Win = 200");
  EXPECT_EQ(g.caption("lblsuit"), "Suit Win = 400");
  // The staked 100 leaves the credits, 700 down to 600, while total keeps the 100 the spin won.
  EXPECT_EQ(g.t().bank, 600);
  EXPECT_EQ(g.caption("PANELBANK"), "600");
  EXPECT_EQ(g.caption("Lblcredit"), "$ 6");
  EXPECT_EQ(g.t().total, 100);

  // The space bar does not reach the game while the panel is open.
  EXPECT_FALSE(g.win->form().keyPreview());
  // Counting draws shows the space bar starts no spin: games stays 1 and no draw is made.
  const int draws = g.tp.random.draws;
  g.win->form().typeKey(' ');
  EXPECT_EQ(g.t().games, 1);
  EXPECT_EQ(g.tp.random.draws, draws);
}

TEST_F(Gamble, TwoRightColoursThenTakeWin) {
  winHundred();
  g.click("doublebutton");
  g.sounds();
  // Hearts wins for Red (100 to 200), then clubs wins for Black (200 to 400); a red card's win
  // sounds sndwingood and a black card's sndwinfair.
  winColour(1);
  EXPECT_EQ(g.win->state().gamble.atrisk, 200);
  EXPECT_EQ(g.c("piccardholder").picture(), g.win->imagelistcards.image(1));
  winColour(2);
  EXPECT_EQ(g.sounds(),
            (std::vector<std::string>{"sndclick", "sndwingood", "sndclick", "sndwinfair"}));
  EXPECT_EQ(g.win->state().gamble.atrisk, 400);
  EXPECT_EQ(g.c("piccardholder").picture(), g.win->imagelistcards.image(2));
  EXPECT_EQ(g.caption("risklab"), "At Risk  400");
  EXPECT_EQ(g.caption("lblblackred"), "Black/Red Win = 800");
  EXPECT_EQ(g.caption("lblsuit"), "Suit Win = 1600");
  // The win labels keep the amount staked; the credits do not move.
  EXPECT_EQ(g.caption("LABWIN"), "100");
  EXPECT_EQ(g.caption("lblwin"), "$ 1");
  EXPECT_EQ(g.t().bank, 600);
  EXPECT_TRUE(g.c("pandouble").visible());
  EXPECT_FALSE(g.win->form().keyPreview());

  // Take Win returns the 400 at risk: the bank goes 600 + 400 = 1000, and total gains only the 300
  // the gamble added.
  g.click("cancelbet");
  EXPECT_EQ(g.sounds(), std::vector<std::string>{"sndwinsmall"});
  EXPECT_FALSE(g.c("pandouble").visible());
  EXPECT_EQ(g.t().bank, 1000);
  EXPECT_EQ(g.t().total, 400);  // 100 from the spin, 300 from the gamble
  EXPECT_EQ(g.caption("PANELBANK"), "1000");
  EXPECT_EQ(g.caption("LABWIN"), "400");
  EXPECT_EQ(g.caption("lblwin"), "$ 4");
  // Double Up is not offered again for a win already taken.
  EXPECT_FALSE(g.c("doublebutton").enabled());
  expectMainButtonsEnabled(true);
  EXPECT_TRUE(g.win->form().keyPreview());
  EXPECT_EQ(g.win->form().focused(), nullptr);
}

TEST(GambleBets, EveryGuessAgainstEveryCard) {
  struct Case {
    Bet bet;
    int suit;
    int32_t atrisk;  // after the bet, from 100
    const char* sound;
  };
  // Colour guesses pay x2 and suit guesses x4. A lost colour bet sounds sndgamblelost and a lost
  // suit bet sndnocredit, and either leaves atrisk at its old value.
  const Case cases[] = {
      {Red, 1, 200, "sndwingood"},      {Red, 2, 100, "sndgamblelost"},
      {Red, 3, 200, "sndwingood"},      {Red, 4, 100, "sndgamblelost"},
      {Black, 1, 100, "sndgamblelost"}, {Black, 2, 200, "sndwinfair"},
      {Black, 3, 100, "sndgamblelost"}, {Black, 4, 200, "sndwinfair"},
      {Hearts, 1, 400, "sndwingood"},   {Hearts, 3, 100, "sndnocredit"},
      {Clubs, 2, 400, "sndwinfair"},    {Clubs, 4, 100, "sndnocredit"},
      {Diamonds, 3, 400, "sndwingood"}, {Diamonds, 1, 100, "sndnocredit"},
      {Spades, 4, 400, "sndwinfair"},   {Spades, 2, 100, "sndnocredit"},
  };
  for (const Case& c : cases) {
    Game h;
    startGame(h);
    winHundred(h);
    h.click("doublebutton");
    h.sounds();
    bet(h, c.bet, c.suit);
    // A case is a win exactly when atrisk grew past 100; only then does the panel stay open with
    // its win banner.
    const bool won = c.atrisk > 100;
    const std::string where = "bet " + std::to_string(c.bet) + " suit " + std::to_string(c.suit);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"sndclick", c.sound})) << where;
    EXPECT_EQ(h.win->state().gamble.atrisk, c.atrisk) << where;
    EXPECT_EQ(h.c("pandouble").visible(), won) << where;
    EXPECT_EQ(h.c("gamblewin").visible(), won) << where;
    // The bank stays at 600 in every case: a win stays at risk and a loss is never paid back.
    EXPECT_EQ(h.t().bank, 600) << where;
    EXPECT_EQ(h.c("piccardholder").picture(), h.win->imagelistcards.image(c.suit)) << where;
  }
}

TEST_F(Gamble, ALostBetAfterWinsTakesEverythingAndCloses) {
  winHundred();
  g.click("doublebutton");
  winColour(3);
  winColour(4);
  ASSERT_EQ(g.win->state().gamble.atrisk, 400);
  g.sounds();

  // A snapshot of the panel taken during the lost gamble's 3000 ms pause; onSleep ignores every
  // sleep of any other length.
  struct AtPause {
    bool panel, lose, blackred, suit, betred, betblack, cancelbet, doublebutton;
    std::string risklab;
    int32_t loseTop;
    int doEvents;
  };
  std::vector<AtPause> pauses;
  const int doEventsBefore = g.tp.loop.doEventsCalls;
  g.tp.loop.onSleep = [&](int ms) {
    if (ms != 3000) return;
    pauses.push_back(
        {g.c("pandouble").visible(), g.c("gamblelose").visible(), g.c("lblblackred").visible(),
         g.c("lblsuit").visible(), g.c("betred").enabled(), g.c("betblack").enabled(),
         g.c("cancelbet").enabled(), g.c("doublebutton").enabled(), g.caption("risklab"),
         g.c("gamblelose").top(), g.tp.loop.doEventsCalls - doEventsBefore});
  };
  // Spades against a hearts card loses the whole 400.
  bet(Spades, 1);

  ASSERT_EQ(pauses.size(), 1u);
  const AtPause& p = pauses[0];
  EXPECT_TRUE(p.panel);
  EXPECT_TRUE(p.lose);
  // By the pause the lose banner has already slid to its resting top of 4800.
  EXPECT_EQ(p.loseTop, 4800);
  EXPECT_FALSE(p.blackred);
  EXPECT_FALSE(p.suit);
  EXPECT_FALSE(p.betred || p.betblack || p.cancelbet || p.doublebutton);
  EXPECT_EQ(p.risklab, "No Win  ");
  EXPECT_EQ(p.doEvents, 2);  // once after the card, once before the pause

  EXPECT_EQ(g.sounds(), (std::vector<std::string>{"sndclick", "sndnocredit"}));
  EXPECT_FALSE(g.c("pandouble").visible());
  EXPECT_EQ(g.t().bank, 600);
  EXPECT_EQ(g.caption("PANELBANK"), "600");
  // The bank keeps the 600 left after staking, and total keeps the spin's 100 although the 400 was
  // lost.
  EXPECT_EQ(g.t().total, 100);  // the lost win stays counted as won
  EXPECT_EQ(g.caption("LABWIN"), "No Win");
  EXPECT_EQ(g.caption("lblwin"), " ");
  EXPECT_FALSE(g.c("doublebutton").enabled());
  expectMainButtonsEnabled(true);
  EXPECT_TRUE(g.win->form().keyPreview());
  EXPECT_EQ(g.win->form().focused(), nullptr);
}

TEST_F(Gamble, TakeWinRightAfterDoubleUpChangesNothing) {
  winHundred();
  // Letting the win count finish first keeps it from moving the labels or totals between the
  // snapshot and the checks.
  g.tp.loop.advance(1000);  // the count has ended
  const MachineTotals before = g.t();
  g.click("doublebutton");
  g.click("cancelbet");
  EXPECT_EQ(g.t().bank, before.bank);
  EXPECT_EQ(g.t().total, before.total);
  EXPECT_EQ(g.caption("PANELBANK"), "700");
  EXPECT_EQ(g.caption("LABWIN"), "100");
  EXPECT_FALSE(g.c("doublebutton").enabled());
}

// No spin is played, so the bank is still the stored 1000. Zero and takenwin zero give a stake of
// 0, and doubling or quadrupling it stays 0.
TEST_F(Gamble, AZeroStakeStaysZero) {
  // A run whose Take Win hands over nothing, after a last spin that won nothing.
  g.win->stateForTests().settlement.spinwin = 0;
  g.win->stateForTests().gamble.takenwin = 0;
  g.win->doubleupClick();
  EXPECT_EQ(g.caption("risklab"), "At Risk  0");
  EXPECT_EQ(g.caption("lblsuit"), "Suit Win = 0");
  // Hearts on a hearts card wins, yet 0 x 4 is still 0.
  bet(Hearts, 1);
  EXPECT_EQ(g.win->state().gamble.atrisk, 0);
  EXPECT_EQ(g.caption("lblblackred"), "Black/Red Win = 0");
  winColour(2);
  EXPECT_EQ(g.win->state().gamble.atrisk, 0);
  g.click("cancelbet");
  EXPECT_EQ(g.t().bank, 1000);
  EXPECT_EQ(g.t().total, 0);
}

TEST_F(Gamble, AFreeSpinTotalIsStakedOnceThenTheNextSpinsWin) {
  g.spin(1, kThreeCastles);
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 600000));
  g.click("takewin");
  // After TAKE WIN the run's total sits in takenwin, and that, not the last spin's win, is what
  // Double Up stakes.
  const int32_t runTotal = g.win->state().gamble.takenwin;
  ASSERT_GT(runTotal,
            g.win->state().settlement.spinwin);  // the awarding spin's scatter pay is in it
  const int32_t bank = g.t().bank, total = g.t().total;
  ASSERT_TRUE(g.c("doublebutton").enabled());

  // Staking clears takenwin to 0, so a second Double Up cannot stake the same run total again.
  g.click("doublebutton");
  EXPECT_EQ(g.win->state().gamble.atrisk, runTotal);
  EXPECT_EQ(g.win->state().gamble.takenwin, 0);
  EXPECT_EQ(g.t().bank, bank - runTotal);
  EXPECT_EQ(g.caption("LABWIN"), std::to_string(runTotal));
  // The run's wins are in total already: taking the stake back adds nothing.
  g.click("cancelbet");
  EXPECT_EQ(g.t().bank, bank);
  EXPECT_EQ(g.t().total, total);

  // The next paid spin is staked by the next Double Up, and a right guess on
  // it adds only the gain to total.
  winHundred();
  g.click("doublebutton");
  EXPECT_EQ(g.win->state().gamble.atrisk, 100);
  winColour(1);
  g.click("cancelbet");
  EXPECT_EQ(g.t().total, total + 100 + 100);
}

TEST_F(Gamble, TheHistoryStripTurnsAsARingAcrossGambles) {
  // Sorting the five buttons by their left edge gives the strip's order from left to right,
  // wherever each button has moved.
  auto order = [&] {
    std::vector<int> buttons = {1, 2, 3, 4, 5};
    std::sort(buttons.begin(), buttons.end(), [&](int a, int b) {
      return g.c("historypic", a).left() < g.c("historypic", b).left();
    });
    return buttons;
  };
  // Each suit s shows in the strip as its suit icon, image s + 5.
  auto icons = [&](std::vector<int> suits) {
    std::vector<Picture> p;
    for (int s : suits) p.push_back(g.win->imagelistcards.image(s + 5));
    return p;
  };
  auto shown = [&] {
    std::vector<Picture> p;
    for (int b : order()) p.push_back(g.c("historypic", b).picture());
    return p;
  };
  auto places = [&] {
    std::vector<std::pair<int32_t, int32_t>> p;
    for (int b : order()) p.push_back({g.c("historypic", b).left(), g.c("historypic", b).top()});
    return p;
  };
  // Five fixed slots 600 apart at top 3960; the buttons move between them but the slots never
  // change.
  const std::vector<std::pair<int32_t, int32_t>> strip = {
      {360, 3960}, {960, 3960}, {1560, 3960}, {2160, 3960}, {2760, 3960}};
  const int cards[11] = {1, 2, 3, 4, 2, 3, 1, 4, 4, 1, 2};

  winHundred();
  g.click("doublebutton");
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(g.c("historypic", k).visible());
  winColour(cards[0]);
  winColour(cards[1]);
  EXPECT_TRUE(g.c("historypic", 1).visible());
  EXPECT_TRUE(g.c("historypic", 2).visible());
  EXPECT_FALSE(g.c("historypic", 3).visible());
  winColour(cards[2]);
  winColour(cards[3]);
  // The strip keeps its cards between gambles.
  g.click("cancelbet");
  winHundred();
  g.click("doublebutton");
  winColour(cards[4]);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(shown(), icons({1, 2, 3, 4, 2}));
  EXPECT_EQ(places(), strip);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(g.c("historypic", k).visible());

  // historycount counts cards up to 10. From the sixth on, the leftmost button moves to the right
  // end with the newest card, so the strip shows the last five.
  winColour(cards[5]);  // the sixth: newest on the right, the first one gone
  EXPECT_EQ(g.win->state().gamble.historycount, 6);
  EXPECT_EQ(order(), (std::vector<int>{2, 3, 4, 5, 1}));
  EXPECT_EQ(shown(), icons({2, 3, 4, 2, 3}));
  EXPECT_EQ(places(), strip);

  for (int i = 6; i < 10; ++i) winColour(cards[i]);
  EXPECT_EQ(g.win->state().gamble.historycount, 10);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(shown(), icons({3, 1, 4, 4, 1}));

  // After 10 the count returns to 6, so the turning repeats. Seven wins after the second Double Up
  // doubled 100 seven times: 100 << 7 = 12800.
  winColour(cards[10]);  // the eleventh behaves like the sixth
  EXPECT_EQ(g.win->state().gamble.historycount, 6);
  EXPECT_EQ(order(), (std::vector<int>{2, 3, 4, 5, 1}));
  EXPECT_EQ(shown(), icons({1, 4, 4, 1, 2}));
  EXPECT_EQ(places(), strip);
  EXPECT_EQ(g.win->state().gamble.atrisk, 100 << 7);
}

TEST_F(Gamble, TheBannerSlidesDownTheWholePanelWithoutAPause) {
  winHundred();
  g.click("doublebutton");
  std::vector<std::pair<int32_t, int32_t>> moves;
  g.c("gamblewin").observer = [&](Control& c, Prop p) {
    if (p == Prop::Geometry) moves.push_back({c.left(), c.top()});
  };
  const size_t sleeps = g.tp.loop.sleeps.size();
  winColour(1);
  EXPECT_EQ(g.tp.loop.sleeps.size(), sleeps);
  // The banner moves one unit at a time from top 10 to 4800, 4791 moves in all at left 700, with
  // no sleep between them.
  ASSERT_EQ(moves.size(), 4791u);
  for (size_t i = 0; i < moves.size(); ++i)
    ASSERT_EQ(moves[i], std::make_pair(700, static_cast<int32_t>(10 + i))) << i;
  EXPECT_TRUE(g.c("gamblewin").visible());
  EXPECT_FALSE(g.c("gamblelose").visible());

  // The next bet hides it; a loss slides the other banner to the same place.
  bet(Red, 2);
  EXPECT_FALSE(g.c("gamblewin").visible());
  EXPECT_TRUE(g.c("gamblelose").visible());
  EXPECT_EQ(g.c("gamblelose").left(), 700);
  EXPECT_EQ(g.c("gamblelose").top(), 4800);
  // The next Double Up starts with both banners hidden.
  winHundred();
  g.click("doublebutton");
  EXPECT_FALSE(g.c("gamblelose").visible());
  EXPECT_FALSE(g.c("gamblewin").visible());
}

TEST_F(Gamble, ClicksThatArriveWhileABetResolvesAreDropped) {
  winHundred();
  g.click("doublebutton");
  // Delivered when the bet lets pending events run, after its card shows.
  g.tp.loop.post([&] {
    g.click("betblack");
    g.click("suitbet", 1);
    g.click("cancelbet");
  });
  const int draws = g.tp.random.draws;
  g.sounds();
  bet(Red, 1);
  EXPECT_EQ(g.tp.random.draws, draws + 1);
  EXPECT_EQ(g.win->state().gamble.historycount, 1);
  EXPECT_EQ(g.win->state().gamble.atrisk, 200);
  EXPECT_TRUE(g.c("pandouble").visible());
  EXPECT_EQ(g.t().bank, 600);
  EXPECT_EQ(g.sounds(), (std::vector<std::string>{"sndclick", "sndwingood"}));
  // Once it is resolved the panel takes clicks again.
  bet(Black, 4);
  EXPECT_EQ(g.win->state().gamble.atrisk, 400);
}

TEST_F(Gamble, ClosingWhileThePanelIsOpenTakesTheWin) {
  winHundred();
  g.click("doublebutton");
  winColour(1);
  const int32_t total = g.t().total;
  // Closing ends the program, but first it pays the 200 at risk into the bank (600 + 200 = 800)
  // and adds the 100 gain to the saved total.
  EXPECT_THROW(g.win->form().userClose(), ProgramEnded);
  // The doubled win is paid back, as Take Win pays it, before the save.
  EXPECT_EQ(g.tp.store.get("player1", "bank"), "800");
  EXPECT_EQ(g.tp.store.get("player1", "total"), std::to_string(total + 100));
}

}  // namespace
}  // namespace zv::test
