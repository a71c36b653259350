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
  FreeSpinRun& run = state_.run;
  RandomSource& random = program_.platform.random;
  random.reseedFromClock();
  const int r = static_cast<int>(std::floor(rules::kMultiplierDraws * random.uniform())) + 1;
  run.badgeframe = static_cast<int16_t>(r);
  const rules::MultiplierDraw d = rules::multiplierForDraw(r);
  if (d.multiplier != 0) run.freespinmultiplier = d.multiplier;
  run.badgeframe = d.badgeframe;
  // The multiplier counts only when a Shield takes part in a paying combination.
  if (rules::shieldsInPayingCombinations(state_.draw.spin, state_.settlement.winlength,
                                         state_.wager.linesplayed) < 1)
    run.freespinmultiplier = 1;
}

void Valdoran::freeSpinBookkeeping() {
  FreeSpinRun& run = state_.run;
  addChecked(run.freespinsplayed, 1);
  Control& left = ui.spinsleft;
  left.setVisible(true);
  //: Under the reels during a free-spin run; %n is how many are left. The
  //: leading spaces centre it over the buttons.
  left.setCaption(say(ZV_PLURAL("MainWindow", "     Freespins Remaining  %n"),
                     run.freespins - run.freespinsplayed));
  addChecked(run.freespinwin, state_.settlement.spinwin);
  ui.LABWIN.setCaption(numberText(run.freespinwin));
  ui.lblwin.setCaption(moneytext(run.freespinwin));
  if (run.freespinsplayed == run.freespins) {
    // The last spin keeps its stake and its win is not counted up.
    //: Under the reels once the run's last free spin has turned.
    left.setCaption(say(ZV_TEXT("MainWindow", "Freespins Completed          ")));
    ui.takewin.setEnabled(true);
    ui.takewin.setVisible(true);
    return;
  }
  ui.Timerwincounter.start();
  const int16_t bet = stake();
  if (books().returnStake(bet)) run.runstakeowed = bet;
  state_.draw.spin.clearTallies();
  settled();
}

void Valdoran::takewinClick() {
  Wager& wager = state_.wager;
  FreeSpinRun& run = state_.run;
  wager.keypresscount = 0;
  run.freespinsplayed = 0;
  run.freespins = 0;
  run.runstakeowed = 0;
  state_.counter.countedwin = 0;
  state_.counter.countstep = 0;
  ui.LABWIN.setCaption(numberText(run.freespinwin));
  ui.lblwin.setCaption(moneytext(run.freespinwin));
  books().payWin(run.freespinwin);
  showbank();
  state_.gamble.takenwin = run.freespinwin;
  run.freespinwin = 0;
  ui.spinsleft.setVisible(false);
  setBetting(true);
  showBetting(true);
  ui.doublebutton.setEnabled(true);
  ui.takewin.setVisible(false);
  form_->setKeyPreview(true);
  if (int k = betButtonFor(wager.betperline)) wager.focusslot = static_cast<int16_t>(k);
  ui.play[wager.focusslot].setFocus();
  settled();
  keepTake("freespins", state_.gamble.takenwin);
}

}  // namespace zv
