// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's requests to end the game (logging out, kill, Ctrl+C) arrive
// as signals, at any moment and on any thread. The handler only writes a
// byte to a socket that the event loop watches, and the game ends from
// there as if its window were closed. The handler never waits: when the
// socket is full, a request is already waiting and the byte is dropped. It
// leaves errno as it found it, and neither end of the socket is handed to
// the programs the game starts (the web page opener).
#include <initializer_list>

namespace zv::posix {

struct SignalSocket {
  int readEnd = -1;
  int writeEnd = -1;
};

// Makes the socket, once, and turns each of these signals into a byte on
// it. False, with the signals left as they were, when no socket can be made.
bool catchSignals(std::initializer_list<int> which);

// The socket's ends; -1 each until catchSignals has made it.
SignalSocket signalSocket();

// Takes every byte waiting on the socket without waiting for more; the
// number of signals they stand for.
int takeSignals();

}  // namespace zv::posix
