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

// All 22^5 outcomes on 20 lines from the precomputed line tables, on the
// given threads (0: the default, as many as help).
void exactCycle20Lines(benchmark::State& state) {
  const StopSets all = StopSets::all();
  EnumerationOptions options;
  options.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(enumerateOutcomes(all, kTwenty, options));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.combinations()));
  state.counters["threads"] = enumerationThreads(all, kTwenty, options.threads);
}
BENCHMARK(exactCycle20Lines)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same outcomes, each settled by the game's per-spin settlement.
void settlementPerOutcome20Lines(benchmark::State& state) {
  const StopSets all = StopSets::all();
  for (auto _ : state) benchmark::DoNotOptimize(enumerateBySettlement(all, kTwenty));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.combinations()));
}
BENCHMARK(settlementPerOutcome20Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Five line counts enumerated, then every payout level's figures, as the
// par sheet works them out: on one thread and on the default threads (0).
// bench/par_sheet.sh times the tool itself the same two ways.
void wholeParSheet(benchmark::State& state) {
  const StopSets all = StopSets::all();
  EnumerationOptions options;
  options.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const auto tables = enumerateOutcomes(all, kAll, options);
    benchmark::DoNotOptimize(parFigures(kPayoutLevels, tables, 1, options.threads));
  }
  state.counters["threads"] = enumerationThreads(all, kAll, options.threads);
}
BENCHMARK(wholeParSheet)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
