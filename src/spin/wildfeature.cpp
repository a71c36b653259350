// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wild feature: during a run every Shield carries the run's multiplier
// badge; and the respin timer that plays the next free spin.
#include "game/valdoran.h"

namespace zv {

void Valdoran::advanceWildFrames() {
  badgetop = rules::badgeTopFor(freespinmultiplier, badgetop);
  ++badgeframe;
  if (badgeframe > badgetop) badgeframe = static_cast<int16_t>(badgetop - 3);
  ++wildframe;
  if (wildframe > 12) wildframe = 1;
  if (badgeframe < 1) badgeframe = 3;
}

void Valdoran::timerwildCatchUp(int64_t ticks) {
  // Past its first frames the badge loops over 4 and the sparkle over 12:
  // whole rounds of 12 change nothing.
  constexpr int64_t kSettled = 48;
  if (ticks > kSettled + 12) ticks = kSettled + (ticks - kSettled) % 12;
  for (int64_t i = 0; i < ticks; ++i) advanceWildFrames();
}

void Valdoran::timerwildTick() {
  advanceWildFrames();
  for (int r = 1; r <= 5; ++r) {
    const int cell = spin.wildcell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    Control& box = c("flasher", cell);
    box.setPicture(ImageList2.image(wildframe));
    box.setPicture(ImageList2.overlay(wildframe, badgeframe));
  }
}

void Valdoran::timerrespinTick() {
  program_.platform.loop.doEvents();
  pressBetButtonFor(betperline);
  form_->setKeyPreview(false);
}

}  // namespace zv
