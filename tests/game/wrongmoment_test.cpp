// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a player does at the wrong moment: keys, clicks and menu commands in
// the middle of a spin, ending the game in the middle of a spin or a run, a
// save that fails, and credits at the largest amount the record holds.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "windows/optionswindow.h"

namespace zv::test {
namespace {

struct WrongMoment : ::testing::Test {
  Game g;
  void SetUp() override {
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  std::string stored(const char* key) { return g.tp.store.get("player1", key).value_or("?"); }
};

TEST_F(WrongMoment, InputAtEveryEventPointOfASpinIsDropped) {
  struct Case {
    const char* what;
    std::function<void(Game&)> input;
  };
  const Case cases[] = {
      {"space bar", [](Game& g) { g.win->form().typeKey(32); }},
      {"a letter", [](Game& g) { g.win->form().typeKey('a'); }},
      {"BET 1", [](Game& g) { g.click("play", 1); }},
      {"DOUBLE UP", [](Game& g) { g.click("doublebutton"); }},
      {"COINS", [](Game& g) { g.click("COINSIN"); }},
      {"Fast Money", [](Game& g) { g.click("cmdfastmoney"); }},
      {"PLAY 1", [](Game& g) { g.click("payline", 1); }},
      {"Options", [](Game& g) { g.win->form().userMenu("mnuplayer"); }},
      {"About", [](Game& g) { g.win->form().userMenu("mnuabout"); }},
      {"Paytable", [](Game& g) { g.win->form().userMenu("mnuptble"); }},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    int points = 0;
    g.tp.loop.onDoEvents = [&] {
      ++points;
      c.input(g);
    };
    g.spin(6, kThreeJacks);
    g.tp.loop.onDoEvents = nullptr;
    EXPECT_GT(points, 3) << c.what;
    // One game, its stake and its win, nothing else.
    EXPECT_EQ(g.t().games, 1) << c.what;
    EXPECT_EQ(g.t().bank, 700) << c.what;
    EXPECT_EQ(g.t().amountinvested, 1000) << c.what;
    EXPECT_EQ(g.win->state().wager.linesplayed, 20) << c.what;
    EXPECT_FALSE(g.c("pandouble").visible()) << c.what;
    EXPECT_TRUE(g.win->form().enabled()) << c.what;
    EXPECT_TRUE(g.c("play", 1).enabled()) << c.what;
    EXPECT_TRUE(g.c("doublebutton").enabled()) << c.what;
    EXPECT_TRUE(g.tp.dialogs.shown.empty()) << c.what;
    // The record on disk already holds the paid spin.
    EXPECT_EQ(g.tp.store.get("player1", "bank"), "700") << c.what;
  }
}

TEST_F(WrongMoment, TheSpaceBarDuringAMouseSpinStartsNoSecondSpin) {
  g.spin(1, kThreeJacks);  // BET 1: the space bar now repeats it
  const int draws = g.tp.random.draws;
  g.tp.loop.post([&] { g.win->form().typeKey(32); });
  g.spin(1, kThreeJacks);
  EXPECT_EQ(g.t().games, 2);
  EXPECT_EQ(g.tp.random.draws - draws, 5);  // five stops (the Looser level draws no check)
  EXPECT_EQ(g.win->state().wager.keypresscount, 0);
  // At rest the space bar spins again.
  g.tp.random.scriptStops(1, 5, 5, 1, 3);
  g.win->form().typeKey(32);
  EXPECT_EQ(g.t().games, 3);
}

TEST_F(WrongMoment, OptionsRefusedWhileARunIsPendingTheOtherMenusNot) {
  g.spin(1, kThreeCastles);
  ASSERT_EQ(g.win->state().run.freespins, 16);
  ASSERT_EQ(g.win->state().run.freespinsplayed, 1);
  g.win->form().userMenu("mnuplayer");
  EXPECT_EQ(g.win->optionsWindow(), nullptr);
  EXPECT_TRUE(g.win->form().enabled());
  g.win->form().userMenu("mnuptble");
  EXPECT_FALSE(g.win->form().enabled());
  // The run plays on behind the pay table, and pays into the slot it began in.
  ASSERT_TRUE(
      g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed == 2; }, 60000));
  EXPECT_EQ(g.t().playerslot, "1");
}

TEST_F(WrongMoment, EndingMidSpinSettlesTheSpinFirst) {
  struct Case {
    const char* what;
    std::function<void(Game&)> end;
  };
  const Case cases[] = {
      {"close box", [](Game& g) { g.win->form().userClose(); }},
      {"system", [](Game& g) { g.win->systemShutdown(); }},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    bool asked = false;
    g.tp.loop.onSleep = [&](int) {
      if (!asked) c.end(g);
      asked = true;
    };
    EXPECT_THROW(g.spin(6, kThreeJacks), ProgramEnded) << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "bank"), "700") << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "total"), "100") << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "games"), "1") << c.what;
  }
}

