// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual platform: a virtual clock, seeded or scripted random draws,
// recorded sounds and message boxes with scripted answers, an in-memory store
// and queued input for doEvents. The game runs on it without a window system
// (the tests, the par sheet's whole-game simulation); a whole spin with its
// animation runs in microseconds.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"

namespace zv::sim {

class FakeEventLoop : public EventLoop {
 public:
  void letEventsRun() override;
  int64_t nowMs() override { return now_; }
  int64_t timeOfDayMs() override { return 36'000'000 + now_; }
  // 2024-05-01 10:00:00 UTC at the start of a test.
  int64_t utcMs() override { return 1'714'557'600'000 + now_; }
  void timerChanged(Timer& timer) override;
  void timerDestroyed(Timer& timer) override;
  [[noreturn]] void endProgram(int code) override;

  // Input that the next doEvents (or idle time) delivers.
  void post(std::function<void()> event) { posted_.push_back(std::move(event)); }
  // Idle time: delivers posted input and due timers until ms have passed.
  void advance(int64_t ms);
  // Idle time until pred holds, at most maxMs; returns whether it held.
  bool advanceUntil(const std::function<bool()>& pred, int64_t maxMs);

  std::vector<int> sleeps;  // every sleep, in order, unless keepSleeps is false
  bool keepSleeps = true;   // false: a long game that needs only the clock
  int doEventsCalls = 0;
  bool ended = false;
  // Called before each sleep, as a frame is brought on screen.
  std::function<void(int)> onSleep;
  // Time passing without any event (a frame that takes long to paint,
  // called from onSleep).
  void spend(int64_t ms) { now_ += ms; }
  // Called as doEvents begins: input arriving at a handler's event point.
  std::function<void()> onDoEvents;

 protected:
  void showFrame(int milliseconds) override;
  void pauseFor(int64_t microseconds) override;

 private:
  void deliverPosted();
  Timer* nextDue(int64_t limit);
  int64_t now_ = 0;
  std::deque<std::function<void()>> posted_;
  std::vector<Timer*> timers_;
};

class ScriptedRandom : public RandomSource {
 public:
  void reseedFromClock() override { ++reseeds; }
  double uniform() override;
  // Queue exact draws.
  void script(std::initializer_list<double> us) { queue.insert(queue.end(), us); }
  // Queue a draw that yields floor(n * u) + 1 == k.
  void scriptPick(int k, int n) { queue.push_back((k - 1 + 0.5) / n); }
  // Queue the five reel stops of one draw.
  void scriptStops(int s1, int s2, int s3, int s4, int s5);
  std::deque<double> queue;
  int reseeds = 0;
  int draws = 0;
  std::mt19937_64 fallback{12345};
};

struct ShownMessage {
  std::string title, text;
  MsgIcon icon;
  MsgButtons buttons;
  MsgResult defaultButton;
};

class FakeDialogs : public Dialogs {
 public:
  MsgResult messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                       MsgButtons buttons, MsgResult defaultButton) override;
  std::vector<ShownMessage> shown;
  std::deque<MsgResult> answers;  // otherwise the default button
  std::function<void()> whileShown;
};

