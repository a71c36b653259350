// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spin results built for a test: a chosen line showing chosen symbols, or a
// draw from five stops.
#include <array>

#include "rules/rules.h"

namespace zv::rules {

// Line `line` shows `symbols` on reels 1..5; the reels' other two cells show
// `filler` (by default Castle, which adds to no tally).
inline SpinResult lineShows(int line, const std::array<Symbol, 5>& symbols,
                            Symbol filler = Symbol::Castle) {
  SpinResult r;
  for (int reel = 1; reel <= 5; ++reel) {
    std::array<Symbol, 3> cells = {filler, filler, filler};
    cells[static_cast<int>(lineRow(line, reel))] = symbols[reel - 1];
    r.addReel(reel, cells[0], cells[1], cells[2]);
  }
  return r;
}

inline SpinResult drawStops(const std::array<int, 5>& stops) {
  SpinResult r;
  for (int reel = 1; reel <= 5; ++reel) r.addStop(reel, stops[reel - 1]);
  return r;
}

}  // namespace zv::rules
