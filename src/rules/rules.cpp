// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rules.h"

#include <algorithm>
#include <utility>

namespace zv::rules {
namespace {

constexpr int rowIndex(Row row) { return static_cast<int>(row); }
constexpr int symbolIndex(Symbol s) { return static_cast<int>(s); }

// ---- Checks on the tables: the evaluation relies on each of them. ----

// A tally names a set of reels only because every set has its own weight sum.
constexpr bool weightSumsDistinct() {
  std::array<bool, 52> seen{};
  for (int set = 1; set < 32; ++set) {
    int sum = 0;
    for (int reel = 1; reel <= kReels; ++reel)
      if (set & (1 << (reel - 1))) sum += kReelWeight[reel];
    if (sum >= static_cast<int>(seen.size()) || seen[sum]) return false;
    seen[sum] = true;
  }
  return true;
}
static_assert(weightSumsDistinct());
static_assert(kReelWeight[1] + kReelWeight[2] + kReelWeight[3] == kTallyThree);
static_assert(kTallyThree + kReelWeight[5] == kTallyThreeAndFive);
static_assert(kTallyThree + kReelWeight[4] == kTallyFour);
static_assert(kTallyFour + kReelWeight[5] == kTallyFive);

constexpr bool cellsNumberedOnce() {
  std::array<bool, kCells + 1> seen{};
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 0; row < 3; ++row) {
      const int c = kCellNumbers[reel][row];
      if (c < 1 || c > kCells || seen[c]) return false;
      seen[c] = true;
    }
  return true;
}
static_assert(cellsNumberedOnce());

// Lines take the same row on reels 5 and 1, and on reels 4 and 2.
constexpr bool linesMirrored() {
  for (int line = 1; line <= kLines; ++line)
    if (kLineRows[line][4] != kLineRows[line][0] || kLineRows[line][3] != kLineRows[line][1])
      return false;
  return true;
}
static_assert(linesMirrored());

// Each reel's cells hold at most one Castle and one Shield at any stop, so
// scattercell and wildcell need one cell per reel.
constexpr bool stopsShowAtMostOneOfEach() {
  for (const auto& strip : kStrips)
    for (int s = 0; s < kStops; ++s) {
      int castles = 0, shields = 0;
      for (int k = 0; k < 3; ++k) {
        castles += strip[s + k] == Symbol::Castle;
        shields += strip[s + k] == Symbol::Shield;
      }
      if (castles > 1 || shields > 1) return false;
    }
  return true;
}
static_assert(stopsShowAtMostOneOfEach());
static_assert(kStops + 2 == kStripCells, "a stop shows three cells and the strip does not wrap");

// ---- Line groups, derived from the payline table. ----

struct LineGroup {
  int8_t count = 0;
  std::array<int8_t, kLines> lines{};
};
using LineGroups = std::array<std::array<LineGroup, 3>, kReels + 1>;

constexpr LineGroups makeLineGroups() {
  LineGroups groups{};
  for (int reel = 1; reel <= kReels; ++reel)
    for (int line = 1; line <= kLines; ++line) {
      LineGroup& g = groups[reel][rowIndex(kLineRows[line][reel - 1])];
      g.lines[g.count++] = static_cast<int8_t>(line);
    }
  return groups;
}
constexpr LineGroups kLineGroups = makeLineGroups();

// Every line passes through exactly one cell of each reel.
constexpr bool groupsCoverEveryLine() {
  for (int reel = 1; reel <= kReels; ++reel) {
    int sum = 0;
    for (const auto& g : kLineGroups[reel]) sum += g.count;
    if (sum != kLines) return false;
  }
  return true;
}
static_assert(groupsCoverEveryLine());

struct Band {
  int32_t upTo;  // inclusive upper bound of the band
  int16_t value;
};

// Steps after counting c, by bands of c; above the last band the final value holds.
constexpr std::array<Band, 10> kStepsOutside = {{
    {50, 1},
    {150, 2},
    {200, 4},
    {300, 6},
    {450, 8},
    {600, 10},
    {700, 12},
    {1000, 14},
    {1500, 30},
    {INT32_MAX, 50},
}};
constexpr std::array<Band, 17> kStepsFreeSpins = {{
    {5, 1},
    {10, 2},
    {15, 3},
    {20, 4},
    {30, 5},
    {40, 6},
    {50, 7},
    {100, 8},
    {120, 9},
    {150, 10},
    {200, 11},
    {300, 12},
    {450, 14},
    {600, 15},
    {700, 20},
    {1500, 100},
    {INT32_MAX, 200},
}};

constexpr std::array<Band, 11> kWinSounds = {{
    {5, static_cast<int16_t>(WinSound::Tiny)},
    {10, static_cast<int16_t>(WinSound::Small)},
    {21, static_cast<int16_t>(WinSound::Modest)},
    {30, static_cast<int16_t>(WinSound::Fair)},
    {40, static_cast<int16_t>(WinSound::Small)},
    {50, static_cast<int16_t>(WinSound::Modest)},
    {120, static_cast<int16_t>(WinSound::Good)},
    {150, static_cast<int16_t>(WinSound::Fair)},
    {300, static_cast<int16_t>(WinSound::Big)},
    {600, static_cast<int16_t>(WinSound::Large)},
    {INT32_MAX, static_cast<int16_t>(WinSound::Huge)},
}};

// Value of the band holding c (c >= 1).
template <size_t N>
constexpr int16_t bandValue(const std::array<Band, N>& bands, int32_t c) {
  for (const Band& b : bands)
    if (c <= b.upTo) return b.value;
  return bands.back().value;
}

}  // namespace

