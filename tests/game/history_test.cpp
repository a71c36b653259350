// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game history: what each settled spin and gamble step leaves in the
// slot's file, when the file is written, how it is kept to its last 1,000
// entries, and what happens when it cannot be read or written.
#include "records/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "harness.h"
#include "windows/optionswindow.h"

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

// The game's times are whole seconds.
std::string timeNow(Game& g) { return isoUtc(g.tp.loop.utcMs() / 1000 * 1000); }

struct HistoryFile : ::testing::Test {
  Game g;
  void start(const char* machinepay = "1") {
    storeRecord(g.tp.store, 1, machinepay, "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
  }
  void nextFreeSpin(std::array<int, 5> stops, std::optional<double> multiplierDraw = {}) {
    const int before = g.win->state().run.freespinsplayed;
    g.tp.random.scriptStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
    if (multiplierDraw) g.tp.random.script({*multiplierDraw});
    ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed != before; },
                                       60000));
  }
  void nextCard(int suit) { g.tp.random.script({(suit - 0.5) / 4}); }
};

TEST_F(HistoryFile, APaidSpinIsOneLineWrittenWhenTheGameComesToRest) {
  start();
  EXPECT_TRUE(g.tp.files.appended.empty());
  // Numbered, and stamped with the time its outcome stood, as it was bought.
  const std::string bought = timeNow(g);
  g.spin(1, kThreeJacks);
  // Added at the end of the file, not written whole.
  ASSERT_EQ(g.tp.files.appended, std::vector<std::string>{kFile});
  EXPECT_TRUE(g.tp.files.replaced.empty());
  const std::vector<std::string> lines = fileLines(g);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "{\"seq\":1,\"time\":\"" + bought +
                "\",\"slot\":1,\"kind\":\"paid\",\"lines\":20,\"betperline\":1,\"stake\":20,"
                "\"stops\":[1,5,5,1,3],\"redraws\":0,\"multiplier\":1,\"lineWins\":[{\"line\":1,"
                "\"symbol\":\"Jack\",\"count\":3,\"pay\":5}],\"castles\":1,\"scatterPay\":0,"
                "\"win\":5,\"bankAfter\":985}");
  // Nothing new, nothing written at the next rest.
  g.click("payline", 1);
  EXPECT_EQ(g.tp.files.appended.size(), 1u);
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

// An old entry of the fixtures: a paid spin at BET 1 on 20 lines.
std::string oldEntry(int i) {
  HistoryEntry e;
  e.utcMs = 1'700'000'000'000 + int64_t{i} * 1000;
  e.stops = {1, 1, 1, 1, 1};
  e.lines = 20;
  e.betperline = 1;
  e.stake = 20;
  e.bankAfter = i;
  return historyLine(e);
}

// Lines the game cannot read: cut short, empty, a kind of entry of a later
// version, values it cannot produce, another slot's entry.
const char* const kUnreadable[] = {
    "{\"time\":\"2023-11-14T22:13:20Z\",\"slot\":1,\"kind\":\"pa",
    "",
    "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"bonus\",\"spins\":3,"
    "\"bankAfter\":10}",
    "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"paid\",\"lines\":-3,"
    "\"betperline\":0,\"stake\":0,\"stops\":[1,1,1,1,1],\"redraws\":0,\"multiplier\":1,"
    "\"lineWins\":[],\"castles\":0,\"scatterPay\":0,\"win\":0,\"bankAfter\":2147483647}",
    "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":2,\"kind\":\"take\",\"from\":\"gamble\","
    "\"amount\":5,\"bankAfter\":10}",
    "caf\xc3\xa9 \xff\r",
};

