// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game history: what each settled spin and gamble step leaves in the
// slot's file, when the file is written, how it is kept to its last 1,000
// entries, and what happens when it cannot be read or written.
#include "records/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "harness.h"
#include "records/optionswindow.h"

namespace zv::test {
namespace {

constexpr std::array<int, 5> kLoseLineOne = {2, 2, 2, 2, 2};
// Line 11: Jack, Shield, Jack; the Shield takes part in the pay.
constexpr std::array<int, 5> kShieldPays = {1, 1, 4, 1, 1};
constexpr std::array<int, 5> kNothing = {2, 1, 3, 1, 1};

const char* const kFile = "data/history/player1.jsonl";

std::vector<std::string> fileLines(Game& g, const std::string& key = kFile) {
  std::vector<std::string> lines;
  auto it = g.tp.files.files.find(key);
  if (it == g.tp.files.files.end()) return lines;
  std::istringstream in(it->second);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<HistoryEntry> fileEntries(Game& g) {
  std::vector<HistoryEntry> out;
  for (const std::string& line : fileLines(g)) {
    auto e = parseHistoryLine(line);
    EXPECT_TRUE(e) << line;
    if (e) out.push_back(*e);
  }
  return out;
}

std::string timeNow(Game& g) { return isoUtc(g.tp.loop.utcMs()); }

struct HistoryFile : ::testing::Test {
  Game g;
  void start(const char* machinepay = "1") {
    storeRecord(g.tp.store, 1, machinepay, "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  void nextFreeSpin(std::array<int, 5> stops, std::optional<double> multiplierDraw = {}) {
    const int before = g.win->freespinsplayed;
    g.tp.random.scriptStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
    if (multiplierDraw) g.tp.random.script({*multiplierDraw});
    ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->freespinsplayed != before; }, 60000));
  }
  void nextCard(int suit) { g.tp.random.script({(suit - 0.5) / 4}); }
};

TEST_F(HistoryFile, APaidSpinIsOneLineWrittenWhenTheGameComesToRest) {
  start();
  EXPECT_TRUE(g.tp.files.replaced.empty());
  g.spin(1, kThreeJacks);
  ASSERT_EQ(g.tp.files.replaced, std::vector<std::string>{kFile});
  const std::vector<std::string> lines = fileLines(g);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "{\"time\":\"" + timeNow(g) +
                "\",\"slot\":1,\"kind\":\"paid\",\"lines\":20,\"betperline\":1,\"stake\":20,"
                "\"stops\":[1,5,5,1,3],\"redraws\":0,\"multiplier\":1,\"lineWins\":[{\"line\":1,"
                "\"symbol\":\"Jack\",\"count\":3,\"pay\":5}],\"castles\":1,\"scatterPay\":0,"
                "\"win\":5,\"bankAfter\":985}");
  // Nothing new, nothing written at the next rest.
  g.click("payline", 1);
  EXPECT_EQ(g.tp.files.replaced.size(), 1u);
}

TEST_F(HistoryFile, ADiscardedOutcomeIsCountedNotKept) {
  start("4");
  g.click("payline", 1);  // one line: stake 1, so three Jacks are far above the threshold
  g.tp.random.scriptStops(1, 5, 5, 1, 3);
  g.tp.random.scriptPick(2, 4);  // the payout level throws it away
  g.tp.random.scriptStops(2, 2, 2, 2, 2);
  g.click("play", 1);
  ASSERT_EQ(g.t().games, 1);
  const auto entries = fileEntries(g);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].stops, (std::array<int16_t, 5>{2, 2, 2, 2, 2}));
  EXPECT_EQ(entries[0].redraws, 1);
  EXPECT_EQ(entries[0].win, 0);
  EXPECT_EQ(entries[0].stake, 1);
  EXPECT_EQ(entries[0].bankAfter, 999);
  // The count starts again with the next spin.
  g.spin(1, kLoseLineOne);
  EXPECT_EQ(fileEntries(g).back().redraws, 0);
}

