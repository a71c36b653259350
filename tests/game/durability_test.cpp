// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a crash leaves behind: the player record and the game history on
// disk hold the same games, whatever moment the game is killed at; an
// outcome that a pause follows is on disk before the player sees it; and a
// game that is asked to end settles what is in progress as play would.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "harness.h"
#include "records/history.h"

namespace zv::test {
namespace {

const char* const kFile = "data/history/player1.jsonl";

std::vector<HistoryEntry> entriesOf(const MemoryFiles& files) {
  std::vector<HistoryEntry> out;
  auto it = files.files.find(kFile);
  if (it == files.files.end()) return out;
  std::istringstream in(it->second);
  for (std::string line; std::getline(in, line);)
    if (auto e = parseHistoryLine(line)) out.push_back(*e);
  return out;
}

// What a new run of the game finds after a kill at this moment: the record
// and the history as they are on disk.
struct Found {
  MachineTotals record;
  std::vector<HistoryEntry> history;
  std::string sequence;  // as stored
};
Found foundAfterKill(Game& g) {
  Game again;
  again.tp.store.values = g.tp.store.values;
  again.tp.files.files = g.tp.files.files;
  EXPECT_TRUE(again.start());
  return {again.program->books.totals(), entriesOf(again.tp.files),
          again.tp.store.get("player1", "sequence").value_or("")};
}

// A started game: Looser, 1000 credits.
struct Durable {
  Game g;
  Durable() {
    storeRecord(g.tp.store, 1, "1", "0", "1", "1000", "0", "0", "1000", "0", "ann");
    EXPECT_TRUE(g.start());
  }
  // The next gamble card drawn: 1 hearts, 2 clubs, 3 diamonds, 4 spades.
  void nextCard(int suit) { g.tp.random.script({(suit - 0.5) / 4}); }
};
struct Durability : ::testing::Test, Durable {};

TEST(DurabilityAtAPause, AnOutcomeAPauseFollowsIsOnDiskBeforeThePause) {
  struct Case {
    const char* what;
    std::function<void(Durable&)> play;
    int pause;  // the pause the kill comes in
    // What the record found then holds, and the last entry of the history.
    int32_t bank, total, games;
    HistoryEntry::Kind last;
  };
  const Case cases[] = {
      // Three Jacks at BET 20 win 100; doubled up on red, a spade loses it.
      {"a lost card",
       [](Durable& d) {
         d.g.spin(6, kThreeJacks);
         d.g.click("doublebutton");
         d.nextCard(4);
         d.g.click("betred");
       },
       3000, 1000 - 400, 100, 1, HistoryEntry::Kind::Gamble},
      // Three Castles at BET 1 pay 100 and award a run: the run is one game
      // at one stake, its total so far taken.
      {"a free-spin award", [](Durable& d) { d.g.spin(1, kThreeCastles); }, 2000,
       1000 - 20 + 100, 100, 1, HistoryEntry::Kind::Paid},
  };
  for (const Case& c : cases) {
    Durable d;
    std::optional<Found> found;
    d.g.tp.loop.onSleep = [&](int ms) {
      if (ms == c.pause && !found) found = foundAfterKill(d.g);
    };
    c.play(d);
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(found->record.bank, c.bank) << c.what;
    EXPECT_EQ(found->record.total, c.total) << c.what;
    EXPECT_EQ(found->record.games, c.games) << c.what;
    ASSERT_FALSE(found->history.empty()) << c.what;
    EXPECT_EQ(found->history.back().kind, c.last) << c.what;
    EXPECT_EQ(found->history.back().bankAfter, c.bank) << c.what;
    EXPECT_EQ(found->sequence, std::to_string(found->history.back().seq)) << c.what;
  }
}

TEST_F(Durability, AWonCardIsOnDiskBeforeItIsShown) {
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  nextCard(1);
  std::optional<Found> found;
  // The first event point of the bet is the card coming on screen.
  g.tp.loop.onDoEvents = [&] {
    if (!found) found = foundAfterKill(g);
  };
  g.click("betred");
  ASSERT_TRUE(found);
  ASSERT_FALSE(found->history.empty());
  EXPECT_EQ(found->history.back().kind, HistoryEntry::Kind::Gamble);
  EXPECT_EQ(found->history.back().after, 200);
  // The win on the panel, as Take Win would pay it.
  EXPECT_EQ(found->record.bank, 1000 - 400 + 200);
  EXPECT_EQ(found->record.total, 200);
}

TEST_F(Durability, HistoryBeyondTheRecordIsDroppedWhenTheRecordIsRead) {
  g.spin(1, kThreeJacks);
  const auto recordAfterOne = g.tp.store.values;
  g.spin(1, kThreeJacks);
  ASSERT_EQ(entriesOf(g.tp.files).size(), 2u);
  // Killed after the history of the second spin reached the disk, before its
  // record did.
  Game again;
  again.tp.store.values = recordAfterOne;
  again.tp.files.files = g.tp.files.files;
  ASSERT_TRUE(again.start());
  const std::vector<HistoryEntry> kept = entriesOf(again.tp.files);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].seq, 1);
  EXPECT_EQ(kept[0].bankAfter, again.program->books.totals().bank);
  EXPECT_EQ(again.tp.files.replaced, std::vector<std::string>{kFile});
  // The next game is number 2 again, and the record counts it.
  again.spin(1, kThreeJacks);
  const std::vector<HistoryEntry> after = entriesOf(again.tp.files);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1].seq, 2);
  EXPECT_EQ(again.tp.store.get("player1", "sequence"), "2");
}

