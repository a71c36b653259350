// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pure rules: symbols, cells, paylines, line groups, reel weights,
// strips, the spin result, the pay table and its evaluation, the scatter pay,
// the payout-level threshold, the win-sound bands, the free-spin multiplier
// table and the win-counter step tables. Values in, values out; the game's
// settlement and the par-sheet tool both call exactly this code.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zv::rules {

enum class Symbol : uint8_t {
  Mace,
  Tent,
  Banner,
  Lion,
  Knight,
  Helmet,
  King,
  Queen,
  Jack,
  Nine,
  Castle,
  Shield
};
constexpr int kLineSymbols = 10;  // Mace .. Nine; they index the tallies
constexpr int kReels = 5;
constexpr int kLines = 20;
constexpr int kCells = 15;
constexpr int kStops = 22;
constexpr int kStripCells = 24;

enum class Row : uint8_t { Top = 0, Middle = 1, Bottom = 2 };

// The names of the symbols, in the order of Symbol.
inline constexpr std::array<const char*, 12> kSymbolNames = {
    "Mace", "Tent",  "Banner", "Lion", "Knight", "Helmet",
    "King", "Queen", "Jack",   "Nine", "Castle", "Shield"};
const char* symbolName(Symbol s);

// Reel weights, indexed 1..5 (element 0 unused). Every non-empty set of reels
// has its own weight sum, so a tally names exactly the reels it came from.
inline constexpr std::array<int16_t, 6> kReelWeight = {0, 8, 7, 6, 10, 20};

constexpr bool isLineSymbol(Symbol s) { return static_cast<int>(s) < kLineSymbols; }

// Cell numbers, [reel 1..5][row]; they run down reel 1, up reel 2, down
// reel 3, up reel 4 and down reel 5 (reel 0 unused).
inline constexpr std::array<std::array<int8_t, 3>, 6> kCellNumbers = {{
    {0, 0, 0},
    {1, 2, 3},
    {6, 5, 4},
    {7, 8, 9},
    {12, 11, 10},
    {13, 14, 15},
}};

// Row of each payline on reels 1..5, [line 1..20][reel - 1] (line 0 unused).
inline constexpr std::array<std::array<Row, kReels>, kLines + 1> kLineRows = [] {
  constexpr Row T = Row::Top, M = Row::Middle, B = Row::Bottom;
  return std::array<std::array<Row, kReels>, kLines + 1>{{
      {M, M, M, M, M},  // unused
      {M, M, M, M, M},  // 1
      {T, T, T, T, T},  // 2
      {B, B, B, B, B},  // 3
      {T, M, B, M, T},  // 4
      {B, M, T, M, B},  // 5
      {T, T, M, T, T},  // 6
      {B, B, M, B, B},  // 7
      {M, T, T, T, M},  // 8
      {M, B, B, B, M},  // 9
      {M, M, T, M, M},  // 10
      {M, M, B, M, M},  // 11
      {T, M, M, M, T},  // 12
      {B, M, M, M, B},  // 13
      {T, M, T, M, T},  // 14
      {M, T, M, T, M},  // 15
      {B, M, B, M, B},  // 16
      {M, B, M, B, M},  // 17
      {T, B, T, B, T},  // 18
      {B, T, B, T, B},  // 19
      {M, T, B, T, M},  // 20
  }};
}();

