// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pure settlement of one outcome on 20 lines, from its five stops.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "rules/rules.h"

namespace {

using namespace zv::rules;

// A varied set of outcomes, so nothing is folded into a constant.
std::vector<std::array<int8_t, kReels>> someOutcomes(size_t n) {
  std::mt19937_64 gen(20240611);
  std::vector<std::array<int8_t, kReels>> out(n);
  for (auto& stops : out)
    for (auto& s : stops) s = static_cast<int8_t>(gen() % kStops + 1);
  return out;
}

// Settles one outcome on 20 lines; with the Shield check of free spins too.
template <bool kShieldCheck>
void settle(benchmark::State& state) {
  const auto outcomes = someOutcomes(4096);
  size_t i = 0;
  SpinResult r;
  for (auto _ : state) {
    const auto& stops = outcomes[i++ & 4095];
    r.clear();
    for (int reel = 1; reel <= kReels; ++reel) r.addStop(reel, stops[reel - 1]);
    std::array<int16_t, 21> winlength{};
    int32_t spinwin = scatterPay(r.scattercount, 20);
    for (int line = 1; line <= kLines; ++line) spinwin += evaluateLine(r, line, 1, winlength[line]);
    benchmark::DoNotOptimize(spinwin);
    if constexpr (kShieldCheck)
      benchmark::DoNotOptimize(shieldsInPayingCombinations(r, winlength, kLines));
    else
      benchmark::DoNotOptimize(winlength);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void settleOutcome20Lines(benchmark::State& state) { settle<false>(state); }
BENCHMARK(settleOutcome20Lines);

void settleOutcome20LinesWithShieldCheck(benchmark::State& state) { settle<true>(state); }
BENCHMARK(settleOutcome20LinesWithShieldCheck);

}  // namespace

BENCHMARK_MAIN();
