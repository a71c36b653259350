// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/outcomes.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

#include "par/workers.h"

namespace zv::par {

using rules::kReels;
using rules::Symbol;

StopSets StopSets::all() {
  StopSets s;
  for (auto& reel : s.stops)
    for (int stop = 1; stop <= rules::kStops; ++stop) reel.push_back(stop);
  return s;
}

uint64_t StopSets::combinations() const {
  uint64_t n = 1;
  for (const auto& reel : stops) n *= reel.size();
  return n;
}

void StopSets::validate() const {
  for (int reel = 1; reel <= kReels; ++reel) {
    const auto& s = stops[reel - 1];
    if (s.empty()) throw std::invalid_argument("reel " + std::to_string(reel) + " has no stops");
    for (int stop : s)
      if (stop < 1 || stop > rules::kStops)
        throw std::invalid_argument("reel " + std::to_string(reel) + ": stop " +
                                    std::to_string(stop) + " is outside 1..22");
  }
}

OutcomeTable::OutcomeTable(int linesplayed) : linesplayed_(linesplayed) {}

uint64_t OutcomeTable::indexOf(int32_t win, int castles, bool shieldPays) {
  return (static_cast<uint64_t>(win) * kCastleCounts + castles) * 2 + (shieldPays ? 1 : 0);
}

void OutcomeTable::addAt(uint64_t index, uint64_t count) {
  if (count == 0) return;
  outcomes_ += count;
  // Bins mostly come in order.
  if (bins_.empty() || bins_.back().index < index) {
    bins_.push_back({index, count});
    return;
  }
  const auto it = std::lower_bound(bins_.begin(), bins_.end(), index,
                                   [](const Bin& b, uint64_t i) { return b.index < i; });
  if (it != bins_.end() && it->index == index)
    it->count += count;
  else
    bins_.insert(it, {index, count});
}

void OutcomeTable::add(int32_t win, int castles, bool shieldPays, uint64_t count) {
  if (win < 0 || castles < 0 || castles >= kCastleCounts)
    throw std::invalid_argument("outcome outside the table");
  addAt(indexOf(win, castles, shieldPays), count);
}

uint64_t OutcomeTable::count(int32_t win, int castles, bool shieldPays) const {
  if (win < 0 || castles < 0 || castles >= kCastleCounts) return 0;
  const uint64_t index = indexOf(win, castles, shieldPays);
  const auto it = std::lower_bound(bins_.begin(), bins_.end(), index,
                                   [](const Bin& b, uint64_t i) { return b.index < i; });
  return it != bins_.end() && it->index == index ? it->count : 0;
}

int32_t OutcomeTable::largestWin() const {
  return bins_.empty() ? 0 : static_cast<int32_t>(bins_.back().index / kBinsPerWin);
}

void OutcomeTable::merge(const OutcomeTable& other) {
  for (const Bin& b : other.bins_) addAt(b.index, b.count);
}

void OutcomeTable::addCounts(std::span<const uint64_t> counts) {
  for (size_t i = 0; i < counts.size(); ++i) addAt(i, counts[i]);
}

bool OutcomeTable::operator==(const OutcomeTable& other) const {
  return linesplayed_ == other.linesplayed_ && outcomes_ == other.outcomes_ &&
         bins_ == other.bins_;
}

namespace {

void validateLineCounts(std::span<const int> lineCounts) {
  if (lineCounts.empty()) throw std::invalid_argument("no line count");
  int previous = 0;
  for (int lines : lineCounts) {
    if (lines <= previous || lines > rules::kLines)
      throw std::invalid_argument("line counts must rise within 1..20");
    previous = lines;
  }
}

// A line's value packed as pay << kShieldBits | Shields in its paying
// combination, so that one addition sums both over the lines (at most five
// Shields a line, 100 on 20 lines, fit in seven bits).
constexpr int kShieldBits = 7;
constexpr int32_t kShieldMask = (1 << kShieldBits) - 1;
constexpr int kSymbols = 12;

// The settlement of one line showing five symbols, by the game's rules: the
// symbols stand on line 1, Castles (which touch no tally) fill the other
// cells, and line 1's evaluation and Shield count are those of any line
// showing the same symbols, since a line's tallies come from its own cells.
int32_t packedLine(const std::array<Symbol, kReels>& shows) {
  rules::SpinResult r;
  for (int reel = 1; reel <= kReels; ++reel) {
    std::array<Symbol, 3> cells = {Symbol::Castle, Symbol::Castle, Symbol::Castle};
    cells[static_cast<int>(rules::lineRow(1, reel))] = shows[reel - 1];
    r.addReel(reel, cells[0], cells[1], cells[2]);
  }
  std::array<int16_t, 21> winlength{};
  const int32_t pay = rules::evaluateLine(r, 1, 1, winlength[1]);
  const int shields = rules::shieldsInPayingCombinations(r, winlength, 1);
  return pay << kShieldBits | shields;
}

// What the enumeration reads, built once per run from the rules.
struct Precomputed {
  std::array<int, kReels> size{};
  // Symbol code shown by each reel's i-th stop in each row: [reel][i * 3 + row].
  std::array<std::vector<uint8_t>, kReels> symbol;
  std::array<std::vector<uint8_t>, kReels> castles;  // [reel][i]
  // Per line, per symbol triple on reels 1-3: the line's packed value over
  // the (reel 4, reel 5) stop pairs, or null when nothing can pay.
  std::vector<std::array<const int32_t*, kSymbols * kSymbols * kSymbols>> lineTables;
  std::vector<std::vector<int32_t>> tableStore;
  std::vector<uint8_t> castles45;  // Castles on reels 4 and 5, per stop pair
  std::array<uint64_t, 3> pairsWithCastles{};
};

// Built on up to `threads` threads.
Precomputed precompute(const StopSets& sets, int maxLines, unsigned threads) {
  Precomputed p;
  for (int reel = 1; reel <= kReels; ++reel) {
    const auto& stops = sets.stops[reel - 1];
    p.size[reel - 1] = static_cast<int>(stops.size());
    for (int stop : stops) {
      const auto shows = rules::stopSymbols(reel, stop);
      int c = 0;
      for (Symbol s : shows) {
        p.symbol[reel - 1].push_back(static_cast<uint8_t>(s));
        c += s == Symbol::Castle;
      }
      p.castles[reel - 1].push_back(static_cast<uint8_t>(c));
    }
  }
  const int n4 = p.size[3], n5 = p.size[4];
  for (int i4 = 0; i4 < n4; ++i4)
    for (int i5 = 0; i5 < n5; ++i5) {
      const int c = p.castles[3][i4] + p.castles[4][i5];
      p.castles45.push_back(static_cast<uint8_t>(c));
      ++p.pairsWithCastles[c];
    }

  // Every paying tally holds reels 1, 2 and 3, so a triple that pays nothing
  // with Castles on reels 4 and 5 pays nothing whatever they show.
  std::array<bool, kSymbols * kSymbols * kSymbols> triplePays{};
  for (int code = 0; code < kSymbols * kSymbols * kSymbols; ++code) {
    const auto a = static_cast<Symbol>(code / (kSymbols * kSymbols));
    const auto b = static_cast<Symbol>(code / kSymbols % kSymbols);
    const auto c = static_cast<Symbol>(code % kSymbols);
    triplePays[code] = packedLine({a, b, c, Symbol::Castle, Symbol::Castle}) != 0;
  }

  // The packed value of each paying triple by (symbol 4, symbol 5), the
  // triples side by side.
  constexpr int kTriples = kSymbols * kSymbols * kSymbols;
  std::vector<int> paying;
  for (int code = 0; code < kTriples; ++code)
    if (triplePays[code]) paying.push_back(code);
  std::vector<std::vector<int32_t>> byPair(kTriples);
  runJobs(paying.size(), threads, [&](size_t job) {
    const int code = paying[job];
    auto& values = byPair[code];
    values.resize(kSymbols * kSymbols);
    const auto a = static_cast<Symbol>(code / (kSymbols * kSymbols));
    const auto b = static_cast<Symbol>(code / kSymbols % kSymbols);
    const auto c = static_cast<Symbol>(code % kSymbols);
    for (int d = 0; d < kSymbols; ++d)
      for (int e = 0; e < kSymbols; ++e)
        values[d * kSymbols + e] =
            packedLine({a, b, c, static_cast<Symbol>(d), static_cast<Symbol>(e)});
  });

  // Tables over (reel 4, reel 5) stop pairs, shared by lines with the same
  // rows on reels 4 and 5. Indexes first, pointers once the store is complete.
  std::vector<int> tableOf(kTriples * 9, -1);  // [triple][row 4][row 5]
  std::vector<std::array<int, kTriples>> lineTable(maxLines + 1);
  for (int line = 1; line <= maxLines; ++line) {
    lineTable[line].fill(-1);
    const int row4 = static_cast<int>(rules::lineRow(line, 4));
    const int row5 = static_cast<int>(rules::lineRow(line, 5));
    for (int code : paying) {
      const auto& values = byPair[code];
      int& index = tableOf[code * 9 + row4 * 3 + row5];
      if (index < 0) {
        index = static_cast<int>(p.tableStore.size());
        std::vector<int32_t> table(static_cast<size_t>(n4) * n5);
        for (int i4 = 0; i4 < n4; ++i4)
          for (int i5 = 0; i5 < n5; ++i5)
            table[i4 * n5 + i5] =
                values[p.symbol[3][i4 * 3 + row4] * kSymbols + p.symbol[4][i5 * 3 + row5]];
        p.tableStore.push_back(std::move(table));
      }
      lineTable[line][code] = index;
    }
  }
  p.lineTables.resize(maxLines + 1);
  for (int line = 1; line <= maxLines; ++line)
    for (int code = 0; code < kTriples; ++code) {
      const int index = lineTable[line][code];
      p.lineTables[line][code] = index < 0 ? nullptr : p.tableStore[index].data();
    }
  return p;
}

// One worker's counts for one line count: [win][castles][shieldPays]. Almost
// every outcome wins little and the few large wins are spread over a wide
// range, so small wins are counted in place and large ones by bin.
struct Histogram {
  static constexpr size_t kBins = OutcomeTable::kCastleCounts * 2;
  static constexpr int32_t kCountedInPlace = 512;  // wins 0..511
  std::vector<uint32_t> small = std::vector<uint32_t>(kCountedInPlace * kBins, 0);
  std::unordered_map<size_t, uint64_t> large;  // bin -> count
  std::vector<size_t> aside;  // room for one pass of the counting loop

