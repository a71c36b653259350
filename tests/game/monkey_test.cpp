// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the machine: seeded random input through the main window's own
// procedures, every control clicked whether it is enabled or not, keys, menu
// commands, the options window, the gamble, closing and ending the program,
// delivered between games and at every event point inside a spin, a gamble
// bet and a free-spin run. After every action the books must balance, no
// handler may have run inside another, and only the live slot's record may
// have changed; the record on disk is the settled one.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "harness.h"
#include "infowindows/aboutwindow.h"
#include "infowindows/paytablewindow.h"
#include "platform/textnum.h"
#include "records/historywindow.h"
#include "records/optionswindow.h"

namespace zv::test {
namespace {

constexpr const char* kResetQuestion =
    "Are you sure you want to Delete Current Player's Details ?";

struct Figures {
  long actions = 0, injected = 0, midSpin = 0, midBet = 0, spins = 0, ends = 0;
};

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : rng_(seed), seed_(seed) {}

  // Runs n actions; the first fault found is returned as text, empty if none.
  std::string run(long n) {
    std::map<std::tuple<std::string, std::string, std::string>, std::string> disk;
    for (int s = 1; s <= 6; ++s) {
      const std::string sec = "player" + std::to_string(s);
      const int bank = static_cast<int>(rng_() % 3000);
      for (auto [k, v] : {std::pair<const char*, std::string>{"machinepay", std::to_string(
                                                                  1 << (rng_() % 3))},
                          {"winroll", std::to_string(rng_() % 2)},
                          {"reelspeed", "1"},
                          {"amountinvested", std::to_string(bank)},
                          {"wager", "0"},
                          {"total", "0"},
                          {"bank", std::to_string(bank)},
                          {"games", "0"},
                          {"currentplayer", "p" + std::to_string(s)}})
        disk[{"sad", sec, k}] = v;
    }
    boot(disk);
    for (long i = 0; i < n && fault_.empty(); ++i) {
      ++figures.actions;
      step(false);
      if (fault_.empty()) check();
      if (fault_.empty() && i % 500 == 499) unstick();
    }
    if (fault_.empty()) unstick();
    return fault_;
  }

  Figures figures;

 private:
  // ---- The game, started again after each end from what it left on disk.
  void boot(const std::map<std::tuple<std::string, std::string, std::string>, std::string>& disk) {
    g_ = std::make_unique<Game>();
    g_->tp.store.values = disk;
    g_->tp.random.fallback.seed(rng_());
    if (!g_->start()) return fail("the game did not start");
    watched_.clear();
    stack_.clear();
    wrap(g_->win->form());
    g_->tp.loop.onDoEvents = [this] { maybeInject(); };
    g_->tp.dialogs.whileShown = [this] { maybeInject(); };
    g_->win->onSettled = [] {};
    slot_ = g_->t().playerslot;
    expectSlot(slot_);
  }

  // Every handler of a window is watched: one that starts while another runs
  // is a fault, but for the spins that the space bar, exit and closing start.
  void wrap(Form& f) {
    if (std::find(watched_.begin(), watched_.end(), &f) != watched_.end()) return;
    watched_.push_back(&f);
    for (auto& c : f.controls()) {
      if (!c->onClick || c->kind() == ControlKind::OptionButton) continue;
      c->onClick = watch(c->fullName(), c->onClick);
    }
    for (const MenuItem& m : f.menus()) {
      MenuItem* item = f.findMenu(m.name);
      item->onClick = watch(m.name, item->onClick);
    }
    if (f.onClose) f.onClose = watch(f.name() + ".close", f.onClose);
    if (f.onKeyPress) {
      auto inner = f.onKeyPress;
      f.onKeyPress = [this, inner](int16_t& key) {
        enter("key");
        inner(key);
        stack_.pop_back();
      };
    }
  }

  std::function<void()> watch(std::string name, std::function<void()> inner) {
    return [this, name, inner] {
      enter(name);
      struct Pop {
        std::vector<std::string>& s;
        ~Pop() { s.pop_back(); }
      } pop{stack_};
      inner();
    };
  }

  void enter(const std::string& name) {
    const bool spin = name.rfind("play(", 0) == 0;
    if (spin) ++figures.spins;
    if (!stack_.empty()) {
      const std::string& outer = stack_.back();
      const bool startsSpins =
          outer == "key" || outer == "mnuexit" || outer == "valdoran.close";
      if (!(spin && startsSpins))
        fail("handler " + name + " ran inside " + outer);
    }
    stack_.push_back(name);
  }

  bool inSpin() const {
    for (auto& s : stack_)
      if (s.rfind("play(", 0) == 0) return true;
    return false;
  }

  // ---- Actions
  template <class T>
  T pick(std::initializer_list<T> options) {
    return *(options.begin() + rng_() % options.size());
  }
  int below(int n) { return static_cast<int>(rng_() % n); }

