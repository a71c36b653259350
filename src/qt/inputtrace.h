// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks of the real window for the end-to-end tests and benchmarks, off
// unless their environment variable is set.
//
// ZV_TRACE_INPUT=FILE appends to FILE, one line each, with the wall clock in
// nanoseconds (CLOCK_REALTIME, as `date +%s%N` reads it):
//   control FORM NAME X Y W H     where a control is on screen, for every
//                                 control with a click handler, as each
//                                 window first paints (and again on request)
//   menu FORM NAME X Y W H        where a command of the menu bar is
//   start NS WHAT now|waited      a press starts to run: at once, or after
//                                 waiting for an animation tick
//   drop NS WHAT                  a press is dropped
//   focus WINDOW                  the window that takes the keys changed:
//                                 a form's name, the class of another
//                                 window (a message box), or "-" for none;
//                                 written once the game holds it active,
//                                 so that keys sent after it reach it
//   rest NS TIMERS... | PRESSABLE...
//                                 the game came to rest: the main window's
//                                 running timers and its controls that a
//                                 player can press now (written when it
//                                 differs from the last such line, and
//                                 always once a press's handler is done)
// ZV_DRAWS=FILE makes the game's random draws those of FILE, one per word:
// "K/N" draws the K-th of N equal choices, a plain number in [0, 1) is the
// draw itself, "#" starts a comment to the end of its line. FILE is read as
// draws are needed, so a driver may append to it as it plays; when it holds
// no further draw, the draws are random.
#include <QMetaObject>
#include <deque>
#include <memory>
#include <string>

namespace zv {
class EventLoop;
class Form;
}  // namespace zv

namespace zv::qt {

class QtWindows;

class InputTrace {
 public:
  // Nothing when ZV_TRACE_INPUT is not set.
  static std::unique_ptr<InputTrace> fromEnvironment(EventLoop& loop, QtWindows& windows,
                                                     Form& main);
  ~InputTrace();
  // Where the controls and menu commands of a window are on screen.
  void windowShown(Form& form);
  // The game is at rest: its state, when it changed or a press ran since.
  // Written whenever the input gate goes idle, and once start-up is done
  // (an animation that rests wakes nothing that would write it).
  void rest();

 private:
  InputTrace(EventLoop& loop, QtWindows& windows, Form& main, int fd);
  void line(const std::string& text);
  EventLoop& loop_;
  QtWindows& windows_;
  Form& main_;
  int fd_;
  std::string lastRest_;
  bool pressRan_ = false;
  QMetaObject::Connection focus_;
  std::string lastFocus_;
};

// The draws of ZV_DRAWS; nothing when it is not set. A word that is no draw
// ends the program with a message naming it.
class ScriptedDraws {
 public:
  static std::unique_ptr<ScriptedDraws> fromEnvironment();
  // The next draw of the file, if it has one now.
  bool next(double& u);

 private:
  ScriptedDraws(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_;  // the file, open for good: it is read as it grows
  std::string pending_;  // a word not yet ended by a blank
  bool comment_ = false;
  long long read_ = 0;  // bytes of the file taken so far
  std::deque<double> ready_;
};

}  // namespace zv::qt