  void add(int32_t win, int castles, int shieldPays, uint32_t count) {
    const size_t i = static_cast<size_t>(win) * kBins + castles * 2 + shieldPays;
    if (win < kCountedInPlace)
      small[i] += count;
    else
      addLarge(i, count);
  }
  // Out of line, so that the counting loop stays small.
  [[gnu::noinline]] void addLarge(size_t bin, uint32_t count) { large[bin] += count; }
};

class Enumerator {
 public:
  Enumerator(const StopSets& sets, std::span<const int> lineCounts, unsigned threads)
      : lineCounts_(lineCounts.begin(), lineCounts.end()),
        p_(precompute(sets, lineCounts.back(), threads)) {
    for (int lines : lineCounts_) {
      scatter_.push_back({});
      for (int k = 0; k < OutcomeTable::kCastleCounts; ++k)
        scatter_.back()[k] = rules::scatterPay(k, lines);
    }
  }

  int workItems() const { return p_.size[0] * p_.size[1]; }

  std::vector<Histogram> newHistograms() const {
    std::vector<Histogram> h(lineCounts_.size());
    for (Histogram& one : h) one.aside.resize(p_.castles45.size());
    return h;
  }

  // All outcomes whose reels 1 and 2 stand on their item-th stop pair.
  void run(int item, std::vector<Histogram>& hist, std::vector<int32_t>& acc) const {
    const int i1 = item / p_.size[1], i2 = item % p_.size[1];
    const size_t pairs = p_.castles45.size();
    acc.resize(pairs);
    const int maxLines = lineCounts_.back();
    std::array<int, rules::kLines + 1> code12{};
    for (int line = 1; line <= maxLines; ++line) {
      const int r1 = static_cast<int>(rules::lineRow(line, 1));
      const int r2 = static_cast<int>(rules::lineRow(line, 2));
      code12[line] = (p_.symbol[0][i1 * 3 + r1] * kSymbols + p_.symbol[1][i2 * 3 + r2]) * kSymbols;
    }
    for (int i3 = 0; i3 < p_.size[2]; ++i3) {
      const int c123 = p_.castles[0][i1] + p_.castles[1][i2] + p_.castles[2][i3];
      bool any = false;
      int line = 1;
      for (size_t li = 0; li < lineCounts_.size(); ++li) {
        for (; line <= lineCounts_[li]; ++line) {
          const int r3 = static_cast<int>(rules::lineRow(line, 3));
          const int32_t* t = p_.lineTables[line][code12[line] + p_.symbol[2][i3 * 3 + r3]];
          if (t == nullptr) continue;
          if (!any) {
            std::copy(t, t + pairs, acc.begin());
            any = true;
          } else {
            for (size_t j = 0; j < pairs; ++j) acc[j] += t[j];
          }
        }
        count(hist[li], scatter_[li], c123, any, acc);
      }
    }
  }

