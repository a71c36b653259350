// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The space bar repeats the last bet; the exit command ends the game.
#include "game/valdoran.h"
#include "platform/checked.h"

namespace zv {

void Valdoran::keyPress(int16_t& key) {
  if (stake() > totals().bank) {
    playsound(Snd::sndnocredit);
    c("SSPanel1").setVisible(true);
    return;
  }
  if (!addChecked(keypresscount, 1) || keypresscount > 1) return;
  if (key != 32) {
    key = 32;
    keypresscount = 0;
    return;
  }
  if (!betButtonFor(betperline)) return;
  pressBetButtonFor(betperline);
  keypresscount = 0;
}

void Valdoran::exitMenu() {
  playsound(Snd::sndclick);
  settleBeforeEnd();
  endProgram();
}

}  // namespace zv
