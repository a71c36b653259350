// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The History window: when it opens, what it lists, what a chosen game
// shows, the balance chart, and the way back to the game.
#include "windows/historywindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "harness.h"
#include "program/colours.h"

namespace zv::test {
namespace {

constexpr std::array<int, 5> kLoseLineOne = {2, 2, 2, 2, 2};

struct HistoryView : ::testing::Test {
  Game g;
  void SetUp() override {
    // The list shows local time; the tests read it in UTC.
    setenv("TZ", "UTC", 1);
    tzset();
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  HistoryWindow* open() {
    g.win->form().userMenu("mnuhistory");
    return g.win->historyWindow();
  }
};

TEST_F(HistoryView, ListsTheGamesNewestFirstWithTheirGambles) {
  g.spin(1, kLoseLineOne);
  g.tp.loop.advance(61'000);
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  g.tp.random.script({0.1});  // hearts
  g.click("betred");
  g.click("cancelbet");
  HistoryWindow* h = open();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->form().visible());
  EXPECT_FALSE(g.win->form().enabled());
  EXPECT_EQ(h->form().caption(), "Game History - ANN");
  const auto& items = h->form().control("lstgames").items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].substr(0, 13), "01 May 10:01:");
  EXPECT_EQ(items[0].substr(15), "  20 x 20  win 100  gambled 200");
  EXPECT_EQ(items[1].substr(0, 13), "01 May 10:00:");
  EXPECT_EQ(items[1].substr(15), "  20 x 1  win 0");
  EXPECT_LT(items[1], items[0]);  // a minute apart, the newer first
  // The newest is chosen and shown.
  EXPECT_EQ(h->form().control("lstgames").listIndex(), 0);
  EXPECT_EQ(h->form().focused(), &h->form().control("lstgames"));
  const std::string details = h->form().control("lbldetails").caption();
  EXPECT_NE(details.find("Paid spin, 20 lines at 20 credits: stake 400, won 100."),
            std::string::npos)
      << details;
  EXPECT_NE(details.find("Line 1: 3 Jack pay 100."), std::string::npos) << details;
  EXPECT_NE(details.find("Gamble 100 on red, card hearts: won 200."), std::string::npos);
  EXPECT_NE(details.find("Take Win paid 200."), std::string::npos);
  EXPECT_NE(details.find("Credits after: 780."), std::string::npos);
}

TEST_F(HistoryView, AChosenGameShowsItsReelsAndItsPayingLines) {
  g.spin(6, kThreeJacks);
  g.spin(1, kLoseLineOne);
  HistoryWindow* h = open();
  ASSERT_NE(h, nullptr);
  // The user chooses the older game.
  h->form().control("lstgames").userSelect(1);
  EXPECT_EQ(h->form().control("lstgames").listIndex(), 1);
  const int32_t cell = h->form().control("picreel", 1).width();
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(h->form().control("imgstrip", r).top(), -kThreeJacks[r - 1] * cell) << r;
  EXPECT_EQ(h->form().control("picreel", 1).accessibleName(), "Reel 1: Castle, Jack, King");
  // Line 1 across the middle row in its colour, its three Jacks framed.
  const auto& shapes = h->form().control("picpaylines").shapes();
  int frames = 0;
  const Shape* path = nullptr;
  for (const Shape& s : shapes) {
    if (s.kind == Shape::Kind::Frame && s.colour == winLineColour(1)) ++frames;
    if (s.kind == Shape::Kind::Polyline) path = &s;
  }
  EXPECT_EQ(frames, 3);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->colour, winLineColour(1));
  ASSERT_EQ(path->points.size(), 5u);
  for (const auto& p : path->points) EXPECT_EQ(p.second, cell * 3 / 2);
  // The newer game has no line to draw.
  h->form().control("lstgames").userSelect(0);
  for (const Shape& s : h->form().control("picpaylines").shapes()) EXPECT_NE(s.kind, Shape::Kind::Polyline);
}

