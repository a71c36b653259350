// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at their places, in twips.
#include "game/valdoran.h"
#include "platform/artcatalog.h"
#include "program/colours.h"
#include "program/fonts.h"

namespace zv {

namespace {
using namespace colours;

// One picture button of the bottom rows: the control's name, its index within its control array (0
// for a single control), its place and size in twips, and the art name that localArt looks up
// through the texts.
struct ButtonSpec {
  const char* name;
  int index;
  int32_t left, top, width, height;
  const char* picture;
};
}  // namespace

// Fills the form behind form_ with its menus, controls and timers, then returns that same form.
// Each child is added after the control it sits in and is given that control's address: the strips
// and highlight boxes come after their reel window, and the gamble controls after pandouble.
// Positions of children are measured inside their parent.
const Form& Valdoran::buildLayout() {
  Form& f = *form_;
  // The texts are handed to the form first; every localArt call below chooses its art through the
  // same texts.
  f.setTexts(program_.platform.texts);
  // Client size in twips. The right line indicators end at 9040 + 450 = 9490 and the BET row at
  // 6000 + 600 = 6600, both inside 9645 by 6615.
  f.setClientSize(9645, 6615);
  // 0x00FFFFFF is kWhite, in the &H00BBGGRR& order that colours.h uses.
  f.backColour = 0x00FFFFFF;
  f.background = Picture{localArt("background", program_.platform.texts)};
  f.icon = Picture{"icon"};
  f.font = comic(8.25);
  f.fixedDialog = true;
  f.setCaption("zuruv_Valdoran");
  // Key preview is on from the start. coinsClick and fastMoneyClick turn it on again after their
  // clicks.
  f.setKeyPreview(true);

  //: The commands of the menu bar; the letter after & is the one that opens
  //: it with Alt. Choose letters so that no two commands of the bar share one
  //: (About, Paytable, Options, Exit, History, Sound, View, Help).
  f.addMenu("mnuabout", say(ZV_TEXT("Menu", "&about")));
  f.addMenu("mnuptble", say(ZV_TEXT("Menu", "&Paytable")));
  f.addMenu("mnuplayer", say(ZV_TEXT("Menu", "Options")));
  f.addMenu("mnuexit", say(ZV_TEXT("Menu", "&exit")));
  // Beyond the four commands: the game's history and the sound.
  f.addMenu("mnuhistory", say(ZV_TEXT("Menu", "&History")));
  f.addMenu("mnusound", say(ZV_TEXT("Menu", "&Sound")));
  //: Sound menu: no sound at all.
  f.addMenuItem("mnusound", "mnumute", say(ZV_TEXT("Menu", "&Mute"))).checkable = true;
  // Adds one checkable item per volume level. A level of 50 would be named "mnuvolume50" and read
  // "Volume 50 %".
  for (const int level : kVolumeLevels) {
    //: Sound menu: the loudness, %1 in percent.
    MenuItem& m = f.addMenuItem("mnusound", "mnuvolume" + std::to_string(level),
                                fill(say(ZV_TEXT("Menu", "Volume %1 %")), {std::to_string(level)}));
    m.checkable = true;
    // Only the first level gets a separator, which sets the volumes apart from Mute.
    m.separatorBefore = level == kVolumeLevels[0];
  }
  // What every desktop program has: the window filling the screen, and a
  // handbook.
  //: The View and Help menus of the menu bar; their letters must differ from
  //: the other commands' of the bar too.
  f.addMenu("mnuview", say(ZV_TEXT("Menu", "&View")));
  // fullScreenMenu flips the window preference and sets this item's check by its name
  // "mnufullscreen".
  MenuItem& full =
      f.addMenuItem("mnuview", "mnufullscreen", say(ZV_TEXT("Menu", "&Full Screen")));
  full.checkable = true;
  full.shortcut = "F11";
  f.addMenu("mnuhelp", say(ZV_TEXT("Menu", "He&lp")));
  // F1 opens the handbook through helpMenu.
  f.addMenuItem("mnuhelp", "mnuhowtoplay", say(ZV_TEXT("Menu", "&How to Play"))).shortcut = "F1";
  f.addMenuItem("mnuhelp", "mnukeys", say(ZV_TEXT("Menu", "&Keyboard Shortcuts")));

  // Top strip.
  auto label = [&](const char* name, int32_t l, int32_t t, int32_t w, int32_t h, Font font,
                   Colour colour, bool autosize, Align align) -> Control& {
    // Labels built here are transparent. The autosize ones are given 0 width and height, and their
    // captions set their size.
    Control& c = f.add(ControlKind::Label, name, 0, nullptr, l, t, w, h);
    c.font = font;
    c.foreColour = colour;
    c.transparent = true;
    c.autoSize = autosize;
    c.align = align;
    return c;
  };
  label("PANELBANK", 800, 200, 0, 0, comic(14.25), kDarkBlue, true, Align::Left).setCaption(" ");
  label("Lblcredit", 1800, 0, 1095, 255, comic(9.75), kBlue, false, Align::Left);
  label("LABWIN", 3500, 200, 0, 0, comic(14.25), kDarkBlue, true, Align::Centre).setCaption(" ");
  label("lblwin", 4000, 0, 855, 255, comic(9.75), kBlue, false, Align::Left);
  label("LABLAST", 5200, 200, 1080, 350, comic(14.25), kDarkBlue, false, Align::Centre)
      .setCaption(" ");
  label("lbllast", 6720, 0, 735, 255, comic(9.75), kBlue, false, Align::Left);
  // The Fast Money button sits at the right of the top strip. setBetting and showBetting enable it
  // and show it along with the bet buttons.
  f.add(ControlKind::PictureButton, "cmdfastmoney", 0, nullptr, 6480, 360, 2175, 315)
      .setPicture(Picture{localArt("btn-fastmoney", program_.platform.texts)});

  // Reel windows, each with its strip and three highlight boxes.
  struct ReelSpec {
    // stripTop is the strip's offset in its window, and boxes are the flasher indices of the
    // window's three cells from top to bottom.
    const char* window;
    int32_t left;
    Colour back;
    int32_t stripTop;
    std::array<int, 3> boxes;
  };
  // The box numbers run down reels 1, 3 and 5 and up reels 2 and 4. Flasher 1..15 therefore snakes
  // through the columns: reel 2 shows 4 at the bottom and 6 at the top. Reel 1 is orange with its
  // strip at 0; the others are red at -45.
  const ReelSpec reels[5] = {
      {"Picture1", 800, kOrange, 0, {1, 2, 3}},    {"Picture2", 2440, kRed, -45, {6, 5, 4}},
      {"Picture3", 4090, kRed, -45, {7, 8, 9}},    {"Picture4", 5750, kRed, -45, {12, 11, 10}},
      {"Picture5", 7390, kRed, -45, {13, 14, 15}},
  };
  for (int r = 0; r < 5; ++r) {
    const ReelSpec& s = reels[r];
    // Each window is 1500 wide and 4500 tall, which is three cells of 1500 twips. Its 43500-tall
    // strip holds 29 such cells.
    Control& win = f.add(ControlKind::PictureBox, s.window, 0, nullptr, s.left, 790, 1500, 4500);
    win.backColour = s.back;
    const std::string strip = "reel" + std::to_string(r + 1);
    f.add(ControlKind::Image, strip, 0, &win, 0, s.stripTop, 1500, 43500)
        .setPicture(Picture{strip});
    for (int k = 0; k < 3; ++k) {
      // Box k sits at top 0, 1500 or 3000, over one visible cell. The boxes are hidden here, and
      // paylineClick hides all fifteen again.
      Control& box =
          f.add(ControlKind::PictureBox, "flasher", s.boxes[k], &win, 0, 1500 * k, 1500, 1500);
      box.setVisible(false);
    }
  }

  // Line indicators, left and right columns from top to bottom.
  const int32_t tops[10] = {720, 1180, 1650, 2110, 2580, 3040, 3510, 3970, 4440, 4900};
  const int leftColumn[10] = {4, 2, 6, 8, 9, 1, 10, 7, 3, 5};
  const int rightColumn[10] = {12, 14, 18, 11, 15, 17, 20, 13, 16, 19};
  for (int k = 0; k < 10; ++k) {
    // image(n) is the picture of a played line. paylineClick gives the lines beyond linesplayed
    // image(n + kLines) instead.
    f.add(ControlKind::Image, "l", leftColumn[k], nullptr, 120, tops[k], 450, 450)
        .setPicture(linepics.image(leftColumn[k]));
    f.add(ControlKind::Image, "l", rightColumn[k], nullptr, 9040, tops[k], 450, 450)
        .setPicture(linepics.image(rightColumn[k]));
  }

  // Win-line segments, drawn on the window's surface beneath the reels.
  for (int k = 1; k <= 6; ++k) {
    // The six segments start hidden with no size. Only their width, 6 pixels, is set here.
    Control& line = f.add(ControlKind::LineShape, "Lineflash", k, nullptr, 0, 0, 0, 0);
    line.lineWidthPixels = 6;
    line.setVisible(false);
  }

  // Button rows.
  const ButtonSpec buttons[] = {
      {"payline", 1, 135, 5400, 1305, 600, "btn-play1"},
      {"payline", 2, 1450, 5400, 1310, 600, "btn-play5"},
      {"payline", 3, 2770, 5400, 1305, 600, "btn-play10"},
      {"payline", 4, 4090, 5400, 1310, 600, "btn-play15"},
      {"payline", 5, 5415, 5400, 1305, 600, "btn-play20"},
      {"COINSIN", 0, 6735, 5400, 1360, 600, "btn-coins"},
      {"doublebutton", 0, 8100, 5400, 1400, 1200, "btn-doubleup"},
      {"play", 1, 135, 6000, 1305, 600, "btn-bet1"},
      {"play", 2, 1450, 6000, 1310, 600, "btn-bet2"},
      {"play", 3, 2770, 6000, 1305, 600, "btn-bet3"},
      {"play", 4, 4090, 6000, 1305, 600, "btn-bet5"},
      {"play", 5, 5415, 6000, 1305, 600, "btn-bet10"},
      {"play", 6, 6735, 6000, 1360, 600, "btn-bet20"},
      {"takewin", 0, 5520, 5640, 2115, 600, "btn-takewin"},
  };
  // payline 1..5 map through kLinesFor to 1, 5, 10, 15 and 20 lines. play 1..6 map through kBetFor
  // to 1, 2, 3, 5, 10 and 20 per line, matching each button's art.
  for (const ButtonSpec& b : buttons)
    f.add(ControlKind::PictureButton, b.name, b.index, nullptr, b.left, b.top, b.width, b.height)
        .setPicture(Picture{localArt(b.picture, program_.platform.texts)});
  f.control("takewin").setVisible(false);
  // DOUBLE UP waits for a win to gamble, as it does after a losing spin.
  f.control("doublebutton").setEnabled(false);

  // playClick and keyPress show this panel when the stake is more than the bank; coinsClick and
  // fastMoneyClick hide it.
  Control& panel = f.add(ControlKind::Panel, "SSPanel1", 0, nullptr, 2280, 2640, 4935, 615);
  //: Shown across the reels when the stake is more than the credits.
  panel.setCaption(say(ZV_TEXT("MainWindow", "Not enough credit !")));
  panel.font = comic(14.25);
  panel.backColour = 0x00C0C0C0;
  panel.align = Align::Centre;
  panel.setVisible(false);

  // spinsleft is autosized and centred, so it starts with no size.
  Control& left = f.add(ControlKind::Label, "spinsleft", 0, nullptr, 3795, 5700, 0, 0);
  left.font = Font{"Times New Roman", 21.75, true};
  left.foreColour = kBrown;
  left.transparent = true;
  left.autoSize = true;
  left.align = Align::Centre;

  // The gamble panel and its controls, hidden until Double Up.
  Control& pan = f.add(ControlKind::PictureBox, "pandouble", 0, nullptr, 2400, 0, 3840, 5280);
  pan.backColour = 0x00C00000;
  pan.setPicture(Picture{"gamble-panel"});
  pan.setVisible(false);
  // From here on, each gamble control is added with &pan, so its place is measured inside the 3840
  // by 5280 panel.
  Control& risk = f.add(ControlKind::Label, "risklab", 0, &pan, 540, 120, 2895, 450);
  risk.font = comic(18);
  risk.foreColour = kBlue;
  risk.transparent = true;
  risk.align = Align::Centre;
  Control& suit = f.add(ControlKind::Label, "lblsuit", 0, &pan, 240, 500, 3255, 255);
  suit.foreColour = 0x00800000;
  suit.transparent = true;
  suit.setVisible(false);
  Control& blackred = f.add(ControlKind::Label, "lblblackred", 0, &pan, 240, 720, 2055, 255);
  blackred.foreColour = 0x00000000;
  blackred.transparent = true;
  // The four suit buttons sit at the corners around the card holder, which is 1560 by 2355 at
  // (1080, 1080).
  const int32_t suitPlaces[4][2] = {{240, 1080}, {2680, 1080}, {240, 2640}, {2680, 2640}};
  // Suit k shows card image k + 5, so images 6..9. The holder shows image 5, and keepGambleStep
  // names a card by historycard - 5.
  for (int k = 1; k <= 4; ++k)
    f.add(ControlKind::PictureButton, "suitbet", k, &pan, suitPlaces[k - 1][0],
          suitPlaces[k - 1][1], 810, 810)
        .setPicture(imagelistcards.image(k + 5));
  Control& card = f.add(ControlKind::Image, "piccardholder", 0, &pan, 1080, 1080, 1560, 2355);
  card.border = true;
  card.setPicture(imagelistcards.image(5));
  f.add(ControlKind::PictureButton, "betred", 0, &pan, 60, 3480, 1020, 450)
      .setPicture(Picture{localArt("btn-red", program_.platform.texts)});
  f.add(ControlKind::PictureButton, "cancelbet", 0, &pan, 1100, 3480, 1560, 450)
      .setPicture(Picture{localArt("btn-gambletake", program_.platform.texts)});
  f.add(ControlKind::PictureButton, "betblack", 0, &pan, 2680, 3480, 1020, 450)
      .setPicture(Picture{localArt("btn-black", program_.platform.texts)});
  // The five past-card pictures stand 600 twips apart, at lefts 360, 960, 1560, 2160 and 2760, and
  // start hidden.
  for (int k = 1; k <= 5; ++k)
    f.add(ControlKind::PictureButton, "historypic", k, &pan, 360 + 600 * (k - 1), 3960, 495, 495)
        .setVisible(false);
  Control& history = f.add(ControlKind::Label, "Lblpasthistory", 0, &pan, 600, 4440, 2535, 300);
  //: Gamble panel: under the cards drawn before.
  history.setCaption(say(ZV_TEXT("Gamble", "past history")));
  history.align = Align::Centre;
  history.transparent = true;
  history.foreColour = kRed;
  history.font = comic(9.75);
  f.add(ControlKind::Image, "gamblewin", 0, &pan, 700, 5000, 2250, 450)
      .setPicture(Picture{localArt("banner-win", program_.platform.texts)});
  f.control("gamblewin").setVisible(false);
  f.add(ControlKind::Image, "gamblelose", 0, &pan, 720, 5040, 2250, 450)
      .setPicture(Picture{localArt("banner-lose", program_.platform.texts)});
  f.control("gamblelose").setVisible(false);

  // Timers.
  f.addTimer("Timer1", 50, false);
  f.addTimer("Timer2", 50, false);
  f.addTimer("Timer4", 50, false);
  // The wild-badge timer is the only timer added with true as its last argument.
  f.addTimer("timerwild", 50, true);
  // The win counter ticks at an interval of 1, the shortest of the timers.
  f.addTimer("Timerwincounter", 1, false);
  // The next spin of a free-spin run is a spin like a BET click's: no
  // input comes in while it turns.
  f.addTimer("Timerrespin", 4000, false).playsGame = true;
  // The caller gets the form it can resolve control names from.
  return f;
}

}  // namespace zv

