// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs from the outside world. Production implements these
// with Qt, SDL2_mixer and the operating system; tests with doubles.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class Timer;

// Thrown by the test event loop when the game ends the program, so that no
// further statement of the handler runs. Not a std::exception on purpose:
// handler guards never swallow it.
struct ProgramEnded {
  int code = 0;
};

// What may come in through an event point. The game's handlers block on
// purpose: a spin runs inside its BET click, a gamble bet inside its click,
// and both let pending events run at a few points. Whatever arrives there
// would otherwise run a second handler inside the first. The gate lets one
// handler run at a time:
// - input from the player (a click, a typed key, a menu command) runs only
//   when no handler runs; input that arrives while one runs is dropped, as a
//   click on a disabled button is;
// - a timer tick always runs (the game's pauses expect its animations to go
//   on), but counts as a handler, so no input enters through its own event
//   points;
// - a request that must not be lost (closing a window, the system ending the
//   program) waits until the running handler is done, then runs as a handler.
// When the last running handler returns, the game is settled: onIdle runs.
class InputGate {
 public:
  bool busy() const { return depth_ > 0; }

  // Runs input from the player now, or drops it when a handler runs.
  bool admit(const std::function<void()>& handler) {
    if (busy()) return false;
    run(handler);
    return true;
  }
  // Runs a timer tick as a handler, whatever else runs.
  void tick(const std::function<void()>& handler) { run(handler); }
  // Runs action now when no handler runs, else once the running one is done.
  // owner names who asked, so that a window going away can take it back.
  void whenIdle(const void* owner, std::function<void()> action);
  void forget(const void* owner);

  // The program is asked to end: pauses no longer wait, so that what is in
  // progress settles at once.
  void hurry() {
    if (hurrying_) return;
    hurrying_ = true;
    if (onHurry) onHurry();
  }
  bool hurrying() const { return hurrying_; }

  std::function<void()> onIdle;
  std::function<void()> onHurry;  // the platform's part: closing message boxes

 private:
  void run(const std::function<void()>& handler);
  int depth_ = 0;
  bool hurrying_ = false;
  std::vector<std::pair<const void*, std::function<void()>>> waiting_;
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // The one gate of the program's windows.
  InputGate& gate() { return gate_; }
  // Lets pending window events (input, paints, due timers) run.
  virtual void doEvents() = 0;
  // Blocks the thread; nothing else runs meanwhile. Paints what changed first,
  // so that every animation frame is on screen before its pause.
  virtual void sleep(int milliseconds) = 0;
  // Milliseconds since some fixed point; monotonic.
  virtual int64_t nowMs() = 0;
  // Time of day in milliseconds, the clock the random generator reseeds from.
  virtual int64_t timeOfDayMs() = 0;
  // Milliseconds since 1970-01-01 00:00 UTC: the date and time of a game.
  virtual int64_t utcMs();
  // A timer was started, stopped or given a new interval.
  virtual void timerChanged(Timer& timer) = 0;
  virtual void timerDestroyed(Timer& timer) = 0;
  // Ends the program at once: no window's close handler, no further event.
  [[noreturn]] virtual void endProgram(int code) = 0;

 private:
  InputGate gate_;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseedFromClock() = 0;
  // Uniform in [0, 1).
  virtual double uniform() = 0;
};

enum class MsgIcon { None, Information, Stop, Question, Exclamation };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Modal message box; lines of the text are separated as given (CR or CR LF).
  virtual MsgResult messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                               MsgButtons buttons, MsgResult defaultButton) = 0;
};

// Per-user text settings addressed by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, empty when missing; nullopt when the store cannot be read.
  virtual std::optional<std::string> read(std::string_view app, std::string_view section,
                                          std::string_view key) = 0;
  // False when the value could not be written.
  virtual bool write(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
  // Makes what was written durable. Nothing on success; otherwise why it
  // could not be done, in plain words that name the file.
  virtual std::optional<std::string> flush() = 0;
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays a complete WAVE image from memory without waiting, cutting off the
  // sound still playing. The buffer outlives the sound.
  virtual void play(const std::vector<uint8_t>& waveImage) = 0;
  virtual void stop() = 0;
  // Muted, no sound device is open at all; unmuted, one is opened in the
  // background, and sounds are silence until it is.
  virtual void setMuted(bool muted) = 0;
  // Loudness in percent of full, 0 to 100.
  virtual void setVolume(int percent) = 0;
};

// The game's own files beside the player records: the game history of each
// slot in the per-user data folder, the program's settings in the per-user
// configuration folder, both in a folder of the game's. A file is only ever
// replaced whole: written beside itself, made durable, then renamed over the
// old one, so that it is never seen half written. Replacing and removing are
// done in the order asked, off the caller's thread; reading sees what was
// handed over last.
class GameFiles {
 public:
  enum class Folder { Config, Data };
  struct Text {
    std::optional<std::string> text;  // nullopt: there is no such file
    std::string error;                // not empty: the file could not be read
  };
  virtual ~GameFiles() = default;
  // name is a relative path such as "history/player1.jsonl".
  virtual Text read(Folder folder, std::string_view name) = 0;
  virtual void replace(Folder folder, std::string_view name, std::string text) = 0;
  virtual void remove(Folder folder, std::string_view name) = 0;
  // What failed since the last call, naming the file, in plain words;
  // nothing when all went well. Does not wait.
  virtual std::optional<std::string> failure() = 0;
  // Waits until everything handed over is done.
  virtual void settle() = 0;
  // Where a file is kept, for the player's eyes.
  virtual std::string pathOf(Folder folder, std::string_view name) = 0;
};

class Resources {
 public:
  virtual ~Resources() = default;
  virtual std::optional<std::vector<uint8_t>> load(std::string_view type,
                                                   std::string_view name) = 0;
};

// One display mode as the display services see it; only the fields the game
// writes matter, the rest is what the enumeration put there.
struct DisplayMode {
  uint32_t fields = 0;
  uint32_t pelsWidth = 0;
  uint32_t pelsHeight = 0;
  uint32_t bitsPerPel = 0;
  uint32_t displayFrequency = 0;
};

enum class MousePointer { Default, Hourglass };

class Display {
 public:
  virtual ~Display() = default;
  // Horizontal logical pixels per inch; nullopt when it cannot be measured.
  virtual std::optional<int32_t> logicalDpiX() = 0;
  // Mode i of the current display into mode; false past the last one.
  virtual bool enumMode(int i, DisplayMode& mode) = 0;
  // Requests a mode; width and height 0 ask for the user's stored mode.
  virtual void changeMode(const DisplayMode& mode) = 0;
  virtual void setMousePointer(MousePointer pointer) = 0;
};

// Why an address could not be opened: the system's error number for the
// failed open (or the exit status of the program that tried it) and the same
// in words.
struct ShellError {
  int32_t code = 0;
  std::string text;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens an address with the desktop's handler; on failure returns false and
  // says why in error.
  virtual bool open(const std::string& address, ShellError& error) = 0;
};

class Form;

// Puts a window of the model on screen (the Qt binding) or nowhere (tests).
class Windows {
 public:
  virtual ~Windows() = default;
  // Called once a window's layout is complete, before it is first shown.
  virtual void attach(Form& form) = 0;
};

struct Platform {
  EventLoop& loop;
  RandomSource& random;
  Dialogs& dialogs;
  SettingsStore& store;
  SoundOutput& sound;
  Resources& resources;
  Display& display;
  Shell& shell;
  Windows& windows;
  GameFiles& files;
};

}  // namespace zv
