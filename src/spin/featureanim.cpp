// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special symbols come alive in their cells: Castles catch fire and burn
// when two or more show; a Shield on a line sparkles outside free-spin runs.
#include "game/valdoran.h"

namespace zv {

void Valdoran::timer2Tick() {
  ++state_.features.castleframe;
  ++state_.features.castleticks;
  if (state_.features.castleframe > 18) state_.features.castleframe = 12;
  if (state_.features.castleticks >= 100) {
    state_.features.castleticks = 0;
    state_.features.castleframe = 1;
  }
  for (int r = 1; r <= rules::kReels; ++r) {
    const int cell = state_.draw.spin.scattercell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    Control& box = ui.flasher[cell];
    box.setPicture(ImageList1.image(state_.features.castleframe));
    box.setVisible(true);
  }
}

void Valdoran::timer4CatchUp(int64_t ticks) {
  // After its first tick the sparkle loops over 11 frames.
  for (int64_t i = 0; i < (ticks > 11 ? 1 + (ticks - 1) % 11 : ticks); ++i) {
    ++state_.features.shieldframe;
    if (state_.features.shieldframe > 11) state_.features.shieldframe = 1;
  }
}

bool Valdoran::shieldInView() const {
  for (int r = 1; r <= rules::kReels; ++r)
    if (rules::cellOnReel(r, state_.draw.spin.wildcell[r])) return true;
  return false;
}

void Valdoran::restIdleAnimations() {
  // The badge and the sparkle change the picture of a Shield's box, seen
  // only while the box shows: boxes show when the win lines show them.
  bool boxShown = false;
  for (int r = 1; r <= rules::kReels; ++r)
    if (const int cell = state_.draw.spin.wildcell[r]; rules::cellOnReel(r, cell))
      boxShown = boxShown || ui.flasher[cell].visible();
  // (Lines paused while the history shows come back with their boxes.)
  const bool seen = boxShown || state_.winlines.showing || state_.winlines.paused;
  // The badge is drawn only on a Shield in view.
  if (!shieldInView() || !seen) ui.timerwild.rest();
  if (!seen) ui.Timer4.rest();
}

void Valdoran::timer4Tick() {
  ++state_.features.shieldframe;
  if (state_.features.shieldframe > 11) state_.features.shieldframe = 1;
  for (int r = 1; r <= rules::kReels; ++r) {
    const int cell = state_.draw.spin.wildcell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    ui.flasher[cell].setPicture(ImageList2.image(state_.features.shieldframe));
  }
  // Boxes hidden since (PLAY, the options) and no display to show them again,
  // or to resume once the history window closes: nothing of it is in view.
  if (!state_.winlines.paused) restIdleAnimations();
}

}  // namespace zv
