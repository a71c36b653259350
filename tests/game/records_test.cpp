// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "harness.h"
#include "windows/optionswindow.h"

namespace zv::test {
namespace {

// t is a reference into the totals that books holds, so setting t sets what SavePlayerRecord
// writes. store and books are declared first so they exist before t and records bind to them.
struct Store : ::testing::Test {
  MemoryStore store;
  Books books;
  MachineTotals& t = books.recordForTests();
  PlayerStore records{store, books};
};

TEST_F(Store, SaveWritesNineKeysInOrderToTheSlotSectionThenTheHistoryNumber) {
  t.playerslot = "3";
  t.machinepay = 2;
  t.winroll = 1;
  t.reelspeed = 8;
  t.amountinvested = 5000;
  t.wager = 400;
  t.total = 380;
  t.bank = -150;
  t.games = 20;
  t.currentplayer = "Ann Bo";
  // Slot text "3" picks section player3. The nine fields go out in this fixed order, and
  // sequence=0 follows them, so the order of writes is compared as well as the values.
  records.SavePlayerRecord();
  EXPECT_EQ(store.writes,
            (std::vector<std::string>{"player3/machinepay=2", "player3/winroll=1",
                                      "player3/reelspeed=8", "player3/amountinvested=5000",
                                      "player3/wager=400", "player3/total=380", "player3/bank=-150",
                                      "player3/games=20", "player3/currentplayer=Ann Bo",
                                      "player3/sequence=0"}));
  // flushes counts the store's flushes; a save must make at least one.
  EXPECT_GE(store.flushes, 1);
  Books back;
  // A second Books loaded from slot 3 reads the values back, including a negative bank and a name
  // with a space.
  PlayerStore(store, back).LoadPlayerRecordSelection(3);
  EXPECT_EQ(back.totals().bank, -150);
  EXPECT_EQ(back.totals().currentplayer, "Ann Bo");
  EXPECT_EQ(back.totals().reelspeed, 8);
}

TEST_F(Store, SlotTextOutsideOneToSixSavesToPlainPlayer) {
  t.playerslot = "9";
  // Slot text "9" is outside 1 to 6, so the record goes to the plain section "player". Its bank is
  // the untouched default, written as "0".
  records.SavePlayerRecord();
  EXPECT_EQ(store.get("player", "bank"), "0");
  EXPECT_EQ(PlayerStore::sectionFor("6"), "player6");
  EXPECT_EQ(PlayerStore::sectionFor(""), "player");
}

TEST_F(Store, FailedWritesAreSkippedOneByOne) {
  // The nine record fields plus sequence, in the order they are written.
  const std::vector<std::string> keys = {"machinepay",     "winroll", "reelspeed",
                                         "amountinvested", "wager",   "total",
                                         "bank",           "games",   "currentplayer",
                                         "sequence"};
  t.playerslot = "4";
  t.bank = 321;
  t.currentplayer = "eve";
  for (const std::string& failing : keys) {
    // Each key in turn cannot be written: the eight others still are, in order.
    store.values.clear();
    store.writes.clear();
    store.failKeys = {failing};
    records.SavePlayerRecord();
    std::vector<std::string> written;
    // Only "section/key" is kept: "player4/bank=321" becomes "player4/bank".
    for (const std::string& w : store.writes) written.push_back(w.substr(0, w.find('=')));
    std::vector<std::string> others;
    for (const std::string& k : keys)
      if (k != failing) others.push_back("player4/" + k);
    EXPECT_EQ(written, others) << failing << " failing";
    // The failing key has no value at all. The bank and the name still hold theirs unless one of
    // them is the key that failed.
    EXPECT_EQ(store.get("player4", failing), std::nullopt) << failing;
    if (failing != "bank") {
      EXPECT_EQ(store.get("player4", "bank"), "321");
    }
    if (failing != "currentplayer") {
      EXPECT_EQ(store.get("player4", "currentplayer"), "eve");
    }
  }
  // A store that takes no write at all: nothing written, nothing thrown.
  store.failKeys.clear();
  store.values.clear();
  // With failWrites every write is rejected. SavePlayerRecord must still return normally; an
  // exception escaping would fail the test.
  store.failWrites = true;
  records.SavePlayerRecord();
  EXPECT_TRUE(store.values.empty());
}

TEST_F(Store, SelectionFormDefaultsAndItsReelSpeedRule) {
  // A vacant slot: 4, 0, 1, zeros and no name.
  t.bank = 999;
  t.currentplayer = "old";
  records.LoadPlayerRecordSelection(2);
  EXPECT_EQ(t.playerslot, "2");
  EXPECT_EQ(t.machinepay, 4);
  EXPECT_EQ(t.winroll, 0);
  EXPECT_EQ(t.reelspeed, 1);
  EXPECT_EQ(t.bank, 0);
  EXPECT_EQ(t.currentplayer, "");

  // A stored payout of 0 stays 0 through the selection form.
  storeRecord(store, 4, "0", "1", "8", "0", "0", "0", "10", "3", "cy");
  records.LoadPlayerRecordSelection(4);
  EXPECT_EQ(t.machinepay, 0);
  EXPECT_EQ(t.reelspeed, 8);

  // A removed "games" makes the reel speed 1 whatever was stored.
  store.values.erase({"sad", "player4", "games"});
  records.LoadPlayerRecordSelection(4);
  EXPECT_EQ(t.games, 0);
  EXPECT_EQ(t.reelspeed, 1);
  EXPECT_EQ(t.bank, 10);
}

TEST_F(Store, StartUpFormKeepsWhatDoesNotConvert) {
  // Same slot shape in slot 1, machinepay 2, with "games" removed before the start-up form reads
  // it.
  storeRecord(store, 1, "2", "1", "8", "0", "0", "0", "10", "3", "cy");
  store.values.erase({"sad", "player1", "games"});
  t.games = 0;
  records.LoadPlayerRecordStartup();
  EXPECT_EQ(t.reelspeed, 8);  // unlike the selection form
  EXPECT_EQ(t.games, 0);
  // With every read failing, a fresh Books loaded through the start-up form gets bank 0 and slot
  // "1".
  store.failReads = true;
  Books fresh;
  PlayerStore(store, fresh).LoadPlayerRecordStartup();
  EXPECT_EQ(fresh.totals().bank, 0);
  EXPECT_EQ(fresh.totals().playerslot, "1");
}

TEST_F(Store, ResetKeepsNameAndSettings) {
  t.playerslot = "2";
  t.machinepay = 0;
  t.reelspeed = 4;
  t.winroll = 1;
  t.bank = t.wager = t.total = t.games = t.amountinvested = 50;
  t.currentplayer = "dee";
  // Reset zeroes the five counters (each 50 here) and brings machinepay 0 back to 4. It writes
  // slot 2 with the name "dee" and the reel speed 4 kept.
  records.ResetPlayerTotals();
  EXPECT_EQ(t.machinepay, 4);
  EXPECT_EQ(t.bank + t.wager + t.total + t.games + t.amountinvested, 0);
  EXPECT_EQ(store.get("player2", "currentplayer"), "dee");
  EXPECT_EQ(store.get("player2", "reelspeed"), "4");
  // ReadSlotName reads a slot's stored name; slot 5 was never written and gives "".
  EXPECT_EQ(records.ReadSlotName(2), "dee");
  EXPECT_EQ(records.ReadSlotName(5), "");
}

TEST(ShutDown, ClosingSavesRestoresTheDisplayAndEnds) {
  Game g;
  storeRecord(g.tp.store, 1, "4", "0", "1", "0", "0", "0", "100", "0", "ann");
  ASSERT_TRUE(g.start());
  // COINSIN adds 15 to both bank and amount invested: 100 becomes 115.
  g.click("COINSIN");
  // Empties the sound log, so the next call returns only what closing plays.
  g.sounds();
  EXPECT_THROW(g.win->form().userClose(), ProgramEnded);
  EXPECT_EQ(g.sounds(), std::vector<std::string>{"stop"});
  EXPECT_EQ(g.tp.store.get("player1", "bank"), "115");
  EXPECT_EQ(g.tp.store.get("player1", "amountinvested"), "15");
  // One change switched the display at start-up and the second restores it: zero width and height
  // with the same fields mask the start-up change uses.
  ASSERT_EQ(g.tp.display.changes.size(), 2u);
  EXPECT_EQ(g.tp.display.changes[1].pelsWidth, 0u);
  EXPECT_EQ(g.tp.display.changes[1].pelsHeight, 0u);
  EXPECT_EQ(g.tp.display.changes[1].fields, 0x00180000u);
}

TEST(ShutDown, AValueThatIsNoNumberIsToldOnceBeforeItIsWrittenOver) {
  Game g;
  storeRecord(g.tp.store, 1, "4", "0", "1", "5000", "80", "0", "4920", "7", "ann");
  // The bank holds 4920, a NUL and more text (nine bytes), so it does not convert. The empty wager
  // counts as missing and is not reported.
  g.tp.store.set("player1", "bank", std::string("4920\0junk", 9));
  g.tp.store.set("player1", "wager", "");  // missing: no fault
  // Slot 2's reel speed "x" does not convert either, but nothing reads slot 2 until it is chosen.
  storeRecord(g.tp.store, 2, "4", "0", "x", "0", "0", "0", "10", "1", "bo");
  ASSERT_TRUE(g.start());
  // Exactly one message at start-up. It names the file and "[player1] bank" and leaves the empty
  // wager out.
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  const std::string& told = g.tp.dialogs.shown[0].text;
  EXPECT_NE(told.find("sad.ini"), std::string::npos) << told;
  EXPECT_NE(told.find("[player1] bank"), std::string::npos) << told;
  EXPECT_EQ(told.find("wager"), std::string::npos) << told;
  // Read as the file has always been: the field as it was.
  EXPECT_EQ(g.t().bank, 0);
  EXPECT_TRUE(g.tp.store.writes.empty());  // told before anything is written
  // Another slot's bad value is told when that slot is loaded, once.
  for (int round = 0; round < 2; ++round) {
    g.win->form().findMenu("mnuplayer")->onClick();
    g.win->optionsWindow()->form().control("machine", 2).userClick();
    g.win->optionsWindow()->form().control("machine", 1).userClick();
    g.win->optionsWindow()->form().userClose();
  }
  ASSERT_EQ(g.tp.dialogs.shown.size(), 2u);
  EXPECT_NE(g.tp.dialogs.shown[1].text.find("[player2] reelspeed"), std::string::npos);
  EXPECT_EQ(g.tp.dialogs.shown[1].text.find("[player1]"), std::string::npos);
}

TEST(ShutDown, FirstRunCreatesTheSectionWithAnEmptyName) {
  Game g;
  ASSERT_TRUE(g.start());
  // On an empty store, closing writes all ten keys of player1: defaults machinepay 4 and reel
  // speed 1, an empty name, and sequence 0.
  EXPECT_THROW(g.win->closeHandler(), ProgramEnded);
  EXPECT_EQ(g.tp.store.writes.size(), 10u);
  EXPECT_EQ(g.tp.store.get("player1", "sequence"), "0");
  EXPECT_EQ(g.tp.store.get("player1", "currentplayer"), "");
  EXPECT_EQ(g.tp.store.get("player1", "machinepay"), "4");
  EXPECT_EQ(g.tp.store.get("player1", "reelspeed"), "1");
}

TEST(ShutDown, SystemRequestSavesOnlyOnceTheRecordIsLoaded) {
  Game early;
  storeRecord(early.tp.store, 1, "4", "0", "1", "0", "0", "0", "500", "0", "ann");
  // Before start() no record is loaded, so a system shutdown writes nothing and the stored bank
  // 500 is left as it was.
  EXPECT_THROW(early.win->systemShutdown(), ProgramEnded);
  EXPECT_TRUE(early.tp.store.writes.empty());
  EXPECT_EQ(early.tp.store.get("player1", "bank"), "500");

  Game late;
  storeRecord(late.tp.store, 1, "4", "0", "1", "0", "0", "0", "500", "0", "ann");
  ASSERT_TRUE(late.start());
  late.click("COINSIN");
  // Once the record is loaded, the same request saves it, including the 15 just added: 515.
  EXPECT_THROW(late.win->systemShutdown(), ProgramEnded);
  EXPECT_EQ(late.tp.store.get("player1", "bank"), "515");
}

TEST(DisplayServices, ModeRecordCarriesTheLastEnumeratedMode) {
  FakeDisplay d;
  DisplayServices s(d);
  // Requested sizes are rounded to the nearest pixel: 640.4 gives 640 and 479.6 gives 480.
  s.SetScreenResolution(640.4f, 479.6f);
  ASSERT_EQ(d.changes.size(), 1u);
  EXPECT_EQ(d.changes[0].pelsWidth, 640u);
  EXPECT_EQ(d.changes[0].pelsHeight, 480u);
  EXPECT_EQ(d.changes[0].fields, 0x00180000u);
  EXPECT_EQ(d.changes[0].bitsPerPel, 32u);  // from the last mode listed
  s.RestoreScreenResolution();
  EXPECT_EQ(d.changes[1].pelsWidth, 0u);
  EXPECT_EQ(d.changes[1].pelsHeight, 0u);
  int32_t dpi = 0;
  d.dpi = 120;
  // 120 dpi is not small. The measured value is still written to dpi.
  EXPECT_FALSE(s.IsScreenFontSmall(dpi));
  EXPECT_EQ(dpi, 120);
  d.dpi = std::nullopt;
  // When no measurement is possible the answer is again false, and dpi keeps 120.
  EXPECT_FALSE(s.IsScreenFontSmall(dpi));
  EXPECT_EQ(dpi, 120);  // a failed measurement keeps the last value
}

}  // namespace
}  // namespace zv::test
