// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the main window: the button legends are
// pictures, so each control is named here; the labels that carry the
// credits, the win, the bet and the free spins read their captions as their
// values; the reels say which symbols they show.
#include "game/valdoran.h"
#include "program/gametexts.h"

namespace zv {

namespace {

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
    //: The names a screen reader reads of the main window's buttons; the
    //: buttons' legends say the same. %1 is the bet per line.
    name(ui.play[k], fill(say(ZV_TEXT("ScreenReader", "BET %1")), {std::to_string(kBets[k])}),
         say(ZV_PLURAL("ScreenReader", "spin at %n credit(s) per line"), kBets[k]), ++tab);
  constexpr int kLines[6] = {0, 1, 5, 10, 15, 20};
  for (int k = 1; k <= 5; ++k)
    //: The button that chooses how many lines are played; %1 is their number.
    name(ui.payline[k],
         fill(say(ZV_TEXT3("ScreenReader", "PLAY %1", "button: lines played")),
              {std::to_string(kLines[k])}),
         say(ZV_PLURAL("ScreenReader", "play %n line(s)"), kLines[k]), ++tab);
  name(ui.COINSIN, say(ZV_TEXT("ScreenReader", "COINS")),
       say(ZV_TEXT("ScreenReader", "insert 15 credits")), ++tab);
  name(ui.cmdfastmoney, say(ZV_TEXT("ScreenReader", "Fast Money")),
       say(ZV_TEXT("ScreenReader", "insert 5000 credits")), ++tab);
  name(ui.doublebutton, say(ZV_TEXT("ScreenReader", "DOUBLE UP")),
       say(ZV_TEXT("ScreenReader", "gamble the win on a card")), ++tab);
  name(ui.takewin, say(ZV_TEXT("ScreenReader", "TAKE WIN")),
       say(ZV_TEXT("ScreenReader", "collect the total of the free spins")), ++tab);
  name(ui.betred, say(ZV_TEXT("ScreenReader", "RED")),
       say(ZV_TEXT("ScreenReader", "bet on a red card: pays twice the amount at risk")), ++tab);
  name(ui.betblack, say(ZV_TEXT("ScreenReader", "BLACK")),
       say(ZV_TEXT("ScreenReader", "bet on a black card: pays twice the amount at risk")), ++tab);
  const SourceText suits[4] = {
      ZV_TEXT("ScreenReader", "HEARTS"),
      ZV_TEXT("ScreenReader", "CLUBS"), ZV_TEXT("ScreenReader", "DIAMONDS"),
      ZV_TEXT("ScreenReader", "SPADES")};
  for (int k = 1; k <= 4; ++k)
    //: %1 is the suit in small letters (hearts, clubs, diamonds, spades).
    name(ui.suitbet[k], say(suits[k - 1]),
         fill(say(ZV_TEXT("ScreenReader", "bet on %1: pays four times the amount at risk")),
              {cardText(program_.platform.texts, suitName(k))}),
         ++tab);
  name(ui.cancelbet, say(ZV_TEXT("ScreenReader", "TAKE WIN")),
       say(ZV_TEXT("ScreenReader", "end the gamble and collect the amount at risk")), ++tab);

  // The labels the player reads; their captions are their values.
  name(ui.PANELBANK, say(ZV_TEXT("ScreenReader", "Credits")));
  name(ui.Lblcredit, say(ZV_TEXT("ScreenReader", "Credits in dollars")));
  name(ui.LABWIN, say(ZV_TEXT("ScreenReader", "Win")));
  name(ui.lblwin, say(ZV_TEXT("ScreenReader", "Win in dollars")));
  name(ui.LABLAST, say(ZV_TEXT("ScreenReader", "Total bet")));
  name(ui.lbllast, say(ZV_TEXT("ScreenReader", "Total bet in dollars")));
  name(ui.spinsleft, say(ZV_TEXT("ScreenReader", "Free spins")));
  // The gamble's labels ("At Risk  100", "Suit Win = 400") say what they are.

  // Pictures that tell something; the card, the past cards and the banners
  // read what their pictures show.
  name(ui.piccardholder, say(ZV_TEXT("ScreenReader", "Card")));
  for (int k = 1; k <= 5; ++k) name(ui.historypic[k], say(ZV_TEXT("ScreenReader", "Past card")));
  name(ui.gamblewin, say(ZV_TEXT("ScreenReader", "Gamble result")));
  name(ui.gamblelose, say(ZV_TEXT("ScreenReader", "Gamble result")));
  name(ui.pandouble, say(ZV_TEXT("ScreenReader", "Gamble")),
       say(ZV_TEXT("ScreenReader", "guess the colour or the suit of the card")));
  for (int n = 1; n <= rules::kLines; ++n)
    //: The marker of a payline at the side of the reels; %1 is its number.
    name(ui.l[n], fill(say(ZV_TEXT("ScreenReader", "Line %1")), {std::to_string(n)}));
  describeReels();
}

void Valdoran::describeReels() {
  for (int r = 1; r <= rules::kReels; ++r) {
    // Before the first spin a strip shows its last cell and its first two.
    const int s = state_.draw.stops[r];
    std::string shown;
    for (int k = 0; k < 3; ++k) {
      const int cell = s >= 1 ? s + k : (k == 0 ? rules::kStripCells : k);
      shown += (k ? ", " : "") + symbolText(program_.platform.texts, rules::symbolName(rules::stripSymbol(r, cell)));
    }
    //: A reel as a screen reader reads it: %1 its number, %2 the symbols it
    //: shows, separated by commas.
    name(ui.reelWindow(r), fill(say(ZV_TEXT("ScreenReader", "Reel %1: %2")), {std::to_string(r), shown}),
         say(ZV_TEXT("ScreenReader", "top to bottom")));
  }
}

}  // namespace zv
