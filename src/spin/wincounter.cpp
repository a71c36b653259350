// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The win counter: a win is counted up in the win labels before the new
// balance shows; in a free-spin run it counts into the run total.
#include "game/valdoran.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {

void Valdoran::wincounterTick() {
  Settlement& settlement = state_.settlement;
  FreeSpinRun& run = state_.run;
  WinCounter& counter = state_.counter;
  Timer& self = ui.Timerwincounter;
  if (totals().winroll == 0) counter.countedwin = settlement.spinwin;
  if (run.freespins < 1) {
    addChecked(counter.countedwin, counter.countstep);
    counter.countstep = rules::countStepOutside(counter.countedwin);
    if (counter.countedwin < settlement.spinwin) {
      ui.LABWIN.setCaption(numberText(counter.countedwin));
      ui.lblwin.setCaption(moneytext(counter.countedwin));
    } else {
      ui.LABWIN.setCaption(numberText(settlement.spinwin));
      ui.lblwin.setCaption(moneytext(settlement.spinwin));
      showbank();
      self.stop();
      counter.countedwin = 0;
    }
    return;
  }
  addChecked(counter.countedwin, counter.countstep);
  self.setInterval(20);
  counter.countstep = rules::countStepFreeSpins(counter.countedwin);
  if (counter.countedwin < settlement.spinwin) {
    const int64_t shown = int64_t{run.freespinwin} + counter.countedwin - settlement.spinwin;
    ui.LABWIN.setCaption(numberText(shown));
    ui.lblwin.setCaption(moneytext(shown));
  } else {
    ui.LABWIN.setCaption(numberText(run.freespinwin));
    ui.lblwin.setCaption(moneytext(run.freespinwin));
    self.stop();
    counter.countedwin = 0;
    counter.countstep = 0;
    ui.takewin.setEnabled(false);
    program_.platform.loop.doEvents();
    ui.Timerrespin.start();
  }
}

}  // namespace zv
