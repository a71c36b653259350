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
    case rules::WinSound::Tiny: return Snd::sndwintiny;
    case rules::WinSound::Small: return Snd::sndwinsmall;
    case rules::WinSound::Modest: return Snd::sndwinmodest;
    case rules::WinSound::Fair: return Snd::sndwinfair;
    case rules::WinSound::Good: return Snd::sndwingood;
    case rules::WinSound::Big: return Snd::sndwinbig;
    case rules::WinSound::Large: return Snd::sndwinlarge;
    case rules::WinSound::Huge: return Snd::sndwinhuge;
    case rules::WinSound::None: break;
  }
  return Snd::sndclick;  // not reached: None plays nothing
}
}  // namespace

void Valdoran::runspin() {
  const MachineTotals& t = totals();
  Platform& p = program_.platform;
  const int16_t bet = stake();
  // The game history counts the outcomes this spin draws.
  addChecked(settlements, 1);

  // 1-3.
  if (t.reelspeed == 0) books().setReelspeed(1);
  if (freespins < 1) {
    freespinwin = 0;
    freespinmultiplier = 1;
  }
  spinwin = 0;
  atrisk = 0;
  linewinners.fill(0);

  // 4-5. Scatter pay, then the played lines.
  addChecked(spinwin, rules::scatterPay(spin.scattercount, bet));
  for (int n = 1; n <= linesplayed && n <= rules::kLines; ++n) {
    const int32_t pay = rules::evaluateLine(spin, n, betperline, winlength[n]);
    if (winlength[n] >= 3) linewinners[n] = static_cast<int16_t>(n);
    addChecked(spinwin, pay);
  }
  // 6-7.
  if (spinwin > 0) countstep = 1;
  // What the multiplier draw replaces; a discarded outcome gives it back, so
  // that "keep the previous multiplier" means the previous spin that stood.
  const int16_t multiplierBefore = freespinmultiplier;
  const int16_t badgeBefore = badgeframe;
  if (freespinsplayed == freespins - 1 || freespinsplayed > 0) {
    drawFreeSpinMultiplier();
    setChecked(spinwin, int64_t{spinwin} * freespinmultiplier);
  }

  // 8. Book the spin: its win, stake and game count together or not at all.
  // A spin that cannot be booked pays nothing either.
  if (books().chargeSpin(bet, spinwin))
    runstakeowed = 0;  // a spin of a run holds the run's stake now
  else
    spinwin = 0;
  c("LABLAST").setCaption(numberText(bet));
  if (onSettled) onSettled();

  // 9. The payout level may throw a large win away and draw the spin again.
  if (t.total != 0 && t.wager != 0 && t.machinepay != 1) {
    p.random.reseedFromClock();
    const int r = static_cast<int>(std::floor(t.machinepay * p.random.uniform())) + 1;
    if (r != 1 && rules::aboveRedrawThreshold(spinwin, betperline, linesplayed)) {
      books().undoSpin(bet, spinwin);
      if (freespins > 0) runstakeowed = bet;
      spinwin = 0;
      spin.scattercount = 0;
      winlength.fill(0);
      freespinmultiplier = multiplierBefore;
      badgeframe = badgeBefore;
      if (onSettled) onSettled();
      stopreel1();
      return;
    }
  }

  // 10-12.
  if (freespins < 1) showbank();
  p.loop.doEvents();
  animateReels();
  describeReels();

  // 13-15. Features.
  if (spin.scattercount > 1) timer("Timer2").start();
  if (spin.scattercount >= 3) awardFreeSpins();
  for (int n = 1; n <= rules::kLines; ++n) {
    if (spin.wildline[n] > 0 && freespinsplayed == 0) timer("Timer4").start();
    if ((spin.wildline[n] > 0 && freespinsplayed > 0) || freespinsplayed == freespins - 1)
      timer("timerwild").start();
    if (winlength[n] >= 2) timer("Timer1").start();
  }
  restIdleAnimations();

  // 16. Win sound.
  if (freespins > 0) {
    if (spinwin >= 1) {
      p.random.reseedFromClock();
      const int r = static_cast<int>(std::floor(2 * p.random.uniform())) + 1;
      playsound(r == 1 ? Snd::sndwinsmall : Snd::sndwinmodest);
    }
  } else {
    const rules::WinSound w = rules::winSoundFor(spinwin);
    if (w == rules::WinSound::None)
      countstep = 0;
    else
      playsound(soundFor(w));
    p.loop.doEvents();
  }

  // 17. Pay the win, or book it into the free-spin run.
  if (freespinsplayed < freespins) {
    HistoryEntry kept = spinForHistory();  // before the bookkeeping clears the tallies
    freeSpinBookkeeping();
    keepInHistory(std::move(kept));
    return;
  }
  books().payWin(spinwin);
  if (onSettled) onSettled();
  if (spinwin < 1)
    c("LABWIN").setCaption("No Win");
  else
    timer("Timerwincounter").start();
  if (spinwin > 0 && freespins < 1) c("doublebutton").setEnabled(true);
  keepInHistory(spinForHistory());
}

}  // namespace zv
