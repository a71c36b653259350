// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production platform: Qt for windows, timers, dialogs and the screen;
// SDL2_mixer for sound; the settings store is in platform/posix.
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>

#include "platform/services.h"

class QTimer;
class QWidget;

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

// With ZV_AUTO_ANSWER set (end-to-end tests), every message box is shown,
// written to the standard error and answered at once with its default button.
class QtDialogs : public Dialogs {
 public:
  // With a loop: a program that is ending shows no more boxes, and closes
  // the one that is open, so that nothing waits for an answer.
  explicit QtDialogs(EventLoop* loop = nullptr);
  MsgResult messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                       MsgButtons buttons, MsgResult defaultButton) override;

 private:
  EventLoop* loop_;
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

// Hands an address to the desktop's opener, xdg-open, as its one argument
// (never through a shell) and waits a moment for its verdict: an opener that
// cannot be started gives the system's error number, one that fails gives its
// exit status. An opener still running after waitMs has handed the address to
// a program that stays open (a browser started by it), which is success.
class QtShell : public Shell {
 public:
  explicit QtShell(int waitMs = 3000) : waitMs_(waitMs) {}
  bool open(const std::string& address, ShellError& error) override;

 private:
  int waitMs_;
};

// SDL2_mixer on one channel: a new sound cuts the old one off. Nothing is
// opened until the game unmutes it; the device is then opened in the
// background, once the first frame is on screen, and no sound ever waits
// for it: of the sounds asked for before it is open only the last one
// plays, if it is still fresh when the device opens (the start-up sound),
// the others are dropped. A device let go in a silence opens again for the
// next sound, which always plays: that opening is quick (measured by
// bench/sound_delay.sh), and a device kept open but paused would keep its
// audio thread waking just as often as a playing one. Without a device every
// sound is silence, and the sound libraries say nothing about it on the
// terminal.
class SdlSound : public SoundOutput {
 public:
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  void play(std::span<const uint8_t> waveImage) override;
  void stop() override;
  void setMuted(bool muted) override;
  void setVolume(int percent) override;

  // Resting: the device was open and has been let go in a silence; the next
  // sound opens it again.
  enum class State { Closed, Opening, Open, Resting, NoDevice };
  State state() const { return state_; }
  // Waits for an opening in progress to be done, the sound that waited for
  // it started, starting it now if it waits for the first frame (tests).
  void waitForDevice();
  // How old a sound asked for while the device first opens may be and still
  // play. The sound that opens a resting device plays however old it is.
  static constexpr int kFreshMs = 500;
  void setFreshFor(int ms) { freshMs_ = ms; }
  // A device kept open in silence keeps its audio thread waking dozens of
  // times a second: after this long without a sound it is let go.
  static constexpr int kRestMs = 3000;
  void setRestAfter(int ms) { restMs_ = ms; }

 private:
  void startOpening();
  void playNow(std::span<const uint8_t> waveImage);  // with mutex_ held, the device open
  void closeDevice();  // with mutex_ held
  void applyVolume();  // with the device open
  void armRest();      // from any thread
  void restIfSilent();
  std::mutex mutex_;
  std::thread opener_;
  std::atomic<State> state_{State::Closed};
  std::atomic<bool> wanted_{false};
  std::atomic<int> volume_{100};
  std::unordered_map<const uint8_t*, void*> chunks_;
  std::span<const uint8_t> pending_;  // the last sound asked for while opening
  std::span<const uint8_t> late_;     // that sound, played once the device opened
  std::chrono::steady_clock::time_point pendingAt_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for the deferred opening
  std::atomic<int> restMs_{kRestMs};
  std::atomic<int> freshMs_{kFreshMs};
  bool waking_ = false;  // this opening was asked for by a sound, at rest; with mutex_
  QTimer restTimer_;  // on the program's thread
};

}  // namespace zv::qt