const char* symbolName(Symbol s) { return kSymbolNames[symbolIndex(s)]; }

int cellNumber(int reel, Row row) { return kCellNumbers[reel][rowIndex(row)]; }

Row lineRow(int line, int reel) { return kLineRows[line][reel - 1]; }

int lineCell(int line, int reel) { return cellNumber(reel, lineRow(line, reel)); }

std::span<const int8_t> lineGroup(int reel, Row row) {
  const LineGroup& g = kLineGroups[reel][rowIndex(row)];
  return {g.lines.data(), static_cast<size_t>(g.count)};
}

Symbol stripSymbol(int reel, int stripCell) { return kStrips[reel - 1][stripCell - 1]; }

std::array<Symbol, 3> stopSymbols(int reel, int stop) {
  const auto& strip = kStrips[reel - 1];
  return {strip[stop - 1], strip[stop], strip[stop + 1]};
}

void SpinResult::clear() {
  clearTallies();
  scattercount = 0;
  scattercell.fill(0);
  wildcell.fill(0);
}

void SpinResult::clearTallies() {
  for (auto& t : tally) t.fill(0);
  wildline.fill(0);
}

namespace {

// Adding a reel is most of a settlement's work, so each reel and row gets its
// own code with the lines of its group as constants.
template <int Reel, int Row, size_t... I>
inline void addToLines(int16_t* tally, int16_t w, std::index_sequence<I...>) {
  ((tally[kLineGroups[Reel][Row].lines[I]] += w), ...);
}

template <int Reel, int Row>
inline void addCell(SpinResult& r, Symbol x) {
  constexpr int16_t w = kReelWeight[Reel];
  constexpr int count = kLineGroups[Reel][Row].count;
  constexpr auto lines = std::make_index_sequence<count>{};
  constexpr auto cell = static_cast<int16_t>(kCellNumbers[Reel][Row]);
  if (isLineSymbol(x)) [[likely]] {
    addToLines<Reel, Row>(r.tally[symbolIndex(x)].data(), w, lines);
  } else if (x == Symbol::Shield) {
    for (auto& t : r.tally) addToLines<Reel, Row>(t.data(), w, lines);
    for (int i = 0; i < count; ++i)
      r.wildline[kLineGroups[Reel][Row].lines[i]] =
          w;  // set, not added: the last Shield's reel stays
    r.wildcell[Reel] = cell;
  } else {  // Castle: a scatter, on no line's tally
    ++r.scattercount;
    r.scattercell[Reel] = cell;
  }
}

template <int Reel>
void addCells(SpinResult& r, Symbol top, Symbol middle, Symbol bottom) {
  addCell<Reel, 0>(r, top);
  addCell<Reel, 1>(r, middle);
  addCell<Reel, 2>(r, bottom);
}

}  // namespace

