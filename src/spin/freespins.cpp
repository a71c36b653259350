// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Free-spin runs: the award, the multiplier draw, the per-spin bookkeeping
// and the TAKE WIN that pays the run total.
#include <cmath>

#include "game/valdoran.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {

void Valdoran::awardFreeSpins() {
  addChecked(state_.run.freespins, rules::kFreeSpinsPerAward);
  form_->setKeyPreview(false);
  showBetting(false);
  ui.cmdfastmoney.setEnabled(false);
  program_.platform.loop.doEvents();
  playsound(Snd::sndfreespins);
  program_.platform.loop.sleep(2000);
}

void Valdoran::drawFreeSpinMultiplier() {
  RandomSource& random = program_.platform.random;
  random.reseedFromClock();
  const int r = static_cast<int>(std::floor(rules::kMultiplierDraws * random.uniform())) + 1;
  state_.run.badgeframe = static_cast<int16_t>(r);
  const rules::MultiplierDraw d = rules::multiplierForDraw(r);
  if (d.multiplier != 0) state_.run.freespinmultiplier = d.multiplier;
  state_.run.badgeframe = d.badgeframe;
  // The multiplier counts only when a Shield takes part in a paying combination.
  if (rules::shieldsInPayingCombinations(state_.draw.spin, state_.settlement.winlength,
                                         state_.wager.linesplayed) < 1)
    state_.run.freespinmultiplier = 1;
}

void Valdoran::freeSpinBookkeeping() {
  addChecked(state_.run.freespinsplayed, 1);
  Control& left = ui.spinsleft;
  left.setVisible(true);
  left.setCaption("     Freespins Remaining  " +
                  numberText(state_.run.freespins - state_.run.freespinsplayed));
  addChecked(state_.run.freespinwin, state_.settlement.spinwin);
  ui.LABWIN.setCaption(numberText(state_.run.freespinwin));
  ui.lblwin.setCaption(moneytext(state_.run.freespinwin));
  if (state_.run.freespinsplayed == state_.run.freespins) {
    // The last spin keeps its stake and its win is not counted up.
    left.setCaption("Freespins Completed          ");
    ui.takewin.setEnabled(true);
    ui.takewin.setVisible(true);
    return;
  }
  ui.Timerwincounter.start();
  const int16_t bet = stake();
  if (books().returnStake(bet)) state_.run.runstakeowed = bet;
  state_.draw.spin.clearTallies();
  settled();
}

void Valdoran::takewinClick() {
  state_.wager.keypresscount = 0;
  state_.run.freespinsplayed = 0;
  state_.run.freespins = 0;
  state_.run.runstakeowed = 0;
  state_.counter.countedwin = 0;
  state_.counter.countstep = 0;
  ui.LABWIN.setCaption(numberText(state_.run.freespinwin));
  ui.lblwin.setCaption(moneytext(state_.run.freespinwin));
  books().payWin(state_.run.freespinwin);
  showbank();
  state_.gamble.takenwin = state_.run.freespinwin;
  state_.run.freespinwin = 0;
  ui.spinsleft.setVisible(false);
  setBetting(true);
  showBetting(true);
  ui.doublebutton.setEnabled(true);
  ui.takewin.setVisible(false);
  form_->setKeyPreview(true);
  if (int k = betButtonFor(state_.wager.betperline))
    state_.wager.focusslot = static_cast<int16_t>(k);
  ui.play[state_.wager.focusslot].setFocus();
  settled();
  keepTake("freespins", state_.gamble.takenwin);
}

}  // namespace zv
