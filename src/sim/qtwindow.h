// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window on the Qt platform (widgets, event loop, display,
// built-in resources), with doubles only where a run must not touch the
// machine or must be repeatable: scripted draws, dialogs, store, shell and
// sound. The Qt adapter tests, the frame benchmark and the screenshot tool
// share it; they link zv_sim_qt.
#include <QApplication>

#include "game/valdoran.h"
#include "qt/qtplatform.h"
#include "qt/qttexts.h"
#include "qt/qtwindows.h"
#include "platform/sim/testplatform.h"

namespace zv::sim {

struct QtWindow {
  // The window in the first of languages the game has a translation for;
  // English with none.
  explicit QtWindow(const QStringList& languages = {}) : texts(languages) {}
  qt::QtTexts texts;
  qt::QtWindows windows;
  qt::QtEventLoop loop{windows};
  ScriptedRandom random;
  FakeDialogs dialogs;
  MemoryStore store;
  RecordingSound sound;
  qt::QtResources resources;
  qt::QtDisplay display{windows};
  FakeShell shell;
  MemoryFiles files;
  Platform platform{loop,  random, dialogs, store, sound, resources,
                    display, shell, windows, files, texts};
  Program program{platform};
  Valdoran win{program};

  // Runs the start-up sequence and lets the window paint.
  void start() {
    win.load();
    QApplication::processEvents();
  }
  QWidget* widget(std::string_view name) { return windows.widgetFor(win.form().control(name)); }
};

}  // namespace zv::sim
