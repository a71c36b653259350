// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed tables: cells, paylines, line groups and what every stop shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/rules.h"

namespace zv::rules {
namespace {

// Cells are numbered down reel 1, up reel 2, down reel 3 and so on, so reel 2's top cell is 6 and
// its bottom cell is 4.
TEST(Grid, CellNumbersRunDownUpDownUpDown) {
  const int expected[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
  const Row rows[3] = {Row::Top, Row::Middle, Row::Bottom};
  for (int row = 0; row < 3; ++row)
    for (int reel = 1; reel <= 5; ++reel)
      EXPECT_EQ(cellNumber(reel, rows[row]), expected[row][reel - 1]) << "reel " << reel;
}

TEST(Paylines, CellsOfEveryLine) {
  const int cells[20][5] = {
      {2, 5, 8, 11, 14}, {1, 6, 7, 12, 13}, {3, 4, 9, 10, 15}, {1, 5, 9, 11, 13}, {3, 5, 7, 11, 15},
      {1, 6, 8, 12, 13}, {3, 4, 8, 10, 15}, {2, 6, 7, 12, 14}, {2, 4, 9, 10, 14}, {2, 5, 7, 11, 14},
      {2, 5, 9, 11, 14}, {1, 5, 8, 11, 13}, {3, 5, 8, 11, 15}, {1, 5, 7, 11, 13}, {2, 6, 8, 12, 14},
      {3, 5, 9, 11, 15}, {2, 4, 8, 10, 14}, {1, 4, 7, 10, 13}, {3, 6, 9, 12, 15}, {2, 6, 9, 12, 14},
  };
  for (int line = 1; line <= 20; ++line)
    for (int reel = 1; reel <= 5; ++reel) {
      EXPECT_EQ(lineCell(line, reel), cells[line - 1][reel - 1]) << "line " << line;
      // lineRow and lineCell must agree: the row a line takes on a reel, turned into a cell
      // number, is the cell lineCell gives.
      EXPECT_EQ(cellNumber(reel, lineRow(line, reel)), lineCell(line, reel));
    }
}

// Each reel's three groups list, in ascending order, the lines passing through its top, middle and
// bottom cell, so together they hold all 20 lines once (6+8+6 for the outer reels).
TEST(Paylines, LineGroupsPerReelAndRow) {
  using Lines = std::vector<int>;
  const Lines outer[3] = {
      {2, 4, 6, 12, 14, 18}, {1, 8, 9, 10, 11, 15, 17, 20}, {3, 5, 7, 13, 16, 19}};
  const Lines inner[3] = {
      {2, 6, 8, 15, 19, 20}, {1, 4, 5, 10, 11, 12, 13, 14, 16}, {3, 7, 9, 17, 18}};
  const Lines centre[3] = {
      {2, 5, 8, 10, 14, 18}, {1, 6, 7, 12, 13, 15, 17}, {3, 4, 9, 11, 16, 19, 20}};
  // Reels 1 and 5 share groups, as do reels 2 and 4; index 0 is a placeholder so byReel takes reel
  // numbers directly.
  const Lines* byReel[6] = {nullptr, outer, inner, centre, inner, outer};
  const Row rows[3] = {Row::Top, Row::Middle, Row::Bottom};
  for (int reel = 1; reel <= 5; ++reel)
    for (int row = 0; row < 3; ++row) {
      const auto g = lineGroup(reel, rows[row]);
      EXPECT_EQ(Lines(g.begin(), g.end()), byReel[reel][row]) << "reel " << reel << " row " << row;
    }
}

// One row of the stop table: a stop number and, for each reel, the three symbols it shows joined
// by slashes.
struct StopRow {
  int stop;
  const char* shows[5];  // reels 1..5, "top/middle/bottom"
};

// What each stop shows, written out independently of the strips.
const StopRow kStopTable[] = {
    {1,
     {"Castle/Jack/King", "Nine/Shield/King", "Castle/Nine/Queen", "Knight/Banner/Helmet",
      "Nine/Lion/King"}},
    {2,
     {"Jack/King/Nine", "Shield/King/Queen", "Nine/Queen/Lion", "Banner/Helmet/King",
      "Lion/King/Queen"}},
    {3,
     {"King/Nine/Lion", "King/Queen/Nine", "Queen/Lion/Banner", "Helmet/King/Nine",
      "King/Queen/Banner"}},
    {4,
     {"Nine/Lion/Jack", "Queen/Nine/Jack", "Lion/Banner/Jack", "King/Nine/Helmet",
      "Queen/Banner/Knight"}},
    {5,
     {"Lion/Jack/Knight", "Nine/Jack/Queen", "Banner/Jack/Knight", "Nine/Helmet/Castle",
      "Banner/Knight/Jack"}},
    {6,
     {"Jack/Knight/Nine", "Jack/Queen/Helmet", "Jack/Knight/Lion", "Helmet/Castle/Knight",
      "Knight/Jack/Shield"}},
    {7,
     {"Knight/Nine/Queen", "Queen/Helmet/Castle", "Knight/Lion/Helmet", "Castle/Knight/Banner",
      "Jack/Shield/Castle"}},
    {8,
     {"Nine/Queen/Helmet", "Helmet/Castle/Knight", "Lion/Helmet/Banner", "Knight/Banner/Queen",
      "Shield/Castle/Knight"}},
    {9,
     {"Queen/Helmet/Nine", "Castle/Knight/Banner", "Helmet/Banner/Shield", "Banner/Queen/Shield",
      "Castle/Knight/Nine"}},
    {10,
     {"Helmet/Nine/Castle", "Knight/Banner/Queen", "Banner/Shield/Nine", "Queen/Shield/Jack",
      "Knight/Nine/Helmet"}},
    {11,
     {"Nine/Castle/Jack", "Banner/Queen/Jack", "Shield/Nine/Lion", "Shield/Jack/Nine",
      "Nine/Helmet/Queen"}},
    {12,
     {"Castle/Jack/Helmet", "Queen/Jack/Tent", "Nine/Lion/Jack", "Jack/Nine/King",
      "Helmet/Queen/Banner"}},
    {13,
     {"Jack/Helmet/Queen", "Jack/Tent/King", "Lion/Jack/Queen", "Nine/King/Lion",
      "Queen/Banner/Jack"}},
    {14,
     {"Helmet/Queen/Tent", "Tent/King/Nine", "Jack/Queen/Knight", "King/Lion/Nine",
      "Banner/Jack/Lion"}},
    {15,
     {"Queen/Tent/Knight", "King/Nine/Lion", "Queen/Knight/Mace", "Lion/Nine/Jack",
      "Jack/Lion/Knight"}},
    {16,
     {"Tent/Knight/Banner", "Nine/Lion/Tent", "Knight/Mace/Tent", "Nine/Jack/Mace",
      "Lion/Knight/Tent"}},
    {17,
     {"Knight/Banner/King", "Lion/Tent/Queen", "Mace/Tent/Nine", "Jack/Mace/Tent",
      "Knight/Tent/Mace"}},
    {18,
     {"Banner/King/Lion", "Tent/Queen/Jack", "Tent/Nine/Knight", "Mace/Tent/Nine",
      "Tent/Mace/Helmet"}},
    {19,
     {"King/Lion/Shield", "Queen/Jack/Mace", "Nine/Knight/Jack", "Tent/Nine/Knight",
      "Mace/Helmet/King"}},
    {20,
     {"Lion/Shield/Mace", "Jack/Mace/Helmet", "Knight/Jack/King", "Nine/Knight/Queen",
      "Helmet/King/Jack"}},
    {21,
     {"Shield/Mace/Castle", "Mace/Helmet/Nine", "Jack/King/Banner", "Knight/Queen/Lion",
      "King/Jack/Nine"}},
    {22,
     {"Mace/Castle/Nine", "Helmet/Nine/Knight", "King/Banner/Nine", "Queen/Lion/Banner",
      "Jack/Nine/Lion"}},
};

// Builds the same "top/middle/bottom" text from stopSymbols, so it compares directly with
// kStopTable and with the strip text.
std::string shown(int reel, int stop) {
  const auto s = stopSymbols(reel, stop);
  return std::string(symbolName(s[0])) + "/" + symbolName(s[1]) + "/" + symbolName(s[2]);
}

// Every stop of every reel is checked against the written table.
TEST(Strips, EveryStopShowsItsThreeSymbols) {
  // 24 strip cells, with three rows shown and no wrap, leave 22 stops; stop n shows cells n, n+1
  // and n+2.
  ASSERT_EQ(std::size(kStopTable), 22u);
  for (const StopRow& row : kStopTable)
    for (int reel = 1; reel <= 5; ++reel)
      EXPECT_EQ(shown(reel, row.stop), row.shows[reel - 1])
          << "reel " << reel << " stop " << row.stop;
}

// The five strips as written, strip cell 1 first.
const char* const kStripText[5] = {
    "Castle Jack King Nine Lion Jack Knight Nine Queen Helmet Nine Castle "
    "Jack Helmet Queen Tent Knight Banner King Lion Shield Mace Castle Nine",
    "Nine Shield King Queen Nine Jack Queen Helmet Castle Knight Banner Queen "
    "Jack Tent King Nine Lion Tent Queen Jack Mace Helmet Nine Knight",
    "Castle Nine Queen Lion Banner Jack Knight Lion Helmet Banner Shield Nine "
    "Lion Jack Queen Knight Mace Tent Nine Knight Jack King Banner Nine",
    "Knight Banner Helmet King Nine Helmet Castle Knight Banner Queen Shield Jack "
    "Nine King Lion Nine Jack Mace Tent Nine Knight Queen Lion Banner",
    "Nine Lion King Queen Banner Knight Jack Shield Castle Knight Nine Helmet "
    "Queen Banner Jack Lion Knight Tent Mace Helmet King Jack Nine Lion",
};

// Splits on single spaces: a trailing space adds no word, two spaces in a row add an empty one,
// and empty text gives none.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    // find returns npos for the last word, and the min turns that into the end of the text.
    const size_t end = std::min(text.find(' ', at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Checks each strip cell against the written strip text, then checks that stops 1 and 22 reach
// exactly the strip's two ends.
TEST(Strips, EveryCellAsWrittenAndNoWrapAtTheEnds) {
  for (int reel = 1; reel <= 5; ++reel) {
    const std::vector<std::string> strip = words(kStripText[reel - 1]);
    // Each strip has 24 cells, the count that the stop table's 22 stops rest on.
    ASSERT_EQ(strip.size(), 24u);
    for (int cell = 1; cell <= 24; ++cell)
      EXPECT_EQ(symbolName(stripSymbol(reel, cell)), strip[cell - 1])
          << "reel " << reel << " cell " << cell;
    // The first and last stops show the strip's ends and nothing past them:
    // cell 1 only ever in the top row, cell 24 only in the bottom row.
    EXPECT_EQ(shown(reel, 1), strip[0] + "/" + strip[1] + "/" + strip[2]);
    EXPECT_EQ(shown(reel, 22), strip[21] + "/" + strip[22] + "/" + strip[23]);
  }
}

// A Castle or Shield in strip cell c is seen at stops c-2 to c, cut to 1..22. Reel 1's Castles in
// cells 1, 12 and 23 give stops 1, 10-12 and 21-22, and reel 2's Shield in cell 2 gives only stops
// 1 and 2.
TEST(Strips, CastlesAndShieldsWhereTheGameExpectsThem) {
  struct Expect {
    std::vector<int> castleCells, castleStops;
    int shieldCell;
    std::vector<int> shieldStops;
  };
  const Expect expect[5] = {
      {{1, 12, 23}, {1, 10, 11, 12, 21, 22}, 21, {19, 20, 21}},
      {{9}, {7, 8, 9}, 2, {1, 2}},
      {{1}, {1}, 11, {9, 10, 11}},
      {{7}, {5, 6, 7}, 11, {9, 10, 11}},
      {{9}, {7, 8, 9}, 8, {6, 7, 8}},
  };
  for (int reel = 1; reel <= 5; ++reel) {
    std::vector<int> castleCells, shieldCells, castleStops, shieldStops;
    for (int c = 1; c <= 24; ++c) {
      if (stripSymbol(reel, c) == Symbol::Castle) castleCells.push_back(c);
      if (stripSymbol(reel, c) == Symbol::Shield) shieldCells.push_back(c);
    }
    // Each stop is drawn on a fresh SpinResult so one stop's marks cannot carry into the next.
    for (int stop = 1; stop <= 22; ++stop) {
      SpinResult r;
      r.addStop(reel, stop);
      if (r.scattercount > 0) castleStops.push_back(stop);
      if (r.wildcell[reel] > 0) shieldStops.push_back(stop);
      // No stop may show two Castles on one reel; reel 1's Castles are 11 cells apart, more than
      // the three rows shown.
      EXPECT_LE(r.scattercount, 1);
    }
    const Expect& e = expect[reel - 1];
    EXPECT_EQ(castleCells, e.castleCells) << "reel " << reel;
    EXPECT_EQ(castleStops, e.castleStops) << "reel " << reel;
    // Every strip holds exactly one Shield.
    EXPECT_EQ(shieldCells, std::vector<int>{e.shieldCell}) << "reel " << reel;
    EXPECT_EQ(shieldStops, e.shieldStops) << "reel " << reel;
  }
}

TEST(Symbols, NamesInPayTableOrder) {
  const char* names[12] = {"Mace", "Tent",  "Banner", "Lion", "Knight", "Helmet",
                           "King", "Queen", "Jack",   "Nine", "Castle", "Shield"};
  // Symbol values 0 to 11 follow the pay table, with Castle and Shield last; the cast walks every
  // value.
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(symbolName(static_cast<Symbol>(i)), names[i]);
}

}  // namespace
}  // namespace zv::rules
