// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's game state: one plain struct per subsystem, with the
// game's own variable names, changed only by that subsystem's procedures.
// The money is not here: the books (records/books.h) keep it.
#include <array>
#include <cstdint>

#include "rules/rules.h"

namespace zv {

// Credits, wagering and starting a spin.
struct Wager {
  int16_t linesplayed = 0;
  int16_t betperline = 0;
  // Space-bar presses since the last spin started.
  int16_t keypresscount = 0;
  // The BET button that has the focus after a free-spin run.
  int16_t focusslot = 1;
};

// The reel draw and the animation's pacing.
struct Draw {
  rules::SpinResult spin;
  std::array<int16_t, 6> stops{};     // stop1..stop5
  std::array<int32_t, 6> reeltops{};  // reeltop1..reeltop5
  std::array<int16_t, 4> phasedelay{};
  int16_t phasedelay5 = 0;
};

// What the spin pays.
struct Settlement {
  int32_t spinwin = 0;
  std::array<int16_t, 21> winlength{};
  std::array<int16_t, 21> linewinners{};
  // Outcomes drawn for the current spin, discarded ones included (the game
  // history counts them).
  int16_t settlements = 0;
};

// A free-spin run and the wild feature's badge.
struct FreeSpinRun {
  int16_t freespins = 0;
  int16_t freespinsplayed = 0;
  int32_t freespinwin = 0;
  int16_t freespinmultiplier = 1;
  // The run's stake while it is given back: the bookkeeping returns each
  // spin's stake but the last one's, so until the last spin charges it the
  // run owes one stake (0 when it owes none).
  int16_t runstakeowed = 0;
  int16_t badgeframe = 0;
  int16_t wildframe = 0;
  int16_t badgetop = 0;
};

// The win counter.
struct WinCounter {
  int32_t countedwin = 0;
  int16_t countstep = 0;
};

// The win-line display.
struct WinDisplay {
  // Winning lines are being shown, one after another (Timer1 runs).
  bool showing = false;
  int16_t flashline = 0;
  int16_t flashtick = 0;
  int16_t flashphase = 0;
  // Paused while the History window is open, so that its event points take
  // no input from that window; it goes on after.
  bool paused = false;
};

// The Castle and Shield animations.
struct FeatureAnimation {
  int16_t castleframe = 0;
  int16_t castleticks = 0;
  int16_t shieldframe = 0;
};

// The double-up gamble.
struct Gamble {
  // The panel is open: from DOUBLE UP until the win is taken or lost.
  bool open = false;
  // A bet is resolving. It lets pending window events run; a click on the
  // panel that arrives then is dropped, so that one bet never runs inside
  // another or the panel closes under a bet.
  bool resolving = false;
  int32_t atrisk = 0;
  // A free-spin run's total taken by TAKE WIN, which DOUBLE UP may gamble.
  int32_t takenwin = 0;
  int16_t historycount = 0;
  int16_t historycard = 0;
};

struct GameState {
  Wager wager;
  Draw draw;
  Settlement settlement;
  FreeSpinRun run;
  WinCounter counter;
  WinDisplay winlines;
  FeatureAnimation features;
  Gamble gamble;
};

}  // namespace zv
