// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/gamesim.h"

#include <cmath>

#include "sim/virtualgame.h"

namespace zv::sim {

double GameSimulation::returnSD() const {
  if (games < 2 || staked == 0) return 0;
  // Every game of a simulation stakes the same, so the return is the mean of
  // the games' wins in stakes.
  const double n = double(games);
  const double mean = double(won) / staked;
  return std::sqrt(std::max((sumSquares - n * mean * mean) / (n - 1), 0.0));
}

double GameSimulation::halfWidth95() const {
  return games < 2 ? 0 : 1.96 * returnSD() / std::sqrt(double(games));
}

GameSimulation simulateGame(int machinepay, int lines, int betButton, int64_t games, uint64_t seed,
                            const std::function<void(int64_t)>& progress) {
  static constexpr int kLineButton[21] = {0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 3,
                                          0, 0, 0, 0, 4, 0, 0, 0, 0, 5};
  GameSimulation out;
  VirtualGame g;
  // A player who has already won once: the payout level applies from the
  // first spin on, as the exact figures assume.
  storeRecord(g.tp.store, 1, std::to_string(machinepay), "0", "1", "0", "100", "100", "2000000000",
              "1", "sim");
  if (!g.start()) return out;
  Form& form = g.win->form();
  const MachineTotals& t = g.program->books.totals();
  g.tp.random.fallback.seed(seed);
  // Only the returns are measured: the record and the history are not kept
  // after every game here (the history is handed over now and then).
  g.tp.loop.gate().onIdle = nullptr;
  if (lines >= 1 && lines <= 20 && kLineButton[lines])
    form.control("payline", kLineButton[lines]).userClick();
  for (int64_t i = 0; i < games; ++i) {
    const int64_t total = t.total, wager = t.wager;
    form.control("play", betButton).userClick();
    // A run gives its spins' stakes back until its last spin, so the stake is
    // read from the bet rather than from the books here.
    const int64_t stake =
        int64_t{g.win->state().wager.betperline} * g.win->state().wager.linesplayed;
    if (g.win->state().run.freespins > 0) {
      ++out.freeSpinRuns;
      const int64_t awardingWin = g.win->state().settlement.spinwin;
      g.tp.loop.advanceUntil([&] { return form.control("takewin").visible(); }, 1'000'000'000);
      const double value =
          stake ? double(g.win->state().run.freespinwin - awardingWin) / double(stake) : 0;
      out.runValueSum += value;
      out.runValueSquares += value * value;
      out.runSpins += g.win->state().run.freespins - 1;
      form.control("takewin").userClick();
    }
    const int64_t win = t.total - total;
    if (t.wager - wager != stake) return out;  // a refused bet: nothing more to play
    out.games += 1;
    out.staked += stake;
    out.won += win;
    const double x = stake ? double(win) / double(stake) : 0;
    out.sumSquares += x * x;
    if ((i & 0xFFF) == 0) {
      g.program->history.flush();
      g.tp.files.replaced.clear();
      g.tp.files.appended.clear();
    }
    if (progress && (i & 0x3FFF) == 0) progress(i);
  }
  return out;
}

}  // namespace zv::sim
