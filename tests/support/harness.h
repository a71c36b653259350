// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on the virtual platform, started or not, with helpers to
// click, spin with scripted stops and read controls by name.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/valdoran.h"
#include "platform/sim/testplatform.h"
#include "sim/virtualgame.h"

namespace zv::test {

// The tests name the virtual platform's parts as their own.
using sim::FakeDialogs;
using sim::FakeDisplay;
using sim::FakeEventLoop;
using sim::FakeResources;
using sim::FakeShell;
using sim::MemoryFiles;
using sim::MemoryStore;
using sim::NoWindows;
using sim::RecordingSound;
using sim::ScriptedRandom;
using sim::ShownMessage;
using sim::storeRecord;
using sim::TestPlatform;

// Scripted draws that several tests share.
// The middle row shows Jack, Jack, Jack, Banner, Queen: line 1 pays three
// Jacks (5 per credit bet: 100 at BET 20 on 20 lines), no other line pays,
// and one Castle shows.
inline constexpr std::array<int, 5> kThreeJacks = {1, 5, 5, 1, 3};
// Three Castles (reels 1, 3 and 5) and no line win on any of the 20 lines: a
// run of sixteen free spins.
inline constexpr std::array<int, 5> kThreeCastles = {1, 1, 1, 1, 7};

// bank - invested + wager - total: nothing changes it but a gamble lost.
inline int64_t balanceOf(const MachineTotals& t) {
  return int64_t{t.bank} - t.amountinvested + t.wager - t.total;
}

// The window as the game builds and starts it (tp, program, win, start()),
// with the tests' helpers.
struct Game : sim::VirtualGame {
  MachineTotals& t() { return program->books.recordForTests(); }
  Control& c(std::string_view name) { return win->form().control(name); }
  Control& c(std::string_view name, int index) { return win->form().control(name, index); }
  Timer& timer(std::string_view name) { return *win->form().findTimer(name); }
  std::string caption(std::string_view name) { return c(name).caption(); }

  // A user's click on a control.
  void click(std::string_view name) { c(name).userClick(); }
  void click(std::string_view name, int index) { c(name, index).userClick(); }
  // Types characters into a window as a user would: key preview first, then
  // the focused control; a text box takes what reaches it.
  static void type(Form& form, const std::string& text);
  // Presses BET k with the five stops of the next draw scripted.
  void spin(int betButton, std::array<int, 5> stops);

  // Sound entry names played since the last call (or since start).
  std::vector<std::string> sounds();
  size_t soundMark = 0;

  // Builds the program and its window again, on files set up since (as the
  // next start of the game finds them).
  void rebuild() {
    win.reset();
    program = std::make_unique<Program>(tp.platform);
    win = std::make_unique<Valdoran>(*program);
  }
};

// Where the virtual files keep the settings (sound, window).
inline constexpr const char* kSettings = "config/settings.ini";

}  // namespace zv::test