TEST_F(HistoryFile, ARunIsItsPaidSpinItsFreeSpinsAndItsTakeWin) {
  start();
  g.spin(1, kThreeCastles);
  nextFreeSpin(kShieldPays, 0.0);  // x10 through the Shield
  for (int i = 3; i <= 16; ++i) nextFreeSpin(kNothing);
  ASSERT_TRUE(g.c("takewin").visible());
  g.click("takewin");
  const auto e = fileEntries(g);
  ASSERT_EQ(e.size(), 17u);

  EXPECT_EQ(e[0].kind, HistoryEntry::Kind::Paid);
  EXPECT_EQ(e[0].stake, 20);
  EXPECT_EQ(e[0].castles, 3);
  EXPECT_EQ(e[0].scatterPay, 100);
  EXPECT_EQ(e[0].win, 100);
  // The run is charged its one stake and its total so far counts as paid.
  EXPECT_EQ(e[0].bankAfter, 1080);

  EXPECT_EQ(e[1].kind, HistoryEntry::Kind::Free);
  EXPECT_EQ(e[1].stake, 0);
  EXPECT_EQ(e[1].multiplier, 10);
  EXPECT_EQ(e[1].lineWins, (std::vector<HistoryLineWin>{{11, "Jack", 3, 5}}));
  EXPECT_EQ(e[1].win, 50);
  EXPECT_EQ(e[1].bankAfter, 1130);

  // A spin that wins nothing leaves the credits where they were, the last
  // one too (it keeps the stake the run was charged all along).
  for (size_t i = 2; i < 16; ++i) {
    EXPECT_EQ(e[i].kind, HistoryEntry::Kind::Free) << i;
    EXPECT_EQ(e[i].win, 0) << i;
    EXPECT_EQ(e[i].bankAfter, 1130) << i;
  }
  EXPECT_EQ(e[16].kind, HistoryEntry::Kind::Take);
  EXPECT_EQ(e[16].from, "freespins");
  EXPECT_EQ(e[16].amount, 150);
  EXPECT_EQ(e[16].bankAfter, 1130);
  EXPECT_EQ(e[16].bankAfter, g.t().bank);
}

TEST_F(HistoryFile, GambleStepsAndTakeWin) {
  start();
  g.spin(6, kThreeJacks);  // BET 20 on 20 lines: stake 400, win 100
  g.click("doublebutton");
  nextCard(1);
  g.click("betred");  // hearts: 200
  nextCard(2);
  g.click("suitbet", 2);  // clubs: 800
  g.click("cancelbet");
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  nextCard(3);
  g.click("betblack");  // diamonds: lost
  g.tp.loop.advance(5000);

  const auto e = fileEntries(g);
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].bankAfter, 700);
  struct Step {
    const char* guess;
    const char* card;
    int32_t before, after, bankAfter;
  };
  const Step bets[] = {{"red", "hearts", 100, 200, 800}, {"clubs", "clubs", 200, 800, 1400}};
  for (int i = 0; i < 2; ++i) {
    const HistoryEntry& s = e[1 + i];
    EXPECT_EQ(s.kind, HistoryEntry::Kind::Gamble);
    EXPECT_EQ(s.guess, bets[i].guess);
    EXPECT_EQ(s.card, bets[i].card);
    EXPECT_EQ(s.before, bets[i].before);
    EXPECT_EQ(s.after, bets[i].after);
    EXPECT_EQ(s.bankAfter, bets[i].bankAfter);
  }
  EXPECT_EQ(e[3].kind, HistoryEntry::Kind::Take);
  EXPECT_EQ(e[3].from, "gamble");
  EXPECT_EQ(e[3].amount, 800);
  EXPECT_EQ(e[3].bankAfter, 1400);
  EXPECT_EQ(e[5].guess, "black");
  EXPECT_EQ(e[5].card, "diamonds");
  EXPECT_EQ(e[5].after, 0);
  EXPECT_EQ(e[4].bankAfter, 1100);
  EXPECT_EQ(e[5].bankAfter, 1000);  // the gambled win is gone
  EXPECT_EQ(g.t().bank, 1000);
}

