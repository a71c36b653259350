// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhooks.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <random>

#include "game/valdoran.h"
#include "qt/firstframe.h"
#include "qt/qtplatform.h"
#include "qt/qtwindows.h"
#include "windows/optionswindow.h"

namespace zv {

TestHooks::~TestHooks() {
  if (draws) random.script = nullptr;
}

std::unique_ptr<TestHooks> loadWithTestHooks(QApplication& app, qt::QtEventLoop& loop,
                                             qt::QtWindows& windows, qt::QtRandom& random,
                                             Program& program, Valdoran& valdoran) {
  auto hooks = std::make_unique<TestHooks>(random);
  TestHooks* h = hooks.get();

  h->draws = qt::ScriptedDraws::fromEnvironment();
  if (h->draws) random.script = [h](double& u) { return h->draws->next(u); };

  // Measurement hooks for the start-up benchmark and the end-to-end tests.
  h->trace = qt::InputTrace::fromEnvironment(loop, windows, valdoran.form());
  h->commands = qt::CommandFeed::fromEnvironment(windows, valdoran.form());
  h->exitAfterFirstFrame = qEnvironmentVariableIsSet("ZV_EXIT_AFTER_FIRST_FRAME");
  windows.onFirstPaint = [&app, &valdoran, h](Form& form) {
    if (h->trace) h->trace->windowShown(form);
    if (&form != &valdoran.form() || !h->exitAfterFirstFrame) return;
    // The window's own picture is painted first; its controls follow in the
    // same frame. The frame is whole, and on its way to the screen, once
    // this paint has returned.
    QTimer::singleShot(0, &app, [] { qt::reportFirstFrameAndEnd(); });
  };

  valdoran.load();

  // Test hook: once started, the Options window is opened and its
  // statistics of the loaded record are written out, one a line, then it is
  // closed with OK.
  if (qEnvironmentVariableIsSet("ZV_PRINT_STATISTICS")) {
    QTimer::singleShot(0, &app, [&valdoran] {
      valdoran.form().userMenu("mnuplayer");
      OptionsWindow* options = valdoran.optionsWindow();
      if (!options) return;
      for (const char* label :
           {"lblgames", "lblwager", "lbltotalwon", "lblwinlose", "lblreturned", "lblinvested"})
        std::printf("%s\n", options->form().control(label).caption().c_str());
      std::fflush(stdout);
      options->form().control("btnokplayer").userClick();
    });
  }

  // Test hook: plays by itself, as a player clicking at every moment the
  // game is at rest: BET k spin after spin, Fast Money when the credits run
  // short, TAKE WIN at the end of a run.
  // ZV_AUTOPLAY_GAMES=n stops pressing BET after n presses.
  // ZV_AUTOPLAY_GAMBLE=1 gambles too: DOUBLE UP after every win of its own
  // spins and runs, then red, black or Take Win, chosen at random, until the
  // card is lost or the win taken.
  if (const int k = qEnvironmentVariableIntValue("ZV_AUTOPLAY"); k >= 1 && k <= 6) {
    const int games = qEnvironmentVariableIntValue("ZV_AUTOPLAY_GAMES");
    const bool gamble = qEnvironmentVariableIntValue("ZV_AUTOPLAY_GAMBLE") == 1;
    QObject::connect(&h->autoplay, &QTimer::timeout, [&, h, k, games, gamble, pressed = 0,
                                                      played = false,
                                                      choice = std::minstd_rand(
                                                          std::random_device()())]() mutable {
      Form& f = valdoran.form();
      if (loop.gate().busy() || !f.enabled()) return;
      if (gamble && f.control("pandouble").visible()) {
        static const char* const presses[] = {"betred", "betblack", "cancelbet"};
        if (f.control("cancelbet").enabled()) f.control(presses[choice() % 3]).userClick();
        return;
      }
      Control& doubleUp = f.control("doublebutton");
      if (gamble && played && doubleUp.visible() && doubleUp.enabled()) {
        played = false;
        return doubleUp.userClick();
      }
      if (f.control("takewin").visible()) {
        played = true;
        return f.control("takewin").userClick();
      }
      if (valdoran.state().run.freespins > 0) return;
      if (games > 0 && pressed >= games) return h->autoplay.stop();  // done: the game rests
      if (program.books.totals().bank < 400) return f.control("cmdfastmoney").userClick();
      ++pressed;
      played = true;
      f.control("play", k).userClick();
    });
    h->autoplay.start(30);
  }

  // Test hook (idle benchmark): spins at BET 1 until a Shield shows on the
  // reels outside a free-spin run, its animation running but nothing else
  // moving on screen; then leaves the game at rest and says so.
  if (qEnvironmentVariableIsSet("ZV_SPIN_UNTIL_SHIELD")) {
    QObject::connect(&h->spinToShield, &QTimer::timeout, [&, h] {
      Form& f = valdoran.form();
      if (loop.gate().busy() || !f.enabled()) return;
      if (f.control("takewin").visible()) return f.control("takewin").userClick();
      if (valdoran.state().run.freespins > 0 || f.findTimer("Timerwincounter")->enabled()) return;
      // A Shield whose animation runs on, with no win line or Castle shown.
      const bool shieldAnimates =
          f.findTimer("Timer4")->enabled() || f.findTimer("timerwild")->enabled();
      const bool othersAnimate =
          f.findTimer("Timer1")->enabled() || f.findTimer("Timer2")->enabled();
      for (int r = 1; r <= 5 && shieldAnimates && !othersAnimate; ++r) {
        if (!rules::cellOnReel(r, valdoran.state().draw.spin.wildcell[r])) continue;
        h->spinToShield.stop();
        std::printf("shield-in-view\n");
        for (const auto& t : f.timers())
          if (t->enabled()) std::printf("running timer %s\n", t->name().c_str());
        std::fflush(stdout);
        return;
      }
      if (program.books.totals().bank < 400) return f.control("cmdfastmoney").userClick();
      f.control("play", 1).userClick();
    });
    h->spinToShield.start(30);
  }

  if (h->trace && !loop.gate().busy()) h->trace->rest();
  if (const QByteArray started = qgetenv("ZV_STARTED_FILE"); !started.isEmpty()) {
    QFile f(QString::fromLocal8Bit(started));
    if (f.open(QIODevice::WriteOnly)) f.write("started\n");
  }
  return hooks;
}

}  // namespace zv
