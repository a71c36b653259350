// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The double-up gamble: DOUBLE UP opens the panel and takes the win out of the
// credits; a guess on colour or suit doubles or quadruples it or loses it;
// TAKE WIN in the panel pays it back.
#include <algorithm>
#include <cmath>

#include "game/valdoran.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {

namespace {

// Suits as drawn: 1 hearts, 2 clubs, 3 diamonds, 4 spades.
constexpr bool isRed(int suit) { return suit == 1 || suit == 3; }

// Card images of imagelistcards.
constexpr int kJoker = 5;
constexpr int kIconOffset = 5;  // suit icon = suit + 5

// The history strip: five places from the left, one row.
constexpr int32_t kHistoryLeft[5] = {360, 960, 1560, 2160, 2760};
constexpr int32_t kHistoryTop = 3960;

// The banners slide down the panel from top 10 to 4800.
constexpr int32_t kBannerLeft = 700;
constexpr int32_t kBannerFirstTop = 10;
constexpr int32_t kBannerLastTop = 4800;

constexpr int kLostPauseMs = 3000;

enum class Guess { Red, Black, Suit };

// A bet lets pending window events run while it resolves. A click on the
// panel that arrives then is dropped, so that one bet never runs inside
// another or the panel closes under a bet. There is one main window, so one
// flag serves.
bool betResolving = false;

struct ResolvingBet {
  ResolvingBet() { betResolving = true; }
  ~ResolvingBet() { betResolving = false; }
  ResolvingBet(const ResolvingBet&) = delete;
  ResolvingBet& operator=(const ResolvingBet&) = delete;
};

// risklab, lblblackred and lblsuit from atrisk. A pay that does not fit in
// 32 bits leaves its label as it was.
void showStake(Valdoran& v) {
  v.c("risklab").setCaption("At Risk  " + numberText(v.atrisk));
  v.c("lblblackred").setVisible(true);
  v.c("lblsuit").setVisible(true);
  if (auto pay = mulChecked<int32_t>(v.atrisk, 2))
    v.c("lblblackred").setCaption("Black/Red Win = " + numberText(*pay));
  if (auto pay = mulChecked<int32_t>(v.atrisk, 4))
    v.c("lblsuit").setCaption("Suit Win = " + numberText(*pay));
}

// Moves a banner down the panel one twip at a time, with no pause.
void slideBanner(Control& banner) {
  banner.setVisible(true);
  for (int32_t y = kBannerFirstTop; y <= kBannerLastTop; ++y) banner.move(kBannerLeft, y);
}

// The reel, line, bet and money buttons usable again, the keyboard back on.
void closeGamble(Valdoran& v) {
  for (int i = 1; i <= 5; ++i) v.c("payline", i).setEnabled(true);
  for (int i = 1; i <= 6; ++i) v.c("play", i).setEnabled(true);
  v.c("cmdfastmoney").setEnabled(true);
  v.c("COINSIN").setEnabled(true);
  v.form().setFocus(nullptr);
  v.form().setKeyPreview(true);
}

// Shows the card just drawn in the strip. The first five fill it from the
// left; after that the buttons turn as a ring, so the newest card's button
// stands at the right end and the oldest one shown at the left.
void updateHistory(Valdoran& v) {
  const int h = v.historycount;
  const Picture icon = v.imagelistcards.image(v.historycard);
  if (h >= 1 && h <= 5) {
    Control& slot = v.c("historypic", h);
    slot.setPicture(icon);
    slot.setVisible(true);
    return;
  }
  if (h < 6 || h > 10) return;
  const int k = h - 5;
  for (int place = 0; place < 5; ++place) {
    const int button = (k + place) % 5 + 1;  // k mod 5 + 1 first, k last
    v.c("historypic", button).move(kHistoryLeft[place], kHistoryTop);
  }
  v.c("historypic", k).setPicture(icon);
}

void playsound(Valdoran& v, Snd s) { v.program().sounds.playsound(s); }

// The steps every bet shares, the outcome and its consequences.
void resolveBet(Valdoran& v, Guess guess, int suitGuessed) {
  Platform& p = v.program().platform;
  ResolvingBet resolving;

  playsound(v, Snd::sndclick);
  v.c("gamblewin").setVisible(false);
  addChecked(v.historycount, 1);
  v.c("risklab").setCaption("At Risk  " + numberText(v.atrisk));

  p.random.reseedFromClock();
  const int suit = std::clamp(static_cast<int>(std::floor(4 * p.random.uniform())) + 1, 1, 4);
  v.historycard = static_cast<int16_t>(suit + kIconOffset);
  if (v.historycount > 10) v.historycount = 6;
  updateHistory(v);
  v.c("piccardholder").setPicture(v.imagelistcards.image(suit));
  // The card is on screen before the outcome.
  p.loop.doEvents();

  bool won = false;
  switch (guess) {
    case Guess::Red:
      won = isRed(suit);
      break;
    case Guess::Black:
      won = !isRed(suit);
      break;
    case Guess::Suit:
      won = suit == suitGuessed;
      break;
  }

  if (won) {
    const bool red = guess == Guess::Suit ? isRed(suitGuessed) : guess == Guess::Red;
    playsound(v, red ? Snd::sndwingood : Snd::sndwinfair);
    if (auto more = mulChecked<int32_t>(v.atrisk, guess == Guess::Suit ? 4 : 2)) v.atrisk = *more;
    v.c("betred").setEnabled(true);
    v.c("betblack").setEnabled(true);
    v.c("cancelbet").setEnabled(true);
    showStake(v);
    slideBanner(v.c("gamblewin"));
    return;
  }

  v.c("doublebutton").setEnabled(false);
  playsound(v, guess == Guess::Suit ? Snd::sndnocredit : Snd::sndgamblelost);
  slideBanner(v.c("gamblelose"));
  v.c("lblblackred").setVisible(false);
  v.c("lblsuit").setVisible(false);
  v.c("risklab").setCaption("No Win  ");
  v.c("betred").setEnabled(false);
  v.c("betblack").setEnabled(false);
  v.c("cancelbet").setEnabled(false);
  p.loop.doEvents();
  p.loop.sleep(kLostPauseMs);

  // The stake left the credits at Double Up and is gone; the balance stands.
  // total keeps the lost win: it was won before it was gambled away.
  v.c("pandouble").setVisible(false);
  v.showbank();
  v.c("LABWIN").setCaption("No Win");
  v.c("lblwin").setCaption(" ");
  closeGamble(v);
}

}  // namespace

