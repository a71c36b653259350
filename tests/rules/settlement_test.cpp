// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Line evaluation, scatter pay, the payout-level threshold, win sounds, the
// free-spin multiplier and the win-counter steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "rules/rules.h"
#include "spinfixture.h"

namespace zv::rules {
namespace {

using S = Symbol;

struct LineCase {
  const char* what;
  int line;
  std::array<Symbol, 5> shows;
  int16_t bet;
  int32_t pay;
  int16_t winlength;
};

const LineCase kLineCases[] = {
    {"five Maces", 1, {S::Mace, S::Mace, S::Mace, S::Mace, S::Mace}, 2, 2000, 5},
    {"Jack on 1, 2, 3 and 5 pays three", 7, {S::Jack, S::Jack, S::Jack, S::King, S::Jack}, 1, 5, 3},
    {"Jack on 2 to 5 pays nothing", 7, {S::Nine, S::Jack, S::Jack, S::Jack, S::Jack}, 1, 0, 0},
    {"two of a kind pays nothing", 13, {S::Mace, S::Mace, S::Nine, S::Nine, S::Nine}, 5, 0, 0},
    {"three Shields, Jack, King",
     12,
     {S::Shield, S::Shield, S::Shield, S::Jack, S::King},
     1,
     140,
     4},
    {"four Shields and a Jack",
     3,
     {S::Shield, S::Shield, S::Shield, S::Shield, S::Jack},
     1,
     710,
     5},
    // Knight comes first in the order and pays four; the threes after it are held back.
    {"guard after a longer pay",
     5,
     {S::Shield, S::Shield, S::Shield, S::Knight, S::Castle},
     1,
     40,
     4},
    {"Shield with two Jacks", 20, {S::Jack, S::Shield, S::Jack, S::Queen, S::Nine}, 10, 50, 3},
    {"Shields alone on reels 1 and 2",
     18,
     {S::Shield, S::Shield, S::Castle, S::Lion, S::Lion},
     1,
     0,
     0},
    {"five Jacks at 20 per line", 16, {S::Jack, S::Jack, S::Jack, S::Jack, S::Jack}, 20, 1500, 5},
};

// Each case starts from winlength zero, because evaluateLine also reads winlength as a length
// already paid on the line. The three Shields, Jack, King case pays 140 because the Shields stand
// in for every symbol: nine symbols pay their three-of-a-kind pays (125) and Jack pays four (15).
TEST(EvaluateLine, Cases) {
  for (const LineCase& c : kLineCases) {
    const SpinResult r = lineShows(c.line, c.shows);
    int16_t winlength = 0;
    EXPECT_EQ(evaluateLine(r, c.line, c.bet, winlength), c.pay) << c.what;
    EXPECT_EQ(winlength, c.winlength) << c.what;
  }
}

// Jack and King are the only symbols shown on the line besides the Shields. Every other symbol
// below kLineSymbols must share one tally.
TEST(EvaluateLine, TalliesOfThreeShieldsJackKing) {
  const SpinResult r = lineShows(12, {S::Shield, S::Shield, S::Shield, S::Jack, S::King});
  for (int i = 0; i < kLineSymbols; ++i) {
    const auto s = static_cast<Symbol>(i);
    EXPECT_EQ(r.tallyOf(s, 12), s == S::Jack ? 31 : s == S::King ? 41 : 21) << symbolName(s);
  }
}

TEST(EvaluateLine, PayTableForEverySymbolAndLength) {
  const int pays[10][3] = {{50, 250, 1000}, {25, 125, 500}, {15, 75, 300}, {10, 40, 200},
                           {5, 40, 200},    {5, 35, 175},   {5, 30, 150},  {5, 30, 100},
                           {5, 15, 75},     {5, 10, 30}};
  for (int i = 0; i < 10; ++i) {
    const auto s = static_cast<Symbol>(i);
    for (int length = 3; length <= 5; ++length) {
      std::array<Symbol, 5> shows = {s, s, s, s, s};
      for (int reel = length + 1; reel <= 5; ++reel) shows[reel - 1] = S::Castle;
      int16_t winlength = 0;
      EXPECT_EQ(evaluateLine(lineShows(8, shows), 8, 3, winlength), 3 * pays[i][length - 3])
          << symbolName(s) << " x" << length;
      EXPECT_EQ(winlength, length);
      EXPECT_EQ(linePay(s, length), pays[i][length - 3]);
    }
    // A run of two never pays. Castle and Shield have no line pay of their own even at full
    // length.
    EXPECT_EQ(linePay(s, 2), 0);
  }
  EXPECT_EQ(linePay(S::Castle, 3), 0);
  EXPECT_EQ(linePay(S::Shield, 5), 0);
}

// A winlength of 4 passed in holds back the three Jacks' pay of 5 and is left unchanged. A fresh
// evaluation therefore needs winlength zeroed, as every other case here does.
TEST(EvaluateLine, LongerGuardFromAnEarlierSettlementHoldsBackShorterPays) {
  const SpinResult r = lineShows(1, {S::Jack, S::Jack, S::Jack, S::Nine, S::Nine});
  int16_t winlength = 4;
  EXPECT_EQ(evaluateLine(r, 1, 1, winlength), 0);
  EXPECT_EQ(winlength, 4);
}

TEST(EvaluateLine, OnlyReels1To3AndTheirLongerRunsPay) {
  // Jack on every set of reels of line 6, the other reels showing a Castle
  // (which counts for no symbol): 32 sets, every tally a line can reach.
  struct Pays {
    int reels;  // bit r - 1 for reel r
    int32_t pay;
    int16_t length;
  };
  const Pays paying[] = {
      {0b00111, 5, 3},   // reels 1, 2, 3
      {0b10111, 5, 3},   // 1, 2, 3 and 5, not 4
      {0b01111, 15, 4},  // 1 to 4
      {0b11111, 75, 5},  // all five
  };
  // Each bit of `reels` puts a Jack on its reel and a Castle elsewhere. For example, 0b10111 = 23
  // fills reels 1, 2, 3 and 5, so the run stops at reel 4 and pays 5 at length 3. Sets not in
  // `paying` keep the zero pay and length.
  for (int reels = 0; reels < 32; ++reels) {
    std::array<Symbol, 5> shows{};
    for (int r = 0; r < 5; ++r) shows[r] = (reels >> r & 1) ? S::Jack : S::Castle;
    Pays want{reels, 0, 0};
    for (const Pays& p : paying)
      if (p.reels == reels) want = p;
    int16_t winlength = 0;
    EXPECT_EQ(evaluateLine(lineShows(6, shows), 6, 1, winlength), want.pay) << "reels " << reels;
    EXPECT_EQ(winlength, want.length) << "reels " << reels;
  }
}

// At bet 2 every pay doubles. The ten combinations sum to 280, twice the 140 of the same line at
// bet 1.
TEST(PayingCombinations, NameWhatTheLinePaysInEvaluationOrder) {
  // Three Shields, Jack, King: nine symbols pay three of a kind, then Jack four.
  const SpinResult r = lineShows(12, {S::Shield, S::Shield, S::Shield, S::Jack, S::King});
  const auto paid = payingCombinations(r, 12, 2);
  ASSERT_EQ(paid.size(), 10u);
  EXPECT_EQ(paid.front(), (LineCombination{S::Knight, 3, 10}));
  EXPECT_EQ(paid[6], (LineCombination{S::King, 3, 10}));
  EXPECT_EQ(paid.back(), (LineCombination{S::Jack, 4, 30}));
  EXPECT_TRUE(payingCombinations(lineShows(1, {S::Nine, S::Jack, S::Jack, S::Jack, S::Jack}), 1, 1)
                  .empty());
}

// Reels 4 and 5 take stops derived from the first three through `% kStops + 1`, which keeps them
// in 1..kStops. ASSERT stops at the first mismatch instead of reporting one per line across every
// draw.
TEST(PayingCombinations, AddUpToTheLinesPayOnEveryDraw) {
  // Every stop of reels 1 to 3 against a spread of stops on reels 4 and 5.
  for (int a = 1; a <= kStops; ++a)
    for (int b = 1; b <= kStops; ++b)
      for (int c = 1; c <= kStops; ++c) {
        const SpinResult r = drawStops({a, b, c, (a + b) % kStops + 1, (b * c) % kStops + 1});
        for (int line = 1; line <= kLines; ++line) {
          int16_t winlength = 0;
          const int32_t pay = evaluateLine(r, line, 3, winlength);
          int32_t sum = 0;
          int16_t longest = 0;
          for (const LineCombination& k : payingCombinations(r, line, 3)) {
            sum += k.pay;
            longest = std::max(longest, k.length);
          }
          ASSERT_EQ(sum, pay) << a << " " << b << " " << c << " line " << line;
          ASSERT_EQ(longest, winlength);
        }
      }
}

// Castles anywhere pay the total bet times 1, 5, 10 or 20 for two to five of them, and fewer than
// two pay nothing. For example, five at a total of 400 pays 20 × 400 = 8000.
TEST(ScatterPay, MultiplesOfTheTotalBet) {
  const int32_t expected[6] = {0, 0, 20, 100, 200, 400};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(scatterPay(k, 20), expected[k]) << k << " Castles";
  EXPECT_EQ(scatterPay(2, 1), 1);
  EXPECT_EQ(scatterPay(5, 400), 8000);
}

// The threshold is 1.9 × bet × lines, and a win equal to it is not above. At 20 lines of 1 it is
// 38, so 38 stays below and 39 goes above.
TEST(RedrawThreshold, StrictlyAboveOnePointNineTimesTheStake) {
  struct Case {
    int32_t win;
    int16_t bet, lines;
    bool above;
  };
  const Case cases[] = {
      {38, 1, 20, false},
      {39, 1, 20, true},
      {1, 1, 1, false},
      {2, 1, 1, true},
      {0, 1, 1, false},
      {760, 20, 20, false},
      {761, 20, 20, true},
      // 1.9 x 3 is a little below 5.7 in floating point, so 57 on 10 lines is above it.
      {57, 3, 10, true},
      {56, 3, 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(aboveRedrawThreshold(c.win, c.bet, c.lines), c.above)
        << c.win << " on " << c.lines << " x " << c.bet;
}

// All three levels fit 1 − 1/level: 0, one half and three quarters.
TEST(RedrawThreshold, ProbabilityByPayoutLevel) {
  EXPECT_EQ(redrawProbability(1), 0.0);
  EXPECT_EQ(redrawProbability(2), 0.5);
  EXPECT_EQ(redrawProbability(4), 0.75);
}

// The bands do not rise with the win. From 31 to 40 the sound falls back to Small, and from 121 to
// 150 it falls back to Fair. Negative wins sound like none.
TEST(WinSound, BandEdges) {
  struct Case {
    int32_t win;
    WinSound sound;
  };
  using W = WinSound;
  const Case cases[] = {
      {-5, W::None},   {0, W::None},    {1, W::Tiny},    {5, W::Tiny},    {6, W::Small},
      {10, W::Small},  {11, W::Modest}, {21, W::Modest}, {22, W::Fair},   {30, W::Fair},
      {31, W::Small},  {40, W::Small},  {41, W::Modest}, {50, W::Modest}, {51, W::Good},
      {120, W::Good},  {121, W::Fair},  {150, W::Fair},  {151, W::Big},   {300, W::Big},
      {301, W::Large}, {600, W::Large}, {601, W::Huge},  {1001, W::Huge}, {400000, W::Huge},
  };
  for (const Case& c : cases) EXPECT_EQ(winSoundFor(c.win), c.sound) << c.win;
}

// A draw whose multiplier is 0 still gives its own badge frame.
TEST(MultiplierDraw, AllTwentyFiveDraws) {
  // {multiplier, badge} for r = 1..25; multiplier 0 keeps the previous one.
  const MultiplierDraw table[26] = {
      {},      {10, 25}, {5, 21}, {0, 3},  {0, 4},  {5, 21}, {3, 17}, {3, 17}, {3, 17},
      {3, 17}, {3, 17},  {3, 17}, {3, 17}, {3, 17}, {3, 17}, {2, 13}, {2, 13}, {2, 13},
      {2, 13}, {2, 13},  {2, 13}, {2, 13}, {2, 13}, {2, 13}, {2, 13}, {2, 13},
  };
  // Entry 0 of the table is empty, so the index matches r.
  for (int r = 1; r <= kMultiplierDraws; ++r) {
    const MultiplierDraw d = multiplierForDraw(r);
    EXPECT_EQ(d.multiplier, table[r].multiplier) << "r " << r;
    EXPECT_EQ(d.badgeframe, table[r].badgeframe) << "r " << r;
  }
}

// Lengths holds a win length per line at indices 1 to 20, with index 0 unused. Only lines numbered
// up to the third argument, the lines played, count.
TEST(MultiplierDraw, ShieldsInPayingCombinations) {
  using Lengths = std::array<int16_t, 21>;
  {
    // Jack, Jack, Jack, King, Shield: the pay is three long, the Shield on reel 5 is outside.
    const SpinResult r = lineShows(1, {S::Jack, S::Jack, S::Jack, S::King, S::Shield});
    Lengths wl{};
    EXPECT_EQ(evaluateLine(r, 1, 1, wl[1]), 5);
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 20), 0);
  }
  {
    const SpinResult r = lineShows(4, {S::Jack, S::Shield, S::Jack, S::King, S::Nine});
    Lengths wl{};
    evaluateLine(r, 4, 1, wl[4]);
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 5), 1);
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 1), 0) << "line 4 is not played";
    Lengths unpaid{};
    EXPECT_EQ(shieldsInPayingCombinations(r, unpaid, 20), 0) << "a Shield on no paying line";
  }
  {
    // Every reel's Shield in view (cells 3, 5, 9, 10, 15): line 16 runs 3, 5, 9, 11, 15.
    const SpinResult r = drawStops({19, 1, 9, 9, 6});
    Lengths wl{};
    wl[16] = 3;
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 20), 3);
    wl[16] = 5;
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 20), 4) << "reel 4's Shield is off line 16";
    wl[3] = 5;  // line 3: 3, 4, 9, 10, 15
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 20), 8);
    wl[3] = 1;
    EXPECT_EQ(shieldsInPayingCombinations(r, wl, 20), 4) << "lengths below 2 count nothing";
  }
}

