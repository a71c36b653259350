// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six player slots in the per-user settings store, application "sad",
// sections "player1" to "player6", nine text keys each.
#include <functional>
#include <optional>
#include <string>

#include "game/machinestate.h"
#include "platform/services.h"

namespace zv {

inline constexpr const char* kStoreApp = "sad";

class PlayerStore {
 public:
  PlayerStore(SettingsStore& store, MachineTotals& totals) : store_(store), t_(totals) {}

  // Saves the live record. Nothing when it is on disk; otherwise why not.
  std::optional<std::string> SavePlayerRecord() { return SaveRecord(t_); }
  // Saves the given totals in the section of their slot.
  std::optional<std::string> SaveRecord(const MachineTotals& t);
  // Told of every save's outcome (nothing: saved).
  std::function<void(const std::optional<std::string>&)> onSaved;
  // Slot 1 at start-up: a value that does not convert leaves its field as it
  // is. Start-up then makes payout 0 into 4 and a reel speed below 1 into 1.
  void LoadPlayerRecordStartup();
  // Slot n from the options window: defaults first; a value that does not
  // convert keeps its default and sets the reel speed to 1.
  void LoadPlayerRecordSelection(int slot);
  void ResetPlayerTotals();
  std::string ReadSlotName(int slot);

  static std::string sectionFor(const std::string& playerslot);

 private:
  std::string read(const std::string& section, const char* key);
  SettingsStore& store_;
  MachineTotals& t_;
};

}  // namespace zv
