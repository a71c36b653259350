// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pay-table window: the pay schedule as one picture, and a close button.
#include <memory>
#include <string_view>

#include "platform/controls.h"

namespace zv {

class Valdoran;

class PaytableWindow {
 public:
  // Builds the window; the menu shows it.
  explicit PaytableWindow(Valdoran& main);
  ~PaytableWindow();
  PaytableWindow(const PaytableWindow&) = delete;
  PaytableWindow& operator=(const PaytableWindow&) = delete;

  Form& form() { return *form_; }
  Control& c(std::string_view fullName) { return form_->control(fullName); }

  // Places the window at the top-left corner of the screen.
  void CenterForm();

 private:
  void buildLayout();
  void unloadClick();
  void closeHandler();

  Valdoran& main_;
  std::unique_ptr<Form> form_;
};

}  // namespace zv
