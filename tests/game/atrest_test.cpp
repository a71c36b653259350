// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game answers at rest: a press made while a won line flashes (the
// win-line tick lets events run, then pauses) runs as soon as that tick
// returns, before any further tick, and does what it does at any other
// moment of rest.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"

namespace zv::test {
namespace {

// Every tick of the main window, and the handler of the press, in order.
struct Order {
  std::vector<std::string> log;
  int depth = 0;
  void watchTicks(Form& f) {
    for (auto& t : f.timers()) {
      auto inner = t->onTick;
      const std::string name = t->name();
      t->onTick = [this, inner, name] {
        log.push_back(name + "{");
        ++depth;
        inner();
        --depth;
        log.push_back("}");
      };
    }
  }
  std::function<void()> watch(std::function<void()> inner) {
    return [this, inner] {
      log.push_back(depth > 0 ? "press inside a tick" : "press");
      inner();
    };
  }
};

struct Press {
  const char* what;
  // Watches the handler the press is for, and makes the press.
  std::function<void(Game&, Order&)> watch;
  std::function<void(Game&)> press;
  std::function<bool(Game&)> tookEffect;
};

void watchClick(Game& g, Order& o, const char* name, int index = 0) {
  Control& c = index ? g.c(name, index) : g.c(name);
  c.onClick = o.watch(c.onClick);
}

void watchMenu(Game& g, Order& o, const char* name) {
  MenuItem* m = g.win->form().findMenu(name);
  m->onClick = o.watch(m->onClick);
}

TEST(AtRest, APressWhileALineFlashesRunsRightAfterTheTick) {
  const Press presses[] = {
      {"BET 1", [](Game& g, Order& o) { watchClick(g, o, "play", 1); },
       [](Game& g) { g.click("play", 1); }, [](Game& g) { return g.t().games == 2; }},
      {"space bar",
       [](Game& g, Order& o) {
         auto inner = g.win->form().onKeyPress;
         g.win->form().onKeyPress = [&o, inner](int16_t& k) {
           o.log.push_back(o.depth > 0 ? "press inside a tick" : "press");
           inner(k);
         };
       },
       [](Game& g) { g.win->form().typeKey(32); }, [](Game& g) { return g.t().games == 2; }},
      {"DOUBLE UP", [](Game& g, Order& o) { watchClick(g, o, "doublebutton"); },
       [](Game& g) { g.click("doublebutton"); },
       [](Game& g) { return g.c("pandouble").visible(); }},
      {"PLAY 5", [](Game& g, Order& o) { watchClick(g, o, "payline", 2); },
       [](Game& g) { g.click("payline", 2); },
       [](Game& g) { return g.win->state().wager.linesplayed == 5; }},
      {"COINS", [](Game& g, Order& o) { watchClick(g, o, "COINSIN"); },
       [](Game& g) { g.click("COINSIN"); }, [](Game& g) { return g.t().amountinvested == 1015; }},
      {"Paytable", [](Game& g, Order& o) { watchMenu(g, o, "mnuptble"); },
       [](Game& g) { g.win->form().userMenu("mnuptble"); },
       [](Game& g) { return g.win->paytableWindow() && !g.win->form().enabled(); }},
      {"History", [](Game& g, Order& o) { watchMenu(g, o, "mnuhistory"); },
       [](Game& g) { g.win->form().userMenu("mnuhistory"); },
       [](Game& g) { return g.win->historyWindow() != nullptr; }},
      {"Options", [](Game& g, Order& o) { watchMenu(g, o, "mnuplayer"); },
       [](Game& g) { g.win->form().userMenu("mnuplayer"); },
       [](Game& g) { return g.win->optionsWindow() != nullptr; }},
  };
  for (const Press& p : presses) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
    ASSERT_TRUE(g.start());
    g.spin(1, kThreeJacks);  // line 1 pays 5 at BET 1
    ASSERT_TRUE(g.timer("Timer1").enabled()) << p.what;
    // Let the win be counted up first, so that only the line flashes.
    ASSERT_TRUE(
        g.tp.loop.advanceUntil([&] { return !g.timer("Timerwincounter").enabled(); }, 10000));
    Order o;
    o.watchTicks(g.win->form());
    p.watch(g, o);
    bool pressed = false;
    g.tp.loop.onDoEvents = [&] {
      if (pressed || !g.timer("Timer1").ticking()) return;
      pressed = true;
      g.tp.random.scriptStops(2, 3, 2, 2, 2);  // for a spin the press starts
      p.press(g);
    };
    g.tp.loop.advance(1000);
    ASSERT_TRUE(pressed) << p.what;
    EXPECT_TRUE(p.tookEffect(g)) << p.what;
    // The press ran once, just after the tick it came in, not inside it.
    const auto at = std::find(o.log.begin(), o.log.end(), "press");
    ASSERT_NE(at, o.log.end()) << p.what;
    EXPECT_EQ(std::count(o.log.begin(), o.log.end(), "press"), 1) << p.what;
    EXPECT_EQ(std::count(o.log.begin(), o.log.end(), "press inside a tick"), 0) << p.what;
    ASSERT_GE(at - o.log.begin(), 2) << p.what;
    EXPECT_EQ(*(at - 1), "}") << p.what;
    EXPECT_EQ(*(at - 2), "Timer1{") << p.what;
  }
}

TEST(AtRest, TakeWinWhileTheLastFreeSpinsLineFlashesPaysTheRun) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  g.spin(1, kThreeCastles);
  // Fourteen free spins that pay nothing, then one whose line 1 pays.
  for (int i = 0; i < 14; ++i) {
    g.tp.random.scriptStops(2, 3, 2, 2, 2);
    g.tp.random.script({0.99});  // the multiplier draw
    const int before = g.win->state().run.freespinsplayed;
    ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.win->state().run.freespinsplayed != before; },
                                       60000));
  }
  g.tp.random.scriptStops(1, 5, 5, 1, 3);
  g.tp.random.script({0.99});
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return g.c("takewin").visible(); }, 60000));
  ASSERT_TRUE(g.timer("Timer1").enabled());
  const int32_t run = g.win->state().run.freespinwin;
  ASSERT_GT(run, 100);
  bool pressed = false;
  g.tp.loop.onDoEvents = [&] {
    if (pressed || !g.timer("Timer1").ticking() || !g.c("takewin").userMayUse()) return;
    pressed = true;
    g.click("takewin");
  };
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return pressed; }, 10000));
  EXPECT_EQ(g.win->state().run.freespins, 0);
  EXPECT_FALSE(g.c("takewin").visible());
  EXPECT_EQ(g.t().bank, 1000 - 20 + run);
  EXPECT_EQ(g.tp.store.get("player1", "bank"), std::to_string(1000 - 20 + run));
}

TEST(AtRest, AKeyTypedIntoTheOptionsWhileALineFlashesReachesTheNameBox) {
  Game g;
  storeRecord(g.tp.store, 1, "1", "1", "1", "1000", "0", "0", "1000", "0", "ann");
  ASSERT_TRUE(g.start());
  g.spin(1, kThreeJacks);
  g.win->form().userMenu("mnuplayer");
  OptionsWindow* options = g.win->optionsWindow();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(g.timer("Timer1").enabled());  // the line flashes behind the window
  options->form().control("player1").setFocus();
  std::string typed = "bob";
  g.tp.loop.onDoEvents = [&] {
    if (typed.empty() || !g.timer("Timer1").ticking()) return;
    Game::type(options->form(), typed.substr(0, 1));
    typed.erase(0, 1);
  };
  ASSERT_TRUE(g.tp.loop.advanceUntil([&] { return typed.empty(); }, 10000));
  g.tp.loop.onDoEvents = nullptr;
  EXPECT_EQ(options->form().control("player1").caption(), "bob");
}

}  // namespace
}  // namespace zv::test
