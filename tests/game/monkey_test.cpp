// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the machine: seeded random input through the main window's own
// procedures, every control clicked whether it is enabled or not, keys, menu
// commands, the options window, the gamble, closing and ending the program,
// delivered between games and at every event point inside a spin, a gamble
// bet and a free-spin run, and at every event point of the animation ticks
// that run at rest. After every action the books must balance, no handler
// may have run inside another, and only the live slot's record may have
// changed; the record on disk is the settled one. And the game answers: a
// press made at rest on a control a player can use (or a key or menu command
// the window takes then) runs, at once or as soon as the running tick
// returns, before any further tick starts. The one press that may be lost
// is one still waiting when a press before it starts a handler that reaches
// an event point: it would have come in there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "harness.h"
#include "platform/textnum.h"
#include "windows/aboutwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"

namespace zv::test {
namespace {

constexpr const char* kResetQuestion = "Are you sure you want to Delete Current Player's Details ?";

struct Figures {
  long actions = 0, injected = 0, midSpin = 0, midBet = 0, spins = 0, ends = 0;
  long atRest = 0, inTick = 0, waitedAndRan = 0;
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
      for (auto [k, v] :
           {std::pair<const char*, std::string>{"machinepay", std::to_string(1 << (rng_() % 3))},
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
      if (fault_.empty()) expectAnswered("the action ended");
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
    pending_.clear();
    ticks_ = 0;
    wrap(g_->win->form());
    for (auto& t : g_->win->form().timers()) {
      auto inner = t->onTick;
      const std::string name = t->name();
      t->onTick = [this, inner, name] {
        // A tick that starts with nothing running is the next tick at rest:
        // every press made before it must have run by now.
        if (ticks_ == 0 && stack_.empty()) expectAnswered("tick " + name + " started");
        struct Depth {
          int& d;
          ~Depth() { --d; }
        } depth{++ticks_};
        inner();
      };
    }
    g_->tp.loop.onDoEvents = [this] {
      // A press still waiting for a tick would come in at this event point of
      // a running handler, where input is dropped.
      if (!stack_.empty()) pending_.clear();
      maybeInject();
    };
    g_->tp.dialogs.whileShown = [this] {
      ++dialogs_;
      maybeInject();
      --dialogs_;
    };
    g_->win->listenToSettlements([] {});
    slot_ = g_->t().playerslot;
    expectSlot(slot_);
  }

  // Every handler of a window is watched: one that starts while another runs
  // is a fault, but for the spins that the space bar, exit and closing start.
  void wrap(Form& f) {
    // A window that opens again may reuse a closed one's address: it is new
    // when it was attached since it was last wrapped.
    const auto& attached = g_->tp.windows.attached;
    const auto last = std::find(attached.rbegin(), attached.rend(), &f);
    const size_t attachedAt = last == attached.rend() ? 0 : attached.rend() - last;
    auto seen = watched_.find(&f);
    if (seen != watched_.end() && seen->second == attachedAt) return;
    watched_[&f] = attachedAt;
    for (auto& c : f.controls()) {
      if (!c->onClick) continue;
      // An option chosen from code runs its click too (a window choosing
      // its current slot as it opens): inside another handler, that is no
      // fault.
      c->onClick = watch(c->fullName(), c->onClick, c->kind() == ControlKind::OptionButton);
    }
    std::vector<std::string> commands;
    std::function<void(const std::vector<MenuItem>&)> gather = [&](const auto& items) {
      for (const MenuItem& m : items) {
        if (m.onClick) commands.push_back(m.name);
        gather(m.items);
      }
    };
    gather(f.menus());
    for (const std::string& name : commands) {
      MenuItem* item = f.findMenu(name);
      item->onClick = watch(name, item->onClick);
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

  std::function<void()> watch(std::string name, std::function<void()> inner,
                              bool fromCodeToo = false) {
    return [this, name, inner, fromCodeToo] {
      enter(name, fromCodeToo);
      struct Pop {
        std::vector<std::string>& s;
        ~Pop() { s.pop_back(); }
      } pop{stack_};
      const bool bet = name == "betred" || name == "betblack" || name.rfind("suitbet", 0) == 0;
      if (bet && stack_.size() == 1)
        bet_ = {true, g_->win->form().control("pandouble").visible(),
                g_->win->state().settlement.spinwin, g_->t().playerslot};
      inner();
      if (bet_.active && stack_.size() == 1) settleBet();
      if (name == "Btndeletedetails") afterReset();
      if (stack_.size() == 1) followSlot();
    };
  }

  // Several presses may run in one action (those that waited for a tick):
  // the books follow each one that changes the slot or loses a gamble.
  void followSlot() {
    const std::string& now = g_->t().playerslot;
    slotsPlayed_.insert(now);
    if (now == slot_) return;
    slot_ = now;
    expectSlot(slot_);
  }

  // A gamble lost takes the win it staked.
  void settleBet() {
    Valdoran& v = *g_->win;
    if (bet_.panel && !v.form().control("pandouble").visible() &&
        v.form().control("risklab").caption() == "No Win  ")
      expected_[bet_.slot] -= bet_.spinwin;
    bet_ = {};
  }

  // Deleting the player's details starts the slot's books afresh; further
  // presses that waited for a tick may follow in the same action.
  void afterReset() {
    const MachineTotals& t = g_->t();
    bool asked = false;
    for (auto& m : g_->tp.dialogs.shown)
      if (m.text == kResetQuestion) asked = true;
    if (asked && t.wager == 0 && t.total == 0 && t.bank == 0)
      expected_[t.playerslot] = balanceOf(g_->win->settledTotals());
  }

  void enter(const std::string& name, bool fromCodeToo = false) {
    // A press that waited runs when no tick does, as a handler of its own.
    if (stack_.empty() && ticks_ == 0) {
      auto it = std::find_if(pending_.begin(), pending_.end(),
                             [&](const Pending& p) { return p.handler == name; });
      if (it != pending_.end()) {
        if (it->inTick) ++figures.waitedAndRan;
        pending_.erase(it);
      }
    }
    const bool spin = name.rfind("play(", 0) == 0;
    if (spin) ++figures.spins;
    if (!stack_.empty()) {
      const std::string& outer = stack_.back();
      const bool startsSpins = outer == "key" || outer == "mnuexit" || outer == "valdoran.close";
      if (!(spin && startsSpins) && !fromCodeToo) fail("handler " + name + " ran inside " + outer);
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
    // Every event point of a tick at rest gets a press; a third of the rest.
    const bool tickAtRest = ticks_ > 0 && atRest();
    if (injecting_ || (!tickAtRest && below(100) >= 35)) return;
    injecting_ = true;
    ++figures.injected;
    if (inSpin()) ++figures.midSpin;
    if (!stack_.empty() && (stack_.back() == "betred" || stack_.back() == "betblack" ||
                            stack_.back().rfind("suitbet", 0) == 0))
      ++figures.midBet;
    act(true);
    injecting_ = false;
  }

  // ---- Liveness
  // A press made at rest whose handler has yet to run, and whether the
  // player could still make it (else it may have been refused on the way).
  struct Pending {
    std::string handler;
    std::function<bool()> stillUsable;
    bool inTick;
  };

  // The player acts at rest: no handler runs, no message box is up, the
  // program is not ending; at most animation ticks run.
  bool atRest() const { return stack_.empty() && dialogs_ == 0 && !g_->tp.loop.gate().hurrying(); }

  void expect(const std::string& handler, std::function<bool()> usable) {
    if (!atRest() || !usable()) return;
    ++figures.atRest;
    if (ticks_ > 0) ++figures.inTick;
    pending_.push_back({handler, std::move(usable), ticks_ > 0});
  }

  void expectAnswered(const std::string& when) {
    for (const Pending& p : pending_)
      if (p.stillUsable()) {
        const std::string handler = p.handler;
        pending_.clear();
        return fail("a press of " + handler + " made at rest did not run before " + when);
      }
    pending_.clear();
  }

  // A control of a window that is still open, found again by name.
  Control* live(const std::string& form, const std::string& name) {
    if (!g_) return nullptr;
    Form* f = form == g_->win->form().name() ? &g_->win->form() : secondary();
    if (!f || f->name() != form || f->unloaded()) return nullptr;
    return f->find(name);
  }

  void press(Control& c) {
    if (c.onClick) {
      const std::string form = c.form().name(), name = c.fullName();
      expect(name, [this, form, name] {
        Control* now = live(form, name);
        return now && now->userMayUse();
      });
    }
    c.userClick();
  }
  void press(std::string_view name) { press(g_->c(name)); }
  void press(std::string_view name, int index) { press(g_->c(name, index)); }

  void typeOnMain(const std::string& text) {
    Form& f = g_->win->form();
    expect("key", [this] {
      Form& m = g_->win->form();
      return m.enabled() && !m.unloaded() && m.keyPreview() && m.onKeyPress;
    });
    Game::type(f, text);
  }

  void menu(const char* name) {
    expect(name, [this] {
      Form& m = g_->win->form();
      return m.enabled() && m.visible() && !m.unloaded();
    });
    g_->win->form().userMenu(name);
  }

  // One action and its consequences, and what a game ending leaves behind.
  void step(bool injected) {
    beforeStep();
    try {
      act(injected);
    } catch (const ProgramEnded&) {
      pending_.clear();
      ended();
    }
  }

  void act(bool injected) {
    Game& g = *g_;
    Valdoran& v = *g.win;
    const int roll = below(100);
    if (roll < 18) return press("play", 1 + below(6));
    if (roll < 22) return press("payline", 1 + below(5));
    if (roll < 26) return press("COINSIN");
    if (roll < 28) return press("cmdfastmoney");
    if (roll < 37) {
      typeOnMain(below(5) ? " " : std::string(1, pick({'a', 'x', '\r', '7'})));
      return;
    }
    if (roll < 41) return press("doublebutton");
    if (roll < 46) return press(pick({"betred", "betblack"}));
    if (roll < 48) return press("suitbet", 1 + below(4));
    if (roll < 51) return press("cancelbet");
    if (roll < 54) return press("takewin");
    if (roll < 58) {
      menu(pick({"mnuabout", "mnuptble", "mnuplayer", "mnuplayer", "mnuhistory", "mnumute",
                 "mnuvolume50"}));
      if (Form* f = secondary()) wrap(*f);
      return;
    }
    if (roll < 67) {
      Form* f = secondary();
      if (!f) return;
      wrap(*f);  // opened by a command that waited for a tick, perhaps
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
      press(*c);
      return;
    }
    if (roll < 68) {
      // The ways a game ends: exit, the close box, the system.
      switch (below(3)) {
        case 0:
          v.form().userMenu("mnuexit");
          break;
        case 1:
          v.form().userClose();
          break;
        default:
          v.systemShutdown();
          break;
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
    before_ = {v.form().control("pandouble").visible(), v.state().settlement.spinwin,
               g_->t().playerslot, g_->tp.store.values};
    slotsPlayed_ = {slot_};
    bet_ = {};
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

  void check() {
    Valdoran& v = *g_->win;
    const MachineTotals& t = g_->t();
    followSlot();
    const int64_t now = balanceOf(v.settledTotals());
    int64_t& expected = expected_[slot_];
    if (now != expected)
      return fail("books off by " + std::to_string(now - expected) + " in slot " + slot_);
    if (t.bank < 0) return fail("negative bank " + std::to_string(t.bank));
    // Only the slots in play may have been written.
    for (auto& [key, value] : g_->tp.store.values) {
      const std::string& sec = std::get<1>(key);
      if (slotsPlayed_.count(sec.substr(std::min<size_t>(6, sec.size())))) continue;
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
          return fail(std::string("saved ") + k + " " + g_->tp.store.get(sec, k).value_or("?") +
                      " is not the settled " + numberText(val));
    }
    // A disabled main window is held by a secondary window.
    if (!v.form().enabled() && !secondary()) return fail("the main window is stuck disabled");
  }

  void ended() {
    ++figures.ends;
    if (bet_.active) settleBet();
    // What was left on disk: every slot's books as they were, nothing in
    // progress left out.
    auto disk = g_->tp.store.values;
    MemoryStore& st = g_->tp.store;
    for (auto& [slot, expected] : expected_) {
      const std::string sec = "player" + slot;
      MachineTotals t;
      auto num = [&](const char* k) {
        return textTo<int32_t>(st.get(sec, k).value_or("0")).value_or(0);
      };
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
      if (v.form().control("pandouble").visible()) {
        g_->click("cancelbet");
        if (v.form().control("pandouble").visible()) return fail("the gamble panel is stuck");
      }
      if (v.state().run.freespins > 0) {
        if (!g_->tp.loop.advanceUntil([&] { return v.form().control("takewin").visible(); },
                                      3'600'000))
          return fail("a free-spin run is stuck");
        g_->click("takewin");
        if (v.state().run.freespins != 0) return fail("TAKE WIN did not end the run");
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
  std::map<Form*, size_t> watched_;  // and when each was attached
  std::vector<std::string> stack_;
  std::map<std::string, int64_t> expected_;
  std::string slot_;
  std::string fault_;
  bool injecting_ = false;
  std::vector<Pending> pending_;
  struct BetStart {
    bool active = false;
    bool panel = false;
    int32_t spinwin = 0;
    std::string slot;
  } bet_;
  std::set<std::string> slotsPlayed_;  // in this action
  int ticks_ = 0;                      // animation ticks running
  int dialogs_ = 0;                    // message boxes up
};

// How long the monkey plays: six seeds of 25,000 actions in the suite; the
// soak (make soak) sets ZV_MONKEY_SEEDS and ZV_MONKEY_ACTIONS for more.
long fromEnvironment(const char* name, long otherwise) {
  const char* v = std::getenv(name);
  if (!v || !*v) return otherwise;
  const long n = std::strtol(v, nullptr, 10);
  return n > 0 ? n : otherwise;
}

TEST(Monkey, RandomPlayAtEveryMomentKeepsTheBooks) {
  Figures all;
  const long seeds = fromEnvironment("ZV_MONKEY_SEEDS", 6);
  const long actions = fromEnvironment("ZV_MONKEY_ACTIONS", 25000);
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(seeds); ++seed) {
    Monkey m(seed);
    const std::string fault = m.run(actions);
    EXPECT_EQ(fault, "") << "replay with this seed";
    all.actions += m.figures.actions;
    all.injected += m.figures.injected;
    all.midSpin += m.figures.midSpin;
    all.midBet += m.figures.midBet;
    all.spins += m.figures.spins;
    all.ends += m.figures.ends;
    all.atRest += m.figures.atRest;
    all.inTick += m.figures.inTick;
    all.waitedAndRan += m.figures.waitedAndRan;
  }
  std::printf(
      "monkey: %ld actions, %ld injected at event points (%ld in a spin, %ld in a bet), "
      "%ld spin handlers, %ld ends; %ld presses at rest, %ld of them inside a tick, "
      "%ld waited for the tick and ran\n",
      all.actions, all.injected, all.midSpin, all.midBet, all.spins, all.ends, all.atRest,
      all.inTick, all.waitedAndRan);
  // The monkey reached the moments it is for.
  EXPECT_GT(all.midSpin, 1000);
  EXPECT_GT(all.midBet, 10);
  EXPECT_GT(all.ends, 10);
  EXPECT_GT(all.inTick, 1000);
}

}  // namespace
}  // namespace zv::test
