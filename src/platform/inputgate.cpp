// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inputgate.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {
// The counters are raised for the length of one handler and lowered in the destructor, so they
// stay balanced even if the handler throws.
struct Inside {
  int& depth;
  int* holding;
  Inside(int& d, int* h) : depth(d), holding(h) {
    ++depth;
    if (holding) ++*holding;
  }
  ~Inside() {
    --depth;
    if (holding) --*holding;
  }
  Inside(const Inside&) = delete;
  Inside& operator=(const Inside&) = delete;
};
}  // namespace

InputGate::Taken InputGate::admit(const void* owner, std::string_view what,
                                  std::function<void()> handler, std::function<void()> dropped) {
  if (!busy()) {
    if (onInputStarts) onInputStarts(what, false);
    run(handler, true);
    return Taken::Now;
  }
  // A press that is dropped straight away is reported only through onInputDropped. Its own dropped
  // callback is called only for a press that had been waiting.
  if (holding() || hurrying_) {
    if (onInputDropped) onInputDropped(what);
    return Taken::Dropped;
  }
  // An empty name marks a request that must not be lost, so an unnamed press is queued as "input"
  // instead.
  waiting_.push_back({owner, std::move(handler), std::string(what.empty() ? "input" : what),
                      std::move(dropped)});
  return Taken::Later;
}

void InputGate::eventPoint() {
  // A press still waiting would arrive here, inside a handler that takes none.
  if (holding()) dropWaitingInput();
}

void InputGate::hurry() {
  if (hurrying_) return;
  hurrying_ = true;
  dropWaitingInput();
  if (onHurry) onHurry();
}

size_t InputGate::waitingInput() const {
  return static_cast<size_t>(
      std::count_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return !w.what.empty(); }));
}

void InputGate::dropWaitingInput() {
  std::vector<Waiting> dropped;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->what.empty()) {
      ++it;
      continue;
    }
    dropped.push_back(std::move(*it));
    it = waiting_.erase(it);
  }
  // The callbacks run only after the list is finished with, so a callback that queues something
  // does not disturb the loop over waiting_.
  for (Waiting& w : dropped) {
    if (onInputDropped) onInputDropped(w.what);
    if (w.dropped) w.dropped();
  }
}

void InputGate::run(const std::function<void()>& handler, bool holds) {
  {
    Inside in(depth_, holds ? &holding_ : nullptr);
    handler();
  }
  // A nested handler returns here, and only the outermost one drains the queue.
  if (depth_ > 0) return;
  // The last handler is done: what waited runs now, in the order it came,
  // each as a handler of its own; then the game is settled.
  for (;;) {
    if (!waiting_.empty()) {
      Waiting w = std::move(waiting_.front());
      waiting_.erase(waiting_.begin());
      if (!w.what.empty() && onInputStarts) onInputStarts(w.what, true);
      // Each queued entry holds the gate while it runs, so presses that arrive during it are
      // dropped.
      Inside in(depth_, &holding_);
      w.action();
      continue;
    }
    if (onIdle) {
      Inside in(depth_, &holding_);
      onIdle();
    }
    // onIdle may itself have queued work, and the loop then goes round again until nothing waits.
    if (waiting_.empty()) return;
  }
}

void InputGate::whenIdle(const void* owner, std::function<void()> action) {
  if (!busy()) {
    run(action, true);
    return;
  }
  waiting_.push_back({owner, std::move(action), {}, nullptr});
}

void InputGate::askToEnd(const void* owner, std::function<void()> action) {
  if (busy()) hurry();
  whenIdle(owner, std::move(action));
}

// Presses and requests are both removed, and none of their dropped callbacks is called.
void InputGate::forget(const void* owner) {
  std::erase_if(waiting_, [owner](const Waiting& w) { return w.owner == owner; });
}

}  // namespace zv