TEST_F(HistoryFile, KeepsTheNewestThousandAndDropsDamagedLines) {
  std::string old;
  for (int i = 1; i <= 1000; ++i) {
    HistoryEntry e;
    e.utcMs = 1'700'000'000'000 + i * 1000;
    e.stops = {1, 1, 1, 1, 1};
    e.lines = 20;
    e.betperline = 1;
    e.stake = 20;
    e.bankAfter = i;
    old += historyLine(e) + "\n";
    if (i == 500) old += "{\"time\":\"2023-11-14T22:13:20Z\",\"slot\":1,\"kind\":\"pa\n\n";
  }
  g.tp.files.files[kFile] = old;
  start();
  g.spin(1, kThreeJacks);
  const auto e = fileEntries(g);
  ASSERT_EQ(e.size(), History::kKept);
  EXPECT_EQ(e.front().bankAfter, 2);
  EXPECT_EQ(e[998].bankAfter, 1000);
  EXPECT_EQ(e.back().bankAfter, 985);
}

TEST_F(HistoryFile, AFileThatCannotBeReadIsNeverWrittenOverAndItsGamesWait) {
  g.tp.files.failReads = "Permission denied";
  start();
  g.spin(1, kThreeJacks);
  g.spin(1, kLoseLineOne);
  EXPECT_TRUE(g.tp.files.replaced.empty());
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);  // told once
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("Permission denied"), std::string::npos);
  g.tp.files.failReads.clear();
  g.spin(1, kLoseLineOne);
  EXPECT_EQ(fileEntries(g).size(), 3u);
}

TEST_F(HistoryFile, AFailedWriteIsToldOnceNamingTheFile) {
  g.tp.files.failWrites = "No space left on device";
  start();
  g.spin(1, kThreeJacks);
  g.spin(1, kLoseLineOne);
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find(
                "/home/player/.local/share/zuruv-valdoran/history/player1.jsonl: No space left"),
            std::string::npos);
}

TEST_F(HistoryFile, EachSlotHasItsOwnFile) {
  storeRecord(g.tp.store, 3, "1", "1", "1", "0", "0", "0", "500", "0", "bo");
  start();
  g.spin(1, kLoseLineOne);
  g.win->form().findMenu("mnuplayer")->onClick();
  g.win->optionsWindow()->c("machine", 3).userClick();
  g.win->optionsWindow()->c("btnokplayer").userClick();
  g.spin(1, kLoseLineOne);
  EXPECT_EQ(fileLines(g).size(), 1u);
  const auto three = fileLines(g, "data/history/player3.jsonl");
  ASSERT_EQ(three.size(), 1u);
  EXPECT_EQ(parseHistoryLine(three[0])->slot, 3);
  EXPECT_EQ(parseHistoryLine(three[0])->bankAfter, 480);
}

TEST_F(HistoryFile, DeletingThePlayersDetailsDeletesTheHistoryAfterYes) {
  start();
  g.spin(1, kLoseLineOne);
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    g.win->form().findMenu("mnuplayer")->onClick();
    g.tp.dialogs.answers.push_back(answer);
    g.win->optionsWindow()->c("Btndeletedetails").userClick();
    EXPECT_EQ(g.tp.files.files.count(kFile), answer == MsgResult::No ? 1u : 0u);
  }
  EXPECT_EQ(g.tp.files.removed, std::vector<std::string>{kFile});
  g.click("cmdfastmoney");  // the credits went with the details
  g.spin(1, kLoseLineOne);
  EXPECT_EQ(fileLines(g).size(), 1u);  // a fresh history
}

TEST_F(HistoryFile, TheEndOfTheProgramWritesWhatIsGatheredAndWaitsForTheDisk) {
  start();
  g.spin(1, kThreeCastles);
  for (int i = 2; i <= 16; ++i) {
    g.tp.random.scriptStops(2, 1, 3, 1, 1);
    g.tp.random.script({0.99});  // the multiplier draw
  }
  // Closing in the middle of the run plays it out and takes it first.
  EXPECT_THROW(g.win->closeHandler(), ProgramEnded);
  const auto e = fileEntries(g);
  ASSERT_EQ(e.size(), 17u);
  EXPECT_EQ(e.back().kind, HistoryEntry::Kind::Take);
  EXPECT_EQ(e.back().bankAfter, g.t().bank);
  EXPECT_GE(g.tp.files.settles, 1);
}

