// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/storelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/posix/copysocket.h"
#include "platform/posix/filestore.h"

namespace zv::store {

namespace {

// The result of the lock file alone; Busy means another process holds its flock.
enum class FileLock { Held, Busy, Unavailable };

}  // namespace

StoreLock::~StoreLock() { release(); }

void StoreLock::release() {
  if (fd_ >= 0) ::close(fd_);
  if (socket_ >= 0) ::close(socket_);
  fd_ = socket_ = -1;
}

// After this, release no longer closes the socket.
int StoreLock::takeCallSocket() { return std::exchange(socket_, -1); }

StoreLock::Result StoreLock::acquire(const std::string& storePath) {
  release();
  error_.clear();
  const std::string target = followLinks(storePath);
  lockPath_ = target + ".lock";
  // The folder may not exist before the first save.
  if (const size_t slash = target.rfind('/'); slash != std::string::npos && slash > 0) {
    const std::string dir = target.substr(0, slash);
    // Makes each folder above the file, outermost first: "/a/b/sad.ini" makes "/a", then "/a/b".
    // Failures are left for open to report.
    for (size_t pos = 1; pos <= dir.size(); ++pos)
      if (pos == dir.size() || dir[pos] == '/') ::mkdir(dir.substr(0, pos).c_str(), 0700);
  }
  socketName_ = posix::copySocketName(lockPath_);

  std::string fileError;
  FileLock file = FileLock::Unavailable;
  // Close-on-exec: a program the game starts (a web browser) must not carry
  // the lock on after the game ends. Non-blocking: the name may be a FIFO.
  const int flags = O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  // A lock file swapped for another between its opening and its locking is
  // locked again under its new inode.
  for (int attempt = 0; attempt < 4 && file == FileLock::Unavailable; ++attempt) {
    int fd = ::open(lockPath_.c_str(), O_RDWR | flags, 0600);
    // A lock file the user may only read can still be flocked through a read-only descriptor.
    if (fd < 0 && errno == EACCES) fd = ::open(lockPath_.c_str(), O_RDONLY | flags, 0600);
    if (fd < 0) {
      fileError = lockPath_ + ": " + std::strerror(errno);
      break;
    }
    struct stat st {};
    // A FIFO, device or folder in its place is not locked; O_NONBLOCK kept the open of a FIFO from
    // waiting.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      fileError = lockPath_ + ": not a regular file";
      break;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) {
        file = FileLock::Busy;
      } else {
        fileError = lockPath_ + ": " + std::strerror(err);
      }
      break;
    }
    struct stat now {};
    // If the path now names another inode, the lock sits on a deleted or replaced file that no
    // other copy would see, so the loop opens the new one. After four such tries the file part is
    // given up.
    if (::stat(lockPath_.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev) {
      fd_ = fd;
      file = FileLock::Held;
      break;
    }
    ::close(fd);
    fileError = lockPath_ + ": replaced while it was being locked";
  }
  if (file == FileLock::Busy) {
    release();
    return Result::Busy;
  }

  posix::CopyName name = posix::claimCopyName(socketName_);
  switch (name.hold) {
    // Another copy of this user answers on the name, so this copy is Busy even when it holds the
    // lock file.
    case posix::CopyName::Hold::OurUsers:
      release();
      return Result::Busy;
    case posix::CopyName::Hold::Ours:
      socket_ = name.fd;
      break;
    case posix::CopyName::Hold::OtherUsers:
      name.error = "the running copy's socket name is held by another user";
      break;
    case posix::CopyName::Hold::Unavailable:
      break;
  }
  // The result is Held when either part is held, and error_ then names the part it lacks. Only
  // when neither is held is the result Unavailable, with both reasons.
  if (file == FileLock::Held && socket_ >= 0) return Result::Held;
  if (file == FileLock::Held) {
    error_ = name.error;
    return Result::Held;
  }
  if (socket_ >= 0) {
    error_ = fileError;
    return Result::Held;
  }
  error_ = fileError + "; " + name.error;
  release();
  return Result::Unavailable;
}

}  // namespace zv::store
