// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin result: tallies, wildline and the reel marks after a draw.
#include <gtest/gtest.h>

#include <array>

#include "rules/rules.h"
#include "spinfixture.h"

namespace zv::rules {
namespace {

using S = Symbol;
// The ten symbols that can hold a line tally, in enum order; Castle and Shield are left out.
constexpr std::array<Symbol, 10> kLine = {S::Mace,   S::Tent, S::Banner, S::Lion, S::Knight,
                                          S::Helmet, S::King, S::Queen,  S::Jack, S::Nine};

// 51 is the sum of the reel weights that the sums in these tests work out to: 8, 7, 6, 10 and 20
// for reels 1 to 5.
TEST(Tallies, JackOnAllFiveReels) {
  const SpinResult r = lineShows(1, {S::Jack, S::Jack, S::Jack, S::Jack, S::Jack});
  for (Symbol s : kLine) EXPECT_EQ(r.tallyOf(s, 1), s == S::Jack ? 51 : 0) << symbolName(s);
  EXPECT_EQ(r.wildline[1], 0);
}

TEST(Tallies, ShieldCountsForEverySymbolAndSetsWildline) {
  const SpinResult r = lineShows(4, {S::Shield, S::Jack, S::Jack, S::King, S::Nine});
  for (Symbol s : kLine) {
    const int expected = s == S::Jack ? 21 : s == S::King ? 18 : s == S::Nine ? 28 : 8;
    EXPECT_EQ(r.tallyOf(s, 4), expected) << symbolName(s);
  }
  EXPECT_EQ(r.wildline[4], 8);
  EXPECT_EQ(r.wildcell[1], 1);
}

// Leaving out reel 4 gives 51-10 = 41, and leaving out reel 1 gives 51-8 = 43.
TEST(Tallies, SumsNameTheReels) {
  EXPECT_EQ(lineShows(7, {S::Jack, S::Jack, S::Jack, S::Nine, S::Jack}).tallyOf(S::Jack, 7), 41);
  EXPECT_EQ(lineShows(7, {S::Nine, S::Jack, S::Jack, S::Jack, S::Jack}).tallyOf(S::Jack, 7), 43);
}

// Both Shields count in every tally (8+6 = 14 at least), but wildline keeps reel 3's weight of 6.
// The Mace on reel 2 adds 7, making 21.
TEST(Tallies, TwoShieldsKeepTheLaterReelsWeight) {
  const SpinResult r = lineShows(9, {S::Shield, S::Mace, S::Shield, S::Tent, S::Lion});
  EXPECT_EQ(r.wildline[9], 6);
  for (Symbol s : kLine) EXPECT_GE(r.tallyOf(s, 9), 14) << symbolName(s);
  EXPECT_EQ(r.tallyOf(S::Mace, 9), 21);
}

TEST(Tallies, CastleAddsToNoTally) {
  const SpinResult r = lineShows(1, {S::Castle, S::Jack, S::Castle, S::Jack, S::Castle}, S::Nine);
  EXPECT_EQ(r.tallyOf(S::Jack, 1), 17);
  EXPECT_EQ(r.scattercount, 3);
  EXPECT_EQ(r.scattercell[1], 2);
  EXPECT_EQ(r.scattercell[3], 8);
  EXPECT_EQ(r.scattercell[5], 14);
  EXPECT_EQ(r.scattercell[2], 0);
}

TEST(Draw, Reel1Stop1ShowsACastleInCell1) {
  SpinResult r;
  r.addStop(1, 1);
  EXPECT_EQ(r.scattercount, 1);
  EXPECT_EQ(r.scattercell[1], 1);
}

TEST(Draw, Reel1Stop22ShowsACastleInCell2) {
  SpinResult r;
  r.addStop(1, 22);
  EXPECT_EQ(r.scattercell[1], 2);
  EXPECT_EQ(r.scattercount, 1);
}

// Stop 21 shows Shield/Mace/Castle, and the Shield in cell 1 adds 8 to every tally on the six
// lines through reel 1's top row.
TEST(Draw, Reel1Stop21ShieldOnTheTopLines) {
  SpinResult r;
  r.addStop(1, 21);
  EXPECT_EQ(r.wildcell[1], 1);
  EXPECT_EQ(r.scattercell[1], 3);
  EXPECT_EQ(r.scattercount, 1);
  const std::array<bool, 21> top = [] {
    std::array<bool, 21> t{};
    for (int n : {2, 4, 6, 12, 14, 18}) t[n] = true;
    return t;
  }();
  for (int line = 1; line <= 20; ++line) {
    EXPECT_EQ(r.wildline[line], top[line] ? 8 : 0) << "line " << line;
    for (Symbol s : kLine) {
      // Middle lines see the Mace; bottom lines see the Castle, which adds nothing.
      const bool middle = lineRow(line, 1) == Row::Middle;
      const int expected = top[line] ? 8 : (middle && s == S::Mace ? 8 : 0);
      EXPECT_EQ(r.tallyOf(s, line), expected) << "line " << line << " " << symbolName(s);
    }
  }
}

// clear() between the draws keeps reel 2's mark out of the second check; reel 5 stop 7 shows
// Jack/Shield/Castle in cells 13/14/15.
TEST(Draw, ShieldAndCastleCells) {
  SpinResult r;
  r.addStop(2, 1);
  EXPECT_EQ(r.wildcell[2], 5);
  r.clear();
  r.addStop(5, 7);
  EXPECT_EQ(r.wildcell[5], 14);
  EXPECT_EQ(r.scattercell[5], 15);
}

TEST(Draw, FiveCastles) {
  const SpinResult r = drawStops({1, 7, 1, 5, 7});
  EXPECT_EQ(r.scattercount, 5);
}

// wildcell holds each Shield's cell number, and index 0 is unused.
TEST(Draw, EveryReelShowsItsShield) {
  const SpinResult r = drawStops({19, 1, 9, 9, 6});
  const std::array<int16_t, 6> cells = {0, 3, 5, 9, 10, 15};
  EXPECT_EQ(r.wildcell, cells);
}

TEST(Draw, ClearEmptiesEverything) {
  SpinResult r = drawStops({19, 1, 9, 9, 6});
  r.addStop(1, 1);
  r.clear();
  EXPECT_EQ(r.scattercount, 0);
  for (int reel = 1; reel <= 5; ++reel) {
    EXPECT_EQ(r.wildcell[reel], 0);
    EXPECT_EQ(r.scattercell[reel], 0);
  }
  for (int line = 1; line <= 20; ++line) {
    EXPECT_EQ(r.wildline[line], 0);
    for (Symbol s : kLine) EXPECT_EQ(r.tallyOf(s, line), 0);
  }
}

// All stops at 1 show Castles on reels 1 and 3 and the Shield in reel 2's cell 5; clearTallies()
// keeps these marks.
TEST(Draw, ClearTalliesKeepsTheReelMarks) {
  SpinResult r = drawStops({1, 1, 1, 1, 1});
  r.clearTallies();
  EXPECT_EQ(r.scattercount, 2);
  EXPECT_EQ(r.wildcell[2], 5);
  for (int line = 1; line <= 20; ++line) {
    EXPECT_EQ(r.wildline[line], 0);
    for (Symbol s : kLine) EXPECT_EQ(r.tallyOf(s, line), 0);
  }
}

}  // namespace
}  // namespace zv::rules
