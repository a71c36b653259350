// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/art/besidethegame.h"

#include <QThreadPool>

namespace zv::qt {

namespace {

// Art is read and pictures drawn beside the game on two threads at most,
// taken in turn by whatever is waiting.
QThreadPool& drawingThreads() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;  // never destroyed: a reading may outlive every window
    p->setMaxThreadCount(2);
    return p;
  }();
  return *pool;
}

}  // namespace

void startBesideTheGame(std::function<void()> job) { drawingThreads().start(std::move(job)); }

}  // namespace zv::qt
