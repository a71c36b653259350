// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell: web addresses handed to the desktop's opener.
#include <string>

#include "platform/services.h"

namespace zv::qt {

// Hands an address to the desktop's opener, xdg-open, as its one argument
// (never through a shell) and waits a moment for its verdict: an opener that
// cannot be started gives the system's error number, one that fails gives its
// exit status. An opener still running after waitMs has handed the address to
// a program that stays open (a browser started by it), which is success.
class QtShell : public Shell {
 public:
  explicit QtShell(int waitMs = 3000) : waitMs_(waitMs) {}
  bool open(const std::string& address, ShellError& error) override;

 private:
  int waitMs_;
};

}  // namespace zv::qt