class MemoryStore : public SettingsStore {
 public:
  std::optional<std::string> read(std::string_view app, std::string_view section,
                                  std::string_view key) override;
  bool write(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;
  std::optional<std::string> flush() override {
    ++flushes;
    return failFlush;
  }
  void set(const std::string& section, const std::string& key, const std::string& value,
           const std::string& app = "sad") {
    values[{app, section, key}] = value;
  }
  std::optional<std::string> get(const std::string& section, const std::string& key,
                                 const std::string& app = "sad") const;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
  std::vector<std::string> writes;  // "section/key=value" in order
  bool failReads = false, failWrites = false;
  std::set<std::string> failKeys;  // keys whose writes fail, in any section
  int flushes = 0;
  std::optional<std::string> failFlush;  // the reason a flush gives, when set
};

// Resources hold their own name as bytes, so a played buffer tells its name.
class FakeResources : public Resources {
 public:
  std::optional<ResourceBytes> load(std::string_view type, std::string_view name) override;
  std::vector<std::string> missing;  // names that fail to load
  std::vector<std::string> loaded;
};

class RecordingSound : public SoundOutput {
 public:
  void play(std::span<const uint8_t> waveImage) override;
  void stop() override;
  void setMuted(bool m) override { muted = m; }
  void setVolume(int percent) override { volume = percent; }
  std::vector<std::string> played;  // resource names, "stop" for stop(); unless keepPlayed is false
  bool keepPlayed = true;
  std::function<void(const std::string&)> onPlay;
  std::optional<bool> muted;  // as last told; nothing before
  std::optional<int> volume;
};

// The game's files in memory, done at once; failures can be scripted.
class MemoryFiles : public GameFiles {
 public:
  Text read(Folder folder, std::string_view name) override;
  void replace(Folder folder, std::string_view name, std::string text) override;
  void append(Folder folder, std::string_view name, std::string text) override;
  void remove(Folder folder, std::string_view name) override;
  std::optional<std::string> failure() override;
  void settle() override { ++settles; }
  std::string pathOf(Folder folder, std::string_view name) override;

  // Keys are "config/NAME" and "data/NAME".
  std::map<std::string, std::string> files;
  std::vector<std::string> replaced;  // keys, in order of replacing
  std::vector<std::string> appended;  // keys, in order of appending
  std::vector<std::string> removed;
  std::string failReads;   // a read of any file fails with this text
  std::string failWrites;  // a replace, append or remove fails with this text
  std::string failOnce;    // the next one fails with this text, and then no more
  int settles = 0;

 private:
  std::optional<std::string> failure_;
};

class FakeDisplay : public Display {
 public:
  std::optional<int32_t> logicalDpiX() override { return dpi; }
  bool enumMode(int i, DisplayMode& mode) override;
  void changeMode(const DisplayMode& mode) override;
  void setMousePointer(MousePointer p) override { pointers.push_back(p); }
  std::optional<int32_t> dpi = 96;
  std::vector<DisplayMode> modes{{0, 640, 480, 32, 60}, {0, 1024, 768, 32, 60}};
  std::vector<DisplayMode> changes;
  int enumCalls = 0;
  std::vector<MousePointer> pointers;
};

class FakeShell : public Shell {
 public:
  bool open(const std::string& address, ShellError& error) override;
  std::vector<std::string> opened;
  bool succeed = true;
  ShellError failure{2, "No such file or directory"};  // given when succeed is false
};

class NoWindows : public Windows {
 public:
  void attach(Form& form) override { attached.push_back(&form); }
  void setFullScreen(bool on) override { fullScreen.push_back(on); }
  void showHelp(HelpTopic topic) override { help.push_back(topic); }
  std::vector<Form*> attached;
  std::vector<bool> fullScreen;  // each change asked for, in order
  std::vector<HelpTopic> help;
};

// The texts the game is built with: the source texts, unless a test
// chooses other ones before it builds the window.
class ChosenTexts final : public Texts {
 public:
  const Texts* chosen = nullptr;
  std::string translate(const SourceText& text, int64_t n = 0) const override {
    return chosen ? chosen->translate(text, n) : SourceTexts::english(text, n);
  }
  std::optional<std::string> number(int64_t n) const override {
    return chosen ? chosen->number(n) : std::nullopt;
  }
  std::optional<std::string> dateTime(int64_t utcMs, DateForm form) const override {
    return chosen ? chosen->dateTime(utcMs, form) : std::nullopt;
  }
  std::string language() const override { return chosen ? chosen->language() : "en"; }
};

struct TestPlatform {
  FakeEventLoop loop;
  ScriptedRandom random;
  FakeDialogs dialogs;
  MemoryStore store;
  RecordingSound sound;
  FakeResources resources;
  FakeDisplay display;
  FakeShell shell;
  NoWindows windows;
  MemoryFiles files;
  ChosenTexts texts;
  Platform platform{loop,  random, dialogs, store, sound, resources,
                    display, shell, windows, files, texts};
};

}  // namespace zv::sim
