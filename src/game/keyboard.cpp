// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The space bar repeats the last bet; the exit command ends the game.
#include "game/valdoran.h"
#include "platform/checked.h"

namespace zv {

void Valdoran::keyPress(int16_t& key) {
  Wager& wager = state_.wager;
  if (stake() > totals().bank) {
    playsound(Snd::sndnocredit);
    ui.SSPanel1.setVisible(true);
    return;
  }
  if (!addChecked(wager.keypresscount, 1) || wager.keypresscount > 1) return;
  if (key != 32) {
    key = 32;
    wager.keypresscount = 0;
    return;
  }
  if (!betButtonFor(wager.betperline)) return;
  pressBetButtonFor(wager.betperline);
  wager.keypresscount = 0;
}

void Valdoran::exitMenu() {
  playsound(Snd::sndclick);
  settleBeforeEnd();
  endProgram();
}

}  // namespace zv
