// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/storelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/filestore.h"

namespace zv::store {

StoreLock::~StoreLock() { release(); }

void StoreLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

StoreLock::Result StoreLock::acquire(const std::string& storePath) {
  release();
  error_.clear();
  const std::string target = followLinks(storePath);
  lockPath_ = target + ".lock";
  // The folder may not exist before the first save.
  if (const size_t slash = target.rfind('/'); slash != std::string::npos && slash > 0) {
    const std::string dir = target.substr(0, slash);
    for (size_t pos = 1; pos <= dir.size(); ++pos)
      if (pos == dir.size() || dir[pos] == '/') ::mkdir(dir.substr(0, pos).c_str(), 0700);
  }
  // Close-on-exec: a program the game starts (a web browser) must not carry
  // the lock on after the game ends. Non-blocking: the name may be a FIFO.
  const int flags = O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(lockPath_.c_str(), O_RDWR | flags, 0666);
  if (fd < 0 && errno == EACCES) fd = ::open(lockPath_.c_str(), O_RDONLY | flags, 0666);
  if (fd < 0) {
    error_ = lockPath_ + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error_ = lockPath_ + ": not a regular file";
    return Result::Unavailable;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::Busy;
    error_ = lockPath_ + ": " + std::strerror(err);
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

}  // namespace zv::store
