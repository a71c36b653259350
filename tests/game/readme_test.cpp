// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the README tells a player, held against the game: each promise is
// found in its text, then shown to hold.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "harness.h"
#include "platform/artcatalog.h"
#include "windows/aboutwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"

namespace zv::test {
namespace {

// The README with every run of blanks and line breaks made one space, so
// that a sentence is found wherever its lines break.
std::string readme() {
  // ZV_README names the README's path. If it cannot be opened, the stream yields nothing and
  // readme() returns an empty string, which the first test reports with that path.
  std::ifstream in(ZV_README);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each run of whitespace becomes one space, so "free-spin\n  run" reads "free-spin run".
  // Sentences passed to says must therefore be written with single spaces.
  return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// Reads and normalises the whole README again on every call. It holds only when the sentence
// appears word for word.
bool says(const std::string& sentence) { return readme().find(sentence) != std::string::npos; }

TEST(Readme, ThePayTableWindowIsAsLargeAsItSays) {
  const std::string text = readme();
  ASSERT_FALSE(text.empty()) << "no README at " << ZV_README;
  std::smatch m;
  // Four numbers are captured from the README: width and height in twips, then in pixels. m[1] to
  // m[4] are compared as decimal text against the form and its background picture.
  ASSERT_TRUE(std::regex_search(
      text, m,
      std::regex(R"(pay-table window is (\d+) x (\d+) twips )"
                 R"(\((\d+) x (\d+) pixels at scale 1\), the size of its picture)")));
  Game g;
  ASSERT_TRUE(g.start());
  g.win->form().userMenu("mnuptble");
  ASSERT_NE(g.win->paytableWindow(), nullptr);
  const Form& pays = g.win->paytableWindow()->form();
  EXPECT_EQ(std::to_string(pays.clientWidth()), m[1].str());
  EXPECT_EQ(std::to_string(pays.clientHeight()), m[2].str());
  // findArt looks up the background's key in the art catalogue; a null result means the form has
  // no catalogued picture.
  const ArtEntry* picture = findArt(pays.background.key);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(std::to_string(picture->widthPx), m[3].str());
  EXPECT_EQ(std::to_string(picture->heightPx), m[4].str());
  // At scale 1 a pixel is 15 twips. A picture 600 pixels wide gives a client width of 9000.
  EXPECT_EQ(pays.clientWidth(), picture->widthPx * 15);
  EXPECT_EQ(pays.clientHeight(), picture->heightPx * 15);
}

TEST(Readme, OptionsAndHistoryWaitUntilTheRunIsTaken) {
  ASSERT_TRUE(
      says("The options and History do not open from the spin that awards a free-spin "
           "run until TAKE WIN takes the run"));
  ASSERT_TRUE(
      says("The pay table and the About window still open right after the award (the "
           "run plays on behind them), not from its first free spin until the run is "
           "taken."));
  Game g;
  // Slot 1 holds machinepay 1, winroll 1, reel speed 1, 1000 invested, no wager or total, bank
  // 1000, no games, name "ann".
  storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  Valdoran& v = *g.win;
  // Whether each command opens its window now; an opened window is closed.
  const auto opens = [&](const char* command) {
    v.form().userMenu(command);
    bool opened = false;
    if (AboutWindow* w = v.aboutWindow(); w && !w->form().unloaded()) {
      opened = true;
      w->form().control("cmdOK").userClick();
    }
    if (PaytableWindow* w = v.paytableWindow(); w && !w->form().unloaded()) {
      opened = true;
      w->form().control("btnunloadpays").userClick();
    }
    if (OptionsWindow* w = v.optionsWindow(); w && !w->form().unloaded()) {
      opened = true;
      w->form().userClose();
    }
    if (HistoryWindow* w = v.historyWindow(); w && !w->form().unloaded()) {
      opened = true;
      w->form().control("btnclose").userClick();
    }
    // Whether or not a window opened, the main form must be enabled again after every command.
    EXPECT_TRUE(v.form().enabled()) << command;
    return opened;
  };
  const auto expectOpens = [&](const char* when, bool options, bool history, bool paytable,
                               bool about) {
    EXPECT_EQ(opens("mnuplayer"), options) << "options " << when;
    EXPECT_EQ(opens("mnuhistory"), history) << "History " << when;
    EXPECT_EQ(opens("mnuptble"), paytable) << "pay table " << when;
    EXPECT_EQ(opens("mnuabout"), about) << "About " << when;
  };
  // Three castles on bet button 1 award a free-spin run. The award itself already counts as free
  // spin 1.
  g.spin(1, kThreeCastles);
  ASSERT_EQ(v.state().run.freespinsplayed, 1);
  expectOpens("right after the award", false, false, true, true);
  // Runs the loop until the second free spin is counted, within the given bound; if the bound runs
  // out the assertion stops the test.
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return v.state().run.freespinsplayed == 2; }, 60000));
  expectOpens("after the first free spin", false, false, false, false);
  // TAKE WIN shows once the run has played out. Until it is pressed, all four commands still stay
  // shut.
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 600000));
  expectOpens("before TAKE WIN", false, false, false, false);
  g.click("takewin");
  expectOpens("once the run is taken", true, true, true, true);
}

TEST(Readme, ExitIsNeverRefused) {
  ASSERT_TRUE(
      says("Exit is never refused: chosen from the menu or with Alt+E at any moment, it "
           "ends the game exactly as closing the window does."));
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  bool asked = false;
  // The first sleep the loop takes falls inside the spin's animation. Exit is chosen there, and
  // only once.
  g.tp.loop.onSleep = [&](int) {
    if (!asked) g.win->form().userMenu("mnuexit");
    asked = true;
  };
  // The spin finishes, then the game ends with it on disk.
  EXPECT_THROW(g.spin(6, kThreeJacks), ProgramEnded);
  EXPECT_EQ(g.tp.store.get("player1", "games"), "1");
  EXPECT_EQ(g.tp.store.get("player1", "bank"), "700");
}

}  // namespace
}  // namespace zv::test
