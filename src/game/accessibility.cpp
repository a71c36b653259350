// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the main window: the button legends are
// pictures, so each control is named here; the labels that carry the
// credits, the win, the bet and the free spins read their captions as their
// values; the reels say which symbols they show.
#include "game/valdoran.h"

namespace zv {

namespace {

std::string credits(int n) { return std::to_string(n) + (n == 1 ? " credit" : " credits"); }

void name(Control& c, std::string name, std::string description = {}, int tab = 0) {
  c.setAccessibleName(std::move(name));
  c.setAccessibleDescription(std::move(description));
  c.tabIndex = tab;
}

}  // namespace

void Valdoran::nameControls() {
  // Tab goes from the bets to the lines, the money, DOUBLE UP and TAKE WIN;
  // on the gamble panel from the colours to the suits and Take Win.
  int tab = 0;
  constexpr int kBets[7] = {0, 1, 2, 3, 5, 10, 20};
  for (int k = 1; k <= 6; ++k)
    name(ui.play[k], "BET " + std::to_string(kBets[k]),
         "spin at " + credits(kBets[k]) + " per line", ++tab);
  constexpr int kLines[6] = {0, 1, 5, 10, 15, 20};
  for (int k = 1; k <= 5; ++k)
    name(ui.payline[k], "PLAY " + std::to_string(kLines[k]),
         "play " + std::to_string(kLines[k]) + (kLines[k] == 1 ? " line" : " lines"), ++tab);
  name(ui.COINSIN, "COINS", "insert 15 credits", ++tab);
  name(ui.cmdfastmoney, "Fast Money", "insert 5000 credits", ++tab);
  name(ui.doublebutton, "DOUBLE UP", "gamble the win on a card", ++tab);
  name(ui.takewin, "TAKE WIN", "collect the total of the free spins", ++tab);
  name(ui.betred, "RED", "bet on a red card: pays twice the amount at risk", ++tab);
  name(ui.betblack, "BLACK", "bet on a black card: pays twice the amount at risk", ++tab);
  const char* const suits[5] = {"", "HEARTS", "CLUBS", "DIAMONDS", "SPADES"};
  for (int k = 1; k <= 4; ++k)
    name(ui.suitbet[k], suits[k],
         std::string("bet on ") + suitName(k) + ": pays four times the amount at risk", ++tab);
  name(ui.cancelbet, "TAKE WIN", "end the gamble and collect the amount at risk", ++tab);

  // The labels the player reads; their captions are their values.
  name(ui.PANELBANK, "Credits");
  name(ui.Lblcredit, "Credits in dollars");
  name(ui.LABWIN, "Win");
  name(ui.lblwin, "Win in dollars");
  name(ui.LABLAST, "Total bet");
  name(ui.lbllast, "Total bet in dollars");
  name(ui.spinsleft, "Free spins");
  // The gamble's labels ("At Risk  100", "Suit Win = 400") say what they are.

  // Pictures that tell something; the card, the past cards and the banners
  // read what their pictures show.
  name(ui.piccardholder, "Card");
  for (int k = 1; k <= 5; ++k) name(ui.historypic[k], "Past card");
  name(ui.gamblewin, "Gamble result");
  name(ui.gamblelose, "Gamble result");
  name(ui.pandouble, "Gamble", "guess the colour or the suit of the card");
  for (int n = 1; n <= rules::kLines; ++n) name(ui.l[n], "Line " + std::to_string(n));
  describeReels();
}

void Valdoran::describeReels() {
  for (int r = 1; r <= rules::kReels; ++r) {
    // Before the first spin a strip shows its last cell and its first two.
    const int s = state_.draw.stops[r];
    std::string shown;
    for (int k = 0; k < 3; ++k) {
      const int cell = s >= 1 ? s + k : (k == 0 ? rules::kStripCells : k);
      shown += (k ? ", " : "") + std::string(rules::symbolName(rules::stripSymbol(r, cell)));
    }
    name(ui.reelWindow(r), "Reel " + std::to_string(r) + ": " + shown, "top to bottom");
  }
}

}  // namespace zv
