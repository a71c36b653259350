// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wild feature: during a run every Shield carries the run's multiplier
// badge; and the respin timer that plays the next free spin.
#include "game/valdoran.h"

namespace zv {

void Valdoran::advanceWildFrames() {
  FreeSpinRun& run = state_.run;
  run.badgetop = rules::badgeTopFor(run.freespinmultiplier, run.badgetop);
  ++run.badgeframe;
  if (run.badgeframe > run.badgetop) run.badgeframe = static_cast<int16_t>(run.badgetop - 3);
  ++run.wildframe;
  if (run.wildframe > 12) run.wildframe = 1;
  if (run.badgeframe < 1) run.badgeframe = 3;
}

void Valdoran::timerwildCatchUp(int64_t ticks) {
  // Past its first frames the badge loops over 4 and the sparkle over 12:
  // whole rounds of 12 change nothing.
  constexpr int64_t kSettled = 48;
  if (ticks > kSettled + 12) ticks = kSettled + (ticks - kSettled) % 12;
  for (int64_t i = 0; i < ticks; ++i) advanceWildFrames();
}

void Valdoran::timerwildTick() {
  FreeSpinRun& run = state_.run;
  advanceWildFrames();
  for (int r = 1; r <= rules::kReels; ++r) {
    const int cell = state_.draw.spin.wildcell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    Control& box = ui.flasher[cell];
    box.setPicture(ImageList2.image(run.wildframe));
    box.setPicture(ImageList2.overlay(run.wildframe, run.badgeframe));
  }
}

void Valdoran::timerrespinTick() {
  program_.platform.loop.doEvents();
  pressBetButtonFor(state_.wager.betperline);
  form_->setKeyPreview(false);
}

}  // namespace zv
