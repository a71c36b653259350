// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs from the outside world. Production implements these
// with Qt, SDL2_mixer and the operating system; tests with doubles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inputgate.h"
#include "platform/texts.h"

namespace zv {

class Timer;

// Thrown by the test event loop when the game ends the program, so that no
// further statement of the handler runs. Not a std::exception on purpose:
// handler guards never swallow it.
struct ProgramEnded {
  int code = 0;
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // The one gate of the program's windows.
  InputGate& gate() { return gate_; }
  // Lets pending window events (input, paints, due timers) run: an event
  // point, where the gate decides what comes in.
  void doEvents() {
    gate_.eventPoint();
    letEventsRun();
  }
  // Blocks the thread; nothing else runs meanwhile. Paints what changed first,
  // so that every animation frame is on screen before its pause. The pause
  // sets the pace from one frame to the next: what the paint took comes off
  // it (never below nothing), so that a spin lasts its pauses however much
  // its frames cost to paint. A program that is ending settles what is in
  // progress without its pauses.
  void sleep(int milliseconds) {
    const int64_t begun = paceClockUs();
    showFrame(milliseconds);
    if (milliseconds <= 0 || gate_.hurrying()) return;
    pauseFor(pauseLeftUs(milliseconds, paceClockUs() - begun));
  }
  // What is left of a pause of ms milliseconds once spentUs microseconds
  // of it have gone.
  static int64_t pauseLeftUs(int milliseconds, int64_t spentUs) {
    const int64_t left = int64_t{milliseconds} * 1000 - spentUs;
    return left > 0 ? left : 0;
  }
  // Milliseconds since some fixed point; monotonic.
  virtual int64_t nowMs() = 0;
  // Time of day in milliseconds, the clock the random generator reseeds from.
  virtual int64_t timeOfDayMs() = 0;
  // Milliseconds since 1970-01-01 00:00 UTC: the date and time of a game.
  virtual int64_t utcMs();
  // A timer was started, stopped or given a new interval.
  virtual void timerChanged(Timer& timer) = 0;
  virtual void timerDestroyed(Timer& timer) = 0;
  // The platform's part of doEvents.
  virtual void letEventsRun() = 0;
  // Ends the program at once: no window's close handler, no further event.
  [[noreturn]] virtual void endProgram(int code) = 0;

 protected:
  // The platform's parts of sleep: bringing the frame of a pause of
  // `milliseconds` on screen; then blocking for what is left of the pause
  // (possibly nothing; the pause still holds the thread); and the clock the
  // pace is kept by, in microseconds, monotonic.
  virtual void showFrame(int milliseconds) = 0;
  virtual void pauseFor(int64_t microseconds) = 0;
  virtual int64_t paceClockUs() { return nowMs() * 1000; }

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
  // Where an application's values are kept, for the player's eyes.
  virtual std::string where(std::string_view app) { return std::string(app) + ".ini"; }
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays a complete WAVE image from memory without waiting, cutting off the
  // sound still playing. The bytes outlive the sound.
  virtual void play(std::span<const uint8_t> waveImage) = 0;
  virtual void stop() = 0;
  // Muted, no sound device is open at all; unmuted, one is opened in the
  // background, and sounds are silence until it is.
  virtual void setMuted(bool muted) = 0;
  // Loudness in percent of full, 0 to 100.
  virtual void setVolume(int percent) = 0;
};

// The game's own files beside the player records: the game history of each
// slot in the per-user data folder, the program's settings in the per-user
// configuration folder, both in a folder of the game's. A file is replaced
// whole (written beside itself, made durable, then renamed over the old one,
// so that it is never seen half written) or added to at its end (made
// durable; an addition cut short is taken back, so the file never ends in a
// torn piece of one). Replacing, adding and removing are done in the order
// asked, off the caller's thread; reading sees what was handed over last.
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
  // Adds text at the end of the file, made durable; one cut short is undone.
  virtual void append(Folder folder, std::string_view name, std::string text) = 0;
  virtual void remove(Folder folder, std::string_view name) = 0;
  // What failed since the last call, naming the file, in plain words;
  // nothing when all went well. Does not wait.
  virtual std::optional<std::string> failure() = 0;
  // Waits until everything handed over is done.
  virtual void settle() = 0;
  // Where a file is kept, for the player's eyes.
  virtual std::string pathOf(Folder folder, std::string_view name) = 0;
};

// The bytes of one resource: either the program's own, which last as long
// as it runs and are not copied, or a copy held here. Copies of a
// ResourceBytes share the same bytes.
class ResourceBytes {
 public:
  ResourceBytes() = default;
  explicit ResourceBytes(std::vector<uint8_t> copy)
      : copy_(std::make_shared<const std::vector<uint8_t>>(std::move(copy))), bytes_(*copy_) {}
  // Bytes that stay where they are for as long as the program runs.
  static ResourceBytes lasting(std::span<const uint8_t> bytes) {
    ResourceBytes r;
    r.bytes_ = bytes;
    return r;
  }
  std::span<const uint8_t> bytes() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }

 private:
  std::shared_ptr<const std::vector<uint8_t>> copy_;
  std::span<const uint8_t> bytes_;
};

class Resources {
 public:
  virtual ~Resources() = default;
  virtual std::optional<ResourceBytes> load(std::string_view type, std::string_view name) = 0;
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
// The pages of the game's handbook.
enum class HelpTopic { HowToPlay, Keys };

class Windows {
 public:
  virtual ~Windows() = default;
  // Called once a window's layout is complete, before it is first shown.
  virtual void attach(Form& form) = 0;
  // The main window fills the screen, or stands as a window of its own.
  virtual void setFullScreen(bool on) { (void)on; }
  // Opens the handbook at a topic, beside the game (which stays playable).
  virtual void showHelp(HelpTopic topic) { (void)topic; }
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
  // The texts in the player's language.
  const Texts& texts;
};

}  // namespace zv
