// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gaterig.h"
#include "platform/controls.h"
#include "platform/sim/testplatform.h"

namespace zv {
namespace {

// Of the four clicks from the user, only the first reaches the handler. Each later one is blocked
// by one missing condition in turn: the button is disabled, then its container is hidden, then the
// window is disabled.
TEST(ControlModel, UserClicksReachOnlyUsableControls) {
  sim::FakeEventLoop loop;
  Form f(loop, "f");
  f.show();
  Control& box = f.add(ControlKind::PictureBox, "box", 0, nullptr, 0, 0, 100, 100);
  Control& b = f.add(ControlKind::PictureButton, "b", 2, &box, 0, 0, 10, 10);
  int clicks = 0;
  b.onClick = [&] { ++clicks; };
  // A nonzero array index shows in parentheses after the name, and the same text finds the control
  // again on its form.
  EXPECT_EQ(b.fullName(), "b(2)");
  EXPECT_EQ(&f.control("b(2)"), &b);
  b.userClick();
  b.setEnabled(false);
  b.userClick();
  b.setEnabled(true);
  box.setVisible(false);  // a hidden container hides its children
  b.userClick();
  box.setVisible(true);
  f.setEnabled(false);
  b.userClick();
  EXPECT_EQ(clicks, 1);
  b.setValue(true);  // pressed from code: runs even on a disabled window
  EXPECT_EQ(clicks, 2);
  b.setEnabled(false);
  b.setValue(true);  // but not on a disabled button
  EXPECT_EQ(clicks, 2);
}

// The text box sees the key only after the form's handler, and typeKey returns the key as it
// finally stands. 'a' passes untouched with preview off, while 'b' becomes 32 once preview is on.
TEST(ControlModel, KeyPreviewGoesFirstAndMayReplaceTheKey) {
  sim::FakeEventLoop loop;
  Form f(loop, "f");
  Control& t = f.add(ControlKind::TextBox, "t", 0, nullptr, 0, 0, 10, 10);
  std::vector<int> seen;
  t.onKeyPress = [&](int16_t& k) { seen.push_back(k); };
  f.onKeyPress = [](int16_t& k) {
    if (k != 32) k = 32;
  };
  t.setFocus();
  EXPECT_EQ(f.typeKey('a'), 'a');  // key preview off
  f.setKeyPreview(true);
  EXPECT_EQ(f.typeKey('b'), 32);
  EXPECT_EQ(seen, (std::vector<int>{'a', 32}));
}

// a is created running at 50 ms, and b starts at 20 ms. Over 60 virtual ms, b fires at 20 and 40,
// a at 50, and b again at 60, which gives the order b, b, a, b.
TEST(Timers, VirtualClockFiresInOrderAndSkipsReentry) {
  sim::FakeEventLoop loop;
  Form f(loop, "f");
  std::vector<std::string> log;
  Timer& a = f.addTimer("a", 50, true);
  Timer& b = f.addTimer("b", 20, false);
  a.onTick = [&] {
    log.push_back("a");
    loop.doEvents();  // a tick that lets events run is not re-entered
  };
  b.onTick = [&] { log.push_back("b"); };
  b.start();
  loop.advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "b", "a", "b"}));
  // Once both are stopped, a long advance must add nothing to the log.
  a.stop();
  b.stop();
  loop.advance(1000);
  EXPECT_EQ(log.size(), 4u);
}