// The five reel strips, [reel - 1][strip cell - 1].
inline constexpr std::array<std::array<Symbol, kStripCells>, kReels> kStrips = [] {
  constexpr Symbol Ma = Symbol::Mace, Te = Symbol::Tent, Ba = Symbol::Banner, Li = Symbol::Lion,
                   Kn = Symbol::Knight, He = Symbol::Helmet, Ki = Symbol::King, Qu = Symbol::Queen,
                   Ja = Symbol::Jack, Ni = Symbol::Nine, Ca = Symbol::Castle, Sh = Symbol::Shield;
  return std::array<std::array<Symbol, kStripCells>, kReels>{{
      {Ca, Ja, Ki, Ni, Li, Ja, Kn, Ni, Qu, He, Ni, Ca,
       Ja, He, Qu, Te, Kn, Ba, Ki, Li, Sh, Ma, Ca, Ni},
      {Ni, Sh, Ki, Qu, Ni, Ja, Qu, He, Ca, Kn, Ba, Qu,
       Ja, Te, Ki, Ni, Li, Te, Qu, Ja, Ma, He, Ni, Kn},
      {Ca, Ni, Qu, Li, Ba, Ja, Kn, Li, He, Ba, Sh, Ni,
       Li, Ja, Qu, Kn, Ma, Te, Ni, Kn, Ja, Ki, Ba, Ni},
      {Kn, Ba, He, Ki, Ni, He, Ca, Kn, Ba, Qu, Sh, Ja,
       Ni, Ki, Li, Ni, Ja, Ma, Te, Ni, Kn, Qu, Li, Ba},
      {Ni, Li, Ki, Qu, Ba, Kn, Ja, Sh, Ca, Kn, Ni, He,
       Qu, Ba, Ja, Li, Kn, Te, Ma, He, Ki, Ja, Ni, Li},
  }};
}();

// Line pays per credit bet per line for 3, 4 and 5 of a kind, indexed by line symbol.
inline constexpr std::array<std::array<int16_t, 3>, kLineSymbols> kPays = {{
    {50, 250, 1000},  // Mace
    {25, 125, 500},   // Tent
    {15, 75, 300},    // Banner
    {10, 40, 200},    // Lion
    {5, 40, 200},     // Knight
    {5, 35, 175},     // Helmet
    {5, 30, 150},     // King
    {5, 30, 100},     // Queen
    {5, 15, 75},      // Jack
    {5, 10, 30},      // Nine
}};

// Tallies that pay: the weight sums of reels 1-3, 1-3 and 5, 1-4 and 1-5.
inline constexpr int16_t kTallyThree = 21;
inline constexpr int16_t kTallyThreeAndFive = 41;
inline constexpr int16_t kTallyFour = 31;
inline constexpr int16_t kTallyFive = 51;

// Scatter pay in multiples of the total bet, by scattercount 0..5.
inline constexpr std::array<int16_t, 6> kScatterMultiples = {0, 0, 1, 5, 10, 20};

// Cell number 1..15 of a reel (1..5) and row.
int cellNumber(int reel, Row row);
// Whether cell 1..15 is one of reel r's own three cells.
constexpr bool cellOnReel(int reel, int cell) { return cell >= 3 * reel - 2 && cell <= 3 * reel; }
// Row and cell of payline line (1..20) on reel (1..5).
Row lineRow(int line, int reel);
int lineCell(int line, int reel);
// The lines through a reel's cell, in ascending order.
std::span<const int8_t> lineGroup(int reel, Row row);
// Symbol at strip cell 1..24 of a reel.
Symbol stripSymbol(int reel, int stripCell);
// The three symbols a stop 1..22 shows: strip cells s, s + 1, s + 2.
std::array<Symbol, 3> stopSymbols(int reel, int stop);
// Rest Top of a reel's strip picture at a stop, in twips.
constexpr int32_t restTop(int stop) { return -1500 * stop; }

// The spin result of one draw. Arrays indexed by line 1..20 or reel 1..5;
// element 0 is never read.
struct SpinResult {
  std::array<std::array<int16_t, 21>, kLineSymbols> tally{};  // [symbol][line]
  std::array<int16_t, 21> wildline{};
  int16_t scattercount = 0;
  std::array<int16_t, 6> scattercell{};
  std::array<int16_t, 6> wildcell{};

  void clear();
  // The ten tallies and wildline of lines 1..20.
  void clearTallies();
  // Adds reel r whose top, middle and bottom cells show t, m and b.
  void addReel(int reel, Symbol top, Symbol middle, Symbol bottom);
  void addStop(int reel, int stop);
  int16_t tallyOf(Symbol s, int line) const { return tally[static_cast<int>(s)][line]; }
};

