// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history's files: gathered entries handed over as lines added at the
// end, or the whole file now and then; the lines of a file read once and
// kept in their places. The lines' own form is historyline.cpp's.
#include "records/history.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace zv {

std::string History::fileName(int slot) {
  return "history/player" + std::to_string(slot) + ".jsonl";
}

void History::add(HistoryEntry e) { gathered_.push_back(std::move(e)); }

void History::cutBack(SlotFile& f) {
  if (f.entries <= kKept) return;
  while (f.entries > kKept) {
    if (f.lines.front().entry) --f.entries;
    f.lines.pop_front();
  }
  // The lines between the last entry dropped and the oldest one kept are
  // older than every game kept: they go with the games around them.
  while (!f.lines.front().entry) f.lines.pop_front();
}

void History::keep(SlotFile& f, std::string_view text, std::unique_ptr<const HistoryEntry> entry) {
  if (entry) {
    ++f.entries;
  } else if (!f.lines.empty() && !f.lines.back().entry) {
    // A run of lines that are not entries takes one place, however many.
    f.lines.back().text += '\n';
    f.lines.back().text += text;
    return;
  }
  f.lines.push_back({std::string(text), std::move(entry)});
}

bool History::load(int slot) {
  SlotFile& f = slots_[slot];
  // A file that could not be read is tried again each time it is needed.
  if (f.loaded && !f.unreadable) return true;
  GameFiles::Text file = files_.read(GameFiles::Folder::Data, fileName(slot));
  f = SlotFile{};
  f.loaded = true;
  if (!file.error.empty()) {
    // What cannot be read is never written over: its games are not lost.
    f.unreadable = true;
    readError_ = file.error;
    return false;
  }
  readError_.clear();
  if (!file.text) return true;
  const std::string text = std::move(*file.text);
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    const bool ended = end != std::string::npos;
    if (!ended) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    // A line longer than any the game writes is not read at all.
    std::optional<HistoryEntry> e;
    if (line.size() <= kMaxLineBytes) e = parseHistoryLine(line);
    if (!ended) {
      // The last line has no end: a write was cut short there. An entry
      // that made it whole stays and gets its end; anything else is what
      // is left of one, and goes. Either way the file is written whole.
      f.whole = true;
      if (!e) break;
    }
    keep(f, line,
         e && e->slot == slot ? std::make_unique<const HistoryEntry>(std::move(*e)) : nullptr);
    // Cut back as it is read, so that a file of many games takes no more
    // than the games kept.
    if (f.entries > kKept + kTrimAfter) {
      cutBack(f);
      f.whole = true;
    }
  }
  if (f.whole) cutBack(f);
  return true;
}

void History::flush() {
  std::vector<HistoryEntry> gathered = std::exchange(gathered_, {});
  std::map<int, std::string> added;
  for (HistoryEntry& e : gathered) {
    if (!load(e.slot)) {
      // Kept until the file can be read again, so that nothing is lost.
      gathered_.push_back(std::move(e));
      continue;
    }
    SlotFile& f = slots_[e.slot];
    std::string line = historyLine(e);
    added[e.slot] += line + '\n';
    keep(f, line, std::make_unique<const HistoryEntry>(std::move(e)));
  }
  for (auto& [slot, f] : slots_) {
    const auto it = added.find(slot);
    const bool adds = it != added.end();
    if (!f.loaded || f.unreadable || (!adds && !f.retry)) continue;
    if (adds && !f.whole && f.entries <= kKept + kTrimAfter) {
      files_.append(GameFiles::Folder::Data, fileName(slot), std::move(it->second));
      continue;
    }
    cutBack(f);
    writeWhole(slot, f);
  }
}

void History::writeWhole(int slot, SlotFile& f) {
  size_t bytes = 0;
  for (const Line& l : f.lines) bytes += l.text.size() + 1;
  std::string whole;
  whole.reserve(bytes);
  for (const Line& l : f.lines) {
    whole += l.text;
    whole += '\n';
  }
  files_.replace(GameFiles::Folder::Data, fileName(slot), std::move(whole));
  f.whole = f.retry = false;
}

int32_t History::agreeWith(int slot, std::optional<int32_t> recorded) {
  if (!load(slot)) return recorded.value_or(0);
  SlotFile& f = slots_[slot];
  if (!recorded) {
    int32_t highest = 0;
    for (const Line& l : f.lines)
      if (l.entry) highest = std::max(highest, l.entry->seq);
    return highest;
  }
  const size_t before = f.lines.size();
  std::erase_if(f.lines, [&](const Line& l) { return l.entry && l.entry->seq > *recorded; });
  if (f.lines.size() != before) {
    f.entries -= before - f.lines.size();
    // On disk before any game of this record is: the file is the record's
    // history again whatever happens next.
    writeWhole(slot, f);
  }
  return *recorded;
}

void History::writeFailed() {
  for (auto& [slot, f] : slots_)
    if (f.loaded && !f.unreadable) f.whole = f.retry = true;
}

std::vector<HistoryEntry> History::entries(int slot) {
  load(slot);
  std::vector<HistoryEntry> out;
  for (const Line& line : slots_[slot].lines)
    if (line.entry) out.push_back(*line.entry);
  for (const HistoryEntry& e : gathered_)
    if (e.slot == slot) out.push_back(e);
  if (out.size() > kKept) out.erase(out.begin(), out.end() - kKept);
  return out;
}

void History::erase(int slot) {
  std::erase_if(gathered_, [slot](const HistoryEntry& e) { return e.slot == slot; });
  SlotFile& f = slots_[slot];
  f = SlotFile{};
  f.loaded = true;
  files_.remove(GameFiles::Folder::Data, fileName(slot));
}

}  // namespace zv
