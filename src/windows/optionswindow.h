// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window: choose, name and reset the player slots, read the
// live player's statistics, and set payout level, reel speed, win counter
// and screen size.
#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/texts.h"

namespace zv {

class MainWindowLink;
struct Program;

class OptionsWindow {
 public:
  // The controls the window's procedures use, found once as the window is
  // built.
  struct Controls {
    Control& player1;
    Control& lblcurrentplayer;
    ControlArray<1, 6> machine;
    // The statistics.
    Control& lblgames;
    Control& lblwager;
    Control& lbltotalwon;
    Control& lblwinlose;
    Control& lblreturned;
    Control& lblinvested;
    Control& Btndeletedetails;
    Control& btnokplayer;
    ControlArray<1, 2> wincounter;
    Control& SSOption1;
    Control& SSOption2;
    ControlArray<0, 4> setspeed;
    Control& speedlab;
    ControlArray<0, 2> Amtpayout;
  };

  // Builds the window, hidden; load() opens it.
  OptionsWindow(Program& program, MainWindowLink& main);
  ~OptionsWindow();
  OptionsWindow(const OptionsWindow&) = delete;
  OptionsWindow& operator=(const OptionsWindow&) = delete;

  Form& form() { return *form_; }

  // The load handler: shows the window and fills it from the live record.
  void load();

 private:
  enum class StatTexts { Opening, SlotChosen };
  // The texts with the player's name or the speed in them.
  std::string currentPlayer(const SourceText& text, const std::string& name) const;
  std::string vacant() const;
  std::string speedText(const std::string& speed) const;

  Controls buildLayout();
  void chooseSlot(int n);
  void nameKeyPress(int16_t& key);
  void wincounterClick(int k);
  void setspeedClick(int k);
  void amtpayoutClick(int k);
  void screenSizeClick(float width, float height);
  void resetClick();
  void okClick();
  // Every way of closing the window ends here.
  void closing();

  void selectSettings();
  // The six statistics labels; before the first game they show the given
  // texts without numbers, unless numbersAlways.
  void showStatistics(StatTexts emptyTexts, bool numbersAlways = false);
  void setDeleteCaption();
  void setMainCaption();

  MainWindowLink& main_;
  Program& program_;
  std::unique_ptr<Form> form_;
  Controls ui_;
};

}  // namespace zv