// Multipliers 1 and 2 give frame 16, 3 gives 20, 5 gives 24 and 10 gives 28. For 0, and for 4 and
// 7, the frame passed in comes back as it was.
TEST(Badge, TopFrameForMultiplier) {
  const std::array<std::array<int16_t, 3>, 8> cases = {{
      {1, 99, 16},
      {2, 99, 16},
      {3, 99, 20},
      {5, 99, 24},
      {10, 99, 28},
      {0, 99, 99},
      {4, 20, 20},
      {7, 24, 24},
  }};
  for (const auto& c : cases) EXPECT_EQ(badgeTopFor(c[0], c[1]), c[2]) << "multiplier " << c[0];
}

// A count of zero or below steps by 0 in both tables. Each pair sits at the edges of a band, so an
// off-by-one at either end shows.
TEST(WinCounter, StepTablesAtBandEdges) {
  struct Case {
    int32_t counted;
    int16_t outside, freeSpins;
  };
  const Case cases[] = {
      {-1, 0, 0},      {0, 0, 0},       {1, 1, 1},          {5, 1, 1},       {6, 1, 2},
      {10, 1, 2},      {11, 1, 3},      {15, 1, 3},         {16, 1, 4},      {20, 1, 4},
      {21, 1, 5},      {30, 1, 5},      {31, 1, 6},         {40, 1, 6},      {41, 1, 7},
      {50, 1, 7},      {51, 2, 8},      {100, 2, 8},        {101, 2, 9},     {120, 2, 9},
      {121, 2, 10},    {150, 2, 10},    {151, 4, 11},       {200, 4, 11},    {201, 6, 12},
      {300, 6, 12},    {301, 8, 14},    {450, 8, 14},       {451, 10, 15},   {600, 10, 15},
      {601, 12, 20},   {700, 12, 20},   {701, 14, 100},     {1000, 14, 100}, {1001, 30, 100},
      {1500, 30, 100}, {1501, 50, 200}, {2000000, 50, 200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(countStepOutside(c.counted), c.outside) << c.counted;
    EXPECT_EQ(countStepFreeSpins(c.counted), c.freeSpins) << c.counted;
  }
}

// The step for the next addition is looked up from the count just reached. So 51 is counted in
// ones, the switch to steps of 2 happens there, and the step that crosses 60 is not shown.
TEST(WinCounter, CountingSixtyShowsTheDocumentedSequence) {
  // The labels show 1..51 in ones, then 53, 55, 57, 59, and the count ends at 60.
  std::vector<int32_t> shown;
  int32_t counted = 0;
  int16_t step = 1;
  while (true) {
    counted += step;
    step = countStepOutside(counted);
    if (counted >= 60) break;
    shown.push_back(counted);
  }
  // The 55 values are 51 counted in ones plus 53, 55, 57 and 59.
  ASSERT_EQ(shown.size(), 55u);
  EXPECT_EQ(shown[50], 51);
  EXPECT_EQ(std::vector<int32_t>(shown.begin() + 51, shown.end()),
            (std::vector<int32_t>{53, 55, 57, 59}));
}

}  // namespace
}  // namespace zv::rules