TEST(DurabilityOfOlderFiles, ARecordAndAHistoryWithoutNumbersLoadAndAreNumberedOn) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int32_t next;
  };
  const std::string unnumbered =
      R"({"time":"2024-04-30T09:00:00Z","slot":1,"kind":"take","from":"gamble","amount":5,"bankAfter":1000})";
  const std::string numbered =
      R"({"seq":7,"time":"2024-04-30T09:00:00Z","slot":1,"kind":"take","from":"gamble","amount":5,"bankAfter":1000})";
  const Case cases[] = {
      {"no history", {}, 1},
      {"a history of an earlier version", {unnumbered, unnumbered}, 1},
      {"a numbered history with a record that is not", {unnumbered, numbered}, 8},
  };
  for (const Case& c : cases) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "0", "1", "1000", "0", "0", "1000", "0", "ann");
    std::string file;
    for (const std::string& l : c.lines) file += l + "\n";
    if (!c.lines.empty()) g.tp.files.files[kFile] = file;
    ASSERT_TRUE(g.start()) << c.what;
    EXPECT_EQ(g.t().bank, 1000) << c.what;
    // Nothing read is dropped: a record without a number counts every entry.
    EXPECT_EQ(entriesOf(g.tp.files).size(), c.lines.size()) << c.what;
    g.spin(1, kThreeJacks);
    const std::vector<HistoryEntry> e = entriesOf(g.tp.files);
    ASSERT_EQ(e.size(), c.lines.size() + 1) << c.what;
    EXPECT_EQ(e.back().seq, c.next) << c.what;
    EXPECT_EQ(g.tp.store.get("player1", "sequence"), std::to_string(c.next)) << c.what;
  }
}

TEST(DurabilityOfAReset, DeletingThePlayersDetailsNumbersHisGamesFromOneAgain) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "0", "1", "1000", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  g.spin(1, kThreeJacks);
  g.program->store.ResetPlayerTotals();
  EXPECT_EQ(g.tp.store.get("player1", "sequence"), "0");
  // Should the history's deletion not reach the disk, the record read next
  // counts none of its entries.
  Game again;
  again.tp.store.values = g.tp.store.values;
  again.tp.files.files = g.tp.files.files;
  ASSERT_TRUE(again.start());
  EXPECT_TRUE(entriesOf(again.tp.files).empty());
}

// Plays a run of sixteen free spins to its TAKE WIN, or asks the game to end
// once the run has played `endAfter` spins. The draws after the Castles are
// the scripted random's own, the same for every game.
struct RunOutcome {
  std::map<std::string, std::string> record;
  std::vector<HistoryEntry> history;
  std::vector<int> sleepsAfterEnding;
};
RunOutcome playRun(int endAfter) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "0", "10", "1000", "0", "0", "1000", "0", "ann");
  EXPECT_TRUE(g.start());
  g.spin(1, kThreeCastles);
  RunOutcome out;
  if (endAfter == 0) {
    EXPECT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 10'000'000));
    g.click("takewin");
  } else {
    EXPECT_TRUE(g.tp.loop.advanceUntil(
        [&] { return g.win->state().run.freespinsplayed == endAfter; }, 10'000'000));
    const size_t before = g.tp.loop.sleeps.size();
    EXPECT_THROW(g.win->systemShutdown(), ProgramEnded);
    out.sleepsAfterEnding.assign(g.tp.loop.sleeps.begin() + before, g.tp.loop.sleeps.end());
  }
  for (const char* key : {"bank", "wager", "total", "games", "sequence"})
    out.record[key] = g.tp.store.get("player1", key).value_or("");
  out.history = entriesOf(g.tp.files);
  // When each entry was made differs: the one run took its time.
  for (HistoryEntry& e : out.history) e.utcMs = 0;
  return out;
}

TEST(EndingAtOnce, ARunEndedInItsMiddleIsSettledAsItsPlayWouldSettleIt) {
  const RunOutcome played = playRun(0);
  ASSERT_EQ(played.history.size(), 17u);  // sixteen spins and the take
  for (const int endAfter : {1, 2, 8, 15}) {
    const RunOutcome ended = playRun(endAfter);
    EXPECT_EQ(ended.record, played.record) << endAfter;
    EXPECT_EQ(ended.history, played.history) << endAfter;
    // Nothing more is shown: no frame of a reel, no pause but the award's,
    // which the platform does not wait for.
    for (const int ms : ended.sleepsAfterEnding) EXPECT_EQ(ms, 2000) << endAfter;
  }
}

}  // namespace
}  // namespace zv::test
