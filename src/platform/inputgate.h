// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input gate: what may come in through an event point.
//
// The game's handlers block on purpose: a spin runs inside its BET click, a
// gamble bet inside its click, with pauses (sleep) and event points
// (doEvents) between their frames. Whatever arrives at such a point would
// otherwise run a second handler inside the first. The gate lets one
// handler run at a time and decides, in this one place, for every press
// whatever delivered it (mouse, key, menu command, screen reader):
//
// - at rest, a press runs at once;
// - while only an animation's tick runs (the win lines, the win counter,
//   the Castles, the Shields, the wild badge), a press waits and runs as
//   soon as the outermost tick returns, before the next tick starts, each
//   press as a handler of its own in the order they came, checking again
//   that its control can still be used;
// - while anything else runs (a spin, a gamble bet, a window opening, a
//   free-spin spin), a press is dropped, as a click on a disabled button
//   is;
// - a request to end (the main window's close box, its exit command, the
//   system ending the program) is never dropped: it hurries what runs and
//   ends the game once that is done (askToEnd).
//
// Every event point passes the gate first (EventLoop::doEvents is not
// virtual), so no loop can go around it. When the last running handler
// returns the game is at rest and onIdle runs: there the game saves its
// settled record if it changed and puts the gathered game history on disk.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// How the rules above play out in the details:
// - a press still waiting for a tick is dropped once a handler that ran
//   before it reaches an event point: it would have arrived there, had the
//   tick taken no time. Two quick presses on BET while a line flashes are
//   one spin, as they are when nothing flashes;
// - a timer tick always runs (the game's pauses expect its animations to go
//   on); a tick that plays the game itself counts as a handler;
// - a request that must not be lost (closing a window) waits until the
//   running handler is done, then runs as a handler.
class InputGate {
 public:
  enum class Taken { Now, Later, Dropped };

  bool busy() const { return depth_ > 0; }
  // A handler runs that takes no input through its event points.
  bool holding() const { return holding_ > 0; }
  // Only animation ticks run: input waits for them.
  bool ticking() const { return busy() && !holding(); }

  // Input from the player for the window owner. A press that has to wait
  // is run later through handler, which checks again that it may still
  // happen; dropped, if it waited, is told instead.
  // what names the press for the trace ("play(1)", "key 32", "mnuptble").
  Taken admit(const void* owner, std::string_view what, std::function<void()> handler,
              std::function<void()> dropped = nullptr);
  // Runs an animation tick, whatever else runs.
  void tick(const std::function<void()>& handler) { run(handler, false); }
  // Runs a tick that plays the game (the next spin of a free-spin run),
  // whatever else runs; input meanwhile is dropped.
  void play(const std::function<void()>& handler) { run(handler, true); }
  // The event loop is about to let pending events run.
  void eventPoint();
  // Runs action now when no handler runs, else once the running one is done.
  // owner names who asked, so that a window going away can take it back.
  void whenIdle(const void* owner, std::function<void()> action);
  // The program is asked to end: what runs finishes at once (hurry), then
  // action runs as a handler of its own. Never dropped, at any moment.
  void askToEnd(const void* owner, std::function<void()> action);
  void forget(const void* owner);
  // Presses waiting for a tick.
  size_t waitingInput() const;

  // The program is asked to end: pauses no longer wait, so that what is in
  // progress settles at once; presses waiting for a tick are dropped.
  void hurry();
  bool hurrying() const { return hurrying_; }

  std::function<void()> onIdle;
  std::function<void()> onHurry;  // the platform's part: closing message boxes
  // A trace of how promptly the game answers: told as a press starts to
  // run (waited: it waited for a tick) and as one is dropped.
  std::function<void(std::string_view what, bool waited)> onInputStarts;
  std::function<void(std::string_view what)> onInputDropped;

 private:
  struct Waiting {
    const void* owner;
    std::function<void()> action;
    std::string what;  // a press; empty for a request that must not be lost
    std::function<void()> dropped;
  };
  void run(const std::function<void()>& handler, bool holds);
  void dropWaitingInput();
  int depth_ = 0;
  int holding_ = 0;
  bool hurrying_ = false;
  std::vector<Waiting> waiting_;
};

}  // namespace zv
