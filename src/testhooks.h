// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hooks that the end-to-end tests and the benchmarks switch on through
// the environment, set around the main window's start-up:
//   ZV_DRAWS=FILE              the draws come from FILE before the random ones
//   ZV_TRACE_INPUT=FILE        where the controls are, and the game at rest
//   ZV_COMMANDS=FILE           clicks and keys read from FILE
//   ZV_EXIT_AFTER_FIRST_FRAME  the first frame's moment and peak memory, then end
//   ZV_PRINT_STATISTICS        the Options window's statistics of the record
//   ZV_AUTOPLAY=k              BET k pressed whenever the game rests;
//   ZV_AUTOPLAY_GAMES=n          n presses at most
//   ZV_SPIN_UNTIL_SHIELD       BET 1 until a Shield animates alone, then rest
//   ZV_STARTED_FILE=FILE       written once the window has started
// With none of them set, the game starts as it always does.
#include <QTimer>
#include <memory>

#include "qt/commandfeed.h"
#include "qt/inputtrace.h"

class QApplication;

namespace zv {

struct Program;
class Valdoran;

namespace qt {
class QtEventLoop;
class QtRandom;
class QtWindows;
}  // namespace qt

// What the hooks keep while the program runs.
struct TestHooks {
  explicit TestHooks(qt::QtRandom& random) : random(random) {}
  ~TestHooks();  // the scripted draws leave the random source with it
  qt::QtRandom& random;
  std::unique_ptr<qt::ScriptedDraws> draws;
  std::unique_ptr<qt::InputTrace> trace;
  std::unique_ptr<qt::CommandFeed> commands;
  bool exitAfterFirstFrame = false;
  QTimer autoplay;
  QTimer spinToShield;
};

// Loads the main window (valdoran.load()) with the hooks the environment
// asks for set around it.
std::unique_ptr<TestHooks> loadWithTestHooks(QApplication& app, qt::QtEventLoop& loop,
                                             qt::QtWindows& windows, qt::QtRandom& random,
                                             Program& program, Valdoran& valdoran);

}  // namespace zv
