// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game history: every settled spin and every gamble step of a slot, one
// JSON object a line in history/playerN.jsonl of the game's data folder,
// the newest 1,000 kept. Entries are gathered while the game plays and
// handed to the files whenever it comes to rest, so that writing never
// holds up a spin.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace zv {

struct HistoryLineWin {
  int16_t line = 0;
  std::string symbol;  // "Knight"
  int16_t count = 0;   // 3, 4 or 5 of a kind
  int32_t pay = 0;
  bool operator==(const HistoryLineWin&) const = default;
};

struct HistoryEntry {
  enum class Kind { Paid, Free, Gamble, Take };
  Kind kind = Kind::Paid;
  int64_t utcMs = 0;  // "time"
  int slot = 1;
  // A spin (paid or free).
  int16_t lines = 0;
  int16_t betperline = 0;
  int32_t stake = 0;  // 0 for a free spin
  std::array<int16_t, 5> stops{};
  int32_t redraws = 0;  // outcomes thrown away before the one that stood
  int16_t multiplier = 1;
  std::vector<HistoryLineWin> lineWins;
  int16_t castles = 0;
  int32_t scatterPay = 0;
  int32_t win = 0;  // what the spin paid, multiplier included
  // A gamble bet: "red", "black" or a suit; the card drawn; the amount at
  // risk before and after (0 when lost).
  std::string guess;
  std::string card;
  int32_t before = 0;
  int32_t after = 0;
  // A take: "gamble" (Take Win on the panel) or "freespins" (TAKE WIN at the
  // end of a run), and the amount paid into the credits.
  std::string from;
  int32_t amount = 0;
  // The credits once this entry is settled, with what is still in play (a
  // run's total so far, the amount at risk) counted as paid: the balance the
  // saved record holds.
  int32_t bankAfter = 0;

  bool isSpin() const { return kind == Kind::Paid || kind == Kind::Free; }
  bool operator==(const HistoryEntry&) const = default;
};

// "2024-05-01T10:00:00Z"; the date and time of a UTC millisecond count.
std::string isoUtc(int64_t utcMs);
std::optional<int64_t> parseIsoUtc(std::string_view text);
// "hearts", "clubs", "diamonds", "spades" for suits 1..4.
const char* suitName(int suit);

// One line of the file; nothing when the line is damaged or not an entry.
std::string historyLine(const HistoryEntry& e);
std::optional<HistoryEntry> parseHistoryLine(std::string_view line);

class History {
 public:
  static constexpr size_t kKept = 1000;
  explicit History(GameFiles& files) : files_(files) {}

  // The file of a slot, in the data folder.
  static std::string fileName(int slot);

  // Gathers an entry for its slot's file.
  void add(HistoryEntry e);
  // Hands every gathered entry to the files: each slot's file is replaced
  // by its newest kKept lines. Returns at once.
  void flush();
  // The slot's entries, oldest first, gathered ones included; damaged lines
  // are left out. A file that cannot be read gives what could be had and
  // the reason in readError.
  std::vector<HistoryEntry> entries(int slot);
  // Deletes the slot's history, gathered entries and file.
  void erase(int slot);
  // Why the last read failed, naming the file; empty when it did not.
  const std::string& readError() const { return readError_; }

 private:
  // The slot's lines as the file holds them, read at first need. False when
  // the file exists but cannot be read: it is then never written over.
  bool load(int slot);
  GameFiles& files_;
  std::map<int, std::deque<std::string>> lines_;
  std::map<int, bool> unreadable_;
  std::vector<HistoryEntry> gathered_;
  std::string readError_;
};

}  // namespace zv