// Keys carry a two-digit number from 1 to the list's count of 28, so 0 and 29 are outside the list
// and give an empty picture.
TEST(ImageLists, NumberedFromOneAndOverlaid) {
  ImageList l("ImageList2", 100, 100, 28, "imagelist2");
  EXPECT_EQ(l.image(1).key, "imagelist2-01");
  EXPECT_EQ(l.image(28).key, "imagelist2-28");
  EXPECT_TRUE(l.image(0).empty());
  EXPECT_TRUE(l.image(29).empty());
  EXPECT_EQ(l.overlay(5, 14).key, "imagelist2-05+imagelist2-14");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// An index of 0 is left out of the full name, except when another control shares the name, as
// setspeed(1) does for setspeed. The frame with index 1 keeps its number.
TEST(ControlModel, ArrayNamesAndOptionGroups) {
  sim::FakeEventLoop loop;
  Form f(loop, "f");
  Control& frame = f.add(ControlKind::Frame, "Frame1", 0, nullptr, 0, 0, 100, 100);
  Control& a = f.add(ControlKind::OptionButton, "SSOption1", 0, &frame, 0, 0, 10, 10);
  Control& b = f.add(ControlKind::OptionButton, "SSOption2", 0, &frame, 0, 20, 10, 10);
  Control& s0 = f.add(ControlKind::OptionButton, "setspeed", 0, nullptr, 0, 0, 10, 10);
  f.add(ControlKind::OptionButton, "setspeed", 1, nullptr, 0, 0, 10, 10);
  Control& lone = f.add(ControlKind::Frame, "payout", 1, nullptr, 0, 0, 10, 10);
  EXPECT_EQ(a.fullName(), "SSOption1");
  EXPECT_EQ(s0.fullName(), "setspeed(0)");
  EXPECT_EQ(lone.fullName(), "payout(1)");
  EXPECT_EQ(f.find("SSOption2"), &b);
  // Options of one container exclude each other, whatever their names.
  a.setValue(true);
  b.setValue(true);
  EXPECT_FALSE(a.value());
  EXPECT_TRUE(b.value());
  // s0 has no container, so it is outside Frame1's group and leaves b set.
  s0.setValue(true);
  EXPECT_TRUE(b.value());
}

// A menu item hangs under a named menu, and a name not yet added throws out_of_range.
TEST(ControlModel, SubmenusCheckMarksAndTheirCommands) {
  std::vector<std::string> ran;
  std::vector<FormProp> told;  // outlives the window, which tells of its end
  sim::FakeEventLoop loop;
  Form f(loop, "f");
  f.show();
  f.observer = [&](Form&, FormProp p) { told.push_back(p); };
  f.addMenu("top", "&Top").onClick = [&] { ran.push_back("top"); };
  f.addMenu("sub", "&Sub");
  MenuItem& a = f.addMenuItem("sub", "a", "&A");
  a.checkable = true;
  a.onClick = [&] { ran.push_back("a"); };
  f.addMenuItem("sub", "b", "&B").onClick = [&] { ran.push_back("b"); };
  EXPECT_THROW(f.addMenuItem("nosuch", "c", "C"), std::out_of_range);
  ASSERT_EQ(f.menus().size(), 2u);
  ASSERT_EQ(f.menus()[1].items.size(), 2u);
  EXPECT_EQ(f.findMenu("b")->caption, "&B");
  // Of the three menu picks, only b and top run a command, so the log holds exactly those two.
  f.userMenu("b");
  f.userMenu("sub");  // a submenu only opens
  f.userMenu("top");
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "top"}));
  // The log is cleared here so that only notices from the check marks are counted.
  told.clear();
  f.setMenuChecked("a", true);
  // Setting the same check mark again changes nothing, so the observer hears just one Menu notice.
  f.setMenuChecked("a", true);
  EXPECT_TRUE(f.findMenu("a")->checked);
  EXPECT_EQ(told, std::vector<FormProp>{FormProp::Menu});
}

TEST(ControlModel, AListBoxTakesTheUsersChoiceThroughTheGate) {
  GateRig r;
  Control& list = r.f.add(ControlKind::ListBox, "list", 0, nullptr, 0, 0, 100, 100);
  std::vector<Prop> told;
  list.observer = [&](Control&, Prop p) { told.push_back(p); };
  int chosen = 0;
  list.onClick = [&] { ++chosen; };
  list.setItems({"one", "two", "three"});
  list.setListIndex(2);  // from code: no click
  EXPECT_EQ(chosen, 0);
  // An index past the end clears the choice to -1, whereas a user's pick past the end (below)
  // leaves the current choice alone.
  list.setListIndex(7);
  EXPECT_EQ(list.listIndex(), -1);
  list.userSelect(1);
  EXPECT_EQ(list.listIndex(), 1);
  EXPECT_EQ(chosen, 1);
  list.userSelect(5);  // no such line
  EXPECT_EQ(list.listIndex(), 1);
  // While a handler runs the choice is dropped, and the binding is told to
  // show the model's choice again.
  r.outer.onClick = [&] {
    told.clear();
    list.userSelect(0);
  };
  r.outer.userClick();
  EXPECT_EQ(list.listIndex(), 1);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(told, std::vector<Prop>{Prop::Value});
  // New items drop the old choice, even though index 1 no longer exists.
  list.setItems({"only"});
  EXPECT_EQ(list.listIndex(), -1);
}

