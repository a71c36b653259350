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
