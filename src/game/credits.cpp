// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Credits, wagering and starting a spin: COINS, Fast Money, PLAY and BET.
#include "game/valdoran.h"
#include "platform/checked.h"

namespace zv {

namespace {
constexpr int16_t kLinesFor[6] = {0, 1, 5, 10, 15, 20};
constexpr int16_t kBetFor[7] = {0, 1, 2, 3, 5, 10, 20};
constexpr int32_t kCoin = 15;
constexpr int32_t kFastMoney = 5000;
constexpr int32_t kFastMoneyLimit = 50000;
}  // namespace

int16_t Valdoran::stake() const {
  return mulChecked<int16_t>(state_.wager.betperline, state_.wager.linesplayed).value_or(0);
}

void Valdoran::coinsClick() {
  ui.SSPanel1.setVisible(false);
  books().buyCredits(kCoin);
  showbank();
  form_->setFocus(nullptr);
  form_->setKeyPreview(true);
}

void Valdoran::fastMoneyClick() {
  if (state_.run.freespinsplayed > 1) return;
  playsound(Snd::sndclick);
  const MachineTotals& t = totals();
  // Worked out wide: a balance near the largest amount is over the limit too.
  if (int64_t{t.bank} + kFastMoney > kFastMoneyLimit) {
    //: Fast Money refused: the credits are near the most the game keeps. \r
    //: breaks the line; the tone is a joke.
    program_.platform.dialogs.messageBox("ZURUV_VALDORAN",
                                         say(ZV_TEXT("Messages",
                                                    "Sorry... You've reached the limit, \rPlease "
                                                    "lose some more first\r(Shouldn't take long !!!)")),
                                         MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok);
    return;
  }
  if (!books().buyCredits(kFastMoney)) return;
  ui.SSPanel1.setVisible(false);
  showbank();
  form_->setKeyPreview(true);
}

void Valdoran::paylineClick(int i) {
  if (i < 1 || i > 5) return;
  state_.wager.linesplayed = kLinesFor[i];
  for (int n = 1; n <= rules::kLines; ++n) ui.l[n].setPicture(linepics.image(n));
  for (int n = state_.wager.linesplayed + 1; n <= rules::kLines; ++n)
    ui.l[n].setPicture(linepics.image(n + rules::kLines));
  for (int n = 1; n <= 15; ++n) ui.flasher[n].setVisible(false);
  state_.winlines.flashphase = 2;  // the next tick of the win-line display is an off tick
}

void Valdoran::playClick(int i) {
  FreeSpinRun& run = state_.run;
  if (i < 1 || i > 6) return;
  const MachineTotals& t = totals();
  playsound(Snd::sndclick);
  if (run.freespins < 1) {
    state_.gamble.takenwin = 0;
    state_.gamble.atrisk = 0;
    run.freespinwin = 0;
    state_.counter.countedwin = 0;
  }
  if (!(run.freespinsplayed < run.freespins)) {
    state_.wager.betperline = kBetFor[i];
    if (stake() > t.bank) {
      playsound(Snd::sndnocredit);
      ui.SSPanel1.setVisible(true);
      ui.cmdfastmoney.setEnabled(true);
      ui.COINSIN.setEnabled(true);
      return;
    }
  }
  setBetting(false);
  stopWinLines();
  ui.Timer2.stop();
  ui.Timer4.stop();
  if (run.freespins < 1) {
    ui.doublebutton.setVisible(true);
    //: Shown where the win goes while the reels turn.
    ui.LABWIN.setCaption(say(ZV_TEXT("MainWindow", "Good Luck")));
    ui.lblwin.setCaption(" ");
    ui.lbllast.setCaption(moneytext(stake()));
    ui.Timerwincounter.stop();
  }
  for (int r = 1; r <= rules::kReels; ++r) state_.draw.spin.scattercell[r] = 0;
  for (int n = 1; n <= rules::kLines; ++n) state_.settlement.winlength[n] = 0;

  stopreel1();

  state_.wager.keypresscount = 0;
  program_.platform.loop.doEvents();
  setBetting(true);
}

void Valdoran::setBetting(bool usable) {
  ui.cmdfastmoney.setEnabled(usable);
  ui.COINSIN.setEnabled(usable);
  for (Control& bet : ui.play) bet.setEnabled(usable);
  for (Control& lines : ui.payline) lines.setEnabled(usable);
}

void Valdoran::showBetting(bool shown) {
  for (Control& bet : ui.play) bet.setVisible(shown);
  for (Control& lines : ui.payline) lines.setVisible(shown);
  ui.cmdfastmoney.setVisible(shown);
  ui.COINSIN.setVisible(shown);
  ui.doublebutton.setVisible(shown);
}

void Valdoran::pressBetButtonFor(int16_t bet) {
  if (int k = betButtonFor(bet)) ui.play[k].setValue(true);
}

}  // namespace zv
