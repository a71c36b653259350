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
#include <memory>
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
  // "seq": the entry's number in its slot, counted on by the player record,
  // which holds the number of the last entry its totals include. 0 for an
  // entry written before entries were numbered.
  int32_t seq = 0;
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

// "2024-05-01T10:00:00Z", the date and time of a UTC millisecond count; a
// count with milliseconds gets them after the seconds ("10:00:00.250Z").
std::string isoUtc(int64_t utcMs);
// That form and nothing else (a fraction of a second of 1 to 9 digits);
// nothing for a date or time that cannot be.
std::optional<int64_t> parseIsoUtc(std::string_view text);
// "hearts", "clubs", "diamonds", "spades" for suits 1..4.
const char* suitName(int suit);

// One line of the file; nothing when the line is damaged, not an entry, or
// holds what the game cannot have written (a bet or a number of lines it
// does not offer, a stake they do not make, a pay on a line not played...).
std::string historyLine(const HistoryEntry& e);
std::optional<HistoryEntry> parseHistoryLine(std::string_view line);

class History {
 public:
  // The games kept: the newest kKept entries. The file may hold up to
  // kTrimAfter more before it is cut back, so that it is written whole only
  // now and then.
  static constexpr size_t kKept = 1000;
  static constexpr size_t kTrimAfter = 200;
  // The longest line the game can write is a few kilobytes: a longer one
  // is no entry, and is kept as it is without being read.
  static constexpr size_t kMaxLineBytes = 16384;
  explicit History(GameFiles& files) : files_(files) {}

  // The file of a slot, in the data folder.
  static std::string fileName(int slot);

  // Gathers an entry for its slot's file.
  void add(HistoryEntry e);
  // Hands every gathered entry to the files, added at the end of its slot's
  // file. The file is written whole instead when it is to be cut back to
  // its newest kKept entries, when a line cut short at its end is to go,
  // and after a write failed. Returns at once.
  void flush();
  // A write of the game's files failed: each file is written whole at its
  // next flush, whether or not new entries have come since.
  void writeFailed();
  // The slot's entries, oldest first, gathered ones included; lines that do
  // not read as entries of the slot are left out. A file that cannot be
  // read gives what could be had and the reason in readError.
  std::vector<HistoryEntry> entries(int slot);
  // Deletes the slot's history, gathered entries and file.
  void erase(int slot);
  // The slot's record has just been read from the player file, counting
  // the entries up to recorded. Entries beyond it were written for games
  // whose record never reached the disk (the game ended before it did):
  // they go, from the file too, so that the history holds exactly the games
  // the record counts. Gives the number the record's entries go on from:
  // recorded, or, for a record saved before entries were numbered, the
  // highest number the file holds.
  int32_t agreeWith(int slot, std::optional<int32_t> recorded);
  // Why the last read failed, naming the file; empty when it did not.
  const std::string& readError() const { return readError_; }

 private:
  struct Line {
    // As in the file, without its end. Lines in a row that are not entries
    // of the slot are kept as one, with the line ends between them.
    std::string text;
    // What it reads as, read once: set when it is an entry of the slot.
    std::unique_ptr<const HistoryEntry> entry;
  };
  struct SlotFile {
    bool loaded = false;
    bool unreadable = false;  // then it is never written over
    bool whole = false;       // to be written whole at the next flush
    bool retry = false;       // ... even if nothing new comes: a write failed
    size_t entries = 0;       // lines that are entries
    // Every line of the file in its place, those that do not read as
    // entries too: they are kept as they are.
    std::deque<Line> lines;
  };
  // The slot's file, read at first need. False when the file exists but
  // cannot be read.
  bool load(int slot);
  // Drops the oldest lines until kKept entries are left.
  static void cutBack(SlotFile& f);
  // Keeps a line at the end of the file's lines.
  static void keep(SlotFile& f, std::string_view text, std::unique_ptr<const HistoryEntry> entry);
  // Hands the slot's lines over as the whole file.
  void writeWhole(int slot, SlotFile& f);

  GameFiles& files_;
  std::map<int, SlotFile> slots_;
  std::vector<HistoryEntry> gathered_;
  std::string readError_;
};

}  // namespace zv
