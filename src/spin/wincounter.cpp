// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The win counter: a win is counted up in the win labels before the new
// balance shows; in a free-spin run it counts into the run total.
#include "game/valdoran.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {

void Valdoran::wincounterTick() {
  Timer& self = ui.Timerwincounter;
  if (totals().winroll == 0) state_.counter.countedwin = state_.settlement.spinwin;
  if (state_.run.freespins < 1) {
    addChecked(state_.counter.countedwin, state_.counter.countstep);
    state_.counter.countstep = rules::countStepOutside(state_.counter.countedwin);
    if (state_.counter.countedwin < state_.settlement.spinwin) {
      ui.LABWIN.setCaption(numberText(state_.counter.countedwin));
      ui.lblwin.setCaption(moneytext(state_.counter.countedwin));
    } else {
      ui.LABWIN.setCaption(numberText(state_.settlement.spinwin));
      ui.lblwin.setCaption(moneytext(state_.settlement.spinwin));
      showbank();
      self.stop();
      state_.counter.countedwin = 0;
    }
    return;
  }
  addChecked(state_.counter.countedwin, state_.counter.countstep);
  self.setInterval(20);
  state_.counter.countstep = rules::countStepFreeSpins(state_.counter.countedwin);
  if (state_.counter.countedwin < state_.settlement.spinwin) {
    const int64_t shown =
        int64_t{state_.run.freespinwin} + state_.counter.countedwin - state_.settlement.spinwin;
    ui.LABWIN.setCaption(numberText(shown));
    ui.lblwin.setCaption(moneytext(shown));
  } else {
    ui.LABWIN.setCaption(numberText(state_.run.freespinwin));
    ui.lblwin.setCaption(moneytext(state_.run.freespinwin));
    self.stop();
    state_.counter.countedwin = 0;
    state_.counter.countstep = 0;
    ui.takewin.setEnabled(false);
    program_.platform.loop.doEvents();
    ui.Timerrespin.start();
  }
}

}  // namespace zv
