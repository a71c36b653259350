// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls and timers, by the game's names, resolved once
// when the layout is built. The procedures reach every control through these
// handles; only the builder and the binding know the names as text.
#include "platform/controls.h"

namespace zv {

struct MainControls {
  explicit MainControls(const Form& f);

  // Top strip: credits, win and last stake, Fast Money.
  Control& PANELBANK;
  Control& Lblcredit;
  Control& LABWIN;
  Control& lblwin;
  Control& LABLAST;
  Control& lbllast;
  Control& cmdfastmoney;

  // The reel windows Picture1..Picture5 and their strips reel1..reel5.
  Control& Picture1;
  Control& Picture2;
  Control& Picture3;
  Control& Picture4;
  Control& Picture5;
  Control& reel1;
  Control& reel2;
  Control& reel3;
  Control& reel4;
  Control& reel5;
  // Reel r's window and strip, r 1..5.
  Control& reelWindow(int r) const;
  Control& strip(int r) const;
  // The highlight boxes of the fifteen cells, the line indicators and the
  // win-line segments.
  ControlArray<1, 15> flasher;
  ControlArray<1, 20> l;
  ControlArray<1, 6> Lineflash;

  // Button rows.
  ControlArray<1, 5> payline;
  ControlArray<1, 6> play;
  Control& COINSIN;
  Control& doublebutton;
  Control& takewin;
  Control& SSPanel1;
  Control& spinsleft;

  // The gamble panel.
  Control& pandouble;
  Control& risklab;
  Control& lblsuit;
  Control& lblblackred;
  ControlArray<1, 4> suitbet;
  Control& piccardholder;
  Control& betred;
  Control& cancelbet;
  Control& betblack;
  ControlArray<1, 5> historypic;
  Control& gamblewin;
  Control& gamblelose;

  // Timers.
  Timer& Timer1;           // win-line display
  Timer& Timer2;           // Castles
  Timer& Timer4;           // Shields
  Timer& timerwild;        // wild badge
  Timer& Timerwincounter;  // win counter
  Timer& Timerrespin;      // the next spin of a free-spin run
};

}  // namespace zv
