// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pay-table window: the pay schedule as one picture, and a close button.
#include <memory>

#include "platform/controls.h"
#include "platform/texts.h"

namespace zv {

class MainWindowLink;
struct Program;

class PaytableWindow {
 public:
  // The window's controls, found once as the window is built.
  struct Controls {
    Control& btnunloadpays;
  };

  // Builds the window; the menu shows it.
  PaytableWindow(Program& program, MainWindowLink& main);
  ~PaytableWindow();
  PaytableWindow(const PaytableWindow&) = delete;
  PaytableWindow& operator=(const PaytableWindow&) = delete;

  Form& form() { return *form_; }

  // Places the window at the top-left corner of the screen.
  void CenterForm();

 private:
  Controls buildLayout();
  void unloadClick();
  void closeHandler();

  MainWindowLink& main_;
  const Texts& texts_;
  std::unique_ptr<Form> form_;
  Controls ui_;
};

}  // namespace zv
