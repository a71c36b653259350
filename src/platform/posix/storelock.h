// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of the game per store file: an exclusive lock on a file beside
// it ("sad.ini.lock"). The system drops the lock when its holder ends in any
// way, a crash included, so a lock is never left behind.
#include <string>

namespace zv::store {

class StoreLock {
 public:
  enum class Result {
    Held,         // this process holds it
    Busy,         // another process holds it
    Unavailable,  // the lock file cannot be made (see error)
  };
  StoreLock() = default;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  // Locks the file beside the one that storePath's links lead to, so that
  // two names for one file share one lock. Never waits.
  Result acquire(const std::string& storePath);
  void release();
  const std::string& lockPath() const { return lockPath_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string lockPath_;
  std::string error_;
};

}  // namespace zv::store
