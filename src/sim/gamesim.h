// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays paid spins through the main window's own procedures on the virtual
// platform: BET clicks, the draws, the animation run on the virtual clock,
// free-spin runs played by their timers and finished with TAKE WIN.
#include <cstdint>
#include <functional>
#include <memory>

#include "records/machinestate.h"

namespace zv {
class Control;
}

namespace zv::sim {

struct VirtualGame;

// One slot played through the main window, from a record that has already
// won once (the payout level applies from the first spin on, as the exact
// figures assume), with a seeded draw: the same seed gives the same draws,
// the same spins and the same books. Nothing it plays is kept but the books
// and the slot's history: the platform keeps no log of pauses or sounds, so
// that a game of any length runs in the same memory.
class PlayedGame {
 public:
  // machinepay 1, 2 or 4; lines 1, 5, 10, 15 or 20; bet button 1..6.
  PlayedGame(int machinepay, int lines, int betButton, uint64_t seed);
  ~PlayedGame();
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;

  // False when the window ended the program at start-up: nothing can be played.
  bool started() const { return started_; }

  struct PaidSpin {
    bool played = false;  // false: the bet was refused, nothing more can be played
    int64_t stake = 0;    // credits
    int64_t won = 0;      // credits, the run it awarded included
    bool awardedRun = false;
    int64_t runWon = 0;   // credits won by the run's free spins (the awarding spin not counted)
    int runSpins = 0;     // free spins played after the awarding spin
  };
  // BET: one paid spin and, when it awards a free-spin run, the whole run,
  // played by its timers on the virtual clock and taken with TAKE WIN.
  PaidSpin playPaidSpin();

  // A free-spin run in progress plays its remaining spins on the virtual
  // clock, as its timers play them, until TAKE WIN shows; TAKE WIN is left
  // for the caller. False when the run did not come to its end.
  bool playRunToTakeWin();

  // Hands the history gathered so far to the (in-memory) files and forgets
  // what the files were told, so that memory stays bounded; now and then.
  void keepMemoryBounded();

  VirtualGame& game() { return *game_; }

 private:
  // The record's counters are 32-bit, as the game keeps them, and a long
  // game would run them out: the wager after some 10^8 paid spins at 20
  // lines, the bank much sooner at a high bet or a level that pays out more
  // than it takes. A bank that cannot take the bet would end the game, one
  // that cannot hold a win would drop it. So before each paid spin, with
  // nothing in progress, counters that have gone far from where the game
  // began are put back there; no draw and no pay depends on how large they
  // are, only on the bank covering the bet and the totals not being 0.
  void keepBooksInRange();

  std::unique_ptr<VirtualGame> game_;
  MachineTotals start_;
  bool started_ = false;
  Control* play_ = nullptr;     // the BET button
  Control* takewin_ = nullptr;  // TAKE WIN at the end of a run
};

struct GameSimulation {
  int64_t games = 0;        // paid spins, a free-spin run counted with its spin
  int64_t staked = 0;       // credits
  int64_t won = 0;          // credits, free-spin runs included
  double sumSquares = 0;    // of each game's win in stakes
  int64_t freeSpinRuns = 0;
  double runValueSum = 0;    // stakes won by the runs' free spins (the awarding spin not counted)
  double runValueSquares = 0;
  int64_t runSpins = 0;      // free spins played after the awarding spins
  double returnToPlayer() const { return staked ? double(won) / staked : 0; }
  // Standard deviation of one game's win, in stakes.
  double returnSD() const;
  // Half width of the 95 % confidence interval of the return.
  double halfWidth95() const;
  // Counts one paid spin with the run it may have awarded.
  void add(const PlayedGame::PaidSpin& spin);
};

// machinepay 1, 2 or 4; lines 1, 5, 10, 15 or 20; bet button 1..6. Plays
// `games` paid spins, or fewer when a bet is refused; progress is told the
// paid spins played now and then.
GameSimulation simulateGame(int machinepay, int lines, int betButton, int64_t games,
                            uint64_t seed, const std::function<void(int64_t)>& progress = {});

}  // namespace zv::sim
