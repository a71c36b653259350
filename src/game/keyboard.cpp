// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The space bar repeats the last bet; the exit command ends the game.
#include "game/valdoran.h"
#include "platform/checked.h"

namespace zv {

void Valdoran::keyPress(int16_t& key) {
  if (stake() > totals().bank) {
    playsound(Snd::sndnocredit);
    ui.SSPanel1.setVisible(true);
    return;
  }
  if (!addChecked(state_.wager.keypresscount, 1) || state_.wager.keypresscount > 1) return;
  if (key != 32) {
    key = 32;
    state_.wager.keypresscount = 0;
    return;
  }
  if (!betButtonFor(state_.wager.betperline)) return;
  pressBetButtonFor(state_.wager.betperline);
  state_.wager.keypresscount = 0;
}

void Valdoran::exitMenu() {
  playsound(Snd::sndclick);
  settleBeforeEnd();
  endProgram();
}

}  // namespace zv
