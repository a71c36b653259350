// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settlement of a drawn spin, from the pays to the payout.
#include <cmath>

#include "game/valdoran.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {

namespace {
Snd soundFor(rules::WinSound w) {
  switch (w) {
    case rules::WinSound::Tiny:
      return Snd::sndwintiny;
    case rules::WinSound::Small:
      return Snd::sndwinsmall;
    case rules::WinSound::Modest:
      return Snd::sndwinmodest;
    case rules::WinSound::Fair:
      return Snd::sndwinfair;
    case rules::WinSound::Good:
      return Snd::sndwingood;
    case rules::WinSound::Big:
      return Snd::sndwinbig;
    case rules::WinSound::Large:
      return Snd::sndwinlarge;
    case rules::WinSound::Huge:
      return Snd::sndwinhuge;
    case rules::WinSound::None:
      break;
  }
  return Snd::sndclick;  // not reached: None plays nothing
}
}  // namespace

void Valdoran::runspin() {
  Wager& wager = state_.wager;
  Settlement& settlement = state_.settlement;
  const MachineTotals& t = totals();
  Platform& p = program_.platform;
  const int16_t bet = stake();
  // The game history counts the outcomes this spin draws.
  addChecked(settlement.settlements, 1);

  // A fresh outcome: no win yet, a new run's multiplier back to 1.
  if (t.reelspeed == 0) books().setReelspeed(1);
  if (state_.run.freespins < 1) {
    state_.run.freespinwin = 0;
    state_.run.freespinmultiplier = 1;
  }
  settlement.spinwin = 0;
  state_.gamble.atrisk = 0;
  settlement.linewinners.fill(0);

  // Scatter pay, then the played lines.
  addChecked(settlement.spinwin, rules::scatterPay(state_.draw.spin.scattercount, bet));
  for (int n = 1; n <= wager.linesplayed && n <= rules::kLines; ++n) {
    const int32_t pay =
        rules::evaluateLine(state_.draw.spin, n, wager.betperline, settlement.winlength[n]);
    if (settlement.winlength[n] >= 3) settlement.linewinners[n] = static_cast<int16_t>(n);
    addChecked(settlement.spinwin, pay);
  }
  // A win starts the counter; a free spin draws its multiplier.
  if (settlement.spinwin > 0) state_.counter.countstep = 1;
  // What the multiplier draw replaces; a discarded outcome gives it back, so
  // that "keep the previous multiplier" means the previous spin that stood.
  const int16_t multiplierBefore = state_.run.freespinmultiplier;
  const int16_t badgeBefore = state_.run.badgeframe;
  if (state_.run.freespinsplayed == state_.run.freespins - 1 || state_.run.freespinsplayed > 0) {
    drawFreeSpinMultiplier();
    setChecked(settlement.spinwin, int64_t{settlement.spinwin} * state_.run.freespinmultiplier);
  }

  // Book the spin: its win, stake and game count together or not at all.
  // A spin that cannot be booked pays nothing either.
  if (books().chargeSpin(bet, settlement.spinwin))
    state_.run.runstakeowed = 0;  // a spin of a run holds the run's stake now
  else
    settlement.spinwin = 0;
  ui.LABLAST.setCaption(numberText(bet));
  settled();

  // The payout level may throw a large win away and draw the spin again.
  if (t.total != 0 && t.wager != 0 && t.machinepay != 1) {
    p.random.reseedFromClock();
    const int r = static_cast<int>(std::floor(t.machinepay * p.random.uniform())) + 1;
    if (r != 1 &&
        rules::aboveRedrawThreshold(settlement.spinwin, wager.betperline, wager.linesplayed)) {
      books().undoSpin(bet, settlement.spinwin);
      if (state_.run.freespins > 0) state_.run.runstakeowed = bet;
      settlement.spinwin = 0;
      state_.draw.spin.scattercount = 0;
      settlement.winlength.fill(0);
      state_.run.freespinmultiplier = multiplierBefore;
      state_.run.badgeframe = badgeBefore;
      settled();
      stopreel1();
      return;
    }
  }

  // The outcome stands: it is written down and on its way to disk before
  // the reels turn to show it.
  keepInHistory(spinForHistory(), settledAfterSpin());
  keepOutcome(settledAfterSpin(), false);

  // The reels turn and stop; the screen reader hears what they show.
  if (state_.run.freespins < 1) showbank();
  p.loop.doEvents();
  animateReels();
  describeReels();
  // A pause follows a free-spin award and the last spin of a run: the
  // outcome the reels show is on disk before it.
  if (state_.draw.spin.scattercount >= rules::kCastlesForFreeSpins ||
      (state_.run.freespins > 0 && state_.run.freespinsplayed + 1 >= state_.run.freespins))
    keepOutcome(settledAfterSpin(), true);

  // Features: the Castles, a free-spin award, the Shields, the wild badge
  // and the win lines.
  if (state_.draw.spin.scattercount > 1) ui.Timer2.start();
  if (state_.draw.spin.scattercount >= rules::kCastlesForFreeSpins) awardFreeSpins();
  for (int n = 1; n <= rules::kLines; ++n) {
    if (state_.draw.spin.wildline[n] > 0 && state_.run.freespinsplayed == 0) ui.Timer4.start();
    if ((state_.draw.spin.wildline[n] > 0 && state_.run.freespinsplayed > 0) ||
        state_.run.freespinsplayed == state_.run.freespins - 1)
      ui.timerwild.start();
    if (settlement.winlength[n] >= 2) startWinLines();
  }
  restIdleAnimations();

  // Win sound.
  if (state_.run.freespins > 0) {
    if (settlement.spinwin >= 1) {
      p.random.reseedFromClock();
      const int r = static_cast<int>(std::floor(2 * p.random.uniform())) + 1;
      playsound(r == 1 ? Snd::sndwinsmall : Snd::sndwinmodest);
    }
  } else {
    const rules::WinSound w = rules::winSoundFor(settlement.spinwin);
    if (w == rules::WinSound::None)
      state_.counter.countstep = 0;
    else
      playsound(soundFor(w));
    p.loop.doEvents();
  }

  // Pay the win, or book it into the free-spin run.
  if (state_.run.freespinsplayed < state_.run.freespins) {
    freeSpinBookkeeping();
    return;
  }
  books().payWin(settlement.spinwin);
  settled();
  if (settlement.spinwin < 1)
    ui.LABWIN.setCaption(say(ZV_TEXT("MainWindow", "No Win")));
  else
    ui.Timerwincounter.start();
  if (settlement.spinwin > 0 && state_.run.freespins < 1) ui.doublebutton.setEnabled(true);
}

}  // namespace zv
