// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zuruv-valdoran-par: the game's exact mathematics, from the rules that settle
// every spin.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "par/outcomes.h"
#include "par/parsheet.h"
#include "par/progress.h"
#include "par/report.h"
#include "par/simulate.h"
#include "par/workers.h"
#include "sim/gamesim.h"
#include "game/valdoran.h"
#include "platform/commandline.h"

namespace {

using namespace zv::par;

// Printed by --help and -h. The options it lists are the ones parse accepts.
constexpr const char* kUsage =
    "Usage: zuruv-valdoran-par [OPTION]...\n"
    "The exact mathematics of Zuruv Valdoran, from the rules that pay every spin.\n"
    "\n"
    "Prints the game's par sheet: return to player, hit and free-spin frequencies,\n"
    "volatility and expected ranges, for every payout level and line count, computed\n"
    "exactly from every outcome of the draw.\n"
    "\n"
    "Options:\n"
    "  --json           print JSON instead of text\n"
    "  --lines LIST     line counts, comma separated (default 1,5,10,15,20)\n"
    "  --bet N          bet per line: 1, 2, 3, 5, 10 or 20 (default 1)\n"
    "  --threads N      threads of the enumeration, and of the simulations, one level and\n"
    "                   line count each (default: as many as help, up to one per core)\n"
    "  --check N        also play N paid spins at random through the settlement rules for\n"
    "                   every level and line count, and compare with the exact return\n"
    "  --simulate N     also play N paid spins through the game's main window on the test\n"
    "                   platform (clicks, draws, free-spin runs taken with TAKE WIN) for each\n"
    "                   level and line count, held against the exact figures\n"
    "  --seed S         seed of the random spins (default 1)\n"
    "  --fill-paytable IN OUT\n"
    "                   write the pay-table picture IN to OUT with the 20-line return of\n"
    "                   each payout level in place of {RTP_TIGHT}, {RTP_LOOSE}, {RTP_LOOSER}\n"
    "                   ({RTP_TIGHT,} and so on: with a decimal comma)\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n";

// With no arguments, run uses these defaults: every line count in kLineCounts, bet 1 and seed 1. A
// threads value of 0 lets enumerationThreads size the enumeration from its work. An empty
// paytableIn means the sheet is printed rather than the picture filled.
struct Options {
  bool json = false;
  std::vector<int> lines = {kLineCounts.begin(), kLineCounts.end()};
  int16_t bet = 1;
  unsigned threads = 0;
  uint64_t checkSpins = 0;
  uint64_t simulateSpins = 0;
  uint64_t seed = 1;
  std::string paytableIn, paytableOut;
};

// A separate type so that main can answer with exit status 2 and a pointer to --help, while other
// failures exit with 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Rejects empty text and a leading minus, which strtoull would otherwise wrap to a huge value
// ("-1" becomes 2^64-1). Also rejects trailing characters ("12x" leaves end on 'x'), overflow and
// anything above max.
uint64_t parseCount(const std::string& option, const std::string& text, uint64_t max) {
  char* end = nullptr;
  // strtoull sets errno only on overflow, so it is cleared first; a value left from earlier would
  // otherwise reject good input.
  errno = 0;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0 || v > max)
    throw UsageError(option + " needs a whole number up to " + std::to_string(max) + ", not \"" +
                     text + "\"");
  return v;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and advances i so that the loop does not read it as an
    // option. It throws when the option comes last.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      // Help and version exit at once, before any later arguments are read. The status is 1 if
      // stdout could not be written.
      std::exit(std::cout.flush() ? 0 : 1);
    } else if (a == "--version") {
      std::cout << zv::versionText("zuruv-valdoran-par");
      std::exit(std::cout.flush() ? 0 : 1);
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--lines") {
      // The list replaces the defaults rather than adding to them. Items must rise strictly:
      // "1,5,20" passes, "5,1" and "5,5" fail, and an empty item such as in "1,,5" fails in
      // parseCount.
      o.lines.clear();
      std::stringstream list(value());
      for (std::string item; std::getline(list, item, ',');) {
        const int l = static_cast<int>(parseCount("--lines", item, 20));
        if (l < 1 || (!o.lines.empty() && l <= o.lines.back()))
          throw UsageError("--lines needs rising line counts within 1..20");
        o.lines.push_back(l);
      }
      // An empty value ("--lines ''") yields no items at all.
      if (o.lines.empty()) throw UsageError("--lines needs at least one line count");
    } else if (a == "--bet") {
      // parseCount caps the value at 20 first; the check below then keeps only the six bet sizes.
      const auto bet = parseCount("--bet", value(), 20);
      if (bet != 1 && bet != 2 && bet != 3 && bet != 5 && bet != 10 && bet != 20)
        throw UsageError("--bet must be 1, 2, 3, 5, 10 or 20");
      o.bet = static_cast<int16_t>(bet);
    } else if (a == "--threads") {
      // 0 is allowed and keeps the automatic choice.
      o.threads = static_cast<unsigned>(parseCount("--threads", value(), 256));
    } else if (a == "--check") {
      o.checkSpins = parseCount("--check", value(), 1'000'000'000'000ULL);
    } else if (a == "--simulate") {
      o.simulateSpins = parseCount("--simulate", value(), 1'000'000'000'000ULL);
    } else if (a == "--fill-paytable") {
      // This option takes two values and so consumes two arguments.
      o.paytableIn = value();
      o.paytableOut = value();
    } else if (a == "--seed") {
      o.seed = parseCount("--seed", value(), UINT64_MAX);
    } else {
      throw UsageError("unknown option " + a);
    }
  }
  return o;
}

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Turns the window simulation's running totals into the sheet's SimulationResult, with per-run
// averages only when some free-spin run happened.
SimulationResult toResult(const zv::sim::GameSimulation& g) {
  SimulationResult r;
  r.paidSpins = static_cast<uint64_t>(g.games);
  r.returnPerStake = g.returnToPlayer();
  r.returnSD = g.returnSD();
  r.runs = static_cast<uint64_t>(g.freeSpinRuns);
  if (g.freeSpinRuns > 0) {
    const double n = static_cast<double>(g.freeSpinRuns);
    r.runValue = g.runValueSum / n;
    // Sample deviation from the sum and sum of squares: runs worth 10 and 20 give mean 15 and (500
    // - 2*225)/1 = 50, so about 7.07. Rounding can push the difference below 0, hence the clamp; a
    // single run has no spread and gets 0.
    r.runSD = n > 1 ? std::sqrt(std::max(
                          (g.runValueSquares - n * r.runValue * r.runValue) / (n - 1), 0.0))
                    : 0.0;
    r.runSpins = static_cast<double>(g.runSpins) / n;
  }
  return r;
}

