// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands every desktop program has: full screen, remembered in
// settings.ini beside the sound, and the handbook; and Escape closing the
// pay table.
#include <gtest/gtest.h>

#include "harness.h"
#include "records/preferences.h"
#include "windows/paytablewindow.h"

namespace zv::test {
namespace {

TEST(FullScreen, TheCommandTogglesItAndTheNextStartKeepsIt) {
  Game g;
  g.tp.files.files[kSettings] = "[sound]\nvolume=50\n";
  g.rebuild();
  ASSERT_TRUE(g.start());
  EXPECT_TRUE(g.tp.windows.fullScreen.empty());  // a window of its own, as it was left
  Form& f = g.win->form();
  EXPECT_FALSE(f.findMenu("mnufullscreen")->checked);
  f.userMenu("mnufullscreen");
  EXPECT_EQ(g.tp.windows.fullScreen, std::vector<bool>{true});
  EXPECT_TRUE(f.findMenu("mnufullscreen")->checked);
  EXPECT_EQ(g.tp.files.files[kSettings], "[sound]\nvolume=50\n\n[window]\nfullscreen=true\n");

  // The next start fills the screen before the window shows.
  g.rebuild();
  g.tp.windows.fullScreen.clear();
  ASSERT_TRUE(g.start());
  EXPECT_EQ(g.tp.windows.fullScreen, std::vector<bool>{true});
  EXPECT_TRUE(g.win->form().findMenu("mnufullscreen")->checked);
  g.win->form().userMenu("mnufullscreen");
  EXPECT_EQ((g.tp.windows.fullScreen), (std::vector<bool>{true, false}));
  EXPECT_EQ(Preferences::windowFrom(g.tp.files.files[kSettings]).fullScreen, false);
  // The sound's settings are the sound's.
  EXPECT_EQ(Preferences::soundFrom(g.tp.files.files[kSettings]), (SoundPreferences{false, 50}));
}

TEST(FullScreen, TheCommandIsDroppedDuringASpinAsEveryPressIs) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  g.tp.loop.onSleep = [&](int) {
    g.win->form().userMenu("mnufullscreen");
    g.win->form().userMenu("mnuhowtoplay");
    g.tp.loop.onSleep = nullptr;
  };
  g.spin(1, {2, 2, 2, 2, 2});
  EXPECT_TRUE(g.tp.windows.fullScreen.empty());
  EXPECT_TRUE(g.tp.windows.help.empty());
}

TEST(Help, TheHelpMenuOpensTheHandbookAtItsTopic) {
  Game g;
  ASSERT_TRUE(g.start());
  g.win->form().userMenu("mnuhowtoplay");
  g.win->form().userMenu("mnukeys");
  EXPECT_EQ(g.tp.windows.help, (std::vector<HelpTopic>{HelpTopic::HowToPlay, HelpTopic::Keys}));
  EXPECT_EQ(g.win->form().findMenu("mnuhowtoplay")->shortcut, "F1");
  EXPECT_EQ(g.win->form().findMenu("mnufullscreen")->shortcut, "F11");
  // The main window stays playable meanwhile.
  EXPECT_TRUE(g.win->form().enabled());
}

TEST(Paytable, EscapeClosesItAsItsCloseButtonDoes) {
  Game g;
  ASSERT_TRUE(g.start());
  g.win->form().userMenu("mnuptble");
  ASSERT_NE(g.win->paytableWindow(), nullptr);
  Form& pays = g.win->paytableWindow()->form();
  EXPECT_FALSE(g.win->form().enabled());
  EXPECT_EQ(pays.typeKey(int16_t{'x'}), int16_t{'x'});  // another key does nothing
  EXPECT_FALSE(pays.unloaded());
  pays.typeKey(27);
  EXPECT_TRUE(pays.unloaded());
  EXPECT_TRUE(g.win->form().enabled());
}

TEST(Preferences, WritesTheWindowSectionBesideTheOthers) {
  struct Case {
    std::string before;
    bool fullScreen;
    std::string after;
  };
  const Case cases[] = {
      {"", true, "[window]\nfullscreen=true\n"},
      {"[window]\nscale=2\n\n[sound]\nvolume=75\n", true,
       "[window]\nscale=2\nfullscreen=true\n\n[sound]\nvolume=75\n"},
      {"[window]\nfullscreen=1\nfullscreen=0\n", false, "[window]\nfullscreen=false\n"},
  };
  for (const Case& c : cases) {
    const std::string written = Preferences::withWindow(c.before, WindowPreferences{c.fullScreen});
    EXPECT_EQ(written, c.after) << c.before;
    EXPECT_EQ(Preferences::windowFrom(written).fullScreen, c.fullScreen);
    EXPECT_EQ(Preferences::soundFrom(written), Preferences::soundFrom(c.before));
  }
  // A value the game cannot read, or the key in another section, leaves it unset.
  EXPECT_FALSE(Preferences::windowFrom("[window]\nfullscreen=maybe\n").fullScreen);
  EXPECT_FALSE(Preferences::windowFrom("[sound]\nfullscreen=true\n").fullScreen);
}

}  // namespace
}  // namespace zv::test