  std::vector<OutcomeTable> tables(const std::vector<std::vector<Histogram>>& perWorker) const {
    std::vector<OutcomeTable> out;
    std::vector<uint64_t> small(Histogram::kCountedInPlace * Histogram::kBins);
    std::vector<std::pair<uint64_t, uint64_t>> large;  // bin, count
    for (size_t li = 0; li < lineCounts_.size(); ++li) {
      std::fill(small.begin(), small.end(), 0);
      large.clear();
      for (const auto& worker : perWorker) {
        const Histogram& h = worker[li];
        for (size_t i = 0; i < small.size(); ++i) small[i] += h.small[i];
        large.insert(large.end(), h.large.begin(), h.large.end());
      }
      std::sort(large.begin(), large.end());
      OutcomeTable t(lineCounts_[li]);
      t.addCounts(small);
      for (const auto& [bin, count] : large)
        t.add(static_cast<int32_t>(bin / Histogram::kBins),
              static_cast<int>(bin % Histogram::kBins / 2), (bin & 1) != 0, count);
      out.push_back(std::move(t));
    }
    return out;
  }

 private:
  using ScatterPays = std::array<int32_t, OutcomeTable::kCastleCounts>;

  void count(Histogram& h, const ScatterPays& scatter, int c123, bool anyLine,
             const std::vector<int32_t>& acc) const {
    if (!anyLine) {
      // No line can pay: the win is the scatter pay alone.
      for (int c45 = 0; c45 < 3; ++c45) {
        if (p_.pairsWithCastles[c45] == 0) continue;
        const int k = c123 + c45;
        h.add(scatter[k], k, 0, static_cast<uint32_t>(p_.pairsWithCastles[c45]));
      }
      return;
    }
    // Large wins are set aside and counted after the loop, which then needs
    // no call and keeps everything it reads in registers.
    const size_t pairs = p_.castles45.size();
    const uint8_t* castles45 = p_.castles45.data();
    const int32_t* packed = acc.data();
    uint32_t* small = h.small.data();
    size_t* aside = h.aside.data();
    size_t asideCount = 0;
    for (size_t j = 0; j < pairs; ++j) {
      const int k = c123 + castles45[j];
      const int32_t win = (packed[j] >> kShieldBits) + scatter[k];
      const int shield = (packed[j] & kShieldMask) != 0;
      const size_t bin = static_cast<size_t>(win) * Histogram::kBins + k * 2 + shield;
      if (win < Histogram::kCountedInPlace)
        ++small[bin];
      else
        aside[asideCount++] = bin;
    }
    for (size_t i = 0; i < asideCount; ++i) h.addLarge(aside[i], 1);
  }

