// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/gamesim.h"

#include <cmath>
#include <string>

#include "sim/virtualgame.h"

namespace zv::sim {

namespace {

// The PAYLINES button that plays a line count; 0 for a count it does not offer.
int lineButton(int lines) {
  static constexpr int kLineButton[21] = {0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 3,
                                          0, 0, 0, 0, 4, 0, 0, 0, 0, 5};
  return lines >= 1 && lines <= 20 ? kLineButton[lines] : 0;
}

// A run cannot last longer than this on the virtual clock.
constexpr int64_t kLongestRunMs = 1'000'000'000;

}  // namespace

PlayedGame::PlayedGame(int machinepay, int lines, int betButton, uint64_t seed)
    : game_(std::make_unique<VirtualGame>()) {
  VirtualGame& g = *game_;
  // Only the clock and the books matter here: no log of every pause and sound.
  g.tp.loop.keepSleeps = false;
  g.tp.sound.keepPlayed = false;
  storeRecord(g.tp.store, 1, std::to_string(machinepay), "0", "1", "0", "100", "100", "2000000000",
              "1", "sim");
  if (!g.start()) return;
  started_ = true;
  Form& form = g.win->form();
  g.tp.random.fallback.seed(seed);
  // Only the returns are measured: the record and the history are not kept
  // after every game here (the history is handed over now and then).
  g.tp.loop.gate().onIdle = nullptr;
  g.win->setSavingOutcomes(false);
  if (const int button = lineButton(lines)) form.control("payline", button).userClick();
  play_ = &form.control("play", betButton);
  takewin_ = &form.control("takewin");
  start_ = g.win->totals();
}

void PlayedGame::keepBooksInRange() {
  Books& books = game_->program->books;
  const MachineTotals& t = books.totals();
  // Far from every limit: a paid spin with its run moves them by less than
  // a million credits even at the highest bet.
  constexpr int32_t kFar = 1'000'000'000;
  if (t.wager < kFar && t.total < kFar && t.games < kFar && t.bank > kFar &&
      t.bank < int64_t{start_.bank} + kFar / 10)
    return;
  MachineTotals back = t;
  back.wager = start_.wager;
  back.total = start_.total;
  back.games = start_.games;
  back.bank = start_.bank;
  books.load(back);
  game_->win->showbank();
}

PlayedGame::~PlayedGame() = default;

bool PlayedGame::playRunToTakeWin() {
  const Control& takewin = *takewin_;
  return game_->tp.loop.advanceUntil([&] { return takewin.visible(); }, kLongestRunMs);
}

PlayedGame::PaidSpin PlayedGame::playPaidSpin() {
  PaidSpin spin;
  if (!started_) return spin;
  keepBooksInRange();
  Valdoran& win = *game_->win;
  const MachineTotals& t = win.totals();
  const int64_t total = t.total, wager = t.wager;
  play_->userClick();
  // A run gives its spins' stakes back until its last spin, so the stake is
  // read from the bet rather than from the books here.
  spin.stake = int64_t{win.state().wager.betperline} * win.state().wager.linesplayed;
  if (win.state().run.freespins > 0) {
    spin.awardedRun = true;
    const int64_t awardingWin = win.state().settlement.spinwin;
    playRunToTakeWin();
    spin.runWon = win.state().run.freespinwin - awardingWin;
    spin.runSpins = win.state().run.freespins - 1;
    takewin_->userClick();
  }
  spin.won = t.total - total;
  spin.played = t.wager - wager == spin.stake;
  return spin;
}

void PlayedGame::keepMemoryBounded() {
  if (!started_) return;
  game_->program->history.flush();
  game_->tp.files.replaced.clear();
  game_->tp.files.appended.clear();
}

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

void GameSimulation::add(const PlayedGame::PaidSpin& spin) {
  if (spin.awardedRun) {
    ++freeSpinRuns;
    const double value = spin.stake ? double(spin.runWon) / double(spin.stake) : 0;
    runValueSum += value;
    runValueSquares += value * value;
    runSpins += spin.runSpins;
  }
  games += 1;
  staked += spin.stake;
  won += spin.won;
  const double x = spin.stake ? double(spin.won) / double(spin.stake) : 0;
  sumSquares += x * x;
}

GameSimulation simulateGame(int machinepay, int lines, int betButton, int64_t games, uint64_t seed,
                            const std::function<void(int64_t)>& progress) {
  GameSimulation out;
  PlayedGame game(machinepay, lines, betButton, seed);
  if (!game.started()) return out;
  for (int64_t i = 0; i < games; ++i) {
    const PlayedGame::PaidSpin spin = game.playPaidSpin();
    if (!spin.played) return out;  // a refused bet: nothing more to play
    out.add(spin);
    // Often enough that the history gathered in between stays small.
    if ((i & 0xFF) == 0) game.keepMemoryBounded();
    if (progress && (i & 0x3FFF) == 0) progress(i);
  }
  return out;
}

}  // namespace zv::sim