// Exit is never dropped: chosen from the menu (or asked for by a key) at any
// moment, it ends the game as the close box does, or, where a secondary
// window keeps the main window from being closed, as the system's request
// does. The record left behind is the same, whichever way the game ended.
TEST(ExitAtAnyMoment, EndsAsTheCloseBoxDoes) {
  using Way = std::function<void(Game&)>;
  const Way closeBox = [](Game& g) { g.win->form().userClose(); };
  const Way system = [](Game& g) { g.win->systemShutdown(); };
  const Way exitMenu = [](Game& g) { g.win->form().userMenu("mnuexit"); };
  const Way exitRequest = [](Game& g) { g.win->requestExit(); };
  // Sets the game up and brings it to the moment, where end(g) is called
  // once; the game must end then or as soon as what runs is done.
  using Moment = std::function<void(Game&, const Way& end)>;
  auto once = [](const Way& end) {
    return [end, asked = false](Game& g) mutable {
      if (!asked) end(g);
      asked = true;
    };
  };
  struct Case {
    const char* moment;
    Moment reach;
    Way reference;  // how the same moment ends with the close box, or as near as it goes
    std::vector<std::pair<const char*, Way>> ways;
  };
  const Case cases[] = {
      {"the reels turn",
       [&](Game& g, const Way& end) {
         auto ask = once(end);
         g.tp.loop.onSleep = [&](int) { ask(g); };
         g.spin(6, kThreeJacks);
       },
       closeBox,
       {{"exit command", exitMenu}, {"exit request", exitRequest}}},
      {"the win lines flash",
       [&](Game& g, const Way& end) {
         g.spin(6, kThreeJacks);
         auto ask = once(end);
         g.tp.loop.onDoEvents = [&] { ask(g); };
         g.tp.loop.advance(2000);
       },
       closeBox,
       {{"exit command", exitMenu}, {"exit request", exitRequest}}},
      {"a gamble card is drawn",
       [&](Game& g, const Way& end) {
         g.spin(6, kThreeJacks);
         g.click("doublebutton");
         auto ask = once(end);
         g.tp.loop.onDoEvents = [&] { ask(g); };
         g.tp.random.script({0.1});  // hearts: the red bet doubles the win
         g.click("betred");
       },
       closeBox,
       {{"exit command", exitMenu}, {"exit request", exitRequest}}},
      {"a lost card pauses",
       [&](Game& g, const Way& end) {
         g.spin(6, kThreeJacks);
         g.click("doublebutton");
         auto ask = once(end);
         g.tp.loop.onSleep = [&](int) { ask(g); };
         g.tp.random.script({0.3});  // clubs: the red bet loses
         g.click("betred");
       },
       closeBox,
       {{"exit command", exitMenu}, {"exit request", exitRequest}}},
      {"a free spin of a run turns",
       [&](Game& g, const Way& end) {
         g.spin(1, kThreeCastles);
         auto ask = once(end);
         g.tp.loop.onSleep = [&](int) {
           if (g.win->state().run.freespinsplayed >= 3) ask(g);
         };
         g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed == 5; }, 60000);
       },
       closeBox,
       {{"exit command", exitMenu}, {"exit request", exitRequest}}},
      {"the run waits for its next spin",
       [&](Game& g, const Way& end) {
         g.spin(1, kThreeCastles);
         g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed == 3; }, 60000);
         end(g);
       },
       closeBox,
       {{"exit command", exitMenu}, {"exit request", exitRequest}}},
      {"the pay table is open while a run plays behind it",
       [&](Game& g, const Way& end) {
         g.spin(1, kThreeCastles);
         g.win->form().userMenu("mnuptble");
         ASSERT_NE(g.win->paytableWindow(), nullptr);
         auto ask = once(end);
         g.tp.loop.onSleep = [&](int) {
           if (g.win->state().run.freespinsplayed >= 3) ask(g);
         };
         g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed == 5; }, 60000);
       },
       system,
       {{"exit request", exitRequest}}},
      {"the options are open",
       [&](Game& g, const Way& end) {
         g.spin(6, kThreeJacks);
         g.win->form().userMenu("mnuplayer");
         ASSERT_NE(g.win->optionsWindow(), nullptr);
         end(g);
       },
       system,
       {{"exit request", exitRequest}}},
  };
  auto endAt = [](const Case& c, const Way& way) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    EXPECT_TRUE(g.start());
    bool ended = false;
    try {
      c.reach(g, way);
    } catch (const ProgramEnded&) {
      ended = true;
    }
    EXPECT_TRUE(ended) << c.moment;
    return g.tp.store.values;
  };
  for (const Case& c : cases) {
    const auto expected = endAt(c, c.reference);
    for (const auto& [how, way] : c.ways) {
      SCOPED_TRACE(std::string(how) + " while " + c.moment);
      EXPECT_EQ(endAt(c, way), expected);
    }
  }
}

