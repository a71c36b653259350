// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "harness.h"
#include "windows/aboutwindow.h"
#include "windows/paytablewindow.h"

namespace zv::test {
namespace {

// Fixture for the Paytable and About windows. SetUp starts the game, moves the main window to the
// origin and calls sounds() once, so a later sounds() in a test returns only what that test
// caused.
struct Info : ::testing::Test {
  Game g;
  void SetUp() override {
    ASSERT_TRUE(g.start());
    g.win->form().move(0, 0);
    g.sounds();
  }
  // Runs the main window's menu item handler directly; the name must exist among its menus, since
  // findMenu's result is used unchecked.
  void menu(const char* name) { g.win->form().findMenu(name)->onClick(); }
  // Dereferences the window pointer unchecked, so it is only used after a menu command has opened
  // that window.
  PaytableWindow& pays() { return *g.win->paytableWindow(); }
  AboutWindow& about() { return *g.win->aboutWindow(); }
};

TEST_F(Info, PaytableOpensAtTheCornerOverADisabledMainWindow) {
  // Shown first so the test can see that opening the paytable hides this panel.
  g.c("SSPanel1").setVisible(true);
  menu("mnuptble");
  ASSERT_NE(g.win->paytableWindow(), nullptr);
  Form& f = pays().form();
  EXPECT_EQ(g.sounds(), std::vector<std::string>{"sndclick"});
  EXPECT_FALSE(g.c("SSPanel1").visible());
  EXPECT_FALSE(g.win->form().enabled());
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.left(), 0);
  EXPECT_EQ(f.top(), 0);
  EXPECT_EQ(f.caption(), "PAYTABLE");
  EXPECT_EQ(f.background, Picture{"paytable"});
  // The whole 496 x 375 pixel picture shows.
  EXPECT_EQ(f.clientWidth(), 496 * 15);
  EXPECT_EQ(f.clientHeight(), 375 * 15);
  EXPECT_EQ(pays().form().control("btnunloadpays").caption(), "Close Paytable");
  // The paytable must be the last window attached, which puts it over the main window.
  EXPECT_EQ(g.tp.windows.attached.back(), &f);
}

TEST_F(Info, PaytableClosesByItsButtonOrItsCloseBox) {
  for (bool byButton : {true, false}) {
    menu("mnuptble");
    if (byButton)
      pays().form().control("btnunloadpays").userClick();
    else
      pays().form().userClose();
    EXPECT_TRUE(pays().form().unloaded()) << byButton;
    EXPECT_TRUE(g.win->form().enabled()) << byButton;
  }
}

TEST_F(Info, AboutOpensAtTheCornerShowingTitleAndLink) {
  menu("mnuabout");
  ASSERT_NE(g.win->aboutWindow(), nullptr);
  Form& f = about().form();
  EXPECT_EQ(g.sounds(), std::vector<std::string>{"sndclick"});
  EXPECT_FALSE(g.win->form().enabled());
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.left(), 0);
  EXPECT_EQ(f.top(), 0);
  EXPECT_EQ(f.caption(), "About Zuruv_Valdoran");
  EXPECT_TRUE(about().form().control("lblTitle").visible());
  EXPECT_NE(about().form().control("lblTitle").caption().find("Zuruv_Valdoran"), std::string::npos);
  EXPECT_NE(about().form().control("lblTitle").caption().find("Version 2.5"), std::string::npos);
  EXPECT_NE(about().form().control("lblTitle").caption().find("GNU GPL 3 or later"), std::string::npos);
  EXPECT_EQ(about().form().control("Label2").caption(), "See More Zizav At :-");
  EXPECT_EQ(about().form().control("cmdmorwen").caption(), "Morwen");
  EXPECT_EQ(about().form().control("picIcon").picture(), Picture{"icon"});
  // Shown just high enough for its lowest control.
  const int32_t lowest = about().form().control("Label2").top() + about().form().control("Label2").height();
  EXPECT_GE(f.clientHeight(), lowest);
  EXPECT_LT(f.clientHeight(), lowest + 300);
  EXPECT_TRUE(about().form().control("cmdOK").hasFocus());
}

