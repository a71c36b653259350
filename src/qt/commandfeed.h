// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hook of the real window for the end-to-end tests, off unless its
// environment variable is set: their hands where the window system has no
// input device to drive the game with (a compositor without a seat).
//
// ZV_COMMANDS=FILE reads FILE as lines are appended to it, one command a
// line, and runs each on the game's thread as the window system would:
//   menu NAME             chooses the main window's menu command NAME as
//                         its item in the menu bar does (a command of the
//                         Sound menu too)
//   press FORM CONTROL    clicks a control of an open window with the mouse
//   maximise FORM         asks the window system to maximise a window, as
//                         the maximise button of its title bar does
//   maximise-late FORM    the same, its take-back reaching the compositor
//                         only after the compositor has answered it
//   close FORM            closes a window as its title bar's button does
//   say TEXT              writes TEXT and a line end to the standard output
// A command naming a window or control that is not there writes
// "command failed: LINE" to the standard error and is skipped.
#include <QTimer>
#include <memory>
#include <string>

namespace zv {
class Form;
}  // namespace zv

namespace zv::qt {

class QtWindows;

class CommandFeed {
 public:
  // Nothing when ZV_COMMANDS is not set.
  static std::unique_ptr<CommandFeed> fromEnvironment(QtWindows& windows, Form& main);
  void run(const std::string& command);

 private:
  CommandFeed(QtWindows& windows, Form& main, std::string path);
  void readOn();
  QtWindows& windows_;
  Form& main_;
  std::string path_;
  long long read_ = 0;   // bytes of the file taken so far
  std::string pending_;  // a line not yet ended
  QTimer timer_;
  bool running_ = false;
};

}  // namespace zv::qt
