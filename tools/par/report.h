// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The par sheet as text for people and as JSON for machines.
#include <ostream>
#include <string>
#include <vector>

#include "par/parsheet.h"
#include "par/simulate.h"

namespace zv::par {

// A simulation held against the exact figure of the same level and lines.
struct SimulationCheck {
  std::string source;  // what played the spins
  PayoutLevel level;
  int linesplayed;
  uint64_t seed;
  SimulationResult result;
  const ParFigures* exact;
};

struct ParSheet {
  uint64_t outcomes = 0;
  int16_t betperline = 1;
  unsigned threads = 1;
  double enumerationMs = 0, totalMs = 0;
  std::vector<int> lineCounts;
  std::vector<PayoutLevel> levels;
  std::vector<std::vector<ParFigures>> figures;  // [level][line count]
  std::vector<SimulationCheck> checks;
};

// The spin counts of the expected-return ranges.
inline constexpr double kRangeSpins[] = {1e3, 1e4, 1e5, 1e6};

void printText(std::ostream& out, const ParSheet& sheet);
void printJson(std::ostream& out, const ParSheet& sheet);

}  // namespace zv::par
