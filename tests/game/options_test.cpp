// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "harness.h"
#include "windows/optionswindow.h"
#include "windows/playername.h"

namespace zv::test {
namespace {

// A started game whose slot 1 belongs to ann (lower case): 10 games, 200
// wagered, 190 won, 500 in the bank after 1500 inserted, win counter on,
// reel speed 4, payout Loose. Slot 3 belongs to Bob; the others are vacant.
struct Options : ::testing::Test {
  // The fixture owns a single Game per test; each test body reads and drives it through the
  // helpers below.
  Game g;
  void SetUp() override {
    // The fields after the slot number load as machinepay, winroll, reelspeed, amountinvested,
    // wager, total, bank, games and name. The later tests read them back in that order: payout 2,
    // counter on, speed 4, 1500 invested, 200 wagered, 190 won, 500 in the bank, 10 games.
    storeRecord(g.tp.store, 1, "2", "1", "4", "1500", "200", "190", "500", "10", "ann");
    // Bob's record: payout 1, counter off, speed 10, 15 invested, 40 wagered, nothing won, bank 0,
    // 2 games.
    storeRecord(g.tp.store, 3, "1", "0", "10", "15", "40", "0", "0", "2", "Bob");
    ASSERT_TRUE(g.start());
  }
  OptionsWindow& open() {
    // Drains the sounds queued so far, so a test's next g.sounds() holds only what the menu click
    // caused.
    g.sounds();
    // Clearing the write log here lets tests check only the writes made from the menu click
    // onward.
    g.tp.store.writes.clear();
    g.win->form().findMenu("mnuplayer")->onClick();
    EXPECT_NE(g.win->optionsWindow(), nullptr);
    return *g.win->optionsWindow();
  }
  // Each open() makes a new window, so this re-reads the pointer on every call rather than keeping
  // a reference.
  OptionsWindow& w() { return *g.win->optionsWindow(); }
  std::string cap(std::string_view name) { return w().form().control(name).caption(); }
  std::string cap(std::string_view name, int i) { return w().form().control(name, i).caption(); }
  void type(const std::string& text) { Game::type(w().form(), text); }
  std::optional<std::string> stored(int slot, const char* key) {
    return g.tp.store.get("player" + std::to_string(slot), key);
  }
};

TEST_F(Options, OpeningShowsTheSlotsTheLiveRecordAndItsSettings) {
  // These live values differ from slot 1's stored record. The opening must save them first, or
  // reloading the slot would show 10 games and 500 again.
  g.t().bank = 650;  // played since start-up: saved before the slot reloads
  g.t().games = 12;
  g.t().wager = 260;
  g.t().amountinvested = 1500;
  open();
  // Opening plays two clicks.
  EXPECT_EQ(g.sounds(), (std::vector<std::string>{"sndclick", "sndclick"}));
  EXPECT_TRUE(w().form().visible());
  EXPECT_EQ(w().form().left(), 0);
  EXPECT_EQ(w().form().top(), 0);
  EXPECT_EQ(w().form().caption(), "Valdoran Options");
  EXPECT_FALSE(g.win->form().enabled());
  EXPECT_FALSE(g.c("doublebutton").enabled());
  // Proves the save happened before the reload: 650 reached the store.
  EXPECT_EQ(stored(1, "bank"), "650");

  EXPECT_EQ(cap("machine", 1), "ANN");
  EXPECT_EQ(cap("machine", 2), "Vacant");
  EXPECT_EQ(cap("machine", 3), "BOB");
  for (int n = 4; n <= 6; ++n) EXPECT_EQ(cap("machine", n), "Vacant");
  EXPECT_TRUE(w().form().control("machine", 1).value());
  // The delete button keeps the name's own case, while the slot buttons and captions show it in
  // capitals.
  EXPECT_EQ(cap("Btndeletedetails"), "Delete Currentplayer  (ann) Details");
  EXPECT_EQ(g.win->form().caption(), "Current Player       ANN");
  EXPECT_EQ(cap("lblcurrentplayer"), "Current Player    ANN");

  EXPECT_TRUE(w().form().control("wincounter", 1).value());
  EXPECT_EQ(cap("wincounter", 1), "Wincounter ON");
  EXPECT_EQ(cap("wincounter", 2), "");
  // Speed 4 sits at index 2 of the setspeed list {1, 2, 4, 8, 10}, and the label counts from one,
  // hence "3".
  EXPECT_TRUE(w().form().control("setspeed", 2).value());
  EXPECT_EQ(cap("speedlab"), "Current Speed =   3");
  // Payout 2 is index 1 of the Amtpayout list {4, 2, 1}.
  EXPECT_TRUE(w().form().control("Amtpayout", 1).value());

  EXPECT_EQ(cap("lblgames"), "Games Played            12");
  EXPECT_EQ(cap("lblwager"), "Total Wagered           260");
  EXPECT_EQ(cap("lbltotalwon"), "Total Won                   190");
  // Bank minus invested: 650 - 1500 = -850.
  EXPECT_EQ(cap("lblwinlose"), "Winning/Losing           -850");
  // Total won over wagered, as a whole percentage: 190 / 260 = 0.7307, shown as 73.
  EXPECT_EQ(cap("lblreturned"), "Returned To Player     % 73");
  EXPECT_EQ(cap("lblinvested"), "Total Invested             1500");
}

TEST_F(Options, ReturnedAndWinningLines) {
  struct Case {
    int32_t total, wager, bank, invested;
    const char* returned;
    const char* winlose;
  };
  // The second case pins truncation: 191 / 200 is 95.5, shown as 95, not 96. The last case
  // computes INT32_MIN - INT32_MAX = -4294967295, which only fits in a wider type.
  const Case cases[] = {
      {190, 200, 500, 1500, "Returned To Player     % 95", "Winning/Losing           -1000"},
      {191, 200, 500, 1500, "Returned To Player     % 95", "Winning/Losing           -1000"},
      {400, 200, 1500, 500, "Returned To Player     % 200", "Winning/Losing           1000"},
      // Nothing wagered yet: no percentage rather than a division by zero.
      {0, 0, 0, 0, "Returned To Player     % ", "Winning/Losing           0"},
      // Beyond 32 bits on the way, still right.
      {0, 1, INT32_MIN, INT32_MAX, "Returned To Player     % 0",
       "Winning/Losing           -4294967295"},
  };
  for (const Case& c : cases) {
    // Rewrites slot 1's stored record before each case, so clicking slot 1 loads these exact
    // numbers.
    storeRecord(g.tp.store, 1, "2", "1", "4", std::to_string(c.invested), std::to_string(c.wager),
                std::to_string(c.total), std::to_string(c.bank), "10", "ann");
    // Opening saves the live record under playerslot. Pointing it at vacant slot 2 keeps that save
    // from overwriting the record just written to slot 1.
    g.t().playerslot = "2";  // opening saves the live record elsewhere
    open();
    w().form().control("machine", 1).userClick();
    EXPECT_EQ(cap("lblreturned"), c.returned) << c.total << "/" << c.wager;
    EXPECT_EQ(cap("lblwinlose"), c.winlose) << c.bank << "-" << c.invested;
    // Closing lets the next pass's open() build a fresh window.
    w().form().userClose();
  }
}

TEST_F(Options, NamingAcceptsTwelveCharactersAndRefusesTheRest) {
  open();
  // A refusal keeps the name and clears the box.
  struct Refusal {
    const char* typed;
    const char* message;
  };
  for (const Refusal& r :
       {Refusal{"", "Nothing Entered"}, Refusal{"Thirteen-char", "Name Too Long"}}) {
    g.tp.store.writes.clear();
    // The carriage return submits the box, as Enter does.
    type(std::string(r.typed) + "\r");
    ASSERT_FALSE(g.tp.dialogs.shown.empty());
    const ShownMessage& m = g.tp.dialogs.shown.back();
    EXPECT_EQ(m.title, "Zuruv_Valdoran");
    EXPECT_EQ(m.text, r.message);
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(g.t().currentplayer, "ann");
    EXPECT_EQ(cap("player1"), "");
    // After a naming attempt the label uses two spaces before the name, unlike the four it has on
    // opening.
    EXPECT_EQ(cap("lblcurrentplayer"), "Current Player  ANN");
    // A refused name writes nothing to the store.
    EXPECT_TRUE(g.tp.store.writes.empty());
  }

  g.tp.dialogs.shown.clear();
  // Each key but Enter goes into the box; Enter itself never does.
  EXPECT_EQ(w().form().typeKey('T'), 'T');
  // Exactly twelve characters, set directly so the length limit is tested at its edge.
  w().form().control("player1").setCaption("Twelve-chars");
  EXPECT_EQ(w().form().typeKey(13), 0);
  EXPECT_TRUE(g.tp.dialogs.shown.empty());
  EXPECT_EQ(g.t().currentplayer, "Twelve-chars");
  EXPECT_EQ(cap("player1"), "");
  EXPECT_EQ(cap("lblcurrentplayer"), "Current Player  TWELVE-CHARS");
  EXPECT_EQ(cap("machine", 1), "TWELVE-CHARS");
  EXPECT_EQ(g.win->form().caption(), "Current Player       TWELVE-CHARS");
  EXPECT_EQ(g.caption("PANELBANK"), "500");
  EXPECT_EQ(cap("Btndeletedetails"), "Delete Currentplayer  (Twelve-chars) Details");
  EXPECT_EQ(stored(1, "currentplayer"), "Twelve-chars");
  // The name write need not be the last one, so the test looks at the one before last.
  ASSERT_GE(g.tp.store.writes.size(), 2u);
  EXPECT_EQ(g.tp.store.writes.end()[-2], "player1/currentplayer=Twelve-chars");
}

TEST_F(Options, NamesCountCharactersAndShowAccentedCapitals) {
  open();
  // Twelve letters, fourteen bytes: accepted.
  type("Åsa Sørensen\r");
  EXPECT_TRUE(g.tp.dialogs.shown.empty());
  EXPECT_EQ(g.t().currentplayer, "Åsa Sørensen");
  EXPECT_EQ(cap("machine", 1), "ÅSA SØRENSEN");
  type("josé\r");
  EXPECT_EQ(cap("machine", 1), "JOSÉ");
  // Capitals map accented and Cyrillic letters as well; ß has no single capital and stays as it
  // is.
  EXPECT_EQ(capitals("łódź ÿ straße"), "ŁÓDŹ Ÿ STRAßE");
  EXPECT_EQ(capitals("ivan иван"), "IVAN ИВАН");
}

TEST_F(Options, TypingRefreshesTheDeleteButtonFromTheLiveName) {
  open();
  w().form().control("Btndeletedetails").setCaption("stale");
  // No Enter, so nothing is submitted. The box shows "Zed", but the button is rebuilt from the
  // live name, which is still ann.
  type("Zed");
  EXPECT_EQ(cap("player1"), "Zed");
  EXPECT_EQ(cap("Btndeletedetails"), "Delete Currentplayer  (ann) Details");
}

TEST_F(Options, OpeningBeforeAnyGameShowsTheOpeningTextsWithoutNumbers) {
  // Both sets of texts without numbers exist: these are the opening's, the
  // slot choice has its own (ChoosingAVacantSlot).
  g.t().games = 0;  // saved by the opening, then read back
  g.t().wager = 0;
  g.t().total = 0;
  open();
  EXPECT_EQ(g.t().games, 0);
  EXPECT_EQ(cap("lblcurrentplayer"), "Current Player    ANN");
  // These spacings are the opening's. The vacant-slot choice below uses different padding for the
  // same labels.
  EXPECT_EQ(cap("lblgames"), "Games Played      ");
  EXPECT_EQ(cap("lblwager"), "Total Wagered     ");
  EXPECT_EQ(cap("lbltotalwon"), "Total Won      ");
  EXPECT_EQ(cap("lblwinlose"), "Winning/Losing     ");
  EXPECT_EQ(cap("lblreturned"), "Returned To Player     ");
  EXPECT_EQ(cap("lblinvested"), "Total Invested      ");
}

TEST_F(Options, ChoosingAVacantSlot) {
  open();
  // Sets payout 1 on slot 1's live record. The test checks at the end that switching slots
  // discarded it rather than saving it.
  w().form().control("Amtpayout", 2).userClick();  // changed, then lost with the slot
  w().form().control("machine", 2).userClick();
  // playerslot is stored as text.
  EXPECT_EQ(g.t().playerslot, "2");
  // Focus moves to the name box so the new occupant can type a name at once.
  EXPECT_TRUE(w().form().control("player1").hasFocus());
  EXPECT_FALSE(w().form().control("machine", 1).value());
  // A vacant slot starts with an empty bank, shown as 0 on the panel and "$ 0" as credit.
  EXPECT_EQ(g.caption("PANELBANK"), "0");
  EXPECT_EQ(g.caption("Lblcredit"), "$ 0");
  EXPECT_EQ(g.win->form().caption(), "Current Player       ");
  EXPECT_EQ(cap("machine", 2), "Vacant");
  EXPECT_EQ(cap("Btndeletedetails"), "Delete Currentplayer  () Details");
  EXPECT_EQ(cap("lblcurrentplayer"), "Current Player    ");
  EXPECT_EQ(cap("lblgames"), "Games Played          ");
  EXPECT_EQ(cap("lblwager"), "Total Wagered         ");
  EXPECT_EQ(cap("lbltotalwon"), "Total Won          ");
  EXPECT_EQ(cap("lblwinlose"), "Winning/Losing      ");
  EXPECT_EQ(cap("lblreturned"), "Returned To Player ");
  EXPECT_EQ(cap("lblinvested"), "Total Invested     ");
  // A vacant slot loads as payout 4, counter off, speed 1.
  EXPECT_TRUE(w().form().control("Amtpayout", 0).value());
  EXPECT_TRUE(w().form().control("wincounter", 2).value());
  EXPECT_EQ(cap("wincounter", 2), "Wincounter OFF");
  EXPECT_TRUE(w().form().control("setspeed", 0).value());
  // The record of slot 1 was not saved on the way.
  EXPECT_EQ(stored(1, "machinepay"), "2");
}

TEST_F(Options, ChoosingAPlayedSlotSelectsItsStoredSettings) {
  open();
  EXPECT_TRUE(w().form().control("Amtpayout", 1).value());
  w().form().control("machine", 3).userClick();
  // Bob's machinepay 1 maps to index 2 of {4, 2, 1}.
  EXPECT_TRUE(w().form().control("Amtpayout", 2).value());
  EXPECT_FALSE(w().form().control("Amtpayout", 1).value());
  EXPECT_EQ(g.t().machinepay, 1);
  // Speed 10 is index 4, shown as "Current Speed = 5".
  EXPECT_TRUE(w().form().control("setspeed", 4).value());
  EXPECT_EQ(g.t().reelspeed, 10);
  EXPECT_EQ(cap("speedlab"), "Current Speed =   5");
  EXPECT_TRUE(w().form().control("wincounter", 2).value());
  EXPECT_EQ(g.t().winroll, 0);
  EXPECT_EQ(cap("lblcurrentplayer"), "Current Player   BOB");
  EXPECT_EQ(cap("lblgames"), "Games Played            2");
  EXPECT_EQ(g.win->form().caption(), "Current Player       BOB");
}

TEST_F(Options, SettingsChangeTheLiveRecordAtOnce) {
  open();
  const int16_t speeds[5] = {1, 2, 4, 8, 10};
  // Each setspeed button writes its speed into the live record straight away, without waiting for
  // OK.
  for (int k = 0; k <= 4; ++k) {
    w().form().control("setspeed", k).userClick();
    EXPECT_EQ(g.t().reelspeed, speeds[k]);
    EXPECT_EQ(cap("speedlab"), "Current Speed =   " + std::to_string(k + 1));
  }
  const int16_t payouts[3] = {4, 2, 1};
  for (int k = 0; k <= 2; ++k) {
    w().form().control("Amtpayout", k).userClick();
    EXPECT_EQ(g.t().machinepay, payouts[k]);
  }
  // Turning the counter off blanks the ON button's caption and labels only the OFF button.
  w().form().control("wincounter", 2).userClick();
  EXPECT_EQ(g.t().winroll, 0);
  EXPECT_EQ(cap("wincounter", 1), "");
  EXPECT_EQ(cap("wincounter", 2), "Wincounter OFF");
}

TEST_F(Options, ResetAnsweredNoStillSavesAndCloses) {
  open();
  // A change made before the reset, so the save on closing can be seen (reelspeed 10).
  w().form().control("setspeed", 4).userClick();
  g.tp.store.writes.clear();
  // The queued answer is returned by the next message box shown.
  g.tp.dialogs.answers.push_back(MsgResult::No);
  w().form().control("Btndeletedetails").userClick();
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  const ShownMessage& m = g.tp.dialogs.shown[0];
  EXPECT_EQ(m.title, "Zuruv_Valdoran");
  EXPECT_EQ(m.text, "Are you sure you want to Delete Current Player's Details ?");
  EXPECT_EQ(m.icon, MsgIcon::Stop);
  EXPECT_EQ(m.buttons, MsgButtons::YesNo);
  // No is the default button, so just pressing Enter keeps the details.
  EXPECT_EQ(m.defaultButton, MsgResult::No);
  // Answering No keeps the bank at 500, but the window still saves and closes.
  EXPECT_EQ(g.t().bank, 500);
  EXPECT_EQ(stored(1, "bank"), "500");
  EXPECT_EQ(stored(1, "reelspeed"), "10");
  EXPECT_FALSE(g.tp.store.writes.empty());
  EXPECT_TRUE(w().form().unloaded());
  EXPECT_TRUE(g.win->form().enabled());
  EXPECT_EQ(g.caption("PANELBANK"), "500");
}

TEST_F(Options, ResetAnsweredYesKeepsNameAndSettingsAndBlanksTheCredits) {
  open();
  g.tp.dialogs.answers.push_back(MsgResult::Yes);
  w().form().control("Btndeletedetails").userClick();
  EXPECT_EQ(g.t().currentplayer, "ann");
  // Yes zeroes bank, games, wager and invested. The name, speed and payout stay as they were.
  EXPECT_EQ(g.t().bank, 0);
  EXPECT_EQ(g.t().games, 0);
  EXPECT_EQ(g.t().amountinvested, 0);
  EXPECT_EQ(g.t().reelspeed, 4);
  EXPECT_EQ(g.t().machinepay, 2);
  EXPECT_EQ(stored(1, "bank"), "0");
  EXPECT_EQ(stored(1, "wager"), "0");
  EXPECT_EQ(stored(1, "currentplayer"), "ann");
  // After a reset the bank panel and credit label are blank rather than showing 0.
  EXPECT_EQ(g.caption("PANELBANK"), "");
  EXPECT_EQ(g.caption("Lblcredit"), "");
  EXPECT_EQ(cap("lblcurrentplayer"), "Current Player   ANN");
  EXPECT_EQ(cap("lblgames"), "Games Played            0");
  EXPECT_EQ(cap("lblwinlose"), "Winning/Losing           0");
  // Nothing wagered now, so the percentage is left blank.
  EXPECT_EQ(cap("lblreturned"), "Returned To Player     % ");
  EXPECT_EQ(cap("lblinvested"), "Total Invested             0");
  EXPECT_TRUE(w().form().unloaded());
  EXPECT_TRUE(g.win->form().enabled());
}

TEST_F(Options, CloseBoxSavesExactlyAsOk) {
  // The same changes, closed by OK and by the close box, store the same.
  const auto initial = g.tp.store.values;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> byWay[2];
  for (int way = 0; way < 2; ++way) {
    open();
    // Speed 8 and counter off are set on slot 1's live record. Choosing slot 3 next loads Bob's
    // own speed 10 and counter 0 over them. Only the payout click after the switch changes slot 3.
    w().form().control("setspeed", 3).userClick();
    w().form().control("wincounter", 2).userClick();
    w().form().control("machine", 3).userClick();
    w().form().control("Amtpayout", 0).userClick();
    // A flasher is made visible so the test can check that closing hides it.
    g.c("flasher", 7).setVisible(true);
    g.sounds();
    g.tp.store.writes.clear();
    if (way == 0)
      w().form().control("btnokplayer").userClick();
    else
      w().form().userClose();
    EXPECT_TRUE(w().form().unloaded());
    EXPECT_FALSE(w().form().visible());
    EXPECT_TRUE(g.win->form().enabled());
    EXPECT_FALSE(g.c("flasher", 7).visible());
    EXPECT_FALSE(g.c("doublebutton").enabled());
    EXPECT_EQ(cap("player1"), "");
    EXPECT_EQ(stored(3, "machinepay"), "4");
    EXPECT_EQ(stored(3, "winroll"), "0");
    EXPECT_EQ(stored(3, "reelspeed"), "10");           // the slot's own, loaded after the change
    // OK plays its own click, and the close then plays one more. The close box plays only the
    // close's click.
    EXPECT_EQ(g.sounds().size(), way == 0 ? 2u : 1u);  // OK clicks, then the close does
    byWay[way] = g.tp.store.values;
    // A second close of the closed window does nothing.
    g.tp.store.writes.clear();
    w().form().userClose();
    EXPECT_TRUE(g.tp.store.writes.empty());
    // Back to the state before the first way.
    g.tp.store.values = initial;
    // Reloading slot 1 after restoring the store puts the live record back to ann's, ready for the
    // second way.
    g.program->store.LoadPlayerRecordSelection(1);
  }
  EXPECT_EQ(byWay[0], byWay[1]);
}

TEST_F(Options, AStoredReelSpeedOfZeroLeavesAsOne) {
  storeRecord(g.tp.store, 4, "4", "0", "0", "0", "0", "0", "0", "0", "dee");
  open();
  w().form().control("machine", 4).userClick();
  // A stored speed of 0 loads unchanged.
  EXPECT_EQ(g.t().reelspeed, 0);
  w().form().userClose();
  // On closing, speed 0 is saved as 1.
  EXPECT_EQ(g.t().reelspeed, 1);
  EXPECT_EQ(stored(4, "reelspeed"), "1");
}

TEST_F(Options, SlotChosenThenProgramClosedSavesUnderThatSlot) {
  open();
  w().form().control("machine", 3).userClick();
  w().form().control("btnokplayer").userClick();
  g.t().bank = 777;
  EXPECT_THROW(g.win->closeHandler(), ProgramEnded);
  // Leaving the program saves the live bank under the chosen slot 3. Slot 1 keeps its 500.
  EXPECT_EQ(stored(3, "bank"), "777");
  EXPECT_EQ(stored(1, "bank"), "500");
  // The next run starts with slot 1 all the same.
  Game next;
  next.tp.store.values = g.tp.store.values;
  // The new run starts from a copy of the store and still opens slot 1.
  ASSERT_TRUE(next.start());
  EXPECT_EQ(next.t().playerslot, "1");
  EXPECT_EQ(next.t().bank, 500);
}

TEST_F(Options, ScreenSizesChangeTheDisplayAndClose) {
  struct Case {
    const char* option;
    uint32_t w, h;
  };
  for (const Case& c : {Case{"SSOption2", 640, 480}, Case{"SSOption1", 800, 600}}) {
    open();
    // Moves the main window away from the corner so the test can see the resize put it back at
    // 0,0.
    g.win->form().move(300, 200);
    g.tp.display.changes.clear();
    // SSOption2 asks for 640x480 and SSOption1 for 800x600, one display change each. The options
    // window then saves and closes.
    w().form().control(c.option, 0).userClick();
    ASSERT_EQ(g.tp.display.changes.size(), 1u);
    EXPECT_EQ(g.tp.display.changes[0].pelsWidth, c.w);
    EXPECT_EQ(g.tp.display.changes[0].pelsHeight, c.h);
    EXPECT_EQ(g.win->form().left(), 0);
    EXPECT_EQ(g.win->form().top(), 0);
    EXPECT_TRUE(w().form().unloaded());
    EXPECT_TRUE(g.win->form().enabled());
    EXPECT_FALSE(g.tp.store.writes.empty());
  }
}

TEST_F(Options, MenuRefusesDuringFreeSpinsAndTheGamble) {
  // The menu does nothing, makes no sound and leaves DOUBLE UP as it is.
  const auto refused = [&](const char* when) {
    OptionsWindow* before = g.win->optionsWindow();
    const bool doubleUp = g.c("doublebutton").enabled();
    g.sounds();
    g.win->form().findMenu("mnuplayer")->onClick();
    EXPECT_EQ(g.win->optionsWindow(), before) << when;
    EXPECT_TRUE(g.sounds().empty()) << when;
    EXPECT_EQ(g.c("doublebutton").enabled(), doubleUp) << when;
    EXPECT_TRUE(g.win->form().enabled()) << when;
  };
  // A free-spin run, from its award to TAKE WIN: choosing another slot
  // would pay the run into that slot.
  g.spin(6, kThreeCastles);  // 20 per line on 20 lines: 400 of the 500
  ASSERT_EQ(g.win->state().run.freespins, 16);
  refused("as the run is awarded");
  ASSERT_TRUE(
      g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed >= 2; }, 600000));
  refused("while the run plays");
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 600000));
  refused("before TAKE WIN");
  // Taking the win makes DOUBLE UP available, which puts the run's total on the gamble panel.
  g.click("takewin");
  // The run's total on the gamble panel.
  g.click("doublebutton");
  ASSERT_TRUE(g.c("pandouble").visible());
  refused("while a win is on the gamble panel");
  // Taken, the menu opens the window again.
  g.click("cancelbet");
  open();
}

TEST_F(Options, ReopeningGivesAFreshWindow) {
  open();
  w().form().userClose();
  // Counts the windows attached so far, to show that reopening attaches exactly one new form.
  const size_t attached = g.tp.windows.attached.size();
  open();
  EXPECT_EQ(g.tp.windows.attached.size(), attached + 1);
  EXPECT_EQ(g.tp.windows.attached.back(), &w().form());
  // The fresh form is loaded and visible, unlike the one just closed.
  EXPECT_FALSE(w().form().unloaded());
  EXPECT_TRUE(w().form().visible());
}

}  // namespace
}  // namespace zv::test
