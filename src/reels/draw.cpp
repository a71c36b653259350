// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw: five stops chosen uniformly, the spin result filled reel by reel.
#include <algorithm>
#include <cmath>

#include "game/valdoran.h"

namespace zv {

void Valdoran::stopreel1() {
  ui.doublebutton.setEnabled(false);
  ui.SSPanel1.setVisible(false);
  stopWinLines();
  // The next win-line display starts on an off tick, whatever the last one
  // ended on.
  state_.winlines.flashphase = 2;
  ui.Timer2.stop();
  ui.Timer4.stop();
  ui.timerwild.stop();
  state_.draw.spin.clear();
  ui.Timerrespin.stop();
  for (Control& indicator : ui.l) indicator.setVisible(true);
  for (int k = 1; k <= 6; ++k) ui.Lineflash[k].setVisible(false);
  program_.platform.loop.doEvents();
  for (int n = 1; n <= 15; ++n) {
    Control& box = ui.flasher[n];
    box.setVisible(false);
    box.setPicture(ImageList1.image(19));
  }
  program_.platform.loop.doEvents();
  drawReel(1);
  stopreel2();
}

void Valdoran::stopreel2() {
  drawReel(2);
  stopreel3();
}

void Valdoran::stopreel3() {
  drawReel(3);
  stopreel4();
}

void Valdoran::stopreel4() {
  drawReel(4);
  stopreel5();
}

void Valdoran::stopreel5() {
  drawReel(5);
  runspin();
}

void Valdoran::drawReel(int reel) {
  Draw& draw = state_.draw;
  RandomSource& random = program_.platform.random;
  random.reseedFromClock();
  const double u = random.uniform();
  const int s = std::clamp(static_cast<int>(std::floor(rules::kStops * u)) + 1, 1, rules::kStops);
  draw.stops[reel] = static_cast<int16_t>(s);
  draw.spin.addStop(reel, s);
  draw.reeltops[reel] = rules::restTop(s);
}

}  // namespace zv