TEST_F(WrongMoment, EndingMidRunPlaysItOutAndPaysIt) {
  g.spin(1, kThreeCastles);
  ASSERT_TRUE(
      g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed == 4; }, 60000));
  const int draws = g.tp.random.draws;
  EXPECT_THROW(g.win->form().userMenu("mnuexit"), ProgramEnded);
  // The twelve spins left were drawn, the run taken, one paid game booked.
  EXPECT_GE(g.tp.random.draws - draws, 12 * 5);
  EXPECT_EQ(g.win->state().run.freespins, 0);
  MachineTotals saved;
  saved.bank = std::stoi(stored("bank"));
  saved.amountinvested = std::stoi(stored("amountinvested"));
  saved.wager = std::stoi(stored("wager"));
  saved.total = std::stoi(stored("total"));
  EXPECT_EQ(balanceOf(saved), 0);
  EXPECT_EQ(stored("games"), "1");
  EXPECT_EQ(stored("wager"), "20");
  EXPECT_GE(std::stoi(stored("total")), 100);
}

TEST_F(WrongMoment, TheRecordOnDiskFollowsEveryGameAndARunAsTakenSoFar) {
  g.click("COINSIN");
  EXPECT_EQ(stored("bank"), "1015");
  EXPECT_EQ(stored("amountinvested"), "1015");
  g.spin(1, kThreeCastles);
  // Mid-run, the disk holds the run as one game at its stake, with its total
  // so far taken.
  EXPECT_EQ(stored("bank"), "1095");
  EXPECT_EQ(stored("total"), "100");
  EXPECT_EQ(stored("wager"), "20");
  EXPECT_EQ(stored("games"), "1");
}

// The stops of one free spin and its multiplier draw (r = 1: x10 when a
// Shield takes part in the pay).
struct FreeSpin {
  std::array<int, 5> stops;
  double multiplierDraw;
};
// Line 11: Jack, Shield, Jack: 5 at BET 1, x10 through the Shield.
constexpr std::array<int, 5> kShieldPays = {1, 1, 4, 1, 1};
constexpr std::array<int, 5> kNothing = {2, 1, 3, 1, 1};

