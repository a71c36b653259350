// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The threads that read art and draw pictures beside the game (two at
// most), and the work handed to them that the game may take back.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace zv::qt {

// Starts a job on the threads that read art and draw pictures beside the
// game (two at most).
void startBesideTheGame(std::function<void()> job);

// Work handed to the drawing threads that the game may take back: whoever
// comes to it first, a drawing thread or the game, does it, so the game
// never waits for work that no thread has started.
template <class T>
class Aside {
 public:
  Aside() = default;
  template <class F>
  static Aside start(F f) {
    Aside a;
    a.state_ = std::make_shared<State>(std::packaged_task<T()>(std::move(f)));
    startBesideTheGame([s = a.state_] {
      if (!s->claimed.exchange(true)) s->task();
    });
    return a;
  }
  bool valid() const { return state_ != nullptr; }
  // The result: worked out here and now if no thread has started on it,
  // else waited for.
  T take() {
    const std::shared_ptr<State> s = std::move(state_);
    if (!s->claimed.exchange(true)) s->task();
    return s->result.get();
  }
  // No longer wanted: not done at all if no thread has started on it, else
  // waited for and its result let go of here.
  void drop() {
    const std::shared_ptr<State> s = std::move(state_);
    if (s && s->claimed.exchange(true)) s->result.get();  // let go of on this thread
  }

 private:
  struct State {
    explicit State(std::packaged_task<T()> t) : task(std::move(t)), result(task.get_future()) {}
    std::atomic<bool> claimed{false};
    std::packaged_task<T()> task;
    std::future<T> result;
  };
  std::shared_ptr<State> state_;
};

// Work started beside the game, for the game to take when it needs it.
template <class F>
auto besideTheGame(F f) {
  return Aside<decltype(f())>::start(std::move(f));
}

}  // namespace zv::qt