// userActivate reports whether the focused control is a button that Enter acts on. It is false
// with nothing focused or with a label focused, and true for the disabled button even though its
// handler does not run.
TEST(ControlModel, EnterPressesTheFocusedButtonOnly) {
  GateRig r;
  int pressed = 0;
  r.outer.onClick = [&] { ++pressed; };
  Control& label = r.f.add(ControlKind::Label, "label", 0, nullptr, 0, 0, 10, 10);
  EXPECT_FALSE(r.f.userActivate());
  label.setFocus();
  EXPECT_FALSE(r.f.userActivate());
  r.outer.setFocus();
  EXPECT_TRUE(r.f.userActivate());
  EXPECT_EQ(pressed, 1);
  r.outer.setEnabled(false);  // as dead to Enter as to the mouse
  EXPECT_TRUE(r.f.userActivate());
  EXPECT_EQ(pressed, 1);
}

// Buttons that click are read by their accessible name alone. A label joins its name and caption
// as "name: caption", with spaces trimmed and runs of spaces collapsed, and drops the name when
// the caption is blank. Some captions are read without the name.
TEST(ControlModel, WhatAScreenReaderReads) {
  sim::FakeEventLoop loop;
  Form f(loop, "f");
  auto make = [&](ControlKind kind, const char* name, const char* caption, const char* picture,
                  bool clicks) -> Control& {
    // Every case adds another control named "c" at index 0 to the same form, and only its own
    // spoken name is checked.
    Control& c = f.add(kind, "c", 0, nullptr, 0, 0, 10, 10);
    c.setAccessibleName(name);
    c.setCaption(caption);
    c.setPicture(Picture{picture});
    if (clicks) c.onClick = [] {};
    return c;
  };
  struct Case {
    ControlKind kind;
    const char* name;
    const char* caption;
    const char* picture;
    bool clicks;
    const char* spoken;
  };
  const Case cases[] = {
      {ControlKind::PictureButton, "BET 5", "", "btn-bet5", true, "BET 5"},
      {ControlKind::Label, "Credits", "9200", "", false, "Credits: 9200"},
      {ControlKind::Label, "Credits", " ", "", false, "Credits"},
      {ControlKind::Label, "Win", "No Win", "", false, "No Win"},
      {ControlKind::Label, "Free spins", "     Freespins Remaining  15", "", false,
       "Freespins Remaining 15"},
      {ControlKind::Label, "", "At Risk  100", "", false, "At Risk 100"},
      {ControlKind::Image, "Card", "", "cards-03", false, "Card: ace of diamonds"},
      {ControlKind::Image, "Card", "", "cards-05", false, "Card: face down"},
      {ControlKind::PictureButton, "Past card", "", "cards-09", false, "Past card: spades"},
      {ControlKind::PictureButton, "HEARTS", "", "cards-06", true, "HEARTS"},
      {ControlKind::Image, "Line 7", "", "linepics-27", false, "Line 7: not played"},
      {ControlKind::Image, "Gamble result", "", "banner-win", false, "Gamble result: WIN"},
      {ControlKind::Image, "", "", "imagelist1-03+imagelist2-13", false, ""},
      {ControlKind::PictureButton, "", "Close Paytable", "", true, "Close Paytable"},
  };
  // As the card and line cases show, a picture's key turns into words after the name; an overlaid
  // picture with no name reads as empty.
  for (const Case& k : cases)
    EXPECT_EQ(make(k.kind, k.name, k.caption, k.picture, k.clicks).spokenName(), k.spoken)
        << k.name << "/" << k.caption;
}

}  // namespace
}  // namespace zv
