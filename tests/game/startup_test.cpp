// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "harness.h"

namespace zv::test {
namespace {

TEST(StartUp, FirstStartOnAnEmptyStore) {
  Game g;
  ASSERT_TRUE(g.start());
  EXPECT_EQ(g.t().bank, 0);
  EXPECT_EQ(g.t().games, 0);
  EXPECT_EQ(g.t().machinepay, 4);
  EXPECT_EQ(g.t().reelspeed, 1);
  EXPECT_EQ(g.t().winroll, 0);
  EXPECT_EQ(g.t().playerslot, "1");
  EXPECT_EQ(g.t().screendpi, 96);
  // The caption is "Current Player" padded with spaces, then the name, here empty.
  EXPECT_EQ(g.win->form().caption(), "Current Player       ");
  EXPECT_EQ(g.caption("PANELBANK"), "0");
  EXPECT_EQ(g.caption("Lblcredit"), "$ 0");
  EXPECT_EQ(g.win->state().wager.linesplayed, 20);
  EXPECT_EQ(g.win->state().wager.betperline, 0);
  EXPECT_EQ(g.win->state().wager.keypresscount, 0);
  EXPECT_TRUE(g.win->form().visible());
  EXPECT_EQ(g.win->form().left(), 0);
  EXPECT_EQ(g.win->form().top(), 0);
  // The display is switched to 800 x 600 once; nothing is written.
  ASSERT_EQ(g.tp.display.changes.size(), 1u);
  EXPECT_EQ(g.tp.display.changes[0].pelsWidth, 800u);
  EXPECT_EQ(g.tp.display.changes[0].pelsHeight, 600u);
  // Loading at start-up writes nothing back to the store.
  EXPECT_TRUE(g.tp.store.writes.empty());
  // Of the timers only timerwild runs; all boxes and segments are hidden.
  for (const char* t : {"Timer1", "Timer2", "Timer4", "Timerwincounter", "Timerrespin"})
    EXPECT_FALSE(g.timer(t).enabled()) << t;
  EXPECT_TRUE(g.timer("timerwild").enabled());
  EXPECT_EQ(g.timer("Timerwincounter").interval(), 1);
  EXPECT_EQ(g.timer("Timerrespin").interval(), 4000);
  for (int n = 1; n <= 15; ++n) EXPECT_FALSE(g.c("flasher", n).visible());
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(g.c("Lineflash", n).visible());
  // With all 20 lines played, indicator n shows picture n.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(g.c("l", n).picture(), g.win->linepics.image(n));
  EXPECT_FALSE(g.c("takewin").visible());
  EXPECT_FALSE(g.c("SSPanel1").visible());
  EXPECT_FALSE(g.c("pandouble").visible());
}

TEST(StartUp, DoubleUpWaitsForAWin) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  // Shown, but there is nothing to gamble: a click opens no panel.
  const auto refuses = [&](const char* when) {
    EXPECT_TRUE(g.c("doublebutton").visible()) << when;
    EXPECT_FALSE(g.c("doublebutton").enabled()) << when;
    g.sounds();
    g.click("doublebutton");
    EXPECT_FALSE(g.c("pandouble").visible()) << when;
    EXPECT_TRUE(g.sounds().empty()) << when;
    EXPECT_EQ(g.win->state().gamble.historycount, 0) << when;
  };
  refuses("at start-up");
  g.spin(1, {2, 3, 2, 2, 2});  // nothing pays
  ASSERT_EQ(g.win->state().settlement.spinwin, 0);
  refuses("after a losing spin");
  g.spin(1, kThreeJacks);
  // Only a paid spin enables it; the panel then shows the 5 won at risk.
  ASSERT_TRUE(g.c("doublebutton").enabled());
  g.click("doublebutton");
  EXPECT_TRUE(g.c("pandouble").visible());
  EXPECT_EQ(g.caption("risklab"), "At Risk  5");
}

TEST(StartUp, StoredRecordIsShown) {
  struct Case {
    const char* bank;
    int32_t expected;
    const char* panel;
    const char* money;
  };
  // The bank is in cents and shown as dollars without trailing zeros: 1250 gives "$ 12.5", -150
  // gives "$ -1.5". "abc" does not convert and reads 0.
  const Case cases[] = {
      {"1234", 1234, "1234", "$ 12.34"},
      {"1250", 1250, "1250", "$ 12.5"},
      {"1200", 1200, "1200", "$ 12"},
      {"-150", -150, "-150", "$ -1.5"},
      {"abc", 0, "0", "$ 0"},
  };
  for (const Case& c : cases) {
    Game g;
    // Slot 1: machinepay 2, winroll 1, reel speed 8, games 12, name "ann", with the bank of each
    // case.
    storeRecord(g.tp.store, 1, "2", "1", "8", "5000", "300", "250", c.bank, "12", "ann");
    ASSERT_TRUE(g.start());
    EXPECT_EQ(g.t().bank, c.expected) << c.bank;
    EXPECT_EQ(g.caption("PANELBANK"), c.panel) << c.bank;
    EXPECT_EQ(g.caption("Lblcredit"), c.money) << c.bank;
    EXPECT_EQ(g.t().machinepay, 2);
    EXPECT_EQ(g.t().reelspeed, 8);
    EXPECT_EQ(g.t().winroll, 1);
    EXPECT_EQ(g.t().games, 12);
    EXPECT_EQ(g.win->form().caption(), "Current Player       ann");
  }
}

TEST(StartUp, FixUpsOfTheStartUpForm) {
  Game g;
  storeRecord(g.tp.store, 1, "0", "0", "-3", "0", "0", "0", "77", "0", "bo");
  ASSERT_TRUE(g.start());
  // At start-up machinepay 0 becomes 4 and reel speed -3 becomes 1, while the bank 77 is kept as
  // stored.
  EXPECT_EQ(g.t().machinepay, 4);
  EXPECT_EQ(g.t().reelspeed, 1);
  EXPECT_EQ(g.t().bank, 77);
}

TEST(StartUp, AlwaysLoadsSlotOneWhateverWasUsedLast) {
  Game g;
  storeRecord(g.tp.store, 1, "4", "0", "1", "0", "0", "0", "100", "0", "first");
  // Slot 3 holds another record; start-up reads slot 1 regardless.
  storeRecord(g.tp.store, 3, "4", "0", "1", "0", "0", "0", "999", "0", "third");
  ASSERT_TRUE(g.start());
  EXPECT_EQ(g.t().playerslot, "1");
  EXPECT_EQ(g.t().bank, 100);
  EXPECT_EQ(g.t().currentplayer, "first");
}

TEST(StartUp, WelcomeSoundAfterTheTotalsAndFocusOnTheFirstBet) {
  Game g;
  storeRecord(g.tp.store, 1, "4", "0", "1", "0", "0", "0", "1234", "0", "ann");
  std::string panelWhenWelcomed;
  g.tp.sound.onPlay = [&](const std::string& r) {
    // RESOURCE_ID_110 is logged as sndwingood. The bank panel is read at that moment to show the
    // totals were already on screen.
    if (r == "RESOURCE_ID_110") panelWhenWelcomed = g.caption("PANELBANK");
  };
  ASSERT_TRUE(g.start());
  EXPECT_EQ(g.sounds(), std::vector<std::string>{"sndwingood"});
  EXPECT_EQ(panelWhenWelcomed, "1234");
  EXPECT_EQ(g.win->form().focused(), &g.c("play", 1));
  // All eighteen recordings were loaded, in resource order.
  ASSERT_EQ(g.tp.resources.loaded.size(), 18u);
  EXPECT_EQ(g.tp.resources.loaded.front(), "RESOURCE_ID_101");
  EXPECT_EQ(g.tp.resources.loaded.back(), "RESOURCE_ID_119");
}

TEST(StartUp, LargeFontsRefusalEndsWithoutTouchingDisplayOrStore) {
  Game g;
  g.tp.display.dpi = 120;
  storeRecord(g.tp.store, 1, "4", "0", "1", "0", "0", "0", "500", "0", "ann");
  // At 120 dpi start() returns false and the loop ends. The measured 120 is still recorded in
  // screendpi.
  EXPECT_FALSE(g.start());
  EXPECT_TRUE(g.tp.loop.ended);
  EXPECT_EQ(g.t().screendpi, 120);
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  const ShownMessage& m = g.tp.dialogs.shown[0];
  EXPECT_EQ(m.title, "               LARGE FONTS BEING USED !!!");
  EXPECT_EQ(m.text,
            "You are still using Large Fonts!!,This Game Will Not Run Correctly.\r"
            "There is no facility in this software to change them.\r"
            "To Change Manually :-\r"
            "Right Click On DeskTop\r"
            "Select Properties\r"
            "Select Settings\r"
            "Click Advanced Button\r"
            "Select SMALL Fonts (or 96 DPI)\r"
            "A Re-Boot Is Then Required\r"
            "\r"
            "To Change Back After Do The Reverse :-\r");
  EXPECT_EQ(m.icon, MsgIcon::Information);
  EXPECT_EQ(m.buttons, MsgButtons::Ok);
  // Refused before any display change, window, write or record load.
  EXPECT_TRUE(g.tp.display.changes.empty());
  EXPECT_FALSE(g.win->form().visible());
  EXPECT_TRUE(g.tp.store.writes.empty());
  EXPECT_FALSE(g.win->recordLoaded());
}

TEST(StartUp, UnmeasurableScreenIsRefusedToo) {
  Game g;
  g.tp.display.dpi = std::nullopt;
  // A screen whose dpi cannot be measured is refused as well, leaving screendpi 0.
  EXPECT_FALSE(g.start());
  EXPECT_EQ(g.t().screendpi, 0);
  EXPECT_TRUE(g.tp.display.changes.empty());
}

TEST(SoundBank, NewSoundCutsTheOldAndMissingEntriesAreSilent) {
  TestPlatform tp;
  // RESOURCE_ID_113 is missing, so sndreelstop has nothing loaded.
  tp.resources.missing = {"RESOURCE_ID_113"};
  SoundBank bank(tp.resources, tp.sound);
  // Played before loadsounds, and the log shows nothing for it.
  bank.playsound(Snd::sndclick);  // nothing loaded yet: silence
  bank.loadsounds();
  EXPECT_FALSE(bank.loaded(Snd::sndreelstop));
  EXPECT_TRUE(bank.loaded(Snd::sndclick));
  bank.playsound(Snd::sndreelstop);
  bank.playsound(Snd::sndclick);
  bank.playsound(Snd::sndscatter5);
  bank.stopsound();
  // Only the click (119), scatter5 (118) and the stop are logged; the missing reel stop plays
  // nothing.
  EXPECT_EQ(tp.sound.played,
            (std::vector<std::string>{"RESOURCE_ID_119", "RESOURCE_ID_118", "stop"}));
}

}  // namespace
}  // namespace zv::test
