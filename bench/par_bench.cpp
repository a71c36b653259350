// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The par sheet's exact cycle against settling every outcome one by one, and
// the whole sheet.
#include <benchmark/benchmark.h>

#include <vector>

#include "par/outcomes.h"
#include "par/parsheet.h"

namespace {

using namespace zv::par;

const std::vector<int> kTwenty = {20};
const std::vector<int> kAll(kLineCounts.begin(), kLineCounts.end());

// All 22^5 outcomes on 20 lines from the precomputed line tables, on every core.
void exactCycle20Lines(benchmark::State& state) {
  const StopSets all = StopSets::all();
  EnumerationOptions options;
  options.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(enumerateOutcomes(all, kTwenty, options));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.combinations()));
}
BENCHMARK(exactCycle20Lines)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same outcomes, each settled by the game's per-spin settlement.
void settlementPerOutcome20Lines(benchmark::State& state) {
  const StopSets all = StopSets::all();
  for (auto _ : state) benchmark::DoNotOptimize(enumerateBySettlement(all, kTwenty));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.combinations()));
}
BENCHMARK(settlementPerOutcome20Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Five line counts enumerated, then every payout level's figures.
void wholeParSheet(benchmark::State& state) {
  const StopSets all = StopSets::all();
  for (auto _ : state) {
    const auto tables = enumerateOutcomes(all, kAll);
    for (const PayoutLevel& level : kPayoutLevels)
      for (const OutcomeTable& t : tables)
        benchmark::DoNotOptimize(parFigures(t, level.machinepay));
  }
}
BENCHMARK(wholeParSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
