#pragma once
// The game's pure rules: symbols, cells, paylines, line groups, reel weights,
// strips, the spin result, the pay table and its evaluation, the scatter pay,
// the payout-level threshold, the win-sound bands, the free-spin multiplier
// table and the win-counter step tables. Values in, values out; the game's
// settlement and the par-sheet tool both call exactly this code.
#include <array>
#include <cstdint>
#include <span>

namespace zv::rules {

enum class Symbol : uint8_t { Mace, Tent, Banner, Lion, Knight, Helmet, King, Queen, Jack, Nine, Castle, Shield };
constexpr int kLineSymbols = 10;  // Mace .. Nine; they index the tallies
constexpr int kReels = 5;
constexpr int kLines = 20;
constexpr int kCells = 15;
constexpr int kStops = 22;
constexpr int kStripCells = 24;

enum class Row : uint8_t { Top = 0, Middle = 1, Bottom = 2 };

const char* symbolName(Symbol s);

// Reel weights, indexed 1..5 (element 0 unused).
inline constexpr std::array<int16_t, 6> kReelWeight = {0, 8, 7, 6, 10, 20};

// Cell number 1..15 of a reel (1..5) and row.
int cellNumber(int reel, Row row);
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

// Evaluates line n with the length guard: returns the credits the line pays at
// betperline and updates winlength (0 on entry for a fresh settlement).
int32_t evaluateLine(const SpinResult& r, int line, int16_t betperline, int16_t& winlength);
// Scatter pay for scattercount Castles at a total bet, in credits.
int32_t scatterPay(int scattercount, int32_t totalBet);
// The payout-level test: a win above 1.9 x betperline x linesplayed may be redrawn.
bool aboveRedrawThreshold(int32_t spinwin, int16_t betperline, int16_t linesplayed);

enum class WinSound : uint8_t { None, Tiny, Small, Modest, Fair, Good, Big, Large, Huge };
WinSound winSoundFor(int32_t spinwin);

// Free-spin multiplier draw r = 1..25: multiplier 0 means "keep the previous one".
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
