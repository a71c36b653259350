// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/valdoran.h"

#include "platform/textnum.h"
#include "windows/aboutwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"
#include "windows/playername.h"

namespace zv {

//: The title of the message shown when the screen is not at 96 pixels per
//: inch; the spaces centre it.
const SourceText kLargeFontsTitle = ZV_TEXT("Messages", "               LARGE FONTS BEING USED !!!");

std::string largeFontsText(const Texts& texts) {
  //: The message shown when the screen is not at 96 pixels per inch, before
  //: the game ends. \r breaks the line.
  return texts(ZV_TEXT("Messages",
                       "You are still using Large Fonts!!,This Game Will Not Run Correctly.\r"
                       "There is no facility in this software to change them.\r"
                       "To Change Manually :-\r"
                       "Right Click On DeskTop\r"
                       "Select Properties\r"
                       "Select Settings\r"
                       "Click Advanced Button\r"
                       "Select SMALL Fonts (or 96 DPI)\r"
                       "A Re-Boot Is Then Required\r"
                       "\r"
                       "To Change Back After Do The Reverse :-\r"));
}

int betButtonFor(int16_t betperline) {
  switch (betperline) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 3;
    case 5:
      return 4;
    case 10:
      return 5;
    case 20:
      return 6;
    default:
      return 0;
  }
}

Valdoran::Valdoran(Program& program)
    : program_(program),
      form_(std::make_unique<Form>(program.platform.loop, "valdoran")),
      ui(buildLayout()) {
  nameControls();
  wireHandlers();
  program_.platform.windows.attach(*form_);
}

// The destructor is in menus.cpp, where the secondary windows are complete.

void Valdoran::wireHandlers() {
  Form& f = *form_;
  f.onClose = [this] { closeHandler(); };
  f.closeEndsProgram = true;
  // Whenever the game comes to rest, the record on disk catches up.
  // The history goes first: the record is what makes its entries count.
  program_.platform.loop.gate().onIdle = [this] {
    keepHistoryOnDisk();
    saveIfChanged();
  };
  program_.store.onSaved = [this](const MachineTotals& record,
                                  const std::optional<std::string>& failure) {
    saved(record, failure);
  };
  // A value of the player file edited into something that is no number is
  // told before a save writes the game's own value over it.
  program_.store.onUnreadable = [this](const std::string& file,
                                       const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& k : keys) list += (list.empty() ? "" : "\r") + k;
    //: %1 is the player file; %2 its keys that hold no number, one a line, as "[player1] bank".
    program_.platform.dialogs.messageBox(
        "Zuruv_Valdoran",
        fill(say(ZV_TEXT("Messages",
                         "These values in %1 are not numbers and could not be read:\r%2\r"
                         "The game goes on without them, and its next save writes its own "
                         "values in their place.")),
             {file, list}),
        MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok);
  };
  // Its tick ends the pause; the rest that follows it tries the save again.
  saveRetry_ = std::make_unique<Timer>(program_.platform.loop, "saveretry", 1000, false);
  saveRetry_->onTick = [this] { saveRetry_->stop(); };
  f.onKeyPress = [this](int16_t& key) { keyPress(key); };
  // Exit is never refused: the menu hands it on as requestExit does.
  MenuItem& exit = *f.findMenu("mnuexit");
  exit.onClick = [this] { exitMenu(); };
  exit.endsProgram = true;
  f.findMenu("mnuabout")->onClick = [this] { aboutMenu(); };
  f.findMenu("mnuptble")->onClick = [this] { paytableMenu(); };
  f.findMenu("mnuplayer")->onClick = [this] { optionsMenu(); };
  f.findMenu("mnuhistory")->onClick = [this] { historyMenu(); };
  f.findMenu("mnumute")->onClick = [this] { muteMenu(); };
  for (const int level : kVolumeLevels)
    f.findMenu("mnuvolume" + std::to_string(level))->onClick = [this, level] { volumeMenu(level); };
  f.findMenu("mnufullscreen")->onClick = [this] { fullScreenMenu(); };
  f.findMenu("mnuhowtoplay")->onClick = [this] { helpMenu(HelpTopic::HowToPlay); };
  f.findMenu("mnukeys")->onClick = [this] { helpMenu(HelpTopic::Keys); };
  f.setMenuChecked("mnufullscreen", program_.preferences.window().fullScreen);
  const SoundPreferences& sound = program_.preferences.sound();
  f.setMenuChecked("mnumute", sound.muted);
  for (const int level : kVolumeLevels)
    f.setMenuChecked("mnuvolume" + std::to_string(level), sound.volume == level);
  ui.doublebutton.onClick = [this] { doubleupClick(); };
  ui.betred.onClick = [this] { betredClick(); };
  ui.betblack.onClick = [this] { betblackClick(); };
  for (int k = 1; k <= 4; ++k) ui.suitbet[k].onClick = [this, k] { suitbetClick(k); };
  ui.cancelbet.onClick = [this] { cancelbetClick(); };
  ui.COINSIN.onClick = [this] { coinsClick(); };
  ui.cmdfastmoney.onClick = [this] { fastMoneyClick(); };
  for (int i = 1; i <= 5; ++i) ui.payline[i].onClick = [this, i] { paylineClick(i); };
  for (int i = 1; i <= 6; ++i) ui.play[i].onClick = [this, i] { playClick(i); };
  ui.takewin.onClick = [this] { takewinClick(); };
  ui.Timerwincounter.onTick = [this] { wincounterTick(); };
  ui.Timer1.onTick = [this] { timer1Tick(); };
  ui.Timer2.onTick = [this] { timer2Tick(); };
  ui.Timer4.onTick = [this] { timer4Tick(); };
  ui.timerwild.onTick = [this] { timerwildTick(); };
  ui.timerwild.onCatchUp = [this](int64_t n) { timerwildCatchUp(n); };
  ui.Timer4.onCatchUp = [this](int64_t n) { timer4CatchUp(n); };
  ui.Timerrespin.onTick = [this] { timerrespinTick(); };
}