  std::vector<int> lineCounts_;
  Precomputed p_;
  std::vector<ScatterPays> scatter_;
};

}  // namespace

unsigned enumerationThreads(const StopSets& sets, std::span<const int> lineCounts,
                            unsigned requested) {
  const uint64_t items = std::max<uint64_t>(1, uint64_t{sets.stops[0].size()} * sets.stops[1].size());
  if (requested == 0) {
    // A thread is worth starting for some 2 ms of work: about 8 million
    // outcomes on one line, the work growing with the lines evaluated. Past
    // that the threads only wait on each other and fill their histograms.
    constexpr uint64_t kLineOutcomesPerThread = uint64_t{1} << 23;
    const uint64_t lines = lineCounts.empty() ? 1 : static_cast<uint64_t>(lineCounts.back());
    const uint64_t helping = sets.combinations() * lines / kLineOutcomesPerThread;
    requested = static_cast<unsigned>(std::clamp<uint64_t>(helping, 1, availableCores()));
  }
  return static_cast<unsigned>(std::min<uint64_t>(requested, items));
}

std::vector<OutcomeTable> enumerateOutcomes(const StopSets& sets, std::span<const int> lineCounts,
                                            const EnumerationOptions& options) {
  sets.validate();
  validateLineCounts(lineCounts);
  const unsigned threads = enumerationThreads(sets, lineCounts, options.threads);
  const Enumerator e(sets, lineCounts, threads);
  const int items = e.workItems();

  std::vector<std::vector<Histogram>> hist(threads);
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::mutex m;
  std::condition_variable finished;
  unsigned running = threads;
  auto work = [&](unsigned w) {
    hist[w] = e.newHistograms();
    std::vector<int32_t> acc;
    for (int item; (item = next.fetch_add(1, std::memory_order_relaxed)) < items;) {
      e.run(item, hist[w], acc);
      done.fetch_add(1, std::memory_order_relaxed);
    }
    std::lock_guard lock(m);
    if (--running == 0) finished.notify_all();
  };
  std::vector<std::thread> pool;
  for (unsigned w = 1; w < threads; ++w) pool.emplace_back(work, w);
  if (options.progress) {
    // The calling thread only reports progress.
    pool.emplace_back(work, 0u);
    std::unique_lock lock(m);
    while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; }))
      options.progress(static_cast<double>(done.load()) / items);
    options.progress(1.0);
  } else {
    work(0);
  }
  for (auto& t : pool) t.join();
  return e.tables(hist);
}