TEST_F(Info, AboutIs5730By1815TwipsFrameIncluded) {
  // Width and height are both the outer size: a fixed dialog's 3-pixel
  // borders take 90 twips of the width, borders and its 19-pixel title bar
  // 375 twips of the height.
  menu("mnuabout");
  // Worked out: the width of 5730 minus 2 borders x 3 px x 15 twips (90) gives 5640, and the
  // height of 1815 minus (19 + 3 + 3) px x 15 twips (375) gives 1440.
  EXPECT_EQ(about().form().clientWidth(), 5730 - 90);
  EXPECT_EQ(about().form().clientHeight(), 1815 - 375);
}

TEST_F(Info, EnterPressesTheFocusedButtonEscPressesOk) {
  struct Case {
    const char* focus;  // the control with the focus, "" for none
    int16_t key;
    bool closes, opensLink;
  };
  // Enter on cmdmorwen opens the link and keeps the window open. Enter with no focus, or with a
  // label focused, acts as OK. Esc closes whatever has the focus. typeKey returning 0 means the
  // form consumed every key.
  const Case cases[] = {
      {"cmdOK", 13, true, false}, {"cmdmorwen", 13, false, true}, {"", 13, true, false},
      {"cmdOK", 27, true, false}, {"cmdmorwen", 27, true, false}, {"lblTitle", 13, true, false},
  };
  for (const Case& c : cases) {
    menu("mnuabout");
    // Cleared for each case so the link count checks only this key.
    g.tp.shell.opened.clear();
    about().form().setFocus(*c.focus ? &about().form().control(c.focus) : nullptr);
    EXPECT_EQ(about().form().typeKey(c.key), 0) << c.focus << " " << c.key;
    EXPECT_EQ(about().form().unloaded(), c.closes) << c.focus << " " << c.key;
    EXPECT_EQ(g.win->form().enabled(), c.closes) << c.focus << " " << c.key;
    EXPECT_EQ(g.tp.shell.opened.size(), c.opensLink ? 1u : 0u) << c.focus << " " << c.key;
    // A case that leaves the window open closes it here, so the next case's menu opens a fresh
    // one.
    if (!c.closes) about().form().control("cmdOK").userClick();
  }
}

TEST_F(Info, AboutClosesByOkEnterEscOrCloseBox) {
  const char* ways[] = {"OK", "Enter", "Esc", "close box"};
  for (const char* way : ways) {
    menu("mnuabout");
    const std::string w = way;
    if (w == "OK")
      about().form().control("cmdOK").userClick();
    else if (w == "Enter")
      EXPECT_EQ(about().form().typeKey(13), 0);
    else if (w == "Esc")
      EXPECT_EQ(about().form().typeKey(27), 0);
    else
      about().form().userClose();
    EXPECT_TRUE(about().form().unloaded()) << way;
    EXPECT_TRUE(g.win->form().enabled()) << way;
  }
  // Other keys leave it open.
  menu("mnuabout");
  // Keys other than Enter and Esc have no handler effect: the window stays up and the main window
  // stays disabled.
  about().form().typeKey('x');
  about().form().typeKey(' ');
  EXPECT_FALSE(about().form().unloaded());
  EXPECT_FALSE(g.win->form().enabled());
}