void Valdoran::showbank() {
  ui.PANELBANK.setCaption(numberText(totals().bank));
  ui.Lblcredit.setCaption(moneytext(totals().bank));
}

void Valdoran::load() {
  const MachineTotals& t = totals();
  Platform& p = program_.platform;
  // Only a 96 DPI screen shows the fixed layout as designed.
  int32_t screendpi = t.screendpi;
  program_.display.IsScreenFontSmall(screendpi);
  books().setScreendpi(screendpi);
  if (t.screendpi != 96) {
    p.dialogs.messageBox(say(kLargeFontsTitle), largeFontsText(p.texts), MsgIcon::Information,
                         MsgButtons::Ok, MsgResult::Ok);
    p.loop.endProgram(0);
  }
  // The window at the presentation size, in the corner.
  program_.display.SetScreenResolution(800.0f, 600.0f);
  form_->move(0, 0);
  // The whole screen, if the player left the game so.
  if (program_.preferences.window().fullScreen) program_.platform.windows.setFullScreen(true);
  form_->show();
  // The sounds, and the record of slot 1.
  program_.sounds.loadsounds();
  program_.store.LoadPlayerRecordStartup();
  program_.historyFollowsRecord(liveSlot());
  recordLoaded_ = true;
  lastSaved_ = settledTotals();
  // The player's name, the credits and the arrow pointer.
  form_->setCaption(playerCaption(p.texts, t.currentplayer));
  showbank();
  p.display.setMousePointer(MousePointer::Default);
  // Fix-ups of the loaded record; all twenty lines played.
  if (t.machinepay == 0) books().setMachinepay(4);
  state_.wager.linesplayed = rules::kLines;
  if (t.reelspeed < 1) books().setReelspeed(1);
  // The welcome sound, and BET 1 takes the focus.
  playsound(Snd::sndwingood);
  form_->move(0, 0);
  ui.play[1].setFocus();
  // timerwild runs from start-up with nothing to draw.
  restIdleAnimations();
}

void Valdoran::closeHandler() {
  program_.sounds.stopsound();
  settleBeforeEnd();
  endProgram();
}

void Valdoran::requestExit() {
  program_.platform.loop.gate().askToEnd(this, [this] { exitMenu(); });
}

void Valdoran::systemShutdown() {
  if (!recordLoaded_) program_.platform.loop.endProgram(0);
  // A spin or a bet in progress finishes first, without its pauses.
  InputGate& gate = program_.platform.loop.gate();
  gate.hurry();
  gate.whenIdle(this, [this] { closeHandler(); });
}

}  // namespace zv
