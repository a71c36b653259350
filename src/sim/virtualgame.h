// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's main window on the virtual platform, built and started as the
// program starts it, ready to be played by clicks on its controls.
#include <memory>
#include <string>

#include "game/valdoran.h"
#include "platform/sim/testplatform.h"

namespace zv::sim {

struct VirtualGame {
  TestPlatform tp;
  std::unique_ptr<Program> program;
  std::unique_ptr<Valdoran> win;

  // Builds the window; the record of slot 1 may be put in tp.store first.
  VirtualGame();
  // Runs the start-up sequence; false when it ended the program.
  bool start();
};

// Store a slot's nine values as text.
void storeRecord(MemoryStore& store, int slot, const std::string& machinepay,
                 const std::string& winroll, const std::string& reelspeed,
                 const std::string& amountinvested, const std::string& wager,
                 const std::string& total, const std::string& bank, const std::string& games,
                 const std::string& name);

}  // namespace zv::sim