void Valdoran::doubleupClick() {
  playsound(Snd::sndclick);

  c("piccardholder").setPicture(imagelistcards.image(kJoker));
  for (int k = 1; k <= 4; ++k) c("suitbet", k).setPicture(imagelistcards.image(k + kIconOffset));

  for (int n = 1; n <= 15; ++n) c("flasher", n).setVisible(false);
  timer("Timer1").stop();
  timer("Timer2").stop();
  timer("Timer4").stop();
  timer("Timerwincounter").stop();

  c("doublebutton").setEnabled(false);
  c("cmdfastmoney").setEnabled(false);
  c("COINSIN").setEnabled(false);
  c("betred").setEnabled(true);
  c("betblack").setEnabled(true);
  c("cancelbet").setEnabled(true);
  c("pandouble").setVisible(true);
  c("gamblewin").setVisible(false);
  c("gamblelose").setVisible(false);
  for (int i = 1; i <= 5; ++i) c("payline", i).setEnabled(false);
  for (int i = 1; i <= 6; ++i) c("play", i).setEnabled(false);

  atrisk = spinwin;
  if (takenwin > 0) {
    atrisk = takenwin;
    // The taken free-spin total is the win now being gambled. Its spins'
    // wins are already in total, so Take Win must book only what the gamble
    // adds to it, not the total over again.
    spinwin = takenwin;
  }
  takenwin = 0;

  c("LABWIN").setCaption(numberText(atrisk));
  c("lblwin").setCaption(moneytext(atrisk));
  showStake(*this);

  // The win was paid into the credits by the spin (or by TAKE WIN of a run).
  books().stakeGamble(atrisk);
  showbank();

  // The space bar must not spin while the panel is open.
  form_->setKeyPreview(false);
  program_.platform.loop.doEvents();
}

void Valdoran::betredClick() {
  if (betResolving) return;
  const int32_t before = atrisk;
  resolveBet(*this, Guess::Red, 0);
  keepGambleStep("red", before);
}

void Valdoran::betblackClick() {
  if (betResolving) return;
  const int32_t before = atrisk;
  resolveBet(*this, Guess::Black, 0);
  keepGambleStep("black", before);
}

void Valdoran::suitbetClick(int k) {
  if (betResolving || k < 1 || k > 4) return;
  const int32_t before = atrisk;
  resolveBet(*this, Guess::Suit, k);
  keepGambleStep(suitName(k), before);
}

void Valdoran::cancelbetClick() {
  if (betResolving) return;
  c("pandouble").setVisible(false);
  c("doublebutton").setEnabled(false);

  books().takeGamble(atrisk, spinwin);

  playsound(Snd::sndwinsmall);
  showbank();
  c("LABWIN").setCaption(numberText(atrisk));
  c("lblwin").setCaption(moneytext(atrisk));
  closeGamble(*this);
  keepTake("gamble", atrisk);
}

}  // namespace zv
