// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player file on this machine's disk, in a temporary folder ($TMPDIR or
// /tmp; point TMPDIR at the disk of ~/.config to measure that one):
// - one save: the nine keys of a slot written and the six-slot file
//   replaced, flushed to disk, without waiting for the disk, and as the game
//   makes it, handed to the background writer; p50, p99 and the worst save
//   are counters;
// - the same save in a file of a million sections of someone else's, as
//   the game's thread sees it, and the memory the file takes once read;
// - the first read of a 10 MB file as start-up makes it: the file read and
//   the nine keys of slot 1 found.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/posix/filestore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeys[] = {"machinepay", "winroll", "reelspeed", "amountinvested", "wager",
                                 "total",      "bank",    "games",     "currentplayer"};

struct TempDir {
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "zv-bench-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string path;
};

std::string sixSlots() {
  std::string s;
  for (int n = 1; n <= 6; ++n) {
    if (n > 1) s += "\n";
    s += "[player" + std::to_string(n) + "]\nmachinepay=4\nwinroll=1\nreelspeed=2\n" +
         "amountinvested=125000\nwager=4311960\ntotal=4203515\nbank=16555\ngames=215598\n" +
         "currentplayer=Player " + std::to_string(n) + "\n";
  }
  return s;
}

void addPercentiles(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  auto at = [&](double q) {
    return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = us.back();
}

// The resident memory of this process, in bytes.
double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Arg 1: flushed to disk; 0: without waiting for the disk; 2: as the game
// saves, handed to the background writer (which flushes to disk), timed on
// the game's thread, one save per game of about a second; 3: the same in a
// file of a million sections of someone else's (14 MB), with the memory the
// file takes once read, over its size.
void BM_SaveOneSlot(benchmark::State& state) {
  TempDir dir;
  std::string text = sixSlots();
  if (state.range(0) == 3)
    for (int s = 0; s < 1000000; ++s) text += "[section" + std::to_string(s) + "]\nk=1\n";
  std::ofstream(dir.path + "/sad.ini", std::ios::binary) << text;
  const double before = residentBytes();
  zv::store::IniFileStore store(dir.path, state.range(0) != 0);
  if (state.range(0) >= 2) store.writeInBackground(nullptr);
  (void)store.read("sad", "player3", "bank");  // read at start-up, not in the save
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["memory_per_file_byte"] =
      (residentBytes() - before) / static_cast<double>(text.size());
  text = std::string();
  std::vector<double> us;
  us.reserve(state.max_iterations);
  int32_t bank = 16555;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ++bank;  // a played game changes the record
    const std::string values[] = {
        "4", "1", "2", "125000", "4311960", "4203515", std::to_string(bank), "215598", "Player 3"};
    for (int k = 0; k < 9; ++k) store.write("sad", "player3", kKeys[k], values[k]);
    if (auto why = store.flush()) {
      state.SkipWithError(why->c_str());
      break;
    }
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    if (state.range(0) >= 2) {
      state.PauseTiming();
      store.drain();  // the disk is done with it before the next game settles
      state.ResumeTiming();
    }
  }
  addPercentiles(state, us);
  state.counters["fsync"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SaveOneSlot)->Arg(1)->Arg(0)->Arg(2)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOneSlot)->Arg(3)->Iterations(100)->Unit(benchmark::kMicrosecond);

// Arg 0: six slots and 10 MB of other sections; 1: 10 MB of random bytes.
void BM_FirstReadOf10MB(benchmark::State& state) {
  TempDir dir;
  std::string text;
  if (state.range(0) == 0) {
    text = sixSlots();
    for (int s = 0; text.size() < (10u << 20); ++s) {
      text += "\n[other" + std::to_string(s) + "]\n";
      for (int k = 0; k < 1000; ++k)
        text += "key" + std::to_string(k) + "=\"some value, " + std::to_string(k * s) + "\"\n";
    }
  } else {
    std::mt19937 rng(7);
    text.resize(10u << 20);
    for (char& c : text) c = static_cast<char>(rng());
  }
  std::ofstream(dir.path + "/sad.ini", std::ios::binary) << text;
  for (auto _ : state) {
    zv::store::IniFileStore store(dir.path);
    for (const char* key : kKeys) benchmark::DoNotOptimize(store.read("sad", "player1", key));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FirstReadOf10MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
