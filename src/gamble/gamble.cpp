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

// Raised while a bet resolves.
struct ResolvingBet {
  explicit ResolvingBet(bool& flag) : flag_(flag) { flag_ = true; }
  ~ResolvingBet() { flag_ = false; }
  ResolvingBet(const ResolvingBet&) = delete;
  ResolvingBet& operator=(const ResolvingBet&) = delete;
  bool& flag_;
};

// risklab, lblblackred and lblsuit from atrisk. A pay that does not fit in
// 32 bits leaves its label as it was.
}  // namespace

std::string Valdoran::atRiskText(int32_t atrisk) const {
  //: Gamble panel, at its top: the amount a guess stakes, %1.
  return fill(say(ZV_TEXT("Gamble", "At Risk  %1")), {numberText(atrisk)});
}

void Valdoran::showStake() {
  Gamble& gamble = state_.gamble;
  ui.risklab.setCaption(atRiskText(gamble.atrisk));
  ui.lblblackred.setVisible(true);
  ui.lblsuit.setVisible(true);
  if (auto pay = mulChecked<int32_t>(gamble.atrisk, 2))
    //: Gamble panel: what a right colour pays; %1 is the amount.
    ui.lblblackred.setCaption(fill(say(ZV_TEXT("Gamble", "Black/Red Win = %1")), {numberText(*pay)}));
  if (auto pay = mulChecked<int32_t>(gamble.atrisk, 4))
    //: Gamble panel: what a right suit pays; %1 is the amount.
    ui.lblsuit.setCaption(fill(say(ZV_TEXT("Gamble", "Suit Win = %1")), {numberText(*pay)}));
}

namespace {
// Moves a banner down the panel one twip at a time, with no pause; at once
// to its place when the program is ending.
void slideBanner(Control& banner, bool atOnce) {
  banner.setVisible(true);
  for (int32_t y = atOnce ? kBannerLastTop : kBannerFirstTop; y <= kBannerLastTop; ++y)
    banner.move(kBannerLeft, y);
}

}  // namespace

// The reel, line, bet and money buttons usable again, the keyboard back on.
void Valdoran::closeGamble() {
  setBetting(true);
  form_->setFocus(nullptr);
  form_->setKeyPreview(true);
}

// Shows the card just drawn in the strip. The first five fill it from the
// left; after that the buttons turn as a ring, so the newest card's button
// stands at the right end and the oldest one shown at the left.
void Valdoran::updateHistory() {
  const int h = state_.gamble.historycount;
  const Picture icon = imagelistcards.image(state_.gamble.historycard);
  if (h >= 1 && h <= 5) {
    Control& slot = ui.historypic[h];
    slot.setPicture(icon);
    slot.setVisible(true);
    return;
  }
  if (h < 6 || h > 10) return;
  const int k = h - 5;
  for (int place = 0; place < 5; ++place) {
    const int button = (k + place) % 5 + 1;  // k mod 5 + 1 first, k last
    ui.historypic[button].move(kHistoryLeft[place], kHistoryTop);
  }
  ui.historypic[k].setPicture(icon);
}

