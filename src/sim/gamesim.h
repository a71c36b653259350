// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays paid spins through the main window's own procedures on the virtual
// platform: BET clicks, the draws, the animation run on the virtual clock,
// free-spin runs played by their timers and finished with TAKE WIN.
#include <cstdint>
#include <functional>

namespace zv::sim {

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
};

// machinepay 1, 2 or 4; lines 1, 5, 10, 15 or 20; bet button 1..6.
GameSimulation simulateGame(int machinepay, int lines, int betButton, int64_t games,
                            uint64_t seed, const std::function<void(int64_t)>& progress = {});

}  // namespace zv::sim