// Plays one simulation for each payout level and line count, each on its own thread (up to --threads, by default one per core),
// and adds them to the sheet's checks in the order of the levels and lines.
// play(level, lines, share) returns the result and keeps share, the part of
// its spins played, up to date; the calling thread shows the progress.
template <class Play>
void playEach(ParSheet& sheet, const Options& o, const char* source, const char* label,
              Play play) {
  // Jobs are laid out as level index * lineCounts + line index. With 5 line counts, job 7 is the
  // second level (7/5 = 1) with the third line count (7%5 = 2).
  const size_t lineCounts = o.lines.size();
  const size_t jobs = sheet.levels.size() * lineCounts;
  std::vector<SimulationResult> results(jobs);
  std::vector<std::atomic<double>> shares(jobs);
  ProgressBar bar(label);
  runJobs(
      jobs, o.threads,
      [&](size_t job) {
        results[job] = play(sheet.levels[job / lineCounts], o.lines[job % lineCounts], shares[job]);
        // Set to 1 once play returns, so the bar reaches its end even if play last reported a
        // smaller share.
        shares[job].store(1.0, std::memory_order_relaxed);
      },
      [&] {
        // The reporter averages the per-job shares, each read without locking, into one fraction
        // for the bar.
        double done = 0;
        for (const auto& share : shares) done += share.load(std::memory_order_relaxed);
        bar.update(done / double(jobs));
      });
  // Checks are added in job order rather than finish order, so they follow levels and then line
  // counts. Each keeps a pointer into sheet.figures, which must not be reshaped afterwards.
  for (size_t job = 0; job < jobs; ++job) {
    const size_t li = job / lineCounts, l = job % lineCounts;
    sheet.checks.push_back({source, sheet.levels[li], o.lines[l], o.seed, results[job],
                            &sheet.figures[li][l]});
  }
}