// Line pays per credit bet per line, for 3, 4 and 5 of a kind.
int16_t linePay(Symbol s, int length);
// The order in which the settlement tests the symbols on a line.
inline constexpr std::array<Symbol, kLineSymbols> kEvaluationOrder = {
    Symbol::Knight, Symbol::Mace, Symbol::Tent,  Symbol::Helmet, Symbol::Banner,
    Symbol::Nine,   Symbol::King, Symbol::Queen, Symbol::Lion,   Symbol::Jack};

namespace detail {
// Tallies that can pay (21, 31, 41, 51), by tally modulo 64.
inline constexpr std::array<uint8_t, 64> kTallyMayPay = [] {
  std::array<uint8_t, 64> may{};
  may[kTallyThree] = may[kTallyFour] = may[kTallyThreeAndFive] = may[kTallyFive] = 1;
  return may;
}();
// evaluateLine for a line on which some tally may pay.
int32_t evaluatePayingLine(const SpinResult& r, int line, int16_t betperline, int16_t& winlength);
}  // namespace detail

// Evaluates line n with the length guard: returns the credits the line pays at
// betperline and updates winlength (0 on entry for a fresh settlement).
// linewinners is the caller's: the line has paid when a combination counted,
// which leaves winlength at 3, 4 or 5. Every pay in the table is positive, so
// with betperline >= 1 that is the same as a returned pay above 0.
// Most lines pay nothing: the inline test skips them without a call or a
// branch per symbol; evaluatePayingLine decides exactly.
inline int32_t evaluateLine(const SpinResult& r, int line, int16_t betperline, int16_t& winlength) {
  unsigned may = 0;
  for (const auto& t : r.tally) may |= detail::kTallyMayPay[t[line] & 63];
  if (may == 0) return 0;
  return detail::evaluatePayingLine(r, line, betperline, winlength);
}

// One combination paid on a line: its symbol, its length (3, 4 or 5) and
// its pay in credits.
struct LineCombination {
  Symbol symbol;
  int16_t length;
  int32_t pay;
  bool operator==(const LineCombination&) const = default;
};
// The combinations evaluateLine pays on a fresh line, in evaluation order;
// their pays add up to what it returns.
std::vector<LineCombination> payingCombinations(const SpinResult& r, int line, int16_t betperline);

// Scatter pay for scattercount Castles at a total bet, in credits.
int32_t scatterPay(int scattercount, int32_t totalBet);
// The payout-level test: a win above 1.9 x betperline x linesplayed may be redrawn.
bool aboveRedrawThreshold(int32_t spinwin, int16_t betperline, int16_t linesplayed);
// The payout level's draw r = 1..machinepay discards an outcome above the
// threshold unless r is 1, so with this probability.
constexpr double redrawProbability(int16_t machinepay) {
  return machinepay > 1 ? static_cast<double>(machinepay - 1) / machinepay : 0.0;
}

enum class WinSound : uint8_t { None, Tiny, Small, Modest, Fair, Good, Big, Large, Huge };
WinSound winSoundFor(int32_t spinwin);

// Three or more Castles award a free-spin run of sixteen spins (the awarding
// spin counted among them); in a run they add sixteen more.
inline constexpr int kCastlesForFreeSpins = 3;
inline constexpr int16_t kFreeSpinsPerAward = 16;

// Free-spin multiplier draw r = 1..kMultiplierDraws: multiplier 0 means "keep
// the previous one".
inline constexpr int kMultiplierDraws = 25;
struct MultiplierDraw {
  int16_t multiplier;
  int16_t badgeframe;
};
MultiplierDraw multiplierForDraw(int r);
// Shield cells inside paying combinations (reels 1..winlength of played lines).
int shieldsInPayingCombinations(const SpinResult& r, const std::array<int16_t, 21>& winlength,
                                int linesplayed);
// Last badge image of the loop for a multiplier; current when unknown.
int16_t badgeTopFor(int16_t multiplier, int16_t current);

// Win-counter step after counting c: outside and during free spins.
int16_t countStepOutside(int32_t counted);
int16_t countStepFreeSpins(int32_t counted);

}  // namespace zv::rules
