// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pauses of one spin as the game asks for them, on the virtual platform:
// what a spin lasts when painting costs nothing. For bench/spin_pace.sh,
// which sets the real window's spins beside them.
// Usage: zv_spin_pauses REELSPEED S1 S2 S3 S4 S5
// Prints "pauses N total_ms T".
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "sim/virtualgame.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s REELSPEED S1 S2 S3 S4 S5\n", argv[0]);
    return 2;
  }
  zv::sim::VirtualGame g;
  zv::sim::storeRecord(g.tp.store, 1, "1", "0", argv[1], "5000", "0", "0", "5000", "0", "Ann");
  if (!g.start()) return 1;
  g.tp.loop.advance(5000);
  g.tp.random.scriptStops(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                          std::atoi(argv[5]), std::atoi(argv[6]));
  const size_t before = g.tp.loop.sleeps.size();
  g.win->form().control("play", 1).userClick();
  long total = 0, n = 0;
  for (size_t i = before; i < g.tp.loop.sleeps.size(); ++i, ++n)
    total += std::max(0, g.tp.loop.sleeps[i]);
  std::printf("pauses %ld total_ms %ld\n", n, total);
  return 0;
}
