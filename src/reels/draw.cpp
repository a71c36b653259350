// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw: five stops chosen uniformly, the spin result filled reel by reel.
#include <algorithm>
#include <cmath>

#include "game/valdoran.h"

namespace zv {

void Valdoran::stopreel1() {
  c("doublebutton").setEnabled(false);
  c("SSPanel1").setVisible(false);
  timer("Timer1").stop();
  // The next win-line display starts on an off tick, whatever the last one
  // ended on.
  flashphase = 2;
  timer("Timer2").stop();
  timer("Timer4").stop();
  timer("timerwild").stop();
  spin.clear();
  timer("Timerrespin").stop();
  for (int n = 1; n <= 20; ++n) c("l", n).setVisible(true);
  for (int k = 1; k <= 6; ++k) c("Lineflash", k).setVisible(false);
  program_.platform.loop.doEvents();
  for (int n = 1; n <= 15; ++n) {
    Control& box = c("flasher", n);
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
  RandomSource& random = program_.platform.random;
  random.reseedFromClock();
  const double u = random.uniform();
  const int s = std::clamp(static_cast<int>(std::floor(rules::kStops * u)) + 1, 1, rules::kStops);
  stops[reel] = static_cast<int16_t>(s);
  spin.addStop(reel, s);
  reeltops[reel] = rules::restTop(s);
}

}  // namespace zv