// The pay-table picture states the return of each level at 20 lines.
int fillPaytable(const Options& o, const ParSheet& sheet) {
  // Read in binary so that the picture's bytes pass through unchanged apart from the placeholders.
  std::ifstream in(o.paytableIn, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + o.paytableIn);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string svg = buffer.str();
  const auto it = std::find(sheet.lineCounts.begin(), sheet.lineCounts.end(), 20);
  if (it == sheet.lineCounts.end()) throw UsageError("--fill-paytable needs 20 among --lines");
  const size_t col = static_cast<size_t>(it - sheet.lineCounts.begin());
  for (size_t li = 0; li < sheet.levels.size(); ++li) {
    std::string key = std::string("{RTP_") + sheet.levels[li].name + "}";
    // The key is uppercased whole, so a level name in any case matches an uppercase placeholder.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    char figure[32];
    // rtp is a fraction: 0.9612 prints as "96.12 %".
    std::snprintf(figure, sizeof figure, "%.2f %%", 100.0 * sheet.figures[li][col].rtp);
    // The search resumes where the figure was written; the figure holds no brace, so it cannot
    // match again.
    for (size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at))
      svg.replace(at, key.size(), figure);
    // {RTP_TIGHT,}: the same figure with a decimal comma, for the languages
    // that write one.
    std::string withComma = figure;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    // Turns "{RTP_X}" into "{RTP_X,}". This key differs from the first one, so the dot replacement
    // above leaves it in place.
    const std::string commaKey = key.substr(0, key.size() - 1) + ",}";
    for (size_t at = svg.find(commaKey); at != std::string::npos; at = svg.find(commaKey, at))
      svg.replace(at, commaKey.size(), withComma);
  }
  // Written beside the target and renamed over it, so a failed write leaves OUT as it was. The
  // inner block closes the file before the rename.
  const std::string tmp = o.paytableOut + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!(out << svg)) throw std::runtime_error("cannot write " + tmp);
  }
  if (std::rename(tmp.c_str(), o.paytableOut.c_str()) != 0)
    throw std::runtime_error("cannot write " + o.paytableOut);
  return 0;
}

int run(const Options& o) {
  const auto start = std::chrono::steady_clock::now();
  ParSheet sheet;
  sheet.betperline = o.bet;
  sheet.lineCounts = o.lines;
  sheet.levels.assign(kPayoutLevels.begin(), kPayoutLevels.end());
  const StopSets all = StopSets::all();
  // Chosen once and kept in the sheet so the report shows the count the enumeration actually used.
  sheet.threads = enumerationThreads(all, o.lines, o.threads);

  std::vector<OutcomeTable> tables;
  {
    // The bar lives only as long as the enumeration block.
    ProgressBar bar("Enumerating outcomes");
    EnumerationOptions eo;
    eo.threads = sheet.threads;
    eo.progress = [&](double f) { bar.update(f); };
    tables = enumerateOutcomes(all, o.lines, eo);
  }
  sheet.enumerationMs = msSince(start);
  // There is one table per line count, and each counts every stop combination once, so the first
  // table gives the total.
  sheet.outcomes = tables.front().outcomes();

  // Exact figures come from the tables alone; the optional checks below only compare against them.
  sheet.figures = parFigures(sheet.levels, tables, o.bet, o.threads);

  if (o.checkSpins > 0)
    playEach(sheet, o, "settlement rules", "Playing random spins",
             [&](const PayoutLevel& level, int lines, std::atomic<double>& share) {
               SimulationRequest req;
               req.linesplayed = lines;
               req.betperline = o.bet;
               req.machinepay = level.machinepay;
               req.paidSpins = o.checkSpins;
               req.seed = o.seed;
               req.progress = [&](double f) { share.store(f, std::memory_order_relaxed); };
               return simulateSettlement(req);
             });
  if (o.simulateSpins > 0)
    playEach(sheet, o, "main window", "Playing the main window",
             [&](const PayoutLevel& level, int lines, std::atomic<double>& share) {
               // The 1e12 cap set in parse keeps this within int64_t.
               const auto spins = static_cast<int64_t>(o.simulateSpins);
               return toResult(zv::sim::simulateGame(
                   level.machinepay, lines, zv::betButtonFor(o.bet), spins, o.seed,
                   [&](int64_t i) {
                     // i spins played out of spins gives this job's share of the bar.
                     share.store(double(i) / double(spins), std::memory_order_relaxed);
                   }));
             });
  sheet.totalMs = msSince(start);

  // Filling the picture replaces the printed sheet; nothing is written to stdout.
  if (!o.paytableIn.empty()) return fillPaytable(o, sheet);

  if (o.json)
    printJson(std::cout, sheet);
  else
    printText(std::cout, sheet);
  // Status 1 when stdout failed, for example on a full disk or a closed pipe.
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace

// Exit status 0 on success, 2 for a usage mistake, and 1 for any other error, such as an
// unreadable or unwritable file.
int main(int argc, char** argv) {
  try {
    return run(parse(argc, argv));
  } catch (const UsageError& e) {
    std::cerr << "zuruv-valdoran-par: " << e.what() << " (try 'zuruv-valdoran-par --help')\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "zuruv-valdoran-par: " << e.what() << '\n';
    return 1;
  }
}
