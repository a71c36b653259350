// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window: choose, name and reset the player slots, read the
// live player's statistics, and set payout level, reel speed, win counter
// and screen size.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace zv {

class Valdoran;
struct Program;

// A name as the slot buttons and captions show it: in capitals (ASCII and
// the accented Latin letters), UTF-8 in and out.
std::string capitals(std::string_view name);
// The number of characters of a UTF-8 text.
size_t characterCount(std::string_view text);

class OptionsWindow {
 public:
  // Builds the window, hidden; load() opens it.
  explicit OptionsWindow(Valdoran& main);
  ~OptionsWindow();
  OptionsWindow(const OptionsWindow&) = delete;
  OptionsWindow& operator=(const OptionsWindow&) = delete;

  Form& form() { return *form_; }
  Control& c(std::string_view fullName) { return form_->control(fullName); }
  Control& c(std::string_view name, int index) { return form_->control(name, index); }

  // The load handler: shows the window and fills it from the live record.
  void load();

 private:
  enum class StatTexts { Opening, SlotChosen };

  void buildLayout();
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
  void hideFlashers();

  Valdoran& main_;
  Program& program_;
  std::unique_ptr<Form> form_;
};

}  // namespace zv