TEST_F(HistoryFile, LinesItCannotReadAreKeptInPlaceByteForByteAndNeverShown) {
  std::string old = oldEntry(1) + "\n";
  for (const char* line : kUnreadable) old += std::string(line) + "\n";
  old += oldEntry(2) + "\n";
  g.tp.files.files[kFile] = old;
  start();
  g.spin(1, kThreeJacks);
  const std::string& now = g.tp.files.files[kFile];
  ASSERT_EQ(now.substr(0, old.size()), old);
  EXPECT_EQ(std::count(now.begin() + old.size(), now.end(), '\n'), 1);
  const auto shown = g.program->history.entries(1);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].bankAfter, 1);
  EXPECT_EQ(shown[1].bankAfter, 2);
  EXPECT_EQ(shown[2].bankAfter, 985);
}

TEST_F(HistoryFile, IsWrittenWholeOnlyNowAndThenKeepingTheNewestThousand) {
  // One game short of the most the file holds before it is cut back, with
  // lines it cannot read among the oldest games and among the newest.
  std::string old;
  const int held = static_cast<int>(History::kKept + History::kTrimAfter) - 1;
  for (int i = 1; i <= held; ++i) {
    old += oldEntry(i) + "\n";
    if (i == 3 || i == held - 2) old += std::string(kUnreadable[2]) + "\n";
  }
  g.tp.files.files[kFile] = old;
  start();
  g.spin(1, kLoseLineOne);  // the most it holds: added
  EXPECT_TRUE(g.tp.files.replaced.empty());
  EXPECT_EQ(g.tp.files.appended.size(), 1u);
  g.spin(1, kLoseLineOne);  // one more: cut back to the newest thousand
  ASSERT_EQ(g.tp.files.replaced, std::vector<std::string>{kFile});
  const std::vector<std::string> lines = fileLines(g);
  ASSERT_EQ(lines.size(), History::kKept + 1);
  EXPECT_EQ(parseHistoryLine(lines.front())->bankAfter, held - 997);
  // The unreadable line among the newest games stays in its place; the one
  // among the games dropped went with them.
  EXPECT_EQ(lines[lines.size() - 5], kUnreadable[2]);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kUnreadable[2])), 1);
  EXPECT_EQ(g.program->history.entries(1).size(), History::kKept);
  // And then games are added again.
  g.spin(1, kLoseLineOne);
  EXPECT_EQ(g.tp.files.replaced.size(), 1u);
  EXPECT_EQ(g.tp.files.appended.size(), 2u);
}

TEST_F(HistoryFile, ALastLineWithoutItsEndIsWhatACrashLeft) {
  struct Case {
    const char* what;
    std::string tail;  // the last bytes of the file, without an end
    bool kept;
  };
  const Case cases[] = {
      {"cut short", oldEntry(3).substr(0, 40), false},
      {"zeros", std::string(300, '\0'), false},
      {"a whole entry", oldEntry(3), true},
  };
  for (const Case& c : cases) {
    Game g;
    const std::string before = oldEntry(1) + "\n" + kUnreadable[2] + "\n" + oldEntry(2) + "\n";
    g.tp.files.files[kFile] = before + c.tail;
    storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    EXPECT_EQ(g.program->history.entries(1).size(), c.kept ? 3u : 2u) << c.what;
    g.spin(1, kLoseLineOne);
    // Written whole once: the lines before it as they were, the tail ended
    // or gone, the new game after.
    const std::string now = g.tp.files.files[kFile];
    ASSERT_EQ(now.substr(0, before.size()), before) << c.what;
    const std::string rest = now.substr(before.size());
    EXPECT_EQ(rest.substr(0, c.kept ? c.tail.size() + 1 : 0), c.kept ? c.tail + "\n" : "")
        << c.what;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), c.kept ? 2 : 1) << c.what;
    EXPECT_EQ(g.program->history.entries(1).back().bankAfter, 980) << c.what;
    g.spin(1, kLoseLineOne);
    EXPECT_EQ(g.tp.files.replaced.size(), 1u) << c.what;
    EXPECT_EQ(g.tp.files.appended.size(), 1u) << c.what;
  }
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