void playFreeSpin(Game& g, const FreeSpin& s) {
  const int before = g.win->state().run.freespinsplayed;
  g.tp.random.scriptStops(s.stops[0], s.stops[1], s.stops[2], s.stops[3], s.stops[4]);
  g.tp.random.script({s.multiplierDraw});
  ASSERT_TRUE(
      g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed != before; }, 60000));
  // The next rest: the spin's win counted up, the respin timer waiting.
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.timer("Timerrespin").enabled(); }, 60000));
}

TEST_F(WrongMoment, AtEveryRestOfARunTheDiskHoldsTheRunPlayedToItsEndLessItsRest) {
  // Wins early, in the middle and in the last spin, so that every rest has
  // a different rest of the run still to come.
  std::vector<FreeSpin> spins(15, FreeSpin{kNothing, 0.99});
  spins[0] = {kShieldPays, 0.0};   // 50
  spins[6] = {kThreeJacks, 0.99};  // 5
  spins[14] = {kShieldPays, 0.0};  // 50, the last spin
  struct AtRest {
    MachineTotals disk;
    int32_t runSoFar;
  };
  auto disk = [&] {
    MachineTotals d;
    d.bank = std::stoi(stored("bank"));
    d.wager = std::stoi(stored("wager"));
    d.total = std::stoi(stored("total"));
    d.games = std::stoi(stored("games"));
    return d;
  };
  std::vector<AtRest> rests;
  g.spin(1, kThreeCastles);
  rests.push_back({disk(), g.win->state().run.freespinwin});
  for (size_t i = 0; i + 1 < spins.size(); ++i) {
    playFreeSpin(g, spins[i]);
    rests.push_back({disk(), g.win->state().run.freespinwin});
  }
  g.tp.random.scriptStops(1, 1, 4, 1, 1);
  g.tp.random.script({0.0});
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 60000));
  const int32_t run = g.win->state().run.freespinwin;
  ASSERT_EQ(run, 100 + 50 + 5 + 50);
  g.click("takewin");
  const MachineTotals end = disk();
  EXPECT_EQ(end.bank, 1000 - 20 + run);
  for (size_t k = 0; k < rests.size(); ++k) {
    const int32_t rest = run - rests[k].runSoFar;
    EXPECT_EQ(rests[k].disk.games, end.games) << "rest " << k;
    EXPECT_EQ(rests[k].disk.wager, end.wager) << "rest " << k;
    EXPECT_EQ(rests[k].disk.total, end.total - rest) << "rest " << k;
    EXPECT_EQ(rests[k].disk.bank, end.bank - rest) << "rest " << k;
  }
}

TEST_F(WrongMoment, AGameKilledMidRunReloadsWithTheStatisticsOfTheRunPlayedOut) {
  const char* const labels[] = {"lblgames",   "lblwager",    "lbltotalwon",
                                "lblwinlose", "lblreturned", "lblinvested"};
  auto statistics = [&](Game& game) {
    game.win->form().userMenu("mnuplayer");
    std::vector<std::string> shown;
    for (const char* l : labels) shown.push_back(game.win->optionsWindow()->form().control(l).caption());
    game.win->optionsWindow()->form().control("btnokplayer").userClick();
    return shown;
  };
  g.spin(1, kThreeCastles);
  playFreeSpin(g, {kShieldPays, 0.0});
  playFreeSpin(g, {kThreeJacks, 0.99});
  // Killed here: a new run of the game finds what the disk holds.
  Game killed;
  killed.tp.store.values = g.tp.store.values;
  ASSERT_TRUE(killed.start());
  const std::vector<std::string> reloaded = statistics(killed);
  // The same run played out: the rest of it wins nothing.
  for (int i = 4; i <= 16; ++i) {
    g.tp.random.scriptStops(2, 1, 3, 1, 1);
    g.tp.random.script({0.99});
  }
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 200000));
  g.click("takewin");
  EXPECT_EQ(reloaded, statistics(g));
  EXPECT_EQ(reloaded[0], "Games Played            1");
  EXPECT_EQ(reloaded[2], "Total Won                   155");
}

