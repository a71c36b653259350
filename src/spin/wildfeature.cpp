// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wild feature: during a run every Shield carries the run's multiplier
// badge; and the respin timer that plays the next free spin.
#include "game/valdoran.h"

namespace zv {

void Valdoran::advanceWildFrames() {
  state_.run.badgetop = rules::badgeTopFor(state_.run.freespinmultiplier, state_.run.badgetop);
  ++state_.run.badgeframe;
  if (state_.run.badgeframe > state_.run.badgetop)
    state_.run.badgeframe = static_cast<int16_t>(state_.run.badgetop - 3);
  ++state_.run.wildframe;
  if (state_.run.wildframe > 12) state_.run.wildframe = 1;
  if (state_.run.badgeframe < 1) state_.run.badgeframe = 3;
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
  for (int r = 1; r <= rules::kReels; ++r) {
    const int cell = state_.draw.spin.wildcell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    Control& box = ui.flasher[cell];
    box.setPicture(ImageList2.image(state_.run.wildframe));
    box.setPicture(ImageList2.overlay(state_.run.wildframe, state_.run.badgeframe));
  }
}

void Valdoran::timerrespinTick() {
  program_.platform.loop.doEvents();
  pressBetButtonFor(state_.wager.betperline);
  form_->setKeyPreview(false);
}

}  // namespace zv