TEST(HistoryLine, ReadsBackWhatItWrites) {
  HistoryEntry spin;
  spin.kind = HistoryEntry::Kind::Free;
  spin.utcMs = 1'714'557'600'000;
  spin.slot = 6;
  spin.lines = 15;
  spin.betperline = 20;
  spin.stops = {22, 1, 9, 14, 3};
  spin.redraws = 3;
  spin.multiplier = 5;
  spin.lineWins = {{4, "Knight", 4, 800}, {4, "Mace", 3, 1000}};
  spin.castles = 2;
  spin.scatterPay = 300;
  spin.win = 10500;
  spin.bankAfter = -5;
  HistoryEntry bet;
  bet.kind = HistoryEntry::Kind::Gamble;
  bet.utcMs = 1'714'557'601'000;
  bet.guess = "spades";
  bet.card = "hearts";
  bet.before = 40;
  bet.bankAfter = 7;
  HistoryEntry take;
  take.kind = HistoryEntry::Kind::Take;
  take.utcMs = 1'714'557'602'000;
  take.from = "gamble";
  take.amount = 80;
  for (const HistoryEntry& e : {spin, bet, take}) {
    const auto back = parseHistoryLine(historyLine(e));
    ASSERT_TRUE(back) << historyLine(e);
    EXPECT_EQ(*back, e) << historyLine(e);
  }
  EXPECT_EQ(isoUtc(1'714'557'600'000), "2024-05-01T10:00:00Z");
  EXPECT_EQ(isoUtc(951'782'400'000), "2000-02-29T00:00:00Z");
}

TEST(HistoryLine, DamagedLinesAreNotEntries) {
  const std::string good =
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\","
      "\"amount\":5,\"bankAfter\":10}";
  ASSERT_TRUE(parseHistoryLine(good));
  // Spaces and members the game does not know are read all the same.
  EXPECT_TRUE(parseHistoryLine(
      "{ \"time\" : \"2024-05-01T10:00:00.250Z\", \"slot\": 1, \"kind\": \"take\", \"from\": "
      "\"gamble\", \"amount\": 5, \"bankAfter\": 10, \"note\": [1, {\"a\": null}] }"));
  const char* const damaged[] = {
      "",
      "not json",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\"",
      "{\"time\":\"2024-13-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\","
      "\"amount\":5,\"bankAfter\":10}",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"bonus\",\"bankAfter\":10}",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\","
      "\"amount\":\"5\",\"bankAfter\":10}",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\","
      "\"amount\":99999999999,\"bankAfter\":10}",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"paid\",\"lines\":20,"
      "\"betperline\":1,\"stake\":20,\"stops\":[1,5,5,1],\"redraws\":0,\"multiplier\":1,"
      "\"lineWins\":[],\"castles\":1,\"scatterPay\":0,\"win\":5,\"bankAfter\":985}",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"paid\",\"lines\":20,"
      "\"betperline\":1,\"stake\":20,\"stops\":[1,5,5,1,23],\"redraws\":0,\"multiplier\":1,"
      "\"lineWins\":[],\"castles\":1,\"scatterPay\":0,\"win\":5,\"bankAfter\":985}",
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"paid\",\"lines\":20,"
      "\"betperline\":1,\"stake\":20,\"stops\":[1,5,5,1,3],\"redraws\":0,\"multiplier\":1,"
      "\"lineWins\":[{\"line\":21,\"symbol\":\"Jack\",\"count\":3,\"pay\":5}],\"castles\":1,"
      "\"scatterPay\":0,\"win\":5,\"bankAfter\":985}",
  };
  for (const char* line : damaged) EXPECT_FALSE(parseHistoryLine(line)) << line;
  // Texts come back with their escapes undone.
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Take;
  e.from = "a \"quoted\"\\ tab\t and \x01";
  EXPECT_EQ(parseHistoryLine(historyLine(e))->from, e.from);
}

}  // namespace
}  // namespace zv::test
