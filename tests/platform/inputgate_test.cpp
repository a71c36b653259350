// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gaterig.h"
#include "platform/controls.h"
#include "platform/inputgate.h"
#include "platform/sim/testplatform.h"

namespace zv {
namespace {

TEST(InputGate, InputAtAHandlersEventPointIsDroppedTimersTickAndCloseWaits) {
  GateRig r;
  r.outer.onClick = [&] {
    r.ran.push_back("outer{");
    r.loop.sleep(10);  // the timer is due at the event point below
    r.loop.post([&] { r.other.userClick(); });
    r.loop.post([&] { r.f.typeKey(32); });
    r.loop.post([&] { r.f.userMenu("m"); });
    r.loop.post([&] { r.f.userClose(); });
    r.loop.doEvents();
    r.ran.push_back("}");
  };
  r.outer.userClick();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"outer{", "tick", "}", "close"}));
  // At rest the same input runs.
  r.ran.clear();
  r.other.userClick();
  r.f.userMenu("m");
  EXPECT_EQ(r.f.typeKey(32), 32);
  EXPECT_EQ(r.ran, (std::vector<std::string>{"other", "menu", "key"}));
}

// At rest the player's input waits for an animation tick: it runs once the
// tick returns, before the next tick, in the order it came, whichever way
// it was delivered. Inside a tick that plays the game it is dropped.
TEST(InputGate, InputAtAnAnimationTicksEventPointRunsRightAfterTheTick) {
  struct Case {
    const char* what;
    bool playsGame;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"animation tick", false, {"tick{", "}", "other", "menu", "key", "tick{", "}"}},
      {"tick that plays the game", true, {"tick{", "}", "tick{", "}"}},
  };
  for (const Case& c : cases) {
    GateRig r;
    r.timer.playsGame = c.playsGame;
    bool first = true;
    r.timer.onTick = [&] {
      r.ran.push_back("tick{");
      if (first) {
        first = false;
        r.loop.post([&] { r.other.userClick(); });
        r.loop.post([&] { r.f.userMenu("m"); });
        r.loop.post([&] { r.f.typeKey(32); });
        r.loop.doEvents();
        EXPECT_EQ(r.loop.gate().waitingInput(), c.playsGame ? 0u : 3u) << c.what;
        r.loop.sleep(150);  // overdue: the next tick is due at once
      }
      r.ran.push_back("}");
    };
    r.loop.advance(6);
    r.loop.advance(1);
    EXPECT_EQ(r.ran, c.expected) << c.what;
  }
}

TEST(InputGate, PressesThatWaitedTogetherAreOneSpinNotTwo) {
  // Two quick BET presses while a line flashes: the first spins; the second
  // would have come in at the spin's event point, where input is dropped.
  GateRig r;
  std::vector<std::string> dropped;
  r.loop.gate().onInputDropped = [&](std::string_view what) { dropped.emplace_back(what); };
  r.other.onClick = [&] {
    r.ran.push_back("spin{");
    r.loop.doEvents();
    r.ran.push_back("}");
  };
  r.timer.onTick = [&] {
    r.ran.push_back("tick");
    if (r.ran.size() > 1) return;
    r.other.userClick();
    r.other.userClick();
  };
  r.loop.advance(6);
  EXPECT_EQ(r.ran, (std::vector<std::string>{"tick", "spin{", "}"}));
  EXPECT_EQ(dropped, std::vector<std::string>{"other"});
  // Once at rest, the next press runs at once.
  r.ran.clear();
  r.other.userClick();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"spin{", "}"}));
}

