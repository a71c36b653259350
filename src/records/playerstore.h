// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six player slots in the per-user settings store, application "sad",
// sections "player1" to "player6", nine text keys each.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/books.h"
#include "records/machinestate.h"
#include "platform/services.h"

namespace zv {

inline constexpr const char* kStoreApp = "sad";

class PlayerStore {
 public:
  // How a save went: nothing when the record is on disk, otherwise why not,
  // in plain words that name the file.
  using Outcome = std::optional<std::string>;

  PlayerStore(SettingsStore& store, Books& books) : store_(store), books_(books) {}

  // Saves the live record. Nothing when it is on disk (or, with saves made
  // in the background, on its way there); otherwise why not.
  Outcome SavePlayerRecord() { return SaveRecord(books_.totals()); }
  // Saves the given totals in the section of their slot.
  Outcome SaveRecord(const MachineTotals& t);
  // Told of every save's outcome, with the record that save held: at once,
  // or, for a save made in the background, once it is known.
  std::function<void(const MachineTotals&, const Outcome&)> onSaved;

  // From now on the store puts each save on disk on a thread of its own:
  // its flush() only hands the record over, and how the write went is told
  // to written(). One save is on its way at a time; a save made meanwhile
  // is handed over when written() is told. finish hands over what waits,
  // waits until all of it is on disk and gives the last write's outcome.
  // writes, when given, counts the writes done so far; each is told to
  // written() with its count, so that what is told of a write that
  // SaveNow has already waited for is known for old news.
  void saveInBackground(std::function<Outcome()> finish, std::function<uint64_t()> writes = {}) {
    finish_ = std::move(finish);
    writes_ = std::move(writes);
  }
  // How the save on its way went; write is the count of that write, 0 when
  // not counted.
  void written(const Outcome& outcome, uint64_t write = 0);
  // Saves the given totals and waits until they are on disk, whatever save
  // is on its way: for an outcome that must be kept before it is shown.
  // Nothing when they are there, else why not. Not told to onSaved.
  Outcome SaveNow(const MachineTotals& t);
  // A save is on its way and its outcome not yet known.
  bool saving() const { return onItsWay_.has_value(); }

  // The last save, as the program ends: the live record, on disk before
  // this returns. If it cannot be put there, onLastSaveFailed is told why,
  // with the record, so that it can be kept elsewhere.
  void SaveAtEnd();
  std::function<void(const MachineTotals&, const std::string&)> onLastSaveFailed;

  // The keys of a record and their texts, in the order they are saved: the
  // nine of the player's record, then the number of the last game-history
  // entry it counts.
  static std::vector<std::pair<const char*, std::string>> recordValues(const MachineTotals& t);
  // Whether two records are the same as saved: the same slot and the same
  // values.
  static bool sameRecord(const MachineTotals& a, const MachineTotals& b);

  // Slot 1 at start-up: a value that does not convert leaves its field as it
  // is. Start-up then makes payout 0 into 4 and a reel speed below 1 into 1.
  void LoadPlayerRecordStartup();
  // Slot n from the options window: defaults first; a value that does not
  // convert keeps its default and sets the reel speed to 1.
  void LoadPlayerRecordSelection(int slot);
  void ResetPlayerTotals();
  // Told, once for each, of the keys a load found holding a value that is
  // not a number (one edited by hand): the file, then each key as
  // "[section] key". The value is taken as it has always been (the field
  // unchanged, or its default) and so written back at the next save.
  std::function<void(const std::string& file, const std::vector<std::string>& keys)> onUnreadable;
  std::string ReadSlotName(int slot);
  // The history number of the record loaded last; nothing when the file
  // held none (a record saved before the history was numbered).
  std::optional<int32_t> loadedSequence() const { return loadedSequence_; }

  static std::string sectionFor(const std::string& playerslot);

 private:
  std::string read(const std::string& section, const char* key);
  void readSequence(MachineTotals& t, const std::string& section);
  // Converts the value of key into field; false when it does not convert.
  // A value there that is not a number is kept in unreadable_.
  template <class T>
  bool readNumber(T& field, const std::string& section, const char* key);
  void tellUnreadable();
  // The nine writes; false when the store took none of them (it cannot be
  // written at all, and its flush says why).
  bool writeRecord(const MachineTotals& t);
  // Hands the record written last over to the background writer.
  void handOver(const MachineTotals& t);

  SettingsStore& store_;
  Books& books_;
  std::function<Outcome()> finish_;
  std::function<uint64_t()> writes_;
  uint64_t waitedThrough_ = 0;  // writes SaveNow waited for
  std::optional<MachineTotals> onItsWay_;  // handed over, its outcome not yet told
  std::optional<MachineTotals> waiting_;   // saved since, handed over next
  std::optional<int32_t> loadedSequence_;
  std::vector<std::string> unreadable_;    // found by this load, not told yet
  std::vector<std::string> told_;          // told already
};

}  // namespace zv
