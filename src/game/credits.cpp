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
  return mulChecked<int16_t>(betperline, linesplayed).value_or(0);
}

void Valdoran::coinsClick() {
  c("SSPanel1").setVisible(false);
  books().buyCredits(kCoin);
  showbank();
  form_->setFocus(nullptr);
  form_->setKeyPreview(true);
}

void Valdoran::fastMoneyClick() {
  if (freespinsplayed > 1) return;
  playsound(Snd::sndclick);
  const MachineTotals& t = totals();
  // Worked out wide: a balance near the largest amount is over the limit too.
  if (int64_t{t.bank} + kFastMoney > kFastMoneyLimit) {
    program_.platform.dialogs.messageBox(
        "ZURUV_VALDORAN",
        "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)",
        MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok);
    return;
  }
  if (!books().buyCredits(kFastMoney)) return;
  c("SSPanel1").setVisible(false);
  showbank();
  form_->setKeyPreview(true);
}

void Valdoran::paylineClick(int i) {
  if (i < 1 || i > 5) return;
  linesplayed = kLinesFor[i];
  for (int n = 1; n <= 20; ++n) c("l", n).setPicture(linepics.image(n));
  for (int n = linesplayed + 1; n <= 20; ++n) c("l", n).setPicture(linepics.image(n + 20));
  for (int n = 1; n <= 15; ++n) c("flasher", n).setVisible(false);
  flashphase = 2;  // the next tick of the win-line display is an off tick
}

void Valdoran::playClick(int i) {
  if (i < 1 || i > 6) return;
  const MachineTotals& t = totals();
  playsound(Snd::sndclick);
  if (freespins < 1) {
    takenwin = 0;
    atrisk = 0;
    freespinwin = 0;
    countedwin = 0;
  }
  if (!(freespinsplayed < freespins)) {
    betperline = kBetFor[i];
    if (stake() > t.bank) {
      playsound(Snd::sndnocredit);
      c("SSPanel1").setVisible(true);
      c("cmdfastmoney").setEnabled(true);
      c("COINSIN").setEnabled(true);
      return;
    }
  }
  c("cmdfastmoney").setEnabled(false);
  c("COINSIN").setEnabled(false);
  for (int k = 1; k <= 6; ++k) c("play", k).setEnabled(false);
  for (int k = 1; k <= 5; ++k) c("payline", k).setEnabled(false);
  timer("Timer1").stop();
  timer("Timer2").stop();
  timer("Timer4").stop();
  if (freespins < 1) {
    c("doublebutton").setVisible(true);
    c("LABWIN").setCaption("Good Luck");
    c("lblwin").setCaption(" ");
    c("lbllast").setCaption(moneytext(stake()));
    timer("Timerwincounter").stop();
  }
  for (int r = 1; r <= 5; ++r) spin.scattercell[r] = 0;
  for (int n = 1; n <= 20; ++n) winlength[n] = 0;

  stopreel1();

  keypresscount = 0;
  program_.platform.loop.doEvents();
  for (int k = 1; k <= 6; ++k) c("play", k).setEnabled(true);
  for (int k = 1; k <= 5; ++k) c("payline", k).setEnabled(true);
  c("cmdfastmoney").setEnabled(true);
  c("COINSIN").setEnabled(true);
}

void Valdoran::pressBetButtonFor(int16_t bet) {
  if (int k = betButtonFor(bet)) c("play", k).setValue(true);
}

}  // namespace zv