TEST_F(Info, LinkOpensTheBuildsAddressUnderTheHourglass) {
  menu("mnuabout");
  // Cleared so that only the click's pointer changes are recorded: the hourglass while the shell
  // opens the link, then the arrow again.
  g.tp.display.pointers.clear();
  about().form().control("cmdmorwen").userClick();
  EXPECT_EQ(g.tp.shell.opened, std::vector<std::string>{kLinkAddress});
  EXPECT_NE(std::string(kLinkAddress).find("://"), std::string::npos);
  EXPECT_EQ(g.tp.display.pointers,
            (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
  EXPECT_TRUE(g.tp.dialogs.shown.empty());
}

TEST_F(Info, LinkFailureIsReportedWithTheDefaultPointer) {
  menu("mnuabout");
  // The shell is made to fail with error number 13 and a text, which the message must quote as
  // they are.
  g.tp.shell.succeed = false;
  g.tp.shell.failure = {13, "xdg-open could not be started: Permission denied"};
  g.tp.display.pointers.clear();
  std::vector<MousePointer> duringMessage;
  // Copies the pointer history at the moment the message is up, to prove the arrow came back
  // before the message showed.
  g.tp.dialogs.whileShown = [&] { duringMessage = g.tp.display.pointers; };
  // Called directly with an address of its own, rather than through cmdmorwen, so the text of the
  // message is known.
  OpenLink(g.tp.platform, "nohandler:thing");
  ASSERT_EQ(g.tp.dialogs.shown.size(), 1u);
  const ShownMessage& m = g.tp.dialogs.shown[0];
  EXPECT_EQ(m.title, "ExecuteLink");
  // The shell's own error number and its meaning, not a fixed code.
  EXPECT_EQ(m.text,
            "error Opening Link to nohandler:thing\r\n\r\n"
            "13 (xdg-open could not be started: Permission denied)");
  EXPECT_EQ(m.icon, MsgIcon::None);
  EXPECT_EQ(m.buttons, MsgButtons::Ok);
  // The pointer is the arrow again while the message shows, and after it.
  ASSERT_FALSE(duringMessage.empty());
  EXPECT_EQ(duringMessage.back(), MousePointer::Default);
  EXPECT_EQ(g.tp.display.pointers.back(), MousePointer::Default);
  // The About window stays open.
  EXPECT_FALSE(about().form().unloaded());
  EXPECT_FALSE(g.win->form().enabled());
  // A failure given by number alone shows the number alone.
  g.tp.shell.failure = {4, ""};
  OpenLink(g.tp.platform, "x:y");
  EXPECT_EQ(g.tp.dialogs.shown.back().text, "error Opening Link to x:y\r\n\r\n4");
}

TEST_F(Info, MenusDoNothingOnceAFreeSpinRunHasPlayedTwoSpins) {
  // A bank of 1000 pays for the spin at bet 20 that starts the run. advanceUntil then gives the
  // run up to 600000 ms to play its second spin.
  g.t().bank = 1000;
  g.t().machinepay = 1;  // no win is drawn again
  g.spin(6, kThreeCastles);
  ASSERT_TRUE(
      g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed >= 2; }, 600000));
  g.sounds();
  g.c("SSPanel1").setVisible(true);
  // Each of these commands is dropped during the run: no window opens, no click sounds, and the
  // panel is not hidden.
  for (const char* m : {"mnuabout", "mnuptble", "mnuplayer"}) menu(m);
  EXPECT_EQ(g.win->aboutWindow(), nullptr);
  EXPECT_EQ(g.win->paytableWindow(), nullptr);
  EXPECT_EQ(g.win->optionsWindow(), nullptr);
  EXPECT_TRUE(g.sounds().empty());
  EXPECT_TRUE(g.win->form().enabled());
  EXPECT_TRUE(g.c("SSPanel1").visible());
  // Exit still works.
  EXPECT_THROW(g.win->form().findMenu("mnuexit")->onClick(), ProgramEnded);
}

// The gamble panel does not stop these two windows from opening. Each window is checked on its
// own, with the paytable closed before About opens.
TEST_F(Info, PaytableAndAboutStillOpenWhileTheGambleShows) {
  g.t().bank = 1000;
  g.spin(6, kThreeJacks);
  g.click("doublebutton");
  ASSERT_TRUE(g.c("pandouble").visible());
  menu("mnuptble");
  ASSERT_NE(g.win->paytableWindow(), nullptr);
  pays().form().control("btnunloadpays").userClick();
  menu("mnuabout");
  ASSERT_NE(g.win->aboutWindow(), nullptr);
  EXPECT_TRUE(about().form().visible());
}

}  // namespace
}  // namespace zv::test
