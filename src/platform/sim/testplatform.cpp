// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sim/testplatform.h"

#include <algorithm>
#include <utility>

namespace zv::sim {

// Takes the whole queue at once; a posted event that posts again is only delivered on a later call
// or loop step.
void FakeEventLoop::deliverPosted() {
  if (posted_.empty()) return;
  // Only what was queued before this call; input posted by a handler waits.
  auto batch = std::move(posted_);
  // A moved-from deque is only valid but unspecified, so it is cleared before any handler can post
  // into it.
  posted_.clear();
  for (auto& e : batch) e();
}

// The earliest armed timer due at or before limit. The strict < keeps the first registered one on
// a tie, so two timers due at 5 fire in registration order.
Timer* FakeEventLoop::nextDue(int64_t limit) {
  Timer* best = nullptr;
  for (Timer* t : timers_)
    if (t->armed() && t->dueAt <= limit && (!best || t->dueAt < best->dueAt)) best = t;
  return best;
}

void FakeEventLoop::letEventsRun() {
  ++doEventsCalls;
  // The hook runs even for a program that is ending, so a test can still post input at the event
  // point.
  if (onDoEvents) onDoEvents();
  // As on the screen: a program that is ending lets no further event run.
  if (gate().hurrying()) return;
  deliverPosted();
  // Timers due now, each once.
  std::vector<Timer*> due;
  // Due timers are collected before any fires, and each is rearmed to at least now_ + 1, so none
  // fires twice in one call.
  for (Timer* t : timers_)
    if (t->armed() && t->dueAt <= now_) due.push_back(t);
  // Earliest due first; stable, so equal times keep registration order.
  std::stable_sort(due.begin(), due.end(),
                   [](Timer* a, Timer* b) { return a->dueAt < b->dueAt; });
  for (Timer* t : due) {
    // A handler fired earlier in this loop may have destroyed this timer, which took it out of
    // timers_; the stale pointer is then skipped.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    if (!t->armed() || t->ticking()) continue;
    // Rearmed before firing, so a handler that changes the interval through timerChanged has the
    // last word. The floor of 1 ms keeps a 0 interval from firing forever at the same time: at now
    // 10 it is next due at 11.
    t->dueAt = now_ + std::max(1, t->interval());
    t->fire();
  }
}

// The clock does not move here; an onSleep that calls spend(12) during sleep(30) leaves a pause of
// 18 000 µs, so the sleep still lasts 30 ms.
void FakeEventLoop::showFrame(int milliseconds) {
  if (onSleep) onSleep(milliseconds);
  if (keepSleeps) sleeps.push_back(milliseconds);
}

void FakeEventLoop::pauseFor(int64_t microseconds) { now_ += microseconds / 1000; }

// Registers a timer on its first change. A stopped timer keeps its old dueAt, which nextDue and
// letEventsRun ignore because it is not armed.
void FakeEventLoop::timerChanged(Timer& timer) {
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end())
    timers_.push_back(&timer);
  if (timer.armed()) timer.dueAt = now_ + std::max(1, timer.interval());
}

