// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/signalpipe.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zv::posix {

namespace {

// Read end [0], write end [1]; shared by the handler and the event loop, and -1 until a socket is
// made.
int ends[2] = {-1, -1};

void onSignal(int sig) {
  // send can change errno, and the handler may run between a failing call and its errno check, so
  // errno is put back afterwards.
  const int saved = errno;
  const char c = static_cast<char>(sig);
  [[maybe_unused]] const ssize_t n = ::send(ends[1], &c, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  errno = saved;
}

}  // namespace

bool catchSignals(std::initializer_list<int> which) {
  if (ends[0] < 0 &&
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
    ends[0] = ends[1] = -1;
    return false;
  }
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  // SA_RESTART restarts most interrupted system calls instead of failing them with EINTR.
  sa.sa_flags = SA_RESTART;
  for (int sig : which) ::sigaction(sig, &sa, nullptr);
  return true;
}

SignalSocket signalSocket() { return {ends[0], ends[1]}; }

int takeSignals() {
  if (ends[0] < 0) return 0;
  int taken = 0;
  char buf[256];
  for (;;) {
    const ssize_t n = ::read(ends[0], buf, sizeof buf);
    if (n > 0) {
      // Each byte stands for one signal: three signals caught before this runs give 3.
      taken += static_cast<int>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return taken;  // none left (EAGAIN), or the socket is gone
    }
  }
}

}  // namespace zv::posix