  Form* secondary() {
    Valdoran& v = *g_->win;
    for (Form* f : {v.optionsWindow() ? &v.optionsWindow()->form() : nullptr,
                    v.aboutWindow() ? &v.aboutWindow()->form() : nullptr,
                    v.paytableWindow() ? &v.paytableWindow()->form() : nullptr,
                    v.historyWindow() ? &v.historyWindow()->form() : nullptr})
      if (f && !f->unloaded()) return f;
    return nullptr;
  }

  void maybeInject() {
    if (injecting_ || below(100) >= 35) return;
    injecting_ = true;
    ++figures.injected;
    if (inSpin()) ++figures.midSpin;
    if (!stack_.empty() && (stack_.back() == "betred" || stack_.back() == "betblack" ||
                            stack_.back().rfind("suitbet", 0) == 0))
      ++figures.midBet;
    act(true);
    injecting_ = false;
  }

  // One action and its consequences, and what a game ending leaves behind.
  void step(bool injected) {
    beforeStep();
    try {
      act(injected);
    } catch (const ProgramEnded&) {
      ended();
    }
  }

  void act(bool injected) {
    Game& g = *g_;
    Valdoran& v = *g.win;
    const int roll = below(100);
    if (roll < 18) return g.click("play", 1 + below(6));
    if (roll < 22) return g.click("payline", 1 + below(5));
    if (roll < 26) return g.click("COINSIN");
    if (roll < 28) return g.click("cmdfastmoney");
    if (roll < 37) {
      Game::type(v.form(), below(5) ? " " : std::string(1, pick({'a', 'x', '\r', '7'})));
      return;
    }
    if (roll < 41) return g.click("doublebutton");
    if (roll < 46) return g.click(pick({"betred", "betblack"}));
    if (roll < 48) return g.click("suitbet", 1 + below(4));
    if (roll < 51) return g.click("cancelbet");
    if (roll < 54) return g.click("takewin");
    if (roll < 58) {
      v.form().userMenu(pick({"mnuabout", "mnuptble", "mnuplayer", "mnuplayer", "mnuhistory",
                              "mnumute", "mnuvolume50"}));
      if (Form* f = secondary()) wrap(*f);
      return;
    }
    if (roll < 67) {
      Form* f = secondary();
      if (!f) return;
      if (below(4) == 0) return f->userClose();
      if (f->name() == "frmvaldoranoptions" && below(5) == 0) {
        Game::type(*f, pick({"ann\r", "a;b=c\r", "\r", "thirteen char\r"}));
        return;
      }
      std::vector<Control*> clickable;
      for (auto& c : f->controls())
        if (c->onClick) clickable.push_back(c.get());
      if (clickable.empty()) return;
      Control* c = clickable[rng_() % clickable.size()];
      if (c->name() == "Btndeletedetails")
        g.tp.dialogs.answers.push_back(below(2) ? MsgResult::Yes : MsgResult::No);
      c->userClick();
      return;
    }
    if (roll < 68) {
      // The ways a game ends: exit, the close box, the system.
      switch (below(3)) {
        case 0: v.form().userMenu("mnuexit"); break;
        case 1: v.form().userClose(); break;
        default: v.systemShutdown(); break;
      }
      return;
    }
    if (injected) return;  // idle time passes only between actions
    g.tp.loop.advance(below(4) ? below(400) : below(6000));
  }

  // ---- Checks
  struct Before {
    bool panel;
    int32_t spinwin;
    std::string slot;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> disk;
  } before_;

  void beforeStep() {
    Valdoran& v = *g_->win;
    before_ = {v.c("pandouble").visible(), v.spinwin, g_->t().playerslot, g_->tp.store.values};
    g_->tp.dialogs.shown.clear();
  }

  void expectSlot(const std::string& slot) {
    const int64_t now = balanceOf(g_->win->settledTotals());
    auto it = expected_.find(slot);
    if (it == expected_.end())
      expected_[slot] = now;
    else if (it->second != now)
      fail("slot " + slot + " loaded with books off by " + std::to_string(now - it->second));
  }

  // A gamble lost takes the win it staked.
  void takeLostGamble(int64_t& expected) {
    Valdoran& v = *g_->win;
    if (before_.panel && !v.c("pandouble").visible() && v.c("risklab").caption() == "No Win  ")
      expected -= before_.spinwin;
  }

