// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special symbols come alive in their cells: Castles catch fire and burn
// when two or more show; a Shield on a line sparkles outside free-spin runs.
#include "game/valdoran.h"

namespace zv {

void Valdoran::timer2Tick() {
  ++castleframe;
  ++castleticks;
  if (castleframe > 18) castleframe = 12;
  if (castleticks >= 100) {
    castleticks = 0;
    castleframe = 1;
  }
  for (int r = 1; r <= 5; ++r) {
    const int cell = spin.scattercell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    Control& box = c("flasher", cell);
    box.setPicture(ImageList1.image(castleframe));
    box.setVisible(true);
  }
}

void Valdoran::timer4CatchUp(int64_t ticks) {
  // After its first tick the sparkle loops over 11 frames.
  for (int64_t i = 0; i < (ticks > 11 ? 1 + (ticks - 1) % 11 : ticks); ++i) {
    ++shieldframe;
    if (shieldframe > 11) shieldframe = 1;
  }
}

bool Valdoran::shieldInView() const {
  for (int r = 1; r <= 5; ++r)
    if (rules::cellOnReel(r, spin.wildcell[r])) return true;
  return false;
}

void Valdoran::restIdleAnimations() {
  // The badge is drawn only on a Shield in view.
  if (!shieldInView()) timer("timerwild").rest();
  // The sparkle changes a box's picture, seen only while the box shows:
  // boxes show when the win lines show them.
  bool boxShown = false;
  for (int r = 1; r <= 5; ++r)
    if (const int cell = spin.wildcell[r]; rules::cellOnReel(r, cell))
      boxShown = boxShown || form_->control("flasher", cell).visible();
  if (!boxShown && !timer("Timer1").enabled()) timer("Timer4").rest();
}

void Valdoran::timer4Tick() {
  ++shieldframe;
  if (shieldframe > 11) shieldframe = 1;
  for (int r = 1; r <= 5; ++r) {
    const int cell = spin.wildcell[r];
    if (!rules::cellOnReel(r, cell)) continue;
    c("flasher", cell).setPicture(ImageList2.image(shieldframe));
  }
}

}  // namespace zv
