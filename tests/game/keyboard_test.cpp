// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's key handler and the ways the game ends.
#include <gtest/gtest.h>

#include "harness.h"

namespace zv::test {
namespace {

// Nothing pays on any line.
constexpr std::array<int, 5> kLose = {2, 2, 2, 2, 2};

TEST(KeyHandler, BetBalanceAndKeyDecideWhatHappens) {
  struct Case {
    const char* what;
    int16_t betperline;
    int32_t bank;
    int16_t guard;  // keypresscount before the key
    char key;
    int pressed;  // BET button pressed, 0 for none
    std::vector<std::string> sounds;
    int16_t guardAfter;
    char delivered;  // what the focused control receives
  };
  const std::vector<std::string> spin = {"sndclick", "sndreelstop"};
  const std::vector<std::string> refused = {"sndnocredit"};
  const Case cases[] = {
      {"space before any bet", 0, 1000, 0, ' ', 0, {}, 1, ' '},
      {"space at 1", 1, 1000, 0, ' ', 1, spin, 0, ' '},
      {"space at 2", 2, 1000, 0, ' ', 2, spin, 0, ' '},
      {"space at 3", 3, 1000, 0, ' ', 3, spin, 0, ' '},
      {"space at 5", 5, 1000, 0, ' ', 4, spin, 0, ' '},
      {"space at 10", 10, 1000, 0, ' ', 5, spin, 0, ' '},
      {"space at 20", 20, 1000, 0, ' ', 6, spin, 0, ' '},
      {"space, stake equal to the credit", 20, 400, 0, ' ', 6, spin, 0, ' '},
      {"space, stake above the credit", 20, 399, 0, ' ', 0, refused, 0, ' '},
      {"space at a bet with no button", 4, 1000, 0, ' ', 0, {}, 1, ' '},
      {"a letter", 5, 1000, 0, 'a', 0, {}, 0, ' '},
      {"a letter, stake above the credit", 5, 50, 0, 'a', 0, refused, 0, 'a'},
      {"space while the guard is held", 5, 1000, 1, ' ', 0, {}, 2, ' '},
      {"a letter while the guard is held", 5, 1000, 1, 'a', 0, {}, 2, 'a'},
      {"space, guard held, too little credit", 5, 50, 1, ' ', 0, refused, 1, ' '},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", std::to_string(c.bank), "0", "ann");
    ASSERT_TRUE(g.start());
    g.sounds();
    g.win->stateForTests().wager.betperline = c.betperline;  // as the last BET click left it
    g.win->stateForTests().wager.keypresscount = c.guard;
    std::vector<int> pressed;
    for (int k = 1; k <= 6; ++k) {
      auto click = g.c("play", k).onClick;
      g.c("play", k).onClick = [&pressed, k, click] {
        pressed.push_back(k);
        click();
      };
    }
    g.tp.random.scriptStops(kLose[0], kLose[1], kLose[2], kLose[3], kLose[4]);
    const int16_t delivered = g.win->form().typeKey(c.key);
    EXPECT_EQ(pressed, c.pressed ? std::vector<int>{c.pressed} : std::vector<int>{}) << c.what;
    std::vector<std::string> heard = g.sounds();
    if (c.pressed) heard.resize(std::min(heard.size(), c.sounds.size()));  // the spin's start
    EXPECT_EQ(heard, c.sounds) << c.what;
    EXPECT_EQ(g.win->state().wager.keypresscount, c.guardAfter) << c.what;
    EXPECT_EQ(delivered, c.delivered) << c.what;
    EXPECT_EQ(g.c("SSPanel1").visible(), c.sounds == refused) << c.what;
    // A press plays a whole spin at the bet per line it had.
    EXPECT_EQ(g.t().games, c.pressed ? 1 : 0) << c.what;
    EXPECT_EQ(g.win->state().wager.betperline, c.betperline) << c.what;
    if (c.pressed) {
      EXPECT_EQ(g.t().bank, c.bank - 20 * c.betperline) << c.what;
    }
  }
}

TEST(KeyHandler, AfterABetClickTheSpaceBarRepeatsIt) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  g.spin(4, kLose);  // BET 5 with the mouse
  ASSERT_EQ(g.t().bank, 900);
  g.tp.random.scriptStops(kLose[0], kLose[1], kLose[2], kLose[3], kLose[4]);
  Game::type(g.win->form(), " ");
  EXPECT_EQ(g.t().games, 2);
  EXPECT_EQ(g.t().bank, 800);
  EXPECT_EQ(g.win->state().wager.keypresscount, 0);
}

TEST(Ending, ExitAndCloseSaveTheRecordRestoreTheDisplayAndEnd) {
  // Line 5 pays 5 (three Kings), its Shield outside the pay.
  constexpr std::array<int, 5> kFive = {1, 2, 22, 1, 6};
  struct Case {
    const char* way;
    bool duringRun;
    const char* firstSound;
    const char* bank;
    const char* total;
  };
  const Case cases[] = {
      {"exit menu at rest", false, "sndclick", "1015", "0"},
      // Ending in a run plays its fifteen spins out and takes the total:
      // 100 + 15 x 5, after the last spin's stake of 20.
      {"exit menu during a run", true, "sndclick", "1155", "175"},
      {"close box during a run", true, "stop", "1155", "175"},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "0", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    if (c.duringRun) {
      g.spin(1, kThreeCastles);
      ASSERT_EQ(g.win->state().run.freespinsplayed, 1);
      // What the game saved on coming to rest holds the run as one game at
      // its stake, with its total so far.
      ASSERT_EQ(g.tp.store.get("player1", "bank"), "1080");
      ASSERT_EQ(g.tp.store.get("player1", "games"), "1");
      for (int spin = 2; spin <= 16; ++spin) {
        g.tp.random.scriptStops(kFive[0], kFive[1], kFive[2], kFive[3], kFive[4]);
        g.tp.random.script({0.5, 0.0});  // the multiplier (1: no Shield in the pay), the sound
      }
    } else {
      g.click("COINSIN");
    }
    g.sounds();
    const size_t modes = g.tp.display.changes.size();
    if (std::string(c.way).rfind("close box", 0) == 0)
      EXPECT_THROW(g.win->form().userClose(), ProgramEnded) << c.way;
    else
      EXPECT_THROW(g.win->form().userMenu("mnuexit"), ProgramEnded) << c.way;
    const std::vector<std::string> sounds = g.sounds();
    ASSERT_FALSE(sounds.empty()) << c.way;
    EXPECT_EQ(sounds.front(), c.firstSound) << c.way;
    EXPECT_EQ(g.tp.store.get("player1", "bank"), c.bank) << c.way;
    EXPECT_EQ(g.tp.store.get("player1", "total"), c.total) << c.way;
    EXPECT_EQ(g.tp.store.get("player1", "currentplayer"), "ann") << c.way;
    ASSERT_EQ(g.tp.display.changes.size(), modes + 1) << c.way;
    EXPECT_EQ(g.tp.display.changes.back().pelsWidth, 0u) << c.way;
    EXPECT_EQ(g.tp.display.changes.back().pelsHeight, 0u) << c.way;
    EXPECT_TRUE(g.tp.loop.ended) << c.way;
  }
}

}  // namespace
}  // namespace zv::test
