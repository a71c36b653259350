// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game history, from any file at all: every line that reads as an entry
// is written back as a line that reads as the same entry; the file read,
// one game added and written, reads again as what it held (the newest kept)
// followed by that game.
//
// Input: the file of slot 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/history.h"

namespace {

using zv::GameFiles;
using zv::History;
using zv::HistoryEntry;

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "history_fuzz: %s\n", what);
  std::abort();
}

// The game's files in memory. (No "override": the set of operations may
// grow, and whichever of these the interface declares, they stand in for.)
class MemoryFiles : public GameFiles {
 public:
  Text read(Folder, std::string_view name) {
    auto it = files.find(std::string(name));
    if (it == files.end()) return {};
    return {it->second, {}};
  }
  void replace(Folder, std::string_view name, std::string text) {
    files[std::string(name)] = std::move(text);
  }
  void append(Folder, std::string_view name, std::string text) { files[std::string(name)] += text; }
  void remove(Folder, std::string_view name) { files.erase(std::string(name)); }
  std::optional<std::string> failure() { return std::nullopt; }
  void settle() {}
  std::string pathOf(Folder, std::string_view name) { return std::string(name); }
  std::map<std::string, std::string> files;
};

HistoryEntry aGame() {
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Paid;
  e.utcMs = 1714557600000;
  e.slot = 1;
  e.lines = 20;
  e.betperline = 5;
  e.stake = 100;
  e.stops = {1, 7, 1, 5, 7};
  e.lineWins = {{3, "Knight", 3, 25}};
  e.win = 25;
  e.bankAfter = 4925;
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (const auto e = zv::parseHistoryLine(std::string_view(text).substr(start, end - start))) {
      const std::string line = zv::historyLine(*e);
      const auto again = zv::parseHistoryLine(line);
      check(again.has_value(), "a line written does not read");
      check(*again == *e, "a line written reads as another entry");
      check(zv::historyLine(*again) == line, "an entry is written two ways");
    }
    start = end + 1;
  }

  MemoryFiles files;
  files.files[History::fileName(1)] = text;
  History history(files);
  const std::vector<HistoryEntry> before = history.entries(1);
  check(before.size() <= History::kKept, "more games than are kept");
  history.add(aGame());
  history.flush();
  History reread(files);
  const std::vector<HistoryEntry> after = reread.entries(1);
  check(!after.empty() && after.back() == aGame(), "the game added is not the newest");
  check(after.size() <= History::kKept, "more games than are kept after a write");
  // What it held before, the oldest dropped to make room.
  const size_t kept = after.size() - 1;
  check(kept == std::min(before.size(), History::kKept - 1), "games were lost or appeared");
  for (size_t k = 0; k < kept; ++k)
    check(after[k] == before[before.size() - kept + k], "a game changed on the way to disk");
  return 0;
}