void FakeEventLoop::timerDestroyed(Timer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

void FakeEventLoop::endProgram(int code) {
  // Set before the throw, so a test that catches ProgramEnded can still see it.
  ended = true;
  throw ProgramEnded{code};
}

// A 30 ms timer over advance(100) from 0 fires at 30, 60 and 90, and the clock then ends at 100.
// max keeps the clock from going back when a timer is already overdue.
void FakeEventLoop::advance(int64_t ms) {
  const int64_t end = now_ + ms;
  for (;;) {
    deliverPosted();
    Timer* t = nextDue(end);
    if (!t) break;
    now_ = std::max(now_, t->dueAt);
    t->dueAt = now_ + std::max(1, t->interval());
    t->fire();
  }
  now_ = std::max(now_, end);
}

bool FakeEventLoop::advanceUntil(const std::function<bool()>& pred, int64_t maxMs) {
  const int64_t end = now_ + maxMs;
  // pred is checked again after posted input, so input alone can satisfy it without firing a
  // timer. With no timer due before end, the clock jumps straight to end.
  while (!pred()) {
    if (now_ >= end) return false;
    deliverPosted();
    if (pred()) return true;
    Timer* t = nextDue(end);
    if (!t) {
      now_ = end;
      return pred();
    }
    now_ = std::max(now_, t->dueAt);
    t->dueAt = now_ + std::max(1, t->interval());
    t->fire();
  }
  return true;
}

// ---------------------------------------------------------------------------

double ScriptedRandom::uniform() {
  ++draws;
  // Scripted values come first, then a generator with a fixed seed, so unscripted draws repeat
  // from run to run; draws counts both kinds.
  if (!queue.empty()) {
    double u = queue.front();
    queue.pop_front();
    return u;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(fallback);
}

void ScriptedRandom::scriptStops(int s1, int s2, int s3, int s4, int s5) {
  // Each stop is a pick out of 22: stop 1 queues 0.5/22, and floor(22 × 0.0227) + 1 = 1.
  for (int s : {s1, s2, s3, s4, s5}) scriptPick(s, 22);
}

// ---------------------------------------------------------------------------

MsgResult FakeDialogs::messageBox(const std::string& title, const std::string& text,
                                  MsgIcon icon, MsgButtons buttons, MsgResult defaultButton) {
  shown.push_back({title, text, icon, buttons, defaultButton});
  if (whileShown) whileShown();
  // Queued answers win; otherwise an Ok box answers Ok and a Yes/No box its default button.
  if (!answers.empty()) {
    MsgResult r = answers.front();
    answers.pop_front();
    return r;
  }
  return buttons == MsgButtons::Ok ? MsgResult::Ok : defaultButton;
}

// ---------------------------------------------------------------------------

std::optional<std::string> MemoryStore::read(std::string_view app, std::string_view section,
                                             std::string_view key) {
  if (failReads) return std::nullopt;
  auto it = values.find({std::string(app), std::string(section), std::string(key)});
  // A missing key reads as empty text; get below answers nullopt instead, to tell missing from
  // empty.
  return it == values.end() ? std::string() : it->second;
}

bool MemoryStore::write(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view value) {
  // failKeys matches the key in any app and section; a failed write stores and records nothing.
  if (failWrites || failKeys.count(std::string(key))) return false;
  values[{std::string(app), std::string(section), std::string(key)}] = std::string(value);
  writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(value));
  return true;
}

std::optional<std::string> MemoryStore::get(const std::string& section, const std::string& key,
                                            const std::string& app) const {
  auto it = values.find({app, section, key});
  if (it == values.end()) return std::nullopt;
  return it->second;
}

// ---------------------------------------------------------------------------

std::optional<ResourceBytes> FakeResources::load(std::string_view type, std::string_view name) {
  const std::string n(name);
  // The returned bytes are the name's own characters, which RecordingSound::play turns back into
  // the name.
  if (type != "WAVE" || std::find(missing.begin(), missing.end(), n) != missing.end())
    return std::nullopt;
  loaded.push_back(n);
  return ResourceBytes(std::vector<uint8_t>(n.begin(), n.end()));
}

void RecordingSound::play(std::span<const uint8_t> waveImage) {
  // Skips building the name when nothing would keep it.
  if (!keepPlayed && !onPlay) return;
  std::string name(waveImage.begin(), waveImage.end());
  if (keepPlayed) played.push_back(name);
  if (onPlay) onPlay(name);
}

void RecordingSound::stop() {
  if (keepPlayed) played.push_back("stop");
}

// ---------------------------------------------------------------------------

bool FakeDisplay::enumMode(int i, DisplayMode& mode) {
  ++enumCalls;
  if (i < 0 || i >= static_cast<int>(modes.size())) return false;
  mode = modes[i];
  return true;
}

void FakeDisplay::changeMode(const DisplayMode& mode) { changes.push_back(mode); }

bool FakeShell::open(const std::string& address, ShellError& error) {
  opened.push_back(address);
  if (!succeed) error = failure;
  return succeed;
}

namespace {
std::string fileKey(GameFiles::Folder folder, std::string_view name) {
  return (folder == GameFiles::Folder::Config ? "config/" : "data/") + std::string(name);
}
}  // namespace

GameFiles::Text MemoryFiles::read(Folder folder, std::string_view name) {
  if (!failReads.empty()) return {std::nullopt, failReads};
  auto it = files.find(fileKey(folder, name));
  // Empty Text: no text and no error, meaning there is no such file.
  if (it == files.end()) return {};
  return {it->second, {}};
}

void MemoryFiles::replace(Folder folder, std::string_view name, std::string text) {
  // failWrites is used before failOnce, yet failOnce is cleared either way. Only the latest
  // failure is kept until failure() is called.
  if (!failWrites.empty() || !failOnce.empty()) {
    failure_ = pathOf(folder, name) + ": " + (failWrites.empty() ? failOnce : failWrites);
    failOnce.clear();
    return;
  }
  files[fileKey(folder, name)] = std::move(text);
  replaced.push_back(fileKey(folder, name));
}

void MemoryFiles::append(Folder folder, std::string_view name, std::string text) {
  if (!failWrites.empty() || !failOnce.empty()) {
    failure_ = pathOf(folder, name) + ": " + (failWrites.empty() ? failOnce : failWrites);
    failOnce.clear();
    return;
  }
  files[fileKey(folder, name)] += text;
  appended.push_back(fileKey(folder, name));
}

void MemoryFiles::remove(Folder folder, std::string_view name) {
  if (!failWrites.empty() || !failOnce.empty()) {
    failure_ = pathOf(folder, name) + ": " + (failWrites.empty() ? failOnce : failWrites);
    failOnce.clear();
    return;
  }
  files.erase(fileKey(folder, name));
  removed.push_back(fileKey(folder, name));
}

// Hands over the failure and resets it, so a second call answers nothing.
std::optional<std::string> MemoryFiles::failure() { return std::exchange(failure_, std::nullopt); }

std::string MemoryFiles::pathOf(Folder folder, std::string_view name) {
  return "/home/player/" + std::string(folder == Folder::Config ? ".config" : ".local/share") +
         "/zuruv-valdoran/" + std::string(name);
}

}  // namespace zv::sim
