// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the player's record safe: the settled totals are saved whenever
// the game comes to rest, a failing save is reported, and ending the program
// first settles whatever is in progress.
#include <algorithm>

#include "game/valdoran.h"
#include "platform/checked.h"

namespace zv {

namespace {
// The pause before a failed save is tried again, doubled with each failure
// in a row up to the last.
constexpr int kFirstSaveRetryMs = 1000;
constexpr int kLastSaveRetryMs = 30000;
}  // namespace

MachineTotals Valdoran::settledTotals() const {
  const FreeSpinRun& run = state_.run;
  Books::InProgress now;
  now.run = run.freespins > 0;
  now.runstakeowed = run.runstakeowed;
  now.runwin = run.freespinwin;
  now.gambleOpen = state_.gamble.open;
  now.atrisk = state_.gamble.atrisk;
  now.stakedwin = state_.settlement.spinwin;
  return program_.books.settled(now);
}

MachineTotals Valdoran::settledAfterSpin() const {
  // Booked into the run or paid, the spin's win is part of what the run
  // (or, outside one, the spin alone) pays; the run's stake is charged
  // unless this spin holds it already.
  const FreeSpinRun& run = state_.run;
  Books::InProgress now;
  now.run = true;
  now.runstakeowed = run.freespins > 0 ? run.runstakeowed : 0;
  now.runwin = run.freespins > 0 ? run.freespinwin : 0;
  addChecked(now.runwin, state_.settlement.spinwin);
  return program_.books.settled(now);
}

void Valdoran::keepOutcome(const MachineTotals& record, bool wait) {
  if (!recordLoaded_ || !savingOutcomes_) return;
  // The history first: the record is the one that makes its entries count.
  // What failed is told at the next rest.
  program_.history.flush();
  if (lastSaved_ && PlayerStore::sameRecord(*lastSaved_, record)) return;
  InputGate& gate = program_.platform.loop.gate();
  // A program that is ending keeps all of it with its last save.
  if (!wait || gate.hurrying()) {
    if (program_.store.saving() || saveRetry_->enabled()) return;  // at rest
    lastTried_ = record;
    program_.store.SaveRecord(record);
    return;
  }
  lastTried_ = record;
  const std::optional<std::string> failure = program_.store.SaveNow(record);
  if (!failure) {
    saved(record, failure);
    return;
  }
  // The player hears of it at rest, not in the middle of the outcome.
  gate.whenIdle(this, [this, record, failure] { saved(record, failure); });
}

void Valdoran::saveIfChanged() {
  // While a secondary window holds the main window, the options may be half
  // changed: that window saves at its own moments.
  if (!recordLoaded_ || !form_->enabled()) return;
  const MachineTotals settled = settledTotals();
  if (lastSaved_ && PlayerStore::sameRecord(*lastSaved_, settled)) return;
  // One save at a time: the rest after its outcome takes up what changed.
  if (program_.store.saving()) return;
  if (saveRetry_->enabled() && lastTried_ && PlayerStore::sameRecord(*lastTried_, settled)) return;
  lastTried_ = settled;
  program_.store.SaveRecord(settled);
}

void Valdoran::saved(const MachineTotals& record, const std::optional<std::string>& failure) {
  if (!failure) {
    lastSaved_ = record;
    toldSaveFails_ = false;
    failedSaves_ = 0;
    saveRetry_->stop();
    return;
  }
  // The record on disk stays what it was; the first rest after the pause
  // tries again.
  failedSaves_ = std::min(failedSaves_ + 1, 16);
  saveRetry_->stop();
  saveRetry_->setInterval(std::min(kFirstSaveRetryMs << (failedSaves_ - 1), kLastSaveRetryMs));
  saveRetry_->start();
  if (toldSaveFails_) return;
  toldSaveFails_ = true;
  //: %1 names the file and says what went wrong; \r breaks the line.
  program_.platform.dialogs.messageBox("Zuruv_Valdoran",
                                       fill(say(ZV_TEXT("Messages",
                                                       "Your credits could not be saved.\r%1\r"
                                                       "The game goes on and keeps trying to save them.")),
                                            {*failure}),
                                       MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok);
}

void Valdoran::settleBeforeEnd() {
  program_.platform.loop.gate().hurry();
  // The run plays itself out now, spin after spin, by the game's own rules.
  while (state_.run.freespins > 0 && state_.run.freespinsplayed < state_.run.freespins) {
    ui.Timerrespin.stop();
    ui.Timerwincounter.stop();
    state_.counter.countedwin = 0;
    state_.counter.countstep = 0;
    const int16_t before = state_.run.freespinsplayed;
    pressBetButtonFor(state_.wager.betperline);
    if (state_.run.freespinsplayed == before) break;  // the spin could not start
  }
  if (state_.run.freespins > 0 && state_.run.freespinsplayed >= state_.run.freespins)
    takewinClick();
  if (state_.gamble.open && ui.cancelbet.enabled()) cancelbetClick();
}

void Valdoran::endProgram() {
  // The games of this run go to disk first, then the record that counts
  // them, and both are there before the program goes (a history write that
  // fails is tried again there).
  program_.history.flush();
  program_.store.SaveAtEnd();
  keepHistoryAtEnd();
  program_.display.RestoreScreenResolution();
  program_.platform.loop.endProgram(0);
}

}  // namespace zv