// The steps every bet shares, the outcome and its consequences.
void Valdoran::resolveBet(Guess guess, int suitGuessed, const char* guessed) {
  Gamble& gamble = state_.gamble;
  Platform& p = program_.platform;
  ResolvingBet resolving(gamble.resolving);

  playsound(Snd::sndclick);
  ui.gamblewin.setVisible(false);
  addChecked(gamble.historycount, 1);
  ui.risklab.setCaption(atRiskText(gamble.atrisk));

  p.random.reseedFromClock();
  const int suit = std::clamp(static_cast<int>(std::floor(4 * p.random.uniform())) + 1, 1, 4);
  gamble.historycard = static_cast<int16_t>(suit + kIconOffset);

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
  // The card decides at once: the amount at risk grows, or the gamble is
  // over and its stake gone (the panel shows the loss for a while yet). It
  // is on disk before the card is on screen.
  const int32_t before = gamble.atrisk;
  if (won) {
    if (auto more = mulChecked<int32_t>(gamble.atrisk, guess == Guess::Suit ? 4 : 2))
      gamble.atrisk = *more;
  } else {
    gamble.open = false;
  }
  keepGambleStep(guessed, before);
  keepOutcome(settledTotals(), true);

  if (gamble.historycount > 10) gamble.historycount = 6;
  updateHistory();
  ui.piccardholder.setPicture(imagelistcards.image(suit));
  // The card is on screen before the outcome.
  p.loop.doEvents();

  if (won) {
    const bool red = guess == Guess::Suit ? isRed(suitGuessed) : guess == Guess::Red;
    playsound(red ? Snd::sndwingood : Snd::sndwinfair);
    ui.betred.setEnabled(true);
    ui.betblack.setEnabled(true);
    ui.cancelbet.setEnabled(true);
    showStake();
    slideBanner(ui.gamblewin, p.loop.gate().hurrying());
    return;
  }

  ui.doublebutton.setEnabled(false);
  playsound(guess == Guess::Suit ? Snd::sndnocredit : Snd::sndgamblelost);
  slideBanner(ui.gamblelose, p.loop.gate().hurrying());
  ui.lblblackred.setVisible(false);
  ui.lblsuit.setVisible(false);
  //: Gamble panel, at its top, once a guess has lost.
  ui.risklab.setCaption(say(ZV_TEXT("Gamble", "No Win  ")));
  ui.betred.setEnabled(false);
  ui.betblack.setEnabled(false);
  ui.cancelbet.setEnabled(false);
  p.loop.doEvents();
  p.loop.sleep(kLostPauseMs);

  // The stake left the credits at Double Up and is gone; the balance stands.
  // total keeps the lost win: it was won before it was gambled away.
  showGamblePanel(false);
  showbank();
  ui.LABWIN.setCaption(say(ZV_TEXT("MainWindow", "No Win")));
  ui.lblwin.setCaption(" ");
  closeGamble();
}

void Valdoran::showGamblePanel(bool open) {
  state_.gamble.open = open;
  ui.pandouble.setVisible(open);
}

void Valdoran::doubleupClick() {
  playsound(Snd::sndclick);

  ui.piccardholder.setPicture(imagelistcards.image(kJoker));
  for (int k = 1; k <= 4; ++k) ui.suitbet[k].setPicture(imagelistcards.image(k + kIconOffset));

  for (int n = 1; n <= 15; ++n) ui.flasher[n].setVisible(false);
  stopWinLines();
  ui.Timer2.stop();
  ui.Timer4.stop();
  ui.Timerwincounter.stop();

  ui.doublebutton.setEnabled(false);
  ui.cmdfastmoney.setEnabled(false);
  ui.COINSIN.setEnabled(false);
  ui.betred.setEnabled(true);
  ui.betblack.setEnabled(true);
  ui.cancelbet.setEnabled(true);
  showGamblePanel(true);
  ui.gamblewin.setVisible(false);
  ui.gamblelose.setVisible(false);
  setBetting(false);

  state_.gamble.atrisk = state_.settlement.spinwin;
  if (state_.gamble.takenwin > 0) {
    state_.gamble.atrisk = state_.gamble.takenwin;
    // The taken free-spin total is the win now being gambled. Its spins'
    // wins are already in total, so Take Win must book only what the gamble
    // adds to it, not the total over again.
    state_.settlement.spinwin = state_.gamble.takenwin;
  }
  state_.gamble.takenwin = 0;

  ui.LABWIN.setCaption(numberText(state_.gamble.atrisk));
  ui.lblwin.setCaption(moneytext(state_.gamble.atrisk));
  showStake();

  // The win was paid into the credits by the spin (or by TAKE WIN of a run).
  books().stakeGamble(state_.gamble.atrisk);
  showbank();

  // The space bar must not spin while the panel is open.
  form_->setKeyPreview(false);
  program_.platform.loop.doEvents();
}

void Valdoran::betredClick() {
  if (state_.gamble.resolving) return;
  resolveBet(Guess::Red, 0, "red");
}

void Valdoran::betblackClick() {
  if (state_.gamble.resolving) return;
  resolveBet(Guess::Black, 0, "black");
}

void Valdoran::suitbetClick(int k) {
  if (state_.gamble.resolving || k < 1 || k > 4) return;
  resolveBet(Guess::Suit, k, suitName(k));
}

void Valdoran::cancelbetClick() {
  if (state_.gamble.resolving) return;
  showGamblePanel(false);
  ui.doublebutton.setEnabled(false);

  books().takeGamble(state_.gamble.atrisk, state_.settlement.spinwin);

  playsound(Snd::sndwinsmall);
  showbank();
  ui.LABWIN.setCaption(numberText(state_.gamble.atrisk));
  ui.lblwin.setCaption(moneytext(state_.gamble.atrisk));
  closeGamble();
  keepTake("gamble", state_.gamble.atrisk);
}

}  // namespace zv
