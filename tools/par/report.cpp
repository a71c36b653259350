// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/report.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>

namespace zv::par {
namespace {

// The format attribute lets the compiler check each call's arguments against its printf format
// string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  // Output longer than 255 characters is cut short by vsnprintf, which still ends the buffer with
  // a terminating zero.
  char buf[256];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

// A comma goes before digit i whenever the digits still to come, i included, are a multiple of
// three: 1234567 has 7 digits, so commas go before i = 1 (6 left) and i = 4 (3 left), giving
// 1,234,567.
std::string withThousands(uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string percent(double share) { return format("%.2f %%", share * 100.0); }

// An exact zero prints as a bare "0"; shares under 0.001 % switch to scientific notation so they
// keep significant digits, for example 2e-6 gives 2.00e-04 %.
std::string fine(double share) {
  const double p = share * 100.0;
  if (p == 0.0) return "0";
  if (p < 0.001) return format("%.2e %%", p);
  return format("%.4f %%", p);
}

// Labels are left-aligned in 36 characters and each cell right-aligned in 15; longer text is not
// cut and pushes the rest of the row right.
constexpr int kLabel = 36;
constexpr int kColumn = 15;

void row(std::ostream& out, const std::string& label, const std::vector<std::string>& cells) {
  out << format("%-*s", kLabel, label.c_str());
  for (const auto& c : cells) out << format("%*s", kColumn, c.c_str());
  out << '\n';
}

using Cell = std::function<std::string(const ParFigures&)>;

// Cells come in the order of figs, one per ParFigures, so the columns line up with header() only
// when figs follows sheet.lineCounts.
void figureRow(std::ostream& out, const std::vector<ParFigures>& figs, const std::string& label,
               const Cell& cell) {
  std::vector<std::string> cells;
  for (const auto& f : figs) cells.push_back(cell(f));
  row(out, label, cells);
}

std::string linesHeader(int lines) { return format("%d line%s", lines, lines == 1 ? "" : "s"); }

void header(std::ostream& out, const ParSheet& sheet) {
  std::vector<std::string> cells;
  for (int l : sheet.lineCounts) cells.push_back(linesHeader(l));
  row(out, "", cells);
}

// A machinepay of 1 or less means no redraw. Otherwise, for example, machinepay 4 reads "drawn
// again 3 times in 4", and machinepay 2 reads "1 time in 2".
std::string redrawText(int16_t machinepay) {
  if (machinepay <= 1) return "no win is ever drawn again";
  return format("a win above 1.9 x the stake is drawn again %d time%s in %d", machinepay - 1,
                machinepay == 2 ? "" : "s", machinepay);
}

// sheet.figures[li] holds one ParFigures per line count for level li, in the order of
// sheet.lineCounts.
void levelBlock(std::ostream& out, const ParSheet& sheet, size_t li) {
  const PayoutLevel& level = sheet.levels[li];
  const auto& figs = sheet.figures[li];
  out << "Payout level " << level.name << " (machinepay " << level.machinepay
      << "): " << redrawText(level.machinepay) << "\n\n";
  header(out, sheet);
  figureRow(out, figs, "Return to player", [](const ParFigures& f) { return percent(f.rtp); });
  figureRow(out, figs, "  line pays", [](const ParFigures& f) { return percent(f.rtpLines); });
  figureRow(out, figs, "  scatter pays", [](const ParFigures& f) { return percent(f.rtpScatter); });
  figureRow(out, figs, "  free-spin runs",
            [](const ParFigures& f) { return percent(f.rtpFreeSpins); });
  figureRow(out, figs, "Hit frequency",
            [](const ParFigures& f) { return percent(f.hitFrequency); });
  figureRow(out, figs, "Free-spin run, one in (paid spins)", [](const ParFigures& f) {
    // A zero award probability prints "never" rather than dividing by zero.
    return f.awardProbability > 0 ? format("%.1f", 1.0 / f.awardProbability) : "never";
  });
  figureRow(out, figs, "  average run value (stakes)",
            [](const ParFigures& f) { return format("%.2f", f.runValue); });
  figureRow(out, figs, "  run value SD (stakes)",
            [](const ParFigures& f) { return format("%.2f", f.runSD); });
  figureRow(out, figs, "  average free spins per run",
            [](const ParFigures& f) { return format("%.2f", f.runSpins); });
  figureRow(out, figs, "Outcomes drawn per paid spin",
            [](const ParFigures& f) { return format("%.4f", f.drawsPerPaidSpin); });
  figureRow(out, figs, "Largest win, paid spin (stakes)", [](const ParFigures& f) {
    // Credits are turned into stakes by dividing by betperline times lines: 500 credits at bet 1
    // on 20 lines shows 25.0.
    return format("%.1f",
                  static_cast<double>(f.largestPaidSpinWin) / (f.betperline * f.linesplayed));
  });
  figureRow(out, figs, "Largest win, free spin (stakes)", [](const ParFigures& f) {
    return format("%.1f",
                  static_cast<double>(f.largestFreeSpinWin) / (f.betperline * f.linesplayed));
  });
  figureRow(out, figs, "Standard deviation per stake",
            [](const ParFigures& f) { return format("%.3f", f.sdPerStake); });
  figureRow(out, figs, "Volatility index, 90 %",
            [](const ParFigures& f) { return format("%.3f", f.volatilityIndex(kZ90)); });
  figureRow(out, figs, "Volatility index, 95 %",
            [](const ParFigures& f) { return format("%.3f", f.volatilityIndex(kZ95)); });
  // The rows for the 90 % interval come first, then those for 95 %, each over every spin count in
  // kRangeSpins.
  for (const double z : {kZ90, kZ95})
    for (const double n : kRangeSpins)
      figureRow(out, figs,
                format("Return after %s spins, %d %%",
                       withThousands(static_cast<uint64_t>(n)).c_str(), z == kZ90 ? 90 : 95),
                [&](const ParFigures& f) {
                  // The interval is rtp plus or minus z times sdPerStake over the square root of
                  // n, shown in percent with one decimal.
                  const auto [lo, hi] = f.returnRange(n, z);
                  return format("%.1f-%.1f %%", lo * 100, hi * 100);
                });
  out << '\n';
}

void drawBlock(std::ostream& out, const ParSheet& sheet) {
  out << "The draw itself, before the payout level (the same at every level)\n\n";
  header(out, sheet);
  // The draw's figures do not depend on the payout level, so only the first level's are read;
  // sheet.figures must hold at least one level.
  const auto& figs = sheet.figures.front();
  figureRow(out, figs, "Win above 1.9 x the stake",
            [](const ParFigures& f) { return fine(f.drawAboveThreshold); });
  figureRow(out, figs, "Three or more Castles",
            [](const ParFigures& f) { return fine(f.drawAward); });
  out << '\n';
}

void distributionBlock(std::ostream& out, const ParSheet& sheet, size_t lineIndex) {
  out << "Win of a paid spin in stakes, " << linesHeader(sheet.lineCounts[lineIndex])
      << " (a run it awards not counted)\n\n";
  std::vector<std::string> cells = {"draw"};
  for (const auto& level : sheet.levels) cells.push_back(level.name);
  row(out, "", cells);
  // Band edges are read from the first level; the per-level loop below indexes every level's
  // distribution by the same b, so all levels need the same bands.
  const auto& bands = sheet.figures.front()[lineIndex].distribution;
  for (size_t b = 0; b < bands.size(); ++b) {
    const WinBand& band = bands[b];
    std::string label;
    // Band 0 is exactly no win, the last band has no upper edge, and a band starting at 0 reads,
    // for example, "under 1".
    if (b == 0)
      label = "  no win";
    else if (std::isinf(band.toStakes))
      label = format("  %g and more", band.fromStakes);
    else if (band.fromStakes == 0)
      label = format("  under %g", band.toStakes);
    else
      label = format("  %g to under %g", band.fromStakes, band.toStakes);
    // The first column is the draw's share, followed by the share among standing outcomes at each
    // level in the order of sheet.levels.
    cells = {fine(band.draw)};
    for (size_t li = 0; li < sheet.levels.size(); ++li)
      cells.push_back(fine(sheet.figures[li][lineIndex].distribution[b].paid));
    row(out, label, cells);
  }
  out << '\n';
}

// The simulated return counts as inside when it differs from the exact rtp by no more than the 95
// % half-width: 95.3 % against an exact 95.0 % with half-width 0.4 % is inside.
void checkBlock(std::ostream& out, const SimulationCheck& c) {
  const SimulationResult& r = c.result;
  const double exact = c.exact->rtp;
  const double half = r.returnHalfWidth95();
  const bool inside = std::abs(r.returnPerStake - exact) <= half;
  out << "Simulation (" << c.source << "), " << c.level.name << ", " << linesHeader(c.linesplayed)
      << ", " << withThousands(r.paidSpins) << " paid spins, seed " << c.seed << ":\n";
  out << format("  return %.3f %% +/- %.3f %% (95 %% confidence); exact %.3f %%: %s\n",
                r.returnPerStake * 100, half * 100, exact * 100,
                inside ? "inside the interval" : "OUTSIDE the interval");
  // The line on runs is printed only when the simulation played at least one run.
  if (r.runs > 0)
    out << format(
        "  %s runs: value %.3f +/- %.3f stakes (exact %.3f), %.2f free spins a run (exact %.2f)\n",
        withThousands(r.runs).c_str(), r.runValue, r.runHalfWidth95(), c.exact->runValue,
        r.runSpins, c.exact->runSpins);
}

// ---- JSON ----

std::string number(double v) {
  // JSON has no infinity or NaN, so non-finite values become null; this covers the last band's
  // infinite toStakes, the one-in figure when no award is possible, and run figures set to NAN.
  if (!std::isfinite(v)) return "null";
  // %.12g keeps twelve significant digits and drops trailing zeros.
  return format("%.12g", v);
}

// Double quotes and backslashes get a backslash before them, and the result is wrapped in double
// quotes.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + '"';
}

void jsonFigures(std::ostream& out, const ParFigures& f, const char* indent) {
  // The stake is a double so that the largest-win divisions below give fractions rather than
  // integer quotients.
  const double stake = static_cast<double>(f.betperline) * f.linesplayed;
  out << indent << "{\"linesplayed\": " << f.linesplayed << ",\n";
  out << indent << " \"rtp\": {\"lines\": " << number(f.rtpLines)
      << ", \"scatter\": " << number(f.rtpScatter) << ", \"freeSpins\": " << number(f.rtpFreeSpins)
      << ", \"total\": " << number(f.rtp) << "},\n";
  out << indent << " \"hitFrequency\": " << number(f.hitFrequency) << ",\n";
  out << indent << " \"freeSpinAwardProbability\": " << number(f.awardProbability)
      << ", \"freeSpinRunOneIn\": "
      << number(f.awardProbability > 0 ? 1.0 / f.awardProbability : INFINITY) << ",\n";
  // When runs are impossible, the run fields go through NAN so that they come out as null rather
  // than as zeros.
  out << indent << " \"averageRunValueStakes\": " << number(f.runsPossible ? f.runValue : NAN)
      << ", \"runValueSDStakes\": " << number(f.runsPossible ? f.runSD : NAN)
      << ", \"averageRunSpins\": " << number(f.runsPossible ? f.runSpins : NAN) << ",\n";
  out << indent << " \"drawsPerPaidSpin\": " << number(f.drawsPerPaidSpin)
      << ", \"drawAboveThreshold\": " << number(f.drawAboveThreshold)
      << ", \"drawThreeOrMoreCastles\": " << number(f.drawAward) << ",\n";
  out << indent << " \"largestWinStakes\": {\"paidSpin\": " << number(f.largestPaidSpinWin / stake)
      << ", \"freeSpin\": " << number(f.largestFreeSpinWin / stake) << "},\n";
  out << indent << " \"sdPerStake\": " << number(f.sdPerStake)
      << ", \"volatilityIndex\": {\"90\": " << number(f.volatilityIndex(kZ90))
      << ", \"95\": " << number(f.volatilityIndex(kZ95)) << "},\n";
  out << indent << " \"expectedReturnRanges\": [";
  for (size_t i = 0; i < std::size(kRangeSpins); ++i) {
    const auto [lo90, hi90] = f.returnRange(kRangeSpins[i], kZ90);
    const auto [lo95, hi95] = f.returnRange(kRangeSpins[i], kZ95);
    // Every entry except the first is preceded by ", ", so the array has no trailing comma.
    out << (i ? ", " : "") << "{\"spins\": " << number(kRangeSpins[i]) << ", \"90\": ["
        << number(lo90) << ", " << number(hi90) << "], \"95\": [" << number(lo95) << ", "
        << number(hi95) << "]}";
  }
  out << "],\n";
  out << indent << " \"winDistribution\": [";
  for (size_t i = 0; i < f.distribution.size(); ++i) {
    const WinBand& b = f.distribution[i];
    out << (i ? ", " : "") << "{\"fromStakes\": " << number(b.fromStakes)
        << ", \"toStakes\": " << number(b.toStakes) << ", \"draw\": " << number(b.draw)
        << ", \"paid\": " << number(b.paid) << "}";
  }
  out << "]}";
}

}  // namespace

// Sections come in a fixed order: the draw, each payout level, the win distribution for each line
// count, any simulation checks, the method notes and the timings.
void printText(std::ostream& out, const ParSheet& sheet) {
  out << "Zuruv_Valdoran par sheet: exact figures from the game's own rules\n";
  out << withThousands(sheet.outcomes) << " equally likely stop combinations, every one settled;"
      << " bet " << sheet.betperline << " per line (figures in stakes and percent are the same"
      << " at every bet).\n\n";
  drawBlock(out, sheet);
  for (size_t li = 0; li < sheet.levels.size(); ++li) levelBlock(out, sheet, li);
  for (size_t l = 0; l < sheet.lineCounts.size(); ++l) distributionBlock(out, sheet, l);
  for (const auto& c : sheet.checks) checkBlock(out, c);
  // A blank line closes the checks only if there were any.
  if (!sheet.checks.empty()) out << '\n';
  out << "How these figures are found\n"
         "  Base game: all outcomes of the draw enumerated and settled with the game's rules.\n"
         "  Payout level: an outcome above the threshold stands with chance 1/machinepay at each\n"
         "  draw, so the outcomes that stand are the draw's, reweighted; exact. The check needs "
         "the\n"
         "  player's total won and total wagered to be non-zero; both include the spin being\n"
         "  settled, so they are whenever its win is above the threshold.\n"
         "  Free-spin runs: exact. A run is a Markov chain over (spins left, multiplier carried);\n"
         "  a discarded outcome leaves no trace, its multiplier included, so a redraw starts\n"
         "  from the same carried multiplier. Redraws are solved per spin, the passage from n to\n"
         "  n - 1 spins left as the fixed point of G = P0 + P1 G^16, and the run's mean and "
         "second\n"
         "  moment as linear systems. A run's stake is the awarding spin's; the run's wins count\n"
         "  for that paid spin.\n";
  out << format("  Computed in %.0f ms (enumeration %.0f ms on %u thread%s).\n", sheet.totalMs,
                sheet.enumerationMs, sheet.threads, sheet.threads == 1 ? "" : "s");
}

// Commas between levels and between line counts are written only when index + 1 is below the size,
// so no element has a trailing comma.
void printJson(std::ostream& out, const ParSheet& sheet) {
  out << "{\n \"game\": \"Zuruv_Valdoran\",\n";
  out << " \"outcomes\": " << sheet.outcomes << ",\n";
  out << " \"betperline\": " << sheet.betperline << ",\n";
  out << " \"exact\": true,\n";
  out << " \"assumptions\": ["
      << quoted(
             "cumulative total won and total wagered are non-zero at "
             "the payout-level check")
      << "],\n";
  out << " \"levels\": [\n";
  for (size_t li = 0; li < sheet.levels.size(); ++li) {
    out << "  {\"name\": " << quoted(sheet.levels[li].name)
        << ", \"machinepay\": " << sheet.levels[li].machinepay << ", \"lines\": [\n";
    for (size_t l = 0; l < sheet.figures[li].size(); ++l) {
      jsonFigures(out, sheet.figures[li][l], "   ");
      out << (l + 1 < sheet.figures[li].size() ? ",\n" : "\n");
    }
    out << "  ]}" << (li + 1 < sheet.levels.size() ? ",\n" : "\n");
  }
  out << " ]";
  // The "simulations" key appears only when there are checks; its leading comma follows the
  // closing bracket of the levels array written just above.
  if (!sheet.checks.empty()) {
    out << ",\n \"simulations\": [\n";
    for (size_t i = 0; i < sheet.checks.size(); ++i) {
      const SimulationCheck& c = sheet.checks[i];
      const SimulationResult& r = c.result;
      out << "  {\"source\": " << quoted(c.source) << ", \"level\": " << quoted(c.level.name)
          << ", \"linesplayed\": " << c.linesplayed << ", \"seed\": " << c.seed
          << ", \"paidSpins\": " << r.paidSpins << ", \"return\": " << number(r.returnPerStake)
          << ", \"returnHalfWidth95\": " << number(r.returnHalfWidth95())
          << ", \"exactReturn\": " << number(c.exact->rtp) << ", \"runs\": " << r.runs
          << ", \"runValueStakes\": " << number(r.runValue)
          << ", \"runValueHalfWidth95\": " << number(r.runHalfWidth95()) << "}"
          << (i + 1 < sheet.checks.size() ? ",\n" : "\n");
    }
    out << " ]";
  }
  out << "\n}\n";
}

}  // namespace zv::par
