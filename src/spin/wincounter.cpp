// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The win counter: a win is counted up in the win labels before the new
// balance shows; in a free-spin run it counts into the run total.
#include "game/valdoran.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {

void Valdoran::wincounterTick() {
  Timer& self = timer("Timerwincounter");
  if (totals().winroll == 0) countedwin = spinwin;
  if (freespins < 1) {
    addChecked(countedwin, countstep);
    countstep = rules::countStepOutside(countedwin);
    if (countedwin < spinwin) {
      c("LABWIN").setCaption(numberText(countedwin));
      c("lblwin").setCaption(moneytext(countedwin));
    } else {
      c("LABWIN").setCaption(numberText(spinwin));
      c("lblwin").setCaption(moneytext(spinwin));
      showbank();
      self.stop();
      countedwin = 0;
    }
    return;
  }
  addChecked(countedwin, countstep);
  self.setInterval(20);
  countstep = rules::countStepFreeSpins(countedwin);
  if (countedwin < spinwin) {
    const int64_t shown = int64_t{freespinwin} + countedwin - spinwin;
    c("LABWIN").setCaption(numberText(shown));
    c("lblwin").setCaption(moneytext(shown));
  } else {
    c("LABWIN").setCaption(numberText(freespinwin));
    c("lblwin").setCaption(moneytext(freespinwin));
    self.stop();
    countedwin = 0;
    countstep = 0;
    c("takewin").setEnabled(false);
    program_.platform.loop.doEvents();
    timer("Timerrespin").start();
  }
}

}  // namespace zv
