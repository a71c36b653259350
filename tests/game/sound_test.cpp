// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound menu: the mute switch and the loudness, told to the sound
// output and remembered in settings.ini, which keeps what it does not own.
#include <gtest/gtest.h>

#include "harness.h"
#include "records/preferences.h"

namespace zv::test {
namespace {

TEST(SoundMenu, TheOutputIsToldAtStartFromTheSettingsFile) {
  struct Case {
    const char* file;
    bool muted;
    int volume;
  };
  // Unset or unreadable values fall back to unmuted at 100. "0" with spaces around "=" reads
  // false, "muted" under [other] is ignored, and volume 250 is not taken, leaving 100.
  const Case cases[] = {
      {nullptr, false, 100},
      {"[sound]\nmuted=true\nvolume=50\n", true, 50},
      {"[sound]\nmuted = 0\nvolume = 75\n", false, 75},
      {"[other]\nmuted=true\n[sound]\nvolume=250\n", false, 100},
      {"[sound]\nmuted=maybe\nvolume=loud\n", false, 100},
  };
  for (const Case& c : cases) {
    Game g;
    if (c.file) g.tp.files.files[kSettings] = c.file;
    // Rebuilds the game so it reads the settings file just placed; the sound output is told before
    // start().
    g.rebuild();
    // Before the window: the device opens (or not) while it is built.
    EXPECT_EQ(g.tp.sound.muted, c.muted) << (c.file ? c.file : "no file");
    EXPECT_EQ(g.tp.sound.volume, c.volume);
    ASSERT_TRUE(g.start());
    EXPECT_EQ(g.win->form().findMenu("mnumute")->checked, c.muted);
    // Only the volume item equal to the current volume is checked; every other level is unchecked.
    for (int level : kVolumeLevels)
      EXPECT_EQ(g.win->form().findMenu("mnuvolume" + std::to_string(level))->checked,
                level == c.volume);
  }
}

TEST(SoundMenu, MuteAndVolumeAreToldAndKept) {
  Game g;
  // A comment line, another section and a blank line that the sound writes must keep.
  g.tp.files.files[kSettings] = "; the game's settings\n[window]\nscale=2\n\n[sound]\nvolume=75\n";
  g.rebuild();
  ASSERT_TRUE(g.start());
  Form& f = g.win->form();
  f.userMenu("mnumute");
  EXPECT_EQ(g.tp.sound.muted, true);
  EXPECT_TRUE(f.findMenu("mnumute")->checked);
  f.userMenu("mnuvolume25");
  EXPECT_EQ(g.tp.sound.volume, 25);
  EXPECT_TRUE(f.findMenu("mnuvolume25")->checked);
  EXPECT_FALSE(f.findMenu("mnuvolume75")->checked);
  EXPECT_EQ(g.tp.sound.muted, true);  // a loudness does not unmute
  // The existing volume line is replaced in place, and the absent muted key is added at the end of
  // [sound]; the text above it is unchanged.
  EXPECT_EQ(g.tp.files.files[kSettings],
            "; the game's settings\n[window]\nscale=2\n\n[sound]\nvolume=25\nmuted=true\n");
  f.userMenu("mnumute");
  EXPECT_EQ(g.tp.sound.muted, false);
  // Reading the file back gives unmuted at 25.
  EXPECT_EQ(Preferences::soundFrom(g.tp.files.files[kSettings]), (SoundPreferences{false, 25}));
  // Nothing else of the game is touched: no sound, no record.
  EXPECT_TRUE(g.tp.dialogs.shown.empty());
}

TEST(SoundMenu, ASettingsFileThatCannotBeReadIsNotWrittenOver) {
  Game g;
  // Only the reads during rebuild fail. Clearing failReads afterwards shows that later toggles
  // still do not write a file whose earlier read failed.
  g.tp.files.failReads = "Is a directory";
  g.rebuild();
  g.tp.files.failReads.clear();
  ASSERT_TRUE(g.start());
  g.win->form().userMenu("mnumute");
  g.win->form().userMenu("mnumute");
  EXPECT_EQ(g.tp.sound.muted, false);  // the switch works all the same
  EXPECT_EQ(g.tp.files.files.count(kSettings), 0u);
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  // The read error is shown once, with the reason text in it.
  EXPECT_NE(g.tp.dialogs.shown[0].text.find("Is a directory"), std::string::npos);
}

TEST(SoundMenu, CommandsWaitForNoSpinButAreDroppedDuringOne) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  // The first sleep falls inside the spin's animation. A mute chosen there is dropped, and the
  // hook clears itself so it fires once.
  g.tp.loop.onSleep = [&](int) {
    g.win->form().userMenu("mnumute");
    g.tp.loop.onSleep = nullptr;
  };
  g.spin(1, {2, 2, 2, 2, 2});
  EXPECT_FALSE(g.win->form().findMenu("mnumute")->checked);
  // With no spin running the same command takes effect.
  g.win->form().userMenu("mnumute");
  EXPECT_TRUE(g.win->form().findMenu("mnumute")->checked);
}

TEST(Preferences, WritesTheSoundSectionIntoAnyFile) {
  const SoundPreferences muted{true, 50};
  struct Case {
    std::string before, after;
  };
  // Cases cover an empty file, a section with no final newline, and existing keys updated in place
  // with unknown keys kept and missing ones added before the next section. The last is a
  // duplicated muted, of which one line remains.
  const Case cases[] = {
      {"", "[sound]\nmuted=true\nvolume=50\n"},
      {"[a]\nx=1", "[a]\nx=1\n\n[sound]\nmuted=true\nvolume=50\n"},
      {"[sound]\nvolume=100\nother=keep\n[b]\ny=2\n",
       "[sound]\nvolume=50\nother=keep\nmuted=true\n[b]\ny=2\n"},
      {"[sound]\nmuted=false\nmuted=false\n", "[sound]\nmuted=true\nvolume=50\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Preferences::withSound(c.before, muted), c.after) << c.before;
    // Whatever the file before, reading the written text gives back exactly the preferences
    // written.
    EXPECT_EQ(Preferences::soundFrom(Preferences::withSound(c.before, muted)), muted);
  }
}

}  // namespace
}  // namespace zv::test
