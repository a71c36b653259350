// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the game keeps beside the record, from files at their worst:
// - opening the History window's games of a full history (1,000 games):
//   what it costs once the file has been read, and what the first read of
//   that file costs (each line read as an entry);
// - writing one game's line;
// - the first read of a history of one 40 MB line (an array of numbers), and of 20 MB of empty
//   lines, and the start-up's read of a settings file of 60 MB of line
//   ends: the time, and the most memory the reading took over the file's
//   size (each read in a process of its own, so that the peaks stay apart).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "records/history.h"
#include "records/preferences.h"

namespace {

// The game's files in memory, as the disk would hand them over.
class Files : public zv::GameFiles {
 public:
  std::string text;
  Text read(Folder, std::string_view) override { return {text, {}}; }
  void replace(Folder, std::string_view, std::string) override {}
  void append(Folder, std::string_view, std::string) override {}
  void remove(Folder, std::string_view) override {}
  std::optional<std::string> failure() override { return std::nullopt; }
  void settle() override {}
  std::string pathOf(Folder, std::string_view name) override { return std::string(name); }
};

std::string aGame(int i) {
  zv::HistoryEntry e;
  e.utcMs = 1'714'557'600'000 + i * 1000LL;
  e.lines = 20;
  e.betperline = 1;
  e.stake = 20;
  e.stops = {1, 5, 5, 1, 3};
  e.lineWins = {{3, "Jack", 3, 5}};
  e.win = 5;
  e.bankAfter = 1000 - i;
  return zv::historyLine(e) + "\n";
}

void BM_HistoryWindowOpens(benchmark::State& state) {
  Files files;
  for (int i = 0; i < 1000; ++i) files.text += aGame(i);
  zv::History history(files);
  (void)history.entries(1);  // read when first needed
  for (auto _ : state) benchmark::DoNotOptimize(history.entries(1));
}
BENCHMARK(BM_HistoryWindowOpens)->Unit(benchmark::kMicrosecond);

void BM_HistoryFirstRead(benchmark::State& state) {
  Files files;
  for (int i = 0; i < 1000; ++i) files.text += aGame(i);
  for (auto _ : state) {
    zv::History history(files);
    benchmark::DoNotOptimize(history.entries(1));
  }
}
BENCHMARK(BM_HistoryFirstRead)->Unit(benchmark::kMicrosecond);

void BM_HistoryLineWritten(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(aGame(++i));
}
BENCHMARK(BM_HistoryLineWritten)->Unit(benchmark::kNanosecond);

// Runs the read in a child process; its time and the growth of its
// resident memory at the peak, over the size of the file.
template <class Make, class Read>
void inChild(benchmark::State& state, Make make, Read read) {
  for (auto _ : state) {
    int p[2];
    if (::pipe(p) != 0) return state.SkipWithError("no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string text = make();
      rusage before{};
      ::getrusage(RUSAGE_SELF, &before);
      const auto t0 = std::chrono::steady_clock::now();
      read(text);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      rusage after{};
      ::getrusage(RUSAGE_SELF, &after);
      const double out[2] = {ms, (after.ru_maxrss - before.ru_maxrss) * 1024.0 /
                                     static_cast<double>(text.size())};
      [[maybe_unused]] ssize_t n = ::write(p[1], out, sizeof out);
      ::_exit(0);
    }
    ::close(p[1]);
    double got[2] = {0, 0};
    const bool ok = ::read(p[0], got, sizeof got) == static_cast<ssize_t>(sizeof got);
    ::close(p[0]);
    ::waitpid(pid, nullptr, 0);
    if (!ok) return state.SkipWithError("the reading process failed");
    state.SetIterationTime(got[0] / 1000);
    state.counters["peak_memory_per_file_byte"] = got[1];
  }
}

void BM_HistoryOfOneLongLine(benchmark::State& state) {
  inChild(
      state,
      [] {
        // An array of twenty million numbers, as a damaged or planted line
        // could be: the most a parser would build from it.
        std::string line = "[1";
        line.reserve(40u << 20);
        while (line.size() < (40u << 20)) line += ",1";
        return line + "]\n";
      },
      [](const std::string& text) {
        Files files;
        files.text = text;
        zv::History history(files);
        benchmark::DoNotOptimize(history.entries(1));
      });
}
BENCHMARK(BM_HistoryOfOneLongLine)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HistoryOfEmptyLines(benchmark::State& state) {
  inChild(
      state, [] { return std::string(20u << 20, '\n'); },
      [](const std::string& text) {
        Files files;
        files.text = text;
        zv::History history(files);
        benchmark::DoNotOptimize(history.entries(1));
      });
}
BENCHMARK(BM_HistoryOfEmptyLines)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SettingsOfLineEnds(benchmark::State& state) {
  inChild(
      state, [] { return std::string(60u << 20, '\n'); },
      [](const std::string& text) {
        Files files;
        files.text = text;
        zv::Preferences preferences(files);
        preferences.load();
        benchmark::DoNotOptimize(zv::Preferences::withSound(text, {true, 50}));
      });
}
BENCHMARK(BM_SettingsOfLineEnds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