TEST_F(WrongMoment, AFailingSaveIsToldOnceUntilASaveWorksAgain) {
  g.tp.store.failFlush = "/home/ann/.config/sad.ini: No space left on device";
  g.click("COINSIN");
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("could not be saved"), std::string::npos);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("sad.ini: No space left on device"), std::string::npos);
  g.click("COINSIN");
  g.spin(1, kThreeJacks);
  EXPECT_EQ(g.tp.dialogs.shown.size(), 1u);  // the game goes on, told once
  EXPECT_EQ(g.t().games, 1);
  g.tp.store.failFlush.reset();
  g.click("COINSIN");  // saved: the next failure is told again
  g.tp.store.failFlush = "disk gone";
  g.click("COINSIN");
  EXPECT_EQ(g.tp.dialogs.shown.size(), 2u);
}

TEST_F(WrongMoment, AFailedSaveIsTriedAgainAtRestAfterAPauseThatGrows) {
  g.tp.store.failFlush = "/home/ann/.config/sad.ini: No space left on device";
  g.click("COINSIN");
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  // The player reads the screen: the same record is tried again after 1, 2,
  // 4 and 8 seconds, and the player is told no more.
  std::vector<int64_t> tries;
  int flushes = g.tp.store.flushes;
  const int64_t failed = g.tp.loop.nowMs();
  for (int step = 0; step < 160; ++step) {
    g.tp.loop.advance(100);
    if (g.tp.store.flushes != flushes) tries.push_back(g.tp.loop.nowMs() - failed);
    flushes = g.tp.store.flushes;
  }
  EXPECT_EQ(tries, (std::vector<int64_t>{1000, 3000, 7000, 15000}));
  EXPECT_EQ(g.tp.dialogs.shown.size(), 1u);
  // Space again: the next try saves it, and then nothing is tried any more.
  g.tp.store.failFlush.reset();
  g.tp.loop.advance(16000);
  EXPECT_EQ(g.tp.store.flushes, flushes + 1);
  g.tp.loop.advance(120000);
  EXPECT_EQ(g.tp.store.flushes, flushes + 1);
  EXPECT_EQ(g.tp.dialogs.shown.size(), 1u);
}

TEST_F(WrongMoment, ASaveInTheBackgroundCountsOnlyOnceItsWriteIsDone) {
  // As the player file on disk works: a flush hands the record over and
  // tells how an earlier write went; how this one goes is told later.
  std::optional<std::string> lastWrite;
  PlayerStore& store = g.program->store;
  store.saveInBackground([&] {
    g.tp.store.flush();
    return lastWrite;
  });
  auto written = [&](std::optional<std::string> outcome) {
    lastWrite = outcome;
    g.tp.loop.gate().whenIdle(&lastWrite, [&, outcome] { store.written(outcome); });
  };
  g.tp.store.failFlush = "an earlier write's outcome, not this one's";
  g.click("COINSIN");
  EXPECT_EQ(g.tp.store.flushes, 1);
  EXPECT_TRUE(store.saving());
  g.click("COINSIN");  // one save at a time: this one waits
  EXPECT_EQ(g.tp.store.flushes, 1);
  EXPECT_TRUE(g.tp.dialogs.shown.empty());

  written("/home/ann/.config/sad.ini: No space left on device");
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("No space left"), std::string::npos);
  EXPECT_EQ(g.tp.store.flushes, 2);  // the newer record, at once
  written("/home/ann/.config/sad.ini: No space left on device");
  EXPECT_EQ(g.tp.store.flushes, 2);  // the same record waits for its pause
  g.tp.loop.advance(1900);
  EXPECT_EQ(g.tp.store.flushes, 2);  // the second failure in a row: 2 seconds
  g.tp.loop.advance(100);
  EXPECT_EQ(g.tp.store.flushes, 3);
  written(std::nullopt);
  g.tp.loop.advance(120000);
  EXPECT_EQ(g.tp.store.flushes, 3);  // on disk: nothing more to do
  EXPECT_EQ(g.tp.dialogs.shown.size(), 1u);

  // The options window saves at its own moments; one made while a save is
  // on its way follows it.
  g.click("COINSIN");
  EXPECT_EQ(g.tp.store.flushes, 4);
  g.win->form().userMenu("mnuplayer");
  ASSERT_NE(g.win->optionsWindow(), nullptr);
  EXPECT_EQ(g.tp.store.flushes, 4);
  written(std::nullopt);
  EXPECT_EQ(g.tp.store.flushes, 5);
  EXPECT_TRUE(store.saving());
}