SettledSpin settleStops(const std::array<int, kReels>& stops, int linesplayed, int16_t betperline) {
  rules::SpinResult r;
  for (int reel = 1; reel <= kReels; ++reel) r.addStop(reel, stops[reel - 1]);
  std::array<int16_t, 21> winlength{};
  SettledSpin s;
  s.scatter = rules::scatterPay(r.scattercount, int32_t{betperline} * linesplayed);
  s.win = s.scatter;
  for (int line = 1; line <= linesplayed; ++line)
    s.win += rules::evaluateLine(r, line, betperline, winlength[line]);
  s.castles = r.scattercount;
  s.shieldsInPayingCombinations = rules::shieldsInPayingCombinations(r, winlength, linesplayed);
  return s;
}

std::vector<OutcomeTable> enumerateBySettlement(const StopSets& sets,
                                                std::span<const int> lineCounts) {
  sets.validate();
  validateLineCounts(lineCounts);
  std::vector<OutcomeTable> out;
  for (int lines : lineCounts) out.emplace_back(lines);
  const int maxLines = lineCounts.back();
  rules::SpinResult r;
  std::array<int, kReels> stops{};
  for (int s1 : sets.stops[0])
    for (int s2 : sets.stops[1])
      for (int s3 : sets.stops[2])
        for (int s4 : sets.stops[3])
          for (int s5 : sets.stops[4]) {
            stops = {s1, s2, s3, s4, s5};
            r.clear();
            for (int reel = 1; reel <= kReels; ++reel) r.addStop(reel, stops[reel - 1]);
            std::array<int16_t, 21> winlength{};
            int32_t lines = 0;
            size_t li = 0;
            for (int line = 1; line <= maxLines; ++line) {
              lines += rules::evaluateLine(r, line, 1, winlength[line]);
              if (line == lineCounts[li]) {
                out[li].add(lines + rules::scatterPay(r.scattercount, line), r.scattercount,
                            rules::shieldsInPayingCombinations(r, winlength, line) > 0);
                ++li;
              }
            }
          }
  return out;
}

}  // namespace zv::par
