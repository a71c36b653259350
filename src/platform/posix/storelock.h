// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of the game per store file, held two ways at once: an exclusive
// lock on a file beside it ("sad.ini.lock"), and the running copy's socket
// name (platform/posix/copysocket.h), which no file operation can take
// away. The system drops both when their holder ends in any way, a crash
// included, so nothing is left behind. A lock file deleted or replaced
// while a copy runs, or something that is no file in its place, leaves the
// name: a second copy still finds the first.
#include <string>

namespace zv::store {

class StoreLock {
 public:
  enum class Result {
    Held,         // this process holds it
    Busy,         // another copy of this user holds it
    Unavailable,  // neither the lock file nor the name can be had (see error)
  };
  StoreLock() = default;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  // Locks the file beside the one that storePath's links lead to, so that
  // two names for one file share one lock, and takes the socket name that
  // belongs to it. Never waits.
  Result acquire(const std::string& storePath);
  void release();
  const std::string& lockPath() const { return lockPath_; }
  // The running copy's socket name for this lock (copySocketName).
  const std::string& socketName() const { return socketName_; }
  // Why a part could not be had: with Unavailable, why neither; with Held,
  // what this copy goes without (empty when it has both).
  const std::string& error() const { return error_; }
  // The socket a second copy calls, listening; its ownership passes to the
  // caller (-1 when this copy does not hold the name).
  int takeCallSocket();

 private:
  int fd_ = -1;
  int socket_ = -1;
  std::string lockPath_;
  std::string socketName_;
  std::string error_;
};

}  // namespace zv::store
