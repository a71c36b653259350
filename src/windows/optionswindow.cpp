// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/optionswindow.h"

#include <cmath>
#include <optional>

#include "platform/textnum.h"
#include "program/colours.h"
#include "program/fonts.h"
#include "program/program.h"
#include "windows/mainwindow.h"
#include "windows/playername.h"

namespace zv {

namespace {

constexpr const char* kTitle = "Zuruv_Valdoran";
using namespace colours;
constexpr Colour kWindowColour = kWhite;

// setspeed(0..4) and Amtpayout(0..2): the value each option gives its field.
constexpr int16_t kSpeeds[5] = {1, 2, 4, 8, 10};
constexpr int16_t kPayouts[3] = {4, 2, 1};

// The statistics labels: the text before the number, and the texts shown
// without a number when no game has been played, after opening and after a
// slot is chosen. The spaces line the numbers up.
struct StatLine {
  const char* label;
  SourceText withNumber;
  SourceText opening;
  SourceText slotChosen;
};
//: The statistics of the Options window. Each comes three times, with
//: different spaces after it: before its number, and alone after the window
//: opens or a slot is chosen. The spaces line the numbers up; a translation
//: may space them as its own words need, as long as the line fits its box.
constexpr StatLine kStats[6] = {
    {"lblgames", ZV_TEXT("Options", "Games Played            "),
     ZV_TEXT("Options", "Games Played      "), ZV_TEXT("Options", "Games Played          ")},
    {"lblwager", ZV_TEXT("Options", "Total Wagered           "),
     ZV_TEXT("Options", "Total Wagered     "), ZV_TEXT("Options", "Total Wagered         ")},
    {"lbltotalwon", ZV_TEXT("Options", "Total Won                   "),
     ZV_TEXT("Options", "Total Won      "), ZV_TEXT("Options", "Total Won          ")},
    {"lblwinlose", ZV_TEXT("Options", "Winning/Losing           "),
     ZV_TEXT("Options", "Winning/Losing     "), ZV_TEXT("Options", "Winning/Losing      ")},
    {"lblreturned", ZV_TEXT("Options", "Returned To Player     % "),
     ZV_TEXT("Options", "Returned To Player     "), ZV_TEXT("Options", "Returned To Player ")},
    {"lblinvested", ZV_TEXT("Options", "Total Invested             "),
     ZV_TEXT("Options", "Total Invested      "), ZV_TEXT("Options", "Total Invested     ")},
};

// The slot named by playerslot, 0 when it names none.
int slotNumber(const std::string& playerslot) {
  if (playerslot.size() == 1 && playerslot[0] >= '1' && playerslot[0] <= '6')
    return playerslot[0] - '0';
  return 0;
}

// The option of a stored value; -1 when no option gives it.
template <size_t N>
int optionFor(const int16_t (&values)[N], int16_t v) {
  for (size_t k = 0; k < N; ++k)
    if (values[k] == v) return static_cast<int>(k);
  return -1;
}

// Percent of the wagered credits won back, rounded down; none before
// anything has been wagered.
std::optional<int64_t> returnedPercent(const MachineTotals& t) {
  if (t.wager == 0) return std::nullopt;
  return static_cast<int64_t>(std::floor(100.0 * t.total / t.wager));
}

//: The box of the chosen slot's player; %1 is the name in capitals. The
//: three differ in the spaces after the words, which a translation may
//: keep the same.
constexpr SourceText kCurrentPlayer4 = ZV_TEXT("Options", "Current Player    %1");
constexpr SourceText kCurrentPlayer3 = ZV_TEXT("Options", "Current Player   %1");
constexpr SourceText kCurrentPlayer2 = ZV_TEXT("Options", "Current Player  %1");

}  // namespace

std::string OptionsWindow::currentPlayer(const SourceText& text, const std::string& name) const {
  return fill(program_.platform.texts(text), {capitals(name)});
}

std::string OptionsWindow::vacant() const {
  //: A player slot that no one has named yet.
  return program_.platform.texts(ZV_TEXT("Options", "Vacant"));
}

std::string OptionsWindow::speedText(const std::string& speed) const {
  //: Under the reel-speed options; %1 is the chosen speed, 1 to 5 (none
  //: before one is chosen).
  return fill(program_.platform.texts(ZV_TEXT("Options", "Current Speed =   %1")), {speed});
}

OptionsWindow::OptionsWindow(Program& program, MainWindowLink& main)
    : main_(main),
      program_(program),
      form_(std::make_unique<Form>(program.platform.loop, "frmvaldoranoptions")),
      ui_(buildLayout()) {
  program_.platform.windows.attach(*form_);
}

OptionsWindow::~OptionsWindow() = default;

OptionsWindow::Controls OptionsWindow::buildLayout() {
  Form& f = *form_;
  f.setTexts(program_.platform.texts);
  const Texts& say = program_.platform.texts;
  f.setClientSize(9195, 4530);
  //: The Options window's title, and the frame around all of it.
  f.setCaption(say(ZV_TEXT("Options", "Valdoran Options")));
  f.fixedDialog = true;
  f.icon = Picture{"icon"};
  f.backColour = kButtonFace;
  // The window's own font: the controls that name none use it.
  f.font = Font{"MS Sans Serif", 8.25, false};

  auto add = [&](ControlKind kind, const char* name, int index, Control* in, int32_t l, int32_t t,
                 int32_t w, int32_t h, const std::string& caption = {}) -> Control& {
    Control& c = f.add(kind, name, index, in, l, t, w, h);
    c.setCaption(caption);
    c.font = f.font;
    c.backColour = kButtonFace;
    if (kind == ControlKind::Label) c.transparent = true;
    return c;
  };
  auto plainFrame = [&](const char* name, int32_t l, int32_t t, int32_t w, int32_t h,
                        const std::string& caption, Control* in) -> Control& {
    Control& c = add(ControlKind::Frame, name, 0, in, l, t, w, h, caption);
    c.font = comic(9.75, true);
    c.foreColour = kBlue;
    return c;
  };
  auto boxed = [](Control& c, Colour text) {
    c.transparent = false;
    c.border = true;
    c.backColour = kWindowColour;
    c.foreColour = text;
  };

  Control& main =
      add(ControlKind::Frame, "Framemain", 0, nullptr, 0, 120, 9255, 4335,
          say(ZV_TEXT("Options", "Valdoran Options")));

  //: One label around the name box: the words before the spaces stand left
  //: of the box, those after them right of it. Keep the two parts that far
  //: apart.
  add(ControlKind::Label, "lblplayername", 0, &main, 240, 360, 3975, 255,
      say(ZV_TEXT("Options", "Input Player Name                                        Then Enter")));
  Control& player1 = add(ControlKind::TextBox, "player1", 0, &main, 1750, 240, 1455, 375);
  Control& currentPlayer =
      add(ControlKind::Label, "lblcurrentplayer", 0, &main, 100, 720, 3375, 300);
  boxed(currentPlayer, kRed);

  for (int n = 1; n <= 6; ++n)
    add(ControlKind::OptionButton, "machine", n, &main, 100, 1200 + 360 * (n - 1), 1500, 300);

  const int32_t statWidths[6] = {2505, 2500, 2500, 2500, 2500, 2500};
  Control* stats[6] = {};
  for (int i = 0; i < 6; ++i) {
    Control& s = add(ControlKind::Label, kStats[i].label, 0, &main, 2000, 1200 + 360 * i,
                     statWidths[i], 300);
    boxed(s, kDarkBlue);
    s.font = comic(8.25, false);
    stats[i] = &s;
  }

  Control& reset =
      add(ControlKind::PictureButton, "Btndeletedetails", 0, &main, 180, 3420, 4335, 375);
  Control& ok = add(ControlKind::PictureButton, "btnokplayer", 0, &main, 960, 3840, 2895, 375,
                    say(ZV_TEXT("Options", "O.K. Close and save changes")));

  //: The frame of the two options that switch the counting up of wins on or off.
  Control& counter = plainFrame("Framecounter", 4740, 240, 2055, 1695,
                                say(ZV_TEXT("Options", "Win Counter")), &main);
  add(ControlKind::OptionButton, "wincounter", 1, &counter, 120, 480, 1500, 300);
  add(ControlKind::OptionButton, "wincounter", 2, &counter, 120, 1080, 1500, 300);

  Control& screen = plainFrame("Frame1", 6880, 240, 2175, 1695,
                               say(ZV_TEXT("Options", "Screen Size")), &main);
  //: The game drawn as on an 800 x 600 screen: small on the desktop.
  Control& small = add(ControlKind::OptionButton, "SSOption1", 0, &screen, 120, 260, 1650, 300,
                       say(ZV_TEXT("Options", "800 X 600 Small")));
  //: The game drawn as on a 640 x 480 screen: large on the desktop.
  Control& large = add(ControlKind::OptionButton, "SSOption2", 0, &screen, 120, 480, 1650, 300,
                       say(ZV_TEXT("Options", "640 X 480  Large")));
  Control& note = add(ControlKind::Label, "Label5", 0, &screen, 120, 720, 1920, 780,
                      say(ZV_TEXT("Options", "Note:- Some machines  may not support this function.")));
  note.wordWrap = true;
  note.foreColour = kOrange;
  note.font = comic(9, false);

  Control& speed = plainFrame("Framespeed", 4740, 1920, 4335, 1575,
                              say(ZV_TEXT("Options", "Reel Speed")), &main);
  for (int k = 0; k <= 4; ++k)
    add(ControlKind::OptionButton, "setspeed", k, &speed, 120 + 600 * k, 360, 375, 300);
  //: Under the five reel-speed options: the left end is the fastest, the
  //: right end the slowest. Keep the two words that far apart.
  add(ControlKind::Label, "fastslow", 0, &speed, 120, 720, 2895, 255,
      say(ZV_TEXT("Options", "<<<Faster                              Slower>>>")));
  Control& speedlab = add(ControlKind::Label, "speedlab", 0, &speed, 120, 960, 2535, 375,
                          speedText(std::string()));
  speedlab.foreColour = kBlue;

  //: The frame of the payout levels: how much of what is wagered the
  //: machine pays back.
  Control& payout = add(ControlKind::Frame, "payout", 1, &main, 4740, 3500, 4335, 735,
                        say(ZV_TEXT("Options", "Payout %")));
  //: The payout level that pays back least: large wins are often drawn again.
  add(ControlKind::OptionButton, "Amtpayout", 0, &payout, 120, 360, 915, 300,
      say(ZV_TEXT3("Options", "Tight", "payout level")));
  //: The payout level between Tight and Looser (a "loose" machine pays generously).
  add(ControlKind::OptionButton, "Amtpayout", 1, &payout, 1080, 360, 735, 300,
      say(ZV_TEXT3("Options", "Loose", "payout level")));
  //: The payout level that pays back most.
  add(ControlKind::OptionButton, "Amtpayout", 2, &payout, 1980, 360, 2175, 300,
      say(ZV_TEXT3("Options", "Looser !!", "payout level")));

  Controls ui{
      .player1 = player1,
      .lblcurrentplayer = currentPlayer,
      .machine = {f, "machine"},
      .lblgames = *stats[0],
      .lblwager = *stats[1],
      .lbltotalwon = *stats[2],
      .lblwinlose = *stats[3],
      .lblreturned = *stats[4],
      .lblinvested = *stats[5],
      .Btndeletedetails = reset,
      .btnokplayer = ok,
      .wincounter = {f, "wincounter"},
      .SSOption1 = small,
      .SSOption2 = large,
      .setspeed = {f, "setspeed"},
      .speedlab = speedlab,
      .Amtpayout = {f, "Amtpayout"},
  };

  // What assistive technology reads of the controls without a caption.
  player1.setAccessibleName(say(ZV_TEXT("Options", "Player name")));
  player1.setAccessibleDescription(
      say(ZV_TEXT("Options", "type a name of up to 12 characters, then press Enter")));
  ui.wincounter[1].setAccessibleName(say(ZV_TEXT("Options", "Win counter on")));
  ui.wincounter[2].setAccessibleName(say(ZV_TEXT("Options", "Win counter off")));
  for (int k = 0; k <= 4; ++k) {
    //: A screen reader's name of a reel-speed option; %1 is 1 (fastest) to 5.
    ui.setspeed[k].setAccessibleName(
        fill(say(ZV_TEXT("Options", "Reel speed %1")), {std::to_string(k + 1)}));
    ui.setspeed[k].setAccessibleDescription(k == 0   ? say(ZV_TEXT("Options", "fastest"))
                                            : k == 4 ? say(ZV_TEXT("Options", "slowest"))
                                                     : std::string());
  }

  // Handlers.
  for (int n = 1; n <= 6; ++n) ui.machine[n].onClick = [this, n] { chooseSlot(n); };
  player1.onKeyPress = [this](int16_t& key) { nameKeyPress(key); };
  for (int k = 1; k <= 2; ++k) ui.wincounter[k].onClick = [this, k] { wincounterClick(k); };
  for (int k = 0; k <= 4; ++k) ui.setspeed[k].onClick = [this, k] { setspeedClick(k); };
  for (int k = 0; k <= 2; ++k) ui.Amtpayout[k].onClick = [this, k] { amtpayoutClick(k); };
  small.onClick = [this] { screenSizeClick(800, 600); };
  large.onClick = [this] { screenSizeClick(640, 480); };
  reset.onClick = [this] { resetClick(); };
  ok.onClick = [this] { okClick(); };
  f.onClose = [this] { closing(); };
  return ui;
}

void OptionsWindow::load() {
  const MachineTotals& t = program_.books.totals();
  program_.sounds.playsound(Snd::sndclick);
  form_->show();
  // What was played since the last save is kept before another slot loads.
  program_.store.SavePlayerRecord();
  setDeleteCaption();
  for (int n = 1; n <= 6; ++n) {
    const std::string name = program_.store.ReadSlotName(n);
    ui_.machine[n].setCaption(name.empty() ? vacant() : capitals(name));
  }
  if (int s = slotNumber(t.playerslot)) ui_.machine[s].setValue(true);
  selectSettings();
  ui_.lblcurrentplayer.setCaption(currentPlayer(kCurrentPlayer4, t.currentplayer));
  showStatistics(StatTexts::Opening);
}

void OptionsWindow::chooseSlot(int n) {
  const MachineTotals& t = program_.books.totals();
  program_.store.LoadPlayerRecordSelection(n);
  program_.historyFollowsRecord(n);
  ui_.player1.setFocus();
  program_.platform.loop.doEvents();
  // A choice or a close made meanwhile has the last word.
  if (form_->unloaded() || slotNumber(t.playerslot) != n) return;
  main_.showbank();
  setMainCaption();
  ui_.machine[n].setCaption(t.currentplayer.empty() ? vacant() : capitals(t.currentplayer));
  setDeleteCaption();
  ui_.lblcurrentplayer.setCaption(
      currentPlayer(t.games == 0 ? kCurrentPlayer4 : kCurrentPlayer3, t.currentplayer));
  showStatistics(StatTexts::SlotChosen);
  selectSettings();
}

void OptionsWindow::nameKeyPress(int16_t& key) {
  const MachineTotals& t = program_.books.totals();
  if (key != 13) {
    setDeleteCaption();
    return;
  }
  key = 0;  // Enter neither goes into the box nor beeps
  Control& box = ui_.player1;
  const std::string text = box.caption();
  if (text.empty() || characterCount(text) > 12) {
    const Texts& say = program_.platform.texts;
    //: The name box was empty, or held more than 12 characters, when Enter was pressed.
    program_.platform.dialogs.messageBox(kTitle,
                                         text.empty() ? say(ZV_TEXT("Options", "Nothing Entered"))
                                                      : say(ZV_TEXT("Options", "Name Too Long")),
                                         MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok);
    box.setCaption("");
    ui_.lblcurrentplayer.setCaption(currentPlayer(kCurrentPlayer2, t.currentplayer));
    return;
  }
  program_.books.setCurrentplayer(text);
  box.setCaption("");
  ui_.lblcurrentplayer.setCaption(currentPlayer(kCurrentPlayer2, t.currentplayer));
  main_.showbank();
  setMainCaption();
  if (int s = slotNumber(t.playerslot)) ui_.machine[s].setCaption(capitals(t.currentplayer));
  program_.store.SavePlayerRecord();
  setDeleteCaption();
}

void OptionsWindow::wincounterClick(int k) {
  program_.books.setWinroll(k == 1 ? 1 : 0);
  const Texts& say = program_.platform.texts;
  //: The option that shows, of the two, says whether wins are counted up.
  ui_.wincounter[1].setCaption(k == 1 ? say(ZV_TEXT("Options", "Wincounter ON")) : "");
  ui_.wincounter[2].setCaption(k == 1 ? "" : say(ZV_TEXT("Options", "Wincounter OFF")));
}

void OptionsWindow::setspeedClick(int k) {
  program_.books.setReelspeed(kSpeeds[k]);
  ui_.speedlab.setCaption(speedText(std::to_string(k + 1)));
}

void OptionsWindow::amtpayoutClick(int k) { program_.books.setMachinepay(kPayouts[k]); }

void OptionsWindow::screenSizeClick(float width, float height) {
  program_.display.SetScreenResolution(width, height);
  main_.moveMainWindowToCorner();
  closing();
}

void OptionsWindow::resetClick() {
  const MachineTotals& t = program_.books.totals();
  const MsgResult answer = program_.platform.dialogs.messageBox(
      kTitle,
      program_.platform.texts(
          ZV_TEXT("Options", "Are you sure you want to Delete Current Player's Details ?")),
      MsgIcon::Stop,
      MsgButtons::YesNo, MsgResult::No);
  if (answer == MsgResult::Yes) {
    program_.store.ResetPlayerTotals();
    program_.history.erase(main_.liveSlot());
    ui_.lblcurrentplayer.setCaption(currentPlayer(kCurrentPlayer3, t.currentplayer));
    showStatistics(StatTexts::Opening, true);
    // The credit displays stay blank until the credits next change.
    main_.blankBank();
  }
  closing();
}

void OptionsWindow::okClick() {
  const MachineTotals& t = program_.books.totals();
  program_.sounds.playsound(Snd::sndclick);
  program_.store.SavePlayerRecord();
  ui_.player1.setCaption("");
  main_.enableMainWindow();
  main_.showMainWindow();
  main_.hideWinLines();
  if (t.reelspeed == 0) program_.books.setReelspeed(1);
  closing();
}

void OptionsWindow::closing() {
  if (form_->unloaded()) return;
  const MachineTotals& t = program_.books.totals();
  program_.sounds.playsound(Snd::sndclick);
  main_.enableMainWindow();
  main_.hideWinLines();
  main_.disableDoubleUp();
  if (t.reelspeed == 0) program_.books.setReelspeed(1);
  program_.store.SavePlayerRecord();
  ui_.player1.setCaption("");
  main_.enableMainWindow();
  main_.showMainWindow();
  main_.hideWinLines();
  if (t.reelspeed == 0) program_.books.setReelspeed(1);
  form_->hide();
  form_->unload();
}

void OptionsWindow::selectSettings() {
  const MachineTotals& t = program_.books.totals();
  ui_.wincounter[t.winroll == 1 ? 1 : 2].setValue(true);
  if (int k = optionFor(kSpeeds, t.reelspeed); k >= 0) ui_.setspeed[k].setValue(true);
  if (int k = optionFor(kPayouts, t.machinepay); k >= 0) ui_.Amtpayout[k].setValue(true);
}

void OptionsWindow::showStatistics(StatTexts emptyTexts, bool numbersAlways) {
  const MachineTotals& t = program_.books.totals();
  // In the order of kStats.
  Control* const labels[6] = {&ui_.lblgames,   &ui_.lblwager,    &ui_.lbltotalwon,
                              &ui_.lblwinlose, &ui_.lblreturned, &ui_.lblinvested};
  const Texts& say = program_.platform.texts;
  if (t.games == 0 && !numbersAlways) {
    for (int i = 0; i < 6; ++i)
      labels[i]->setCaption(say(emptyTexts == StatTexts::Opening ? kStats[i].opening
                                                                 : kStats[i].slotChosen));
    return;
  }
  // Worked out wide, so that no balance or total can overflow on the way.
  const std::optional<int64_t> numbers[6] = {
      t.games,          t.wager, t.total, int64_t{t.bank} - t.amountinvested, returnedPercent(t),
      t.amountinvested,
  };
  for (int i = 0; i < 6; ++i)
    labels[i]->setCaption(
        say(kStats[i].withNumber) +
        (numbers[i] ? say.number(*numbers[i]).value_or(numberText(*numbers[i])) : std::string()));
}

void OptionsWindow::setDeleteCaption() {
  //: The button that sets the chosen slot's credits and statistics back to
  //: nothing; %1 is the player's name as typed.
  ui_.Btndeletedetails.setCaption(
      fill(program_.platform.texts(ZV_TEXT("Options", "Delete Currentplayer  (%1) Details")),
           {program_.books.totals().currentplayer}));
}

void OptionsWindow::setMainCaption() {
  main_.setPlayerCaption(
      playerCaption(program_.platform.texts, capitals(program_.books.totals().currentplayer)));
}

}  // namespace zv