namespace zv {

// Resolves every control once, by its text name. Single controls come from f.control, arrays from
// their shared name, and timers from timerOf. Every name looked up here must already have been
// added by buildLayout, so the form must be built before this runs.
MainControls::MainControls(const Form& f)
    : PANELBANK(f.control("PANELBANK")),
      Lblcredit(f.control("Lblcredit")),
      LABWIN(f.control("LABWIN")),
      lblwin(f.control("lblwin")),
      LABLAST(f.control("LABLAST")),
      lbllast(f.control("lbllast")),
      cmdfastmoney(f.control("cmdfastmoney")),
      Picture1(f.control("Picture1")),
      Picture2(f.control("Picture2")),
      Picture3(f.control("Picture3")),
      Picture4(f.control("Picture4")),
      Picture5(f.control("Picture5")),
      reel1(f.control("reel1")),
      reel2(f.control("reel2")),
      reel3(f.control("reel3")),
      reel4(f.control("reel4")),
      reel5(f.control("reel5")),
      flasher(f, "flasher"),
      l(f, "l"),
      Lineflash(f, "Lineflash"),
      payline(f, "payline"),
      play(f, "play"),
      COINSIN(f.control("COINSIN")),
      doublebutton(f.control("doublebutton")),
      takewin(f.control("takewin")),
      SSPanel1(f.control("SSPanel1")),
      spinsleft(f.control("spinsleft")),
      pandouble(f.control("pandouble")),
      risklab(f.control("risklab")),
      lblsuit(f.control("lblsuit")),
      lblblackred(f.control("lblblackred")),
      suitbet(f, "suitbet"),
      piccardholder(f.control("piccardholder")),
      betred(f.control("betred")),
      cancelbet(f.control("cancelbet")),
      betblack(f.control("betblack")),
      historypic(f, "historypic"),
      gamblewin(f.control("gamblewin")),
      gamblelose(f.control("gamblelose")),
      Timer1(timerOf(f, "Timer1")),
      Timer2(timerOf(f, "Timer2")),
      Timer4(timerOf(f, "Timer4")),
      timerwild(timerOf(f, "timerwild")),
      Timerwincounter(timerOf(f, "Timerwincounter")),
      Timerrespin(timerOf(f, "Timerrespin")) {}

// Reel r in 1..5 is element r - 1. at() throws std::out_of_range for any other r: r = 0 wraps to
// the largest size_t, and r = 6 is index 5.
Control& MainControls::reelWindow(int r) const {
  const std::array<Control*, 5> windows = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5};
  return *windows.at(static_cast<size_t>(r - 1));
}

// The same mapping as reelWindow, but over reel1..reel5. Any r outside 1..5 throws
// std::out_of_range.
Control& MainControls::strip(int r) const {
  const std::array<Control*, 5> strips = {&reel1, &reel2, &reel3, &reel4, &reel5};
  return *strips.at(static_cast<size_t>(r - 1));
}

}  // namespace zv
