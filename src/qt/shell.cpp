// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace zv::qt {

namespace {

constexpr const char* kOpener = "xdg-open";

// What xdg-open's documented exit statuses mean.
std::string openerFailure(int status) {
  const std::string name = kOpener;
  switch (status) {
    case 1: return name + " found an error in its command line";
    case 2: return name + " was given a file that does not exist";
    case 3: return name + " could not find a program it needs to open the address";
    case 4: return name + " failed to open the address";
    default: return name + " ended with exit status " + std::to_string(status);
  }
}

}  // namespace

bool QtShell::open(const std::string& address, ShellError& error) {
  // The opener runs in its own process group, with the signal dispositions a
  // fresh program expects, so that what it starts outlives a signal meant
  // for the game.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGHUP, SIGTERM}) sigaddset(&reset, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &reset);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  std::string program = kOpener;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, kOpener, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    error = {spawned, std::string(kOpener) + " could not be started: " + std::strerror(spawned)};
    return false;
  }

  int status = 0;
  for (int waited = 0;; waited += 10) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return true;  // reaped elsewhere: nothing to tell
    if (waited >= waitMs_) {
      // Still at work: it has started the program that shows the address.
      // Its end is collected in the background.
      std::thread([pid] {
        int ignored = 0;
        while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
        }
      }).detach();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return true;
    error = {WEXITSTATUS(status), openerFailure(WEXITSTATUS(status))};
    return false;
  }
  const int sig = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  error = {128 + sig, std::string(kOpener) + " was ended by signal " + std::to_string(sig) + " (" +
                          strsignal(sig) + ")"};
  return false;
}

}  // namespace zv::qt
