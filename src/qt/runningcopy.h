// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second start of the game on the same player file brings the running
// copy forward: the running copy listens on a local socket whose name comes
// from the file's lock (platform/posix/copysocket.h: a name no other user's
// process is ever told anything through), and the second one calls it once
// before it closes,
// handing over the activation token its launcher gave it (Wayland's
// XDG_ACTIVATION_TOKEN), with which the compositor lets the running copy's
// window take the focus.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/posix/copysocket.h"

class QSocketNotifier;
class QWidget;

namespace zv::qt {

class RunningCopyListener {
 public:
  RunningCopyListener();
  ~RunningCopyListener();
  RunningCopyListener(const RunningCopyListener&) = delete;
  RunningCopyListener& operator=(const RunningCopyListener&) = delete;
  // Answers calls for the lock this process holds; onCall runs for each,
  // with the caller's activation token (empty when it had none, or sent
  // nothing within a second). False when the name cannot be taken (then no
  // call reaches this copy).
  bool listen(const std::string& lockPath, std::function<void(const std::string& token)> onCall);
  // The same on a socket already listening under the name (the one the
  // store's lock took), whose ownership passes here.
  bool listenOn(int socket, std::function<void(const std::string& token)> onCall);
  // Stops answering, and takes the name away.
  void close();

 private:
  void takeCalls();
  int socket_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void(const std::string&)> onCall_;
  QObject calls_;  // the calls being heard, which end with the listener
};

// Calls the copy that holds the lock, handing it an activation token;
// false when none of this user's answered (the token goes to no one else).
bool callRunningCopy(const std::string& lockPath, const std::string& token = {});

// This start's activation token from its launcher, taken out of the
// environment: it is the running copy's to spend, not this copy's windows'
// nor the programs it starts.
std::string takeActivationToken();

// Raises and activates the program's windows: the main window, then the
// windows in front of it (options, pay table, a message), where the window
// system lets a program do so; on Wayland the compositor is asked with the
// token, when there is one.
void bringForward(QWidget* mainWindow, const std::string& token = {});

// An activation token as it may travel: printable ASCII, no spaces, at most
// this long.
constexpr size_t kMaxTokenLength = posix::kMaxTokenLength;
inline bool isActivationToken(const std::string& token) { return posix::isActivationToken(token); }

}  // namespace zv::qt
