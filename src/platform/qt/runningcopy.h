// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second start of the game on the same player file brings the running
// copy forward: the running copy listens on a local socket whose name comes
// from the file's lock, and the second one calls it once before it closes.
#include <QLocalServer>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace zv::qt {

// The socket name that belongs to a lock file: in $XDG_RUNTIME_DIR when
// there is one, private to the user either way.
QString runningCopyName(const std::string& lockPath);

class RunningCopyListener {
 public:
  // Answers calls for the lock this process holds; onCall runs for each.
  // False when the name cannot be taken (then no call reaches this copy).
  bool listen(const std::string& lockPath, std::function<void()> onCall);
  void close() { server_.close(); }

 private:
  QLocalServer server_;
};

// Calls the copy that holds the lock; false when none answered.
bool callRunningCopy(const std::string& lockPath);

// Raises and activates the program's windows: the main window, then the
// windows in front of it (options, pay table, a message), where the window
// system lets a program do so.
void bringForward(QWidget* mainWindow);

}  // namespace zv::qt