void SpinResult::addReel(int reel, Symbol top, Symbol middle, Symbol bottom) {
  switch (reel) {
    case 1:
      return addCells<1>(*this, top, middle, bottom);
    case 2:
      return addCells<2>(*this, top, middle, bottom);
    case 3:
      return addCells<3>(*this, top, middle, bottom);
    case 4:
      return addCells<4>(*this, top, middle, bottom);
    case 5:
      return addCells<5>(*this, top, middle, bottom);
    default:
      return;  // no such reel
  }
}

void SpinResult::addStop(int reel, int stop) {
  const auto s = stopSymbols(reel, stop);
  addReel(reel, s[0], s[1], s[2]);
}

int16_t linePay(Symbol s, int length) {
  if (!isLineSymbol(s) || length < 3 || length > 5) return 0;
  return kPays[symbolIndex(s)][length - 3];
}

namespace {
// The length guard of the line evaluation; paid(symbol, length, pay) is
// told of each combination that counts.
template <typename Paid>
int32_t forEachPaying(const SpinResult& r, int line, int16_t betperline, int16_t& winlength,
                      Paid&& paid) {
  int32_t pay = 0;
  for (const Symbol s : kEvaluationOrder) {
    const int16_t t = r.tally[symbolIndex(s)][line];
    const auto& p = kPays[symbolIndex(s)];
    int16_t length = 0;
    if (t == kTallyThree || t == kTallyThreeAndFive) {
      if (winlength <= 3) length = 3;
    } else if (t == kTallyFour) {
      if (winlength <= 4) length = 4;
    } else if (t == kTallyFive) {
      length = 5;
    }
    if (length == 0) continue;
    const int32_t one = int32_t{betperline} * p[length - 3];
    pay += one;
    winlength = length;
    paid(s, length, one);
  }
  return pay;
}
}  // namespace

int32_t detail::evaluatePayingLine(const SpinResult& r, int line, int16_t betperline,
                                   int16_t& winlength) {
  return forEachPaying(r, line, betperline, winlength, [](Symbol, int16_t, int32_t) {});
}

std::vector<LineCombination> payingCombinations(const SpinResult& r, int line, int16_t betperline) {
  std::vector<LineCombination> out;
  int16_t winlength = 0;
  forEachPaying(r, line, betperline, winlength, [&](Symbol s, int16_t length, int32_t pay) {
    out.push_back({s, length, pay});
  });
  return out;
}

int32_t scatterPay(int scattercount, int32_t totalBet) {
  if (scattercount < 0) return 0;
  const int k = std::min(scattercount, 5);  // no draw shows more than five
  return kScatterMultiples[k] * totalBet;
}

bool aboveRedrawThreshold(int32_t spinwin, int16_t betperline, int16_t linesplayed) {
  const double threshold =
      1.9 * betperline * linesplayed;  // (1.9 x bet) x lines, as the game forms it
  return static_cast<double>(spinwin) > threshold;
}

WinSound winSoundFor(int32_t spinwin) {
  if (spinwin <= 0) return WinSound::None;
  return static_cast<WinSound>(bandValue(kWinSounds, spinwin));
}

MultiplierDraw multiplierForDraw(int r) {
  const auto frame = static_cast<int16_t>(r);
  if (r == 1) return {10, 25};
  if (r == 2 || r == 5) return {5, 21};
  if (r >= 6 && r <= 14) return {3, 17};
  if (r >= 15 && r <= kMultiplierDraws) return {2, 13};
  return {0, frame};  // 3 or 4: the previous multiplier stays, the badge frame is r
}

int shieldsInPayingCombinations(const SpinResult& r, const std::array<int16_t, 21>& winlength,
                                int linesplayed) {
  int count = 0;
  for (int line = 1; line <= linesplayed; ++line) {
    const int length = winlength[line];
    if (length < 2 || length > 5) continue;
    for (int reel = 1; reel <= length; ++reel)
      if (lineCell(line, reel) == r.wildcell[reel]) ++count;
  }
  return count;
}

int16_t badgeTopFor(int16_t multiplier, int16_t current) {
  switch (multiplier) {
    case 1:
    case 2:
      return 16;
    case 3:
      return 20;
    case 5:
      return 24;
    case 10:
      return 28;
    default:
      return current;
  }
}

int16_t countStepOutside(int32_t counted) {
  return counted <= 0 ? 0 : bandValue(kStepsOutside, counted);
}

int16_t countStepFreeSpins(int32_t counted) {
  return counted <= 0 ? 0 : bandValue(kStepsFreeSpins, counted);
}

}  // namespace zv::rules
