// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production platform's event loop and timers, its random draws, the
// recordings it carries and the screen, on Qt. Its other services have rooms
// of their own: message boxes (messagebox.h), sound (sdlsound.h), the shell
// (shell.h), the windows (qtwindows.h), the settings store (platform/posix).
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>
#include <random>
#include <unordered_map>

#include "platform/services.h"

class QTimer;

namespace zv::qt {

class QtWindows;

class QtEventLoop : public EventLoop {
 public:
  explicit QtEventLoop(QtWindows& windows);
  ~QtEventLoop() override;
  void letEventsRun() override;
  int64_t nowMs() override;
  int64_t timeOfDayMs() override;
  void timerChanged(Timer& timer) override;
  void timerDestroyed(Timer& timer) override;
  [[noreturn]] void endProgram(int code) override;
  // Run before the process ends (the store's flush).
  std::function<void()> beforeExit;
  // The kind of Qt timer that runs a timer of the game's of this interval:
  // a pause the player waits through (from kFeltIntervalMs on) and a timer
  // quicker than a frame are kept to the millisecond; an animation's tick
  // may be coarse, so that its wake-ups fall together with others.
  static constexpr int kFeltIntervalMs = 1000;
  static Qt::TimerType timerTypeFor(int intervalMs);
  // The kind of the Qt timer that runs timer, none before it first started (tests).
  std::optional<Qt::TimerType> timerTypeOf(const Timer& timer) const;

 protected:
  void showFrame(int milliseconds) override;
  void pauseFor(int64_t microseconds) override;
  int64_t paceClockUs() override;

 private:
  void tick(Timer& timer);
  QtWindows& windows_;
  QElapsedTimer clock_;
  std::unordered_map<Timer*, QTimer*> timers_;
  bool paused_ = false;  // the running tick paused the thread
};

class QtRandom : public RandomSource {
 public:
  // Seeded from the system's entropy source; or from a given seed, so that
  // a statistical check of the generator can be repeated.
  explicit QtRandom(EventLoop& loop);
  QtRandom(EventLoop& loop, uint64_t seed);
  void reseedFromClock() override;
  double uniform() override;
  // Where draws come from before the random ones (end-to-end tests): true
  // with a draw, false when it has none.
  std::function<bool(double&)> script;

 private:
  EventLoop& loop_;
  std::mt19937_64 engine_;
};

// The folder of the user's settings: $XDG_CONFIG_HOME, by default ~/.config
// (platform/posix/homes.h); nothing when there is no home to find it in.
std::optional<std::string> settingsFolder();

class QtResources : public Resources {
 public:
  std::optional<ResourceBytes> load(std::string_view type, std::string_view name) override;
};

class QtDisplay : public Display {
 public:
  explicit QtDisplay(QtWindows& windows) : windows_(windows) {}
  std::optional<int32_t> logicalDpiX() override;
  bool enumMode(int i, DisplayMode& mode) override;
  void changeMode(const DisplayMode& mode) override;
  void setMousePointer(MousePointer pointer) override;

 private:
  QtWindows& windows_;
  bool busyCursor_ = false;
};

}  // namespace zv::qt
