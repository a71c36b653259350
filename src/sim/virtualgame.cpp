// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/virtualgame.h"

namespace zv::sim {

// The program is made first on the test platform's services because the window is built from it;
// both stay owned here.
VirtualGame::VirtualGame() {
  program = std::make_unique<Program>(tp.platform);
  win = std::make_unique<Valdoran>(*program);
}

bool VirtualGame::start() {
  // Start-up that ends the program leaves load by throwing ProgramEnded, which is turned into
  // false.
  try {
    win->load();
  } catch (const ProgramEnded&) {
    return false;
  }
  return true;
}

void storeRecord(MemoryStore& store, int slot, const std::string& machinepay,
                 const std::string& winroll, const std::string& reelspeed,
                 const std::string& amountinvested, const std::string& wager,
                 const std::string& total, const std::string& bank, const std::string& games,
                 const std::string& name) {
  // Each slot has its own section: slot 1 writes its values under "player1".
  const std::string s = "player" + std::to_string(slot);
  store.set(s, "machinepay", machinepay);
  store.set(s, "winroll", winroll);
  store.set(s, "reelspeed", reelspeed);
  store.set(s, "amountinvested", amountinvested);
  store.set(s, "wager", wager);
  store.set(s, "total", total);
  store.set(s, "bank", bank);
  store.set(s, "games", games);
  store.set(s, "currentplayer", name);
}

}  // namespace zv::sim