  void check() {
    Valdoran& v = *g_->win;
    const MachineTotals& t = g_->t();
    bool reset = false;
    for (auto& m : g_->tp.dialogs.shown)
      if (m.text == kResetQuestion) reset = true;
    if (t.playerslot != before_.slot) {
      slot_ = t.playerslot;
      expectSlot(slot_);
    }
    const int64_t now = balanceOf(v.settledTotals());
    int64_t& expected = expected_[slot_];
    if (reset && t.wager == 0 && t.total == 0 && t.bank == 0) expected = 0;
    takeLostGamble(expected);
    if (now != expected)
      return fail("books off by " + std::to_string(now - expected) + " in slot " + slot_);
    if (t.bank < 0) return fail("negative bank " + std::to_string(t.bank));
    // Only the slots in play may have been written.
    for (auto& [key, value] : g_->tp.store.values) {
      const std::string& sec = std::get<1>(key);
      if (sec == "player" + slot_ || sec == "player" + before_.slot) continue;
      auto old = before_.disk.find(key);
      if (old == before_.disk.end() || old->second != value)
        return fail("the record of " + sec + " changed while " + slot_ + " was played");
    }
    // At rest, the record on disk is the settled one.
    if (v.form().enabled() && !g_->tp.loop.gate().busy()) {
      const MachineTotals s = v.settledTotals();
      const std::string sec = "player" + slot_;
      for (auto [k, val] : {std::pair<const char*, int64_t>{"bank", s.bank},
                            {"total", s.total},
                            {"wager", s.wager},
                            {"games", s.games},
                            {"amountinvested", s.amountinvested}})
        if (g_->tp.store.get(sec, k) != numberText(val))
          return fail(std::string("saved ") + k + " " +
                      g_->tp.store.get(sec, k).value_or("?") + " is not the settled " +
                      numberText(val));
    }
    // A disabled main window is held by a secondary window.
    if (!v.form().enabled() && !secondary()) return fail("the main window is stuck disabled");
  }

  void ended() {
    ++figures.ends;
    if (g_->t().playerslot == before_.slot) takeLostGamble(expected_[before_.slot]);
    // What was left on disk: every slot's books as they were, nothing in
    // progress left out.
    auto disk = g_->tp.store.values;
    MemoryStore& st = g_->tp.store;
    for (auto& [slot, expected] : expected_) {
      const std::string sec = "player" + slot;
      MachineTotals t;
      auto num = [&](const char* k) { return textTo<int32_t>(st.get(sec, k).value_or("0")).value_or(0); };
      t.bank = num("bank");
      t.amountinvested = num("amountinvested");
      t.wager = num("wager");
      t.total = num("total");
      if (balanceOf(t) != expected)
        return fail("after the end, slot " + slot + " on disk is off by " +
                    std::to_string(balanceOf(t) - expected));
    }
    g_.reset();
    boot(disk);
  }

  // Nothing is stuck: windows close, the gamble can be taken, a run ends.
  void unstick() {
    try {
      beforeStep();
      if (Form* f = secondary()) f->userClose();
      Valdoran& v = *g_->win;
      if (!v.form().enabled()) return fail("a secondary window would not close");
      if (v.c("pandouble").visible()) {
        g_->click("cancelbet");
        if (v.c("pandouble").visible()) return fail("the gamble panel is stuck");
      }
      if (v.freespins > 0) {
        if (!g_->tp.loop.advanceUntil([&] { return v.c("takewin").visible(); }, 3'600'000))
          return fail("a free-spin run is stuck");
        g_->click("takewin");
        if (v.freespins != 0) return fail("TAKE WIN did not end the run");
      }
      check();
    } catch (const ProgramEnded&) {
      ended();
    }
  }

  void fail(const std::string& what) {
    if (!fault_.empty()) return;
    std::ostringstream os;
    os << what << " (seed " << seed_ << ", action " << figures.actions << ")";
    fault_ = os.str();
  }

  std::mt19937_64 rng_;
  uint64_t seed_;
  std::unique_ptr<Game> g_;
  std::vector<Form*> watched_;
  std::vector<std::string> stack_;
  std::map<std::string, int64_t> expected_;
  std::string slot_;
  std::string fault_;
  bool injecting_ = false;
};

TEST(Monkey, RandomPlayAtEveryMomentKeepsTheBooks) {
  Figures all;
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    Monkey m(seed);
    const std::string fault = m.run(25000);
    EXPECT_EQ(fault, "") << "replay with this seed";
    all.actions += m.figures.actions;
    all.injected += m.figures.injected;
    all.midSpin += m.figures.midSpin;
    all.midBet += m.figures.midBet;
    all.spins += m.figures.spins;
    all.ends += m.figures.ends;
  }
  std::printf("monkey: %ld actions, %ld injected at event points (%ld in a spin, %ld in a bet), "
              "%ld spin handlers, %ld ends\n",
              all.actions, all.injected, all.midSpin, all.midBet, all.spins, all.ends);
  // The monkey reached the moments it is for.
  EXPECT_GT(all.midSpin, 1000);
  EXPECT_GT(all.midBet, 10);
  EXPECT_GT(all.ends, 10);
}

}  // namespace
}  // namespace zv::test
