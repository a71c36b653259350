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
  addChecked(freespins, 16);
  form_->setKeyPreview(false);
  for (int k = 1; k <= 6; ++k) c("play", k).setVisible(false);
  for (int k = 1; k <= 5; ++k) c("payline", k).setVisible(false);
  c("cmdfastmoney").setVisible(false);
  c("cmdfastmoney").setEnabled(false);
  c("COINSIN").setVisible(false);
  c("doublebutton").setVisible(false);
  program_.platform.loop.doEvents();
  playsound(Snd::sndfreespins);
  program_.platform.loop.sleep(2000);
}

void Valdoran::drawFreeSpinMultiplier() {
  RandomSource& random = program_.platform.random;
  random.reseedFromClock();
  const int r = static_cast<int>(std::floor(25 * random.uniform())) + 1;
  badgeframe = static_cast<int16_t>(r);
  const rules::MultiplierDraw d = rules::multiplierForDraw(r);
  if (d.multiplier != 0) freespinmultiplier = d.multiplier;
  badgeframe = d.badgeframe;
  // The multiplier counts only when a Shield takes part in a paying combination.
  if (rules::shieldsInPayingCombinations(spin, winlength, linesplayed) < 1)
    freespinmultiplier = 1;
}

void Valdoran::freeSpinBookkeeping() {
  addChecked(freespinsplayed, 1);
  Control& left = c("spinsleft");
  left.setVisible(true);
  left.setCaption("     Freespins Remaining  " + numberText(freespins - freespinsplayed));
  addChecked(freespinwin, spinwin);
  c("LABWIN").setCaption(numberText(freespinwin));
  c("lblwin").setCaption(moneytext(freespinwin));
  if (freespinsplayed == freespins) {
    // The last spin keeps its stake and its win is not counted up.
    left.setCaption("Freespins Completed          ");
    c("takewin").setEnabled(true);
    c("takewin").setVisible(true);
    return;
  }
  timer("Timerwincounter").start();
  const int16_t bet = stake();
  if (books().returnStake(bet)) runstakeowed = bet;
  spin.clearTallies();
  if (onSettled) onSettled();
}

void Valdoran::takewinClick() {
  keypresscount = 0;
  freespinsplayed = 0;
  freespins = 0;
  runstakeowed = 0;
  countedwin = 0;
  countstep = 0;
  c("LABWIN").setCaption(numberText(freespinwin));
  c("lblwin").setCaption(moneytext(freespinwin));
  books().payWin(freespinwin);
  showbank();
  takenwin = freespinwin;
  freespinwin = 0;
  c("spinsleft").setVisible(false);
  for (int k = 1; k <= 6; ++k) {
    c("play", k).setEnabled(true);
    c("play", k).setVisible(true);
  }
  for (int k = 1; k <= 5; ++k) {
    c("payline", k).setVisible(true);
    c("payline", k).setEnabled(true);
  }
  c("COINSIN").setVisible(true);
  c("cmdfastmoney").setVisible(true);
  c("cmdfastmoney").setEnabled(true);
  c("doublebutton").setVisible(true);
  c("doublebutton").setEnabled(true);
  c("takewin").setVisible(false);
  form_->setKeyPreview(true);
  if (int k = betButtonFor(betperline)) focusslot = static_cast<int16_t>(k);
  c("play", focusslot).setFocus();
  if (onSettled) onSettled();
  keepTake("freespins", takenwin);
}

}  // namespace zv