TEST(InputGate, WhatWaitedForATickChecksAgainAndGoesWithItsWindow) {
  GateRig r;
  // A button the tick disables after the click came is not pressed.
  r.timer.onTick = [&] {
    r.other.userClick();
    r.other.setEnabled(false);
  };
  r.loop.advance(6);
  EXPECT_TRUE(r.ran.empty());
  // A key typed into a box reaches it once the tick is done, as the window's
  // key handler left it.
  r.other.setEnabled(true);
  r.timer.stop();
  Control& box = r.f.add(ControlKind::TextBox, "box", 0, nullptr, 0, 0, 10, 10);
  box.setFocus();
  r.f.onKeyPress = [](int16_t& k) { k = static_cast<int16_t>(k - 'a' + 'A'); };
  std::vector<int> received;
  r.timer.onTick = [&] {
    r.f.typeKey('q', [&](int16_t k) { received.push_back(k); });
    EXPECT_TRUE(received.empty());
  };
  r.timer.start();
  r.loop.advance(6);
  EXPECT_EQ(received, std::vector<int>{'Q'});
  // A window that goes takes its waiting input with it; ending the program
  // drops what waited.
  auto gone = std::make_unique<Form>(r.loop, "gone");
  gone->show();
  Control& b = gone->add(ControlKind::PictureButton, "b", 0, nullptr, 0, 0, 10, 10);
  b.onClick = [&] { r.ran.push_back("gone"); };
  r.loop.gate().tick([&] {
    b.userClick();
    EXPECT_EQ(r.loop.gate().waitingInput(), 1u);
    gone.reset();
  });
  r.loop.gate().tick([&] {
    r.other.userClick();
    r.loop.gate().hurry();
    EXPECT_EQ(r.loop.gate().waitingInput(), 0u);
  });
  EXPECT_TRUE(r.ran.empty());
}

TEST(InputGate, CodePressesObeyTheEnabledStateAndDisabledWindowsStayOpen) {
  GateRig r;
  r.other.setEnabled(false);
  r.other.setValue(true);
  r.other.setEnabled(true);
  r.other.setVisible(false);
  r.other.setValue(true);  // hidden but enabled: pressed
  r.f.setEnabled(false);
  r.other.setValue(true);  // the window held by another: still pressed from code
  r.f.userClose();
  r.f.userMenu("m");
  EXPECT_EQ(r.ran, (std::vector<std::string>{"other", "other"}));
}

TEST(InputGate, ClosingTheProgramsWindowHurriesTheHandlerAndRunsAfterIt) {
  GateRig r;
  r.f.closeEndsProgram = true;
  int idle = 0;
  r.loop.gate().onIdle = [&] { ++idle; };
  r.outer.onClick = [&] {
    r.f.userClose();
    EXPECT_TRUE(r.loop.gate().hurrying());
    r.ran.push_back("outer");
  };
  r.outer.userClick();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"outer", "close"}));
  EXPECT_EQ(idle, 1);  // once, when all was done
}

TEST(InputGate, ACommandThatEndsTheProgramIsNeverDroppedAndHurriesAsClosingDoes) {
  GateRig r;
  r.f.addMenu("end", "&End").onClick = [&] { r.ran.push_back("end"); };
  r.f.findMenu("end")->endsProgram = true;
  r.outer.onClick = [&] {
    r.f.userMenu("m");  // a plain command inside a handler: dropped
    r.f.userMenu("end");
    EXPECT_TRUE(r.loop.gate().hurrying());
    r.ran.push_back("outer");
  };
  r.outer.userClick();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"outer", "end"}));
  // At rest it runs at once; a disabled window's menu takes nothing.
  GateRig rest;
  rest.f.addMenu("end", "&End").onClick = [&] { rest.ran.push_back("end"); };
  rest.f.findMenu("end")->endsProgram = true;
  rest.f.setEnabled(false);
  rest.f.userMenu("end");
  EXPECT_TRUE(rest.ran.empty());
  rest.f.setEnabled(true);
  rest.f.userMenu("end");
  EXPECT_EQ(rest.ran, std::vector<std::string>{"end"});
  EXPECT_FALSE(rest.loop.gate().hurrying());
}

}  // namespace
}  // namespace zv