TEST_F(HistoryFile, AFailedWriteIsToldOnceNamingTheFileAndMadeGoodLater) {
  g.tp.files.failWrites = "No space left on device";
  start();
  g.spin(1, kThreeJacks);
  g.spin(1, kLoseLineOne);
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  EXPECT_NE(g.tp.dialogs.shown[0].text.find(
                "/home/player/.local/share/zuruv-valdoran/history/player1.jsonl: No space left"),
            std::string::npos);
  // Room again: the next write puts the games that did not make it there too.
  g.tp.files.failWrites.clear();
  g.spin(1, kLoseLineOne);
  const auto e = fileEntries(g);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].win, 5);
  EXPECT_EQ(e[2].bankAfter, 945);
}

TEST_F(HistoryFile, AWriteThatFailsOnceIsWrittenAgainWithNothingNewToAdd) {
  // The last game of a session: its line does not reach the disk once; the
  // fault passes, and nothing new comes before the program ends.
  start();
  g.spin(1, kThreeJacks);
  g.tp.files.failOnce = "Input/output error";
  g.spin(1, kLoseLineOne);
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  EXPECT_EQ(fileEntries(g).size(), 1u);
  // The next rest, a save with no new game, writes it.
  g.click("cmdfastmoney");
  EXPECT_EQ(fileEntries(g).size(), 2u);

  // A write that fails as the program ends is tried again there.
  g.spin(1, kLoseLineOne);
  g.spin(1, kLoseLineOne);  // gathered, and handed to the files at the end
  g.tp.files.failOnce = "Input/output error";
  testing::internal::CaptureStderr();
  EXPECT_THROW(g.win->closeHandler(), ProgramEnded);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const auto e = fileEntries(g);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e.back().bankAfter, g.t().bank);
}

TEST_F(HistoryFile, AWriteThatKeepsFailingAtTheEndIsToldNotLostInSilence) {
  start();
  g.spin(1, kLoseLineOne);
  g.tp.files.failWrites = "No space left on device";
  g.spin(1, kLoseLineOne);
  testing::internal::CaptureStderr();
  EXPECT_THROW(g.win->closeHandler(), ProgramEnded);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the last games could not be kept in the history: "
                     "/home/player/.local/share/zuruv-valdoran/history/player1.jsonl: "
                     "No space left on device"),
            std::string::npos)
      << err;
}

TEST_F(HistoryFile, LinesThatAreNoEntriesAreKeptByteForByteWithoutBeingRead) {
  // A line far longer than any the game writes, and a long run of empty
  // lines, among games: kept in their places, and the games read.
  const std::string longLine = "[" + std::string(4 * History::kMaxLineBytes, '1') + "]";
  const std::string blanks(100000, '\n');
  const std::string before = oldEntry(1) + "\n" + longLine + "\n" + oldEntry(2) + "\n" + blanks +
                             oldEntry(3) + "\n";
  g.tp.files.files[kFile] = before;
  start();
  EXPECT_EQ(g.program->history.entries(1).size(), 3u);
  // Written whole (the write fails once, so the next is whole): every byte
  // kept, the new game after them.
  g.tp.files.failOnce = "Input/output error";
  g.spin(1, kLoseLineOne);
  g.spin(1, kLoseLineOne);
  ASSERT_EQ(g.tp.files.replaced, std::vector<std::string>{kFile});
  const std::string now = g.tp.files.files[kFile];
  ASSERT_EQ(now.substr(0, before.size()), before);
  EXPECT_EQ(std::count(now.begin() + before.size(), now.end(), '\n'), 2);
  EXPECT_EQ(g.program->history.entries(1).size(), 5u);
}

