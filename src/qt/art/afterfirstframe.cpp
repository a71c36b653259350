// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/art/afterfirstframe.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zv::qt {

namespace {

struct FirstFrame {
  bool awaited = false;  // windows are being set up and none has painted
  std::vector<std::function<void()>> after;
};

FirstFrame& firstFrame() {
  static FirstFrame f;
  return f;
}

}  // namespace

bool firstFrameAwaited() { return firstFrame().awaited; }

void firstFrameShown() {
  FirstFrame& f = firstFrame();
  if (!f.awaited) return;
  f.awaited = false;
#ifdef __GLIBC__
  // The art read and the scratch memory of the drawing, on the drawing
  // threads above all, are let go by now; the memory they held goes back
  // to the system before what waited for the frame (the sound libraries)
  // takes more.
  malloc_trim(0);
#endif
  for (auto& action : std::exchange(f.after, {})) action();
}

void expectFirstFrame() {
  static bool once = false;
  if (once) return;
  once = true;
  firstFrame().awaited = true;
  QTimer::singleShot(1000, qApp, [] { firstFrameShown(); });
}

void afterFirstFrame(std::function<void()> action) {
  if (!firstFrame().awaited) return action();
  firstFrame().after.push_back(std::move(action));
}

}  // namespace zv::qt