TEST_F(WrongMoment, ALastSaveThatFailsIsHandedOnWithTheRecord) {
  struct Case {
    const char* what;
    bool background;
    std::optional<std::string> outcome;
  };
  const Case cases[] = {
      {"at once, failed", false, "/home/ann/.config/sad.ini: Read-only file system"},
      {"in the background, failed", true, "/home/ann/.config/sad.ini: Disk quota exceeded"},
      {"at once, saved", false, std::nullopt},
      {"in the background, saved", true, std::nullopt},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    g.spin(1, kThreeJacks);
    if (c.background)
      g.program->store.saveInBackground([&] {
        g.tp.store.flush();
        return c.outcome;
      });
    else
      g.tp.store.failFlush = c.outcome;
    std::vector<std::pair<MachineTotals, std::string>> handed;
    g.program->store.onLastSaveFailed = [&](const MachineTotals& t, const std::string& why) {
      handed.emplace_back(t, why);
    };
    EXPECT_THROW(g.win->form().userMenu("mnuexit"), ProgramEnded) << c.what;
    if (!c.outcome) {
      EXPECT_TRUE(handed.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(handed.size(), 1u) << c.what;
    EXPECT_EQ(handed[0].second, *c.outcome) << c.what;
    EXPECT_EQ(handed[0].first.bank, 985) << c.what;
    EXPECT_EQ(handed[0].first.games, 1) << c.what;
    EXPECT_EQ(handed[0].first.currentplayer, "ann") << c.what;
  }
}

TEST_F(WrongMoment, ACreditChangeThatDoesNotFitBooksNothing) {
  constexpr int32_t kMax = 2147483647;
  struct Case {
    const char* what;
    int32_t bank, invested;
    std::function<void(Game&)> act;
    bool limitMessage;
  };
  const Case cases[] = {
      {"COINS, bank full", kMax - 10, 0, [](Game& g) { g.click("COINSIN"); }, false},
      {"COINS, invested full", 0, kMax - 10, [](Game& g) { g.click("COINSIN"); }, false},
      {"Fast Money, bank full", kMax - 10, 0, [](Game& g) { g.click("cmdfastmoney"); }, true},
  };
  for (const Case& c : cases) {
    g.t().bank = c.bank;
    g.t().amountinvested = c.invested;
    g.tp.dialogs.shown.clear();
    c.act(g);
    EXPECT_EQ(g.t().bank, c.bank) << c.what;
    EXPECT_EQ(g.t().amountinvested, c.invested) << c.what;
    EXPECT_EQ(g.tp.dialogs.shown.size(), c.limitMessage ? 1u : 0u) << c.what;
  }
}

TEST_F(WrongMoment, TakeWinThatDoesNotFitKeepsTheBooks) {
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  g.t().bank = 2147483647 - 50;  // the win at risk no longer fits
  const int64_t before = balanceOf(g.t());
  const int32_t total = g.t().total;
  g.click("cancelbet");
  EXPECT_EQ(g.t().bank, 2147483647 - 50);
  EXPECT_EQ(g.t().total, total);
  EXPECT_EQ(balanceOf(g.t()), before);
}

}  // namespace
}  // namespace zv::test
