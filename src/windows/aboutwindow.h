// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the game's title and a button that opens its web page.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/services.h"

namespace zv {

class MainWindowLink;
struct Program;

// The web page that the link button opens; chosen when the game is built.
extern const char* const kLinkAddress;

// The text of lblTitle: the product name, its version and its makers.
std::string aboutTitleText(const Texts& texts);

// Hands an address to the user's browser, with the hourglass meanwhile; a
// failure is reported with the address, the system's error number for the
// failed open and its meaning.
void OpenLink(Platform& platform, const std::string& address);

class AboutWindow {
 public:
  // The window's controls, found once as the window is built.
  struct Controls {
    Control& picIcon;
    Control& lblTitle;
    Control& cmdOK;
    Control& Label2;
    Control& cmdmorwen;
  };

  // Builds the window and runs its load handler; the menu shows it.
  AboutWindow(Program& program, MainWindowLink& main);
  ~AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  Form& form() { return *form_; }
  Controls& ui() { return ui_; }

  // The window's outer height in twips, title bar and borders included.
  void setHeight(int32_t twips);
  // Places the window at the top-left corner of the screen.
  void centreform();

 private:
  Controls buildLayout();
  void load();
  void okClick();
  void closeHandler();
  void keyPress(int16_t& key);

  Program& program_;
  MainWindowLink& main_;
  std::unique_ptr<Form> form_;
  Controls ui_;
};

}  // namespace zv