TEST_F(HistoryFile, EachSlotHasItsOwnFile) {
  storeRecord(g.tp.store, 3, "1", "1", "1", "0", "0", "0", "500", "0", "bo");
  start();
  g.spin(1, kLoseLineOne);
  g.win->form().findMenu("mnuplayer")->onClick();
  g.win->optionsWindow()->form().control("machine", 3).userClick();
  g.win->optionsWindow()->form().control("btnokplayer").userClick();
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
    g.win->optionsWindow()->form().control("Btndeletedetails").userClick();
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

// An entry of each kind: a free spin, a gamble bet lost and one won (at a
// time with milliseconds), a take.
std::vector<HistoryEntry> everyKind() {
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
  // A time with milliseconds keeps them, both ways.
  HistoryEntry won = bet;
  won.utcMs = 1'714'557'603'250;
  won.guess = "clubs";
  won.after = 160;
  return {spin, bet, take, won};
}

TEST(HistoryLine, ReadsBackWhatItWrites) {
  for (const HistoryEntry& e : everyKind()) {
    const auto back = parseHistoryLine(historyLine(e));
    ASSERT_TRUE(back) << historyLine(e);
    EXPECT_EQ(*back, e) << historyLine(e);
  }
  EXPECT_EQ(isoUtc(1'714'557'600'000), "2024-05-01T10:00:00Z");
  EXPECT_EQ(isoUtc(951'782'400'000), "2000-02-29T00:00:00Z");
  EXPECT_EQ(isoUtc(1'714'557'603'250), "2024-05-01T10:00:03.250Z");
  EXPECT_EQ(parseIsoUtc("2024-05-01T10:00:03.25Z"), 1'714'557'603'250);
  EXPECT_EQ(parseIsoUtc("2024-05-01T10:00:03.2509Z"), 1'714'557'603'250);
}

TEST(HistoryLine, EachEntryIsWrittenAsItAlwaysWas) {
  // The same entry makes the same bytes as every earlier version wrote:
  // members in this order, whole numbers, no spaces, texts escaped this way.
  std::vector<HistoryEntry> entries = everyKind();
  HistoryEntry numbered = entries[0];  // a paid spin that wins nothing
  numbered.kind = HistoryEntry::Kind::Paid;
  numbered.seq = 1;
  numbered.lineWins.clear();
  HistoryEntry extremes = entries[1];
  extremes.seq = std::numeric_limits<int32_t>::max();
  extremes.bankAfter = std::numeric_limits<int32_t>::min();
  HistoryEntry escaped = entries[2];
  escaped.from = "q\"b\\n\nt\tr\rc\x01\x1f\x7f\xc3\xa9/";
  entries.insert(entries.end(), {numbered, extremes, escaped});
  const char* const lines[] = {
      R"({"time":"2024-05-01T10:00:00Z","slot":6,"kind":"free","lines":15,"betperline":20,)"
      R"("stake":0,"stops":[22,1,9,14,3],"redraws":3,"multiplier":5,"lineWins":[{"line":4,)"
      R"("symbol":"Knight","count":4,"pay":800},{"line":4,"symbol":"Mace","count":3,)"
      R"("pay":1000}],"castles":2,"scatterPay":300,"win":10500,"bankAfter":-5})",
      R"({"time":"2024-05-01T10:00:01Z","slot":1,"kind":"gamble","guess":"spades",)"
      R"("card":"hearts","before":40,"after":0,"bankAfter":7})",
      R"({"time":"2024-05-01T10:00:02Z","slot":1,"kind":"take","from":"gamble","amount":80,)"
      R"("bankAfter":0})",
      R"({"time":"2024-05-01T10:00:03.250Z","slot":1,"kind":"gamble","guess":"clubs",)"
      R"("card":"hearts","before":40,"after":160,"bankAfter":7})",
      R"({"seq":1,"time":"2024-05-01T10:00:00Z","slot":6,"kind":"paid","lines":15,)"
      R"("betperline":20,"stake":0,"stops":[22,1,9,14,3],"redraws":3,"multiplier":5,)"
      R"("lineWins":[],"castles":2,"scatterPay":300,"win":10500,"bankAfter":-5})",
      R"({"seq":2147483647,"time":"2024-05-01T10:00:01Z","slot":1,"kind":"gamble",)"
      R"("guess":"spades","card":"hearts","before":40,"after":0,"bankAfter":-2147483648})",
      "{\"time\":\"2024-05-01T10:00:02Z\",\"slot\":1,\"kind\":\"take\",\"from\":"
      "\"q\\\"b\\\\n\\nt\\tr\\rc\\u0001\\u001f\x7f\xc3\xa9/\",\"amount\":80,\"bankAfter\":0}",
  };
  ASSERT_EQ(entries.size(), std::size(lines));
  for (size_t k = 0; k < entries.size(); ++k) EXPECT_EQ(historyLine(entries[k]), lines[k]);
}

TEST_F(HistoryFile, TheGamesTimesAreWholeSecondsInMemoryAsOnDisk) {
  start();
  g.tp.loop.advance(1234);
  g.spin(1, kLoseLineOne);
  const HistoryEntry shown = g.program->history.entries(1).back();
  EXPECT_EQ(shown.utcMs % 1000, 0);
  EXPECT_EQ(fileEntries(g).back(), shown);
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
  // Texts are read with their escapes undone.
  const auto escaped = parseHistoryLine(
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":"
      "\"\\u0067am\\u0062le\",\"amount\":5,\"bankAfter\":10,\"note\":\"a \\\"quoted\\\"\\\\ "
      "tab\\t\"}");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->from, "gamble");
}

TEST(HistoryLine, TheReaderHoldsToWholeNumbersTheFirstOfTwinMembersAndShallowNesting) {
  // A take, with something put where the game puts nothing.
  const auto take = [](const std::string& more) {
    return "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\","
           "\"amount\":5" +
           more + ",\"bankAfter\":10}";
  };
  // The deepest of "depth" arrays, one in the other, is that deep below the
  // line's object.
  const auto nested = [](size_t depth) {
    return ",\"note\":" + std::string(depth, '[') + std::string(depth, ']');
  };
  struct Case {
    std::string line;
    std::optional<int32_t> amount;  // nothing: not an entry
  } const cases[] = {
      {take(""), 5},
      // Of two members of one name the first counts, the second is read.
      {take(",\"amount\":7"), 5},
      {take(",\"amount\":\"seven\""), 5},
      {take(",\"amount\":[1,{\"a\":2,\"a\":3}]"), 5},
      {take(",\"amount\":[1,"), std::nullopt},
      // Whole numbers only, as large as 64 bits hold.
      {take(",\"note\":-9223372036854775808"), 5},
      {take(",\"note\":9223372036854775807"), 5},
      {take(",\"note\":9223372036854775808"), std::nullopt},
      {take(",\"note\":-9223372036854775809"), std::nullopt},
      {take(",\"note\":1.5"), std::nullopt},
      {take(",\"note\":1e3"), std::nullopt},
      {take(",\"note\":-"), std::nullopt},
      {take(",\"note\":NaN"), std::nullopt},
      {take(",\"note\":Infinity"), std::nullopt},
      {take(",\"note\":-0"), 5},
      // Values nested 16 deep below the line's object, and no deeper.
      {take(nested(16)), 5},
      {take(nested(17)), std::nullopt},
      {take(",\"note\":" + std::string(16, '[') + "1" + std::string(16, ']')), std::nullopt},
      {take(nested(5000)), std::nullopt},
      {std::string(100000, '['), std::nullopt},
      {std::string(100000, '{'), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto e = parseHistoryLine(c.line);
    EXPECT_EQ(e ? std::optional(e->amount) : std::nullopt, c.amount) << c.line.substr(0, 200);
  }
}

TEST(HistoryLine, ValuesTheGameCannotProduceAreNotEntries) {
  // A paid spin at BET 5 on 10 lines, a gamble bet and a take, each read,
  // then each changed one way the game never writes.
  const std::string spin =
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"paid\",\"lines\":10,"
      "\"betperline\":5,\"stake\":50,\"stops\":[1,5,5,1,3],\"redraws\":0,\"multiplier\":1,"
      "\"lineWins\":[{\"line\":1,\"symbol\":\"Jack\",\"count\":3,\"pay\":25}],\"castles\":2,"
      "\"scatterPay\":50,\"win\":75,\"bankAfter\":1025}";
  const std::string bet =
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"gamble\",\"guess\":\"red\","
      "\"card\":\"hearts\",\"before\":75,\"after\":150,\"bankAfter\":1100}";
  const std::string take =
      "{\"time\":\"2024-05-01T10:00:00Z\",\"slot\":1,\"kind\":\"take\",\"from\":\"gamble\","
      "\"amount\":150,\"bankAfter\":1100}";
  for (const std::string* line : {&spin, &bet, &take})
    ASSERT_TRUE(parseHistoryLine(*line)) << *line;
  struct Change {
    const std::string* line;
    const char* from;
    const char* to;
  };
  const Change impossible[] = {
      {&spin, "\"stake\":50", "\"stake\":-3"},
      {&spin, "\"stake\":50", "\"stake\":40"},
      {&spin, "\"lines\":10", "\"lines\":-3"},
      {&spin, "\"lines\":10", "\"lines\":7"},
      {&spin, "\"betperline\":5", "\"betperline\":4"},
      {&spin, "\"kind\":\"paid\"", "\"kind\":\"free\""},  // a free spin stakes nothing
      {&spin, "\"redraws\":0", "\"redraws\":-1"},
      {&spin, "\"multiplier\":1", "\"multiplier\":4"},
      {&spin, "\"line\":1,", "\"line\":15,"},  // ten lines played
      {&spin, "\"symbol\":\"Jack\"", "\"symbol\":\"Joker\""},
      {&spin, "\"count\":3", "\"count\":6"},
      {&spin, "\"pay\":25", "\"pay\":0"},
      {&spin, "\"castles\":2", "\"castles\":6"},
      {&spin, "\"scatterPay\":50", "\"scatterPay\":60"},
      {&spin, "\"win\":75", "\"win\":-75"},
      {&spin, "\"slot\":1", "\"slot\":7"},
      {&spin, "10:00:00Z", "10:00:60Z"},
      {&spin, "10:00:00Z", "10:00:00 and laterZ"},
      {&spin, "10:00:00Z", "10:00:00.Z"},
      {&spin, "10:00:00Z", "10:00:00.1234567890Z"},
      {&spin, "10:00:00Z", "10:00:00Z "},
      {&bet, "\"after\":150", "\"after\":300"},  // a colour only doubles
      {&bet, "\"after\":150", "\"after\":75"},   // 150 fits: no reason to keep 75
      {&bet, "\"guess\":\"red\"", "\"guess\":\"green\""},
      {&bet, "\"card\":\"hearts\"", "\"card\":\"joker\""},
      {&bet, "\"before\":75", "\"before\":-75"},
      {&take, "\"from\":\"gamble\"", "\"from\":\"bank\""},
      {&take, "\"amount\":150", "\"amount\":-150"},
  };
  for (const Change& c : impossible) {
    std::string line = *c.line;
    const size_t at = line.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    line.replace(at, std::string_view(c.from).size(), c.to);
    EXPECT_FALSE(parseHistoryLine(line)) << line;
  }
  // A win that no longer fits when doubled stays as it was.
  std::string kept = bet;
  for (const std::string from : {"\"before\":75", "\"after\":150"})
    kept.replace(kept.find(from), from.size(), from.substr(0, from.find(':') + 1) + "2000000000");
  EXPECT_TRUE(parseHistoryLine(kept)) << kept;
}

}  // namespace
}  // namespace zv::test
