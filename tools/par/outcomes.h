// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every outcome of the draw, settled by the game's own rules and counted by
// what matters to the game's mathematics: the spin's win, the number of
// Castles and whether a Shield takes part in a paying combination.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "rules/rules.h"

namespace zv::par {

// The stops that take part in an enumeration, per reel; every combination of
// them is equally likely. The game draws all 22 stops of every reel; tests
// use small subsets whose figures can be worked out by hand.
struct StopSets {
  std::array<std::vector<int>, rules::kReels> stops;

  static StopSets all();
  uint64_t combinations() const;
  // Throws std::invalid_argument for an empty reel or a stop outside 1..22.
  void validate() const;
};

// The outcomes of one line count, at 1 credit per line (every pay scales with
// the bet). Each outcome falls into a bin (win, castles, shieldPays).
class OutcomeTable {
 public:
  static constexpr int kCastleCounts = 6;  // 0..5

  explicit OutcomeTable(int linesplayed = 1);

  int linesplayed() const { return linesplayed_; }
  // The outcome's credits at 1 per line: scatter pay plus the pays of lines
  // 1..linesplayed.
  void add(int32_t win, int castles, bool shieldPays, uint64_t count = 1);
  uint64_t count(int32_t win, int castles, bool shieldPays) const;
  uint64_t outcomes() const { return outcomes_; }
  int32_t largestWin() const;  // 0 when empty
  void merge(const OutcomeTable& other);
  // Adds counts laid out bin by bin as forEach gives them: win 0 first, and
  // for each win the castle counts 0..5, each without then with a Shield in a
  // paying combination.
  void addCounts(std::span<const uint64_t> counts);

  // f(win, castles, shieldPays, count) for every bin with a count, by win.
  template <class F>
  void forEach(F&& f) const {
    for (const Bin& b : bins_)
      f(static_cast<int32_t>(b.index / kBinsPerWin), static_cast<int>(b.index % kBinsPerWin / 2),
        (b.index & 1) != 0, b.count);
  }

  bool operator==(const OutcomeTable& other) const;

 private:
  static constexpr int kBinsPerWin = kCastleCounts * 2;
  // Only the bins with a count, by index (win * 12 + castles * 2 +
  // shieldPays): a few hundred of the tens of thousands up to the largest win.
  struct Bin {
    uint64_t index;
    uint64_t count;
    bool operator==(const Bin&) const = default;
  };
  static uint64_t indexOf(int32_t win, int castles, bool shieldPays);
  void addAt(uint64_t index, uint64_t count);

  int linesplayed_;
  uint64_t outcomes_ = 0;
  std::vector<Bin> bins_;
};

struct EnumerationOptions {
  unsigned threads = 0;  // 0: as many as help, up to one per core
  // Called now and then from the calling thread with the share done, 0..1.
  std::function<void(double)> progress;
};

// The line counts the game offers.
inline constexpr std::array<int, 5> kLineCounts = {1, 5, 10, 15, 20};

// Exact enumeration, fast: the pay of every line is read from tables built
// once from the rules (each line's first three symbols select a table over
// reels 4 and 5), on all cores. One table per requested line count
// (ascending, 1..20).
std::vector<OutcomeTable> enumerateOutcomes(const StopSets& sets, std::span<const int> lineCounts,
                                            const EnumerationOptions& options = {});

// The threads an enumeration runs on: `requested` when given (at most one
// per pair of stops on reels 1 and 2, the unit of work), else as many as the
// work keeps busy long enough to pay for starting them, up to one per core
// the process may use.
unsigned enumerationThreads(const StopSets& sets, std::span<const int> lineCounts,
                            unsigned requested = 0);

// The same by settling every outcome on its own, exactly as the game's
// settlement does (five reels added, lines evaluated, scatter paid, Shields
// in paying combinations counted). One thread. The reference for the fast
// enumeration and the baseline of its benchmark.
std::vector<OutcomeTable> enumerateBySettlement(const StopSets& sets,
                                                std::span<const int> lineCounts);

// One outcome settled as the game settles it, at a bet per line.
struct SettledSpin {
  int32_t win = 0;  // scatter pay plus line pays of lines 1..linesplayed
  int32_t scatter = 0;
  int castles = 0;
  int shieldsInPayingCombinations = 0;
};
SettledSpin settleStops(const std::array<int, rules::kReels>& stops, int linesplayed,
                        int16_t betperline);

}  // namespace zv::par