TEST_F(HistoryView, TheChartFollowsTheCreditsAfterEachGame) {
  g.spin(1, kLoseLineOne);  // 980
  g.spin(1, kThreeJacks);   // 965
  g.spin(6, kThreeJacks);   // 665
  HistoryWindow* h = open();
  ASSERT_NE(h, nullptr);
  const Control& chart = h->form().control("picchart");
  const Shape* line = nullptr;
  const Shape* dot = nullptr;
  for (const Shape& s : chart.shapes()) {
    if (s.kind == Shape::Kind::Polyline) line = &s;
    if (s.kind == Shape::Kind::Dot) dot = &s;
  }
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->points.size(), 3u);
  // Oldest on the left; the highest balance highest up (smallest y).
  EXPECT_LT(line->points[0].first, line->points[1].first);
  EXPECT_LT(line->points[0].second, line->points[1].second);
  EXPECT_LT(line->points[1].second, line->points[2].second);
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->points[0], line->points[2]);  // the newest is chosen
  EXPECT_EQ(h->form().control("lblchart").caption(),
            "Credits after each game, from 980 to 665 over 3 games; high 980, low 665:");
  const auto oldest = line->points[0];
  h->form().control("lstgames").userSelect(2);
  for (const Shape& s : chart.shapes()) {
    if (s.kind == Shape::Kind::Dot) {
      EXPECT_EQ(s.points[0], oldest);
    }
  }
}

TEST_F(HistoryView, OpensOnlyWhenTheMenusMay) {
  // Not while a spin runs: the menu command is dropped.
  int tried = 0;
  g.tp.loop.onSleep = [&](int) {
    if (tried++ == 0) g.win->form().userMenu("mnuhistory");
  };
  g.spin(1, kLoseLineOne);
  g.tp.loop.onSleep = nullptr;
  ASSERT_GT(tried, 0);
  EXPECT_EQ(g.win->historyWindow(), nullptr);
  // Not with a win on the gamble panel.
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  EXPECT_EQ(open(), nullptr);
  g.click("cancelbet");
  // Not while a run plays itself, from its first spin on.
  g.spin(1, kThreeCastles);
  EXPECT_EQ(open(), nullptr);
  EXPECT_TRUE(g.win->form().enabled());
}

TEST_F(HistoryView, AnEmptyHistorySaysSoAndEscClosesTheWindow) {
  HistoryWindow* h = open();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->form().control("lstgames").items().empty());
  EXPECT_EQ(h->form().control("lbldetails").caption(), "No games in this player's history yet.");
  EXPECT_FALSE(h->form().control("picchart").visible());
  EXPECT_EQ(h->form().focused(), &h->form().control("btnclose"));
  h->form().typeKey(27);
  EXPECT_TRUE(h->form().unloaded());
  EXPECT_TRUE(g.win->form().enabled());
  // The close button and the frame do the same.
  for (int way = 0; way < 2; ++way) {
    h = open();
    ASSERT_NE(h, nullptr);
    if (way == 0)
      h->form().control("btnclose").userClick();
    else
      h->form().userClose();
    EXPECT_TRUE(h->form().unloaded());
    EXPECT_TRUE(g.win->form().enabled());
  }
}

TEST_F(HistoryView, TheWinLineDisplayWaitsWhileTheWindowIsOpen) {
  g.spin(1, kThreeJacks);
  ASSERT_TRUE(g.timer("Timer1").enabled());
  HistoryWindow* h = open();
  ASSERT_NE(h, nullptr);
  EXPECT_FALSE(g.timer("Timer1").enabled());
  // Choosing games takes no turn of the win-line display's event points.
  g.tp.loop.advance(1000);
  h->form().control("btnclose").userClick();
  EXPECT_TRUE(g.timer("Timer1").enabled());
}

}  // namespace
}  // namespace zv::test
