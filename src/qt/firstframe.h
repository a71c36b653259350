// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's end point, shared by the game and the least Qt
// window it is held against: once the first frame is whole, print the
// moment and the peak memory so far, and end at once.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zv::qt {

[[noreturn]] inline void reportFirstFrameAndEnd() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::printf("first-frame-ns %lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
  if (QFile status(QStringLiteral("/proc/self/status")); status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmHWM:")) std::printf("%s\n", line.constData());
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace zv::qt
