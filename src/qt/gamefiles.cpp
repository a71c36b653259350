// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/gamefiles.h"

#include "platform/posix/filestore.h"
#include "platform/posix/homes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace zv::qt {

namespace {

constexpr const char* kGameFolder = "/zuruv-valdoran";

std::string systemError(const std::string& path, const char* what, int err) {
  return path + ": " + what + ": " + std::strerror(err);
}

std::string parentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a folder and the folders above it; the game's own are private.
std::optional<std::string> makeFolders(const std::string& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    return dir + ": is not a folder";
  }
  if (auto failed = makeFolders(parentOf(dir))) return failed;
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return systemError(dir, "cannot make the folder", errno);
  return std::nullopt;
}

std::optional<std::string> syncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return systemError(dir, "cannot open the folder", errno);
  const int rc = store::syncRetrying(fd);
  const int err = errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the rename stands all the same.
  if (rc != 0 && err != EINVAL && err != EROFS) return systemError(dir, "cannot sync", err);
  return std::nullopt;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void removeLeftovers(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  constexpr std::string_view kMark = ".tmp-";
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    // "NAME.tmp-" and the six characters mkstemp puts there.
    const size_t at = name.rfind(kMark);
    if (at == std::string_view::npos || at == 0 || name.size() != at + kMark.size() + 6) continue;
    const std::string path = dir + "/" + std::string(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(path.c_str());
  }
  ::closedir(d);
}

std::optional<std::string> replaceFileAtomically(const std::string& name, const std::string& text) {
  // A file that is a link (as a dotfile manager makes them) is replaced
  // where it leads, and the link stays.
  const std::string path = store::followLinks(name);
  const std::string dir = parentOf(path);
  if (auto failed = makeFolders(dir)) return failed;
  std::string temp = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return systemError(path, "cannot write beside it", errno);
  // The new file keeps the old one's permissions.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  const auto fail = [&](const char* what) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return systemError(path, what, err);
  };
  if (!writeAll(fd, text)) return fail("cannot write");
  if (store::syncRetrying(fd) != 0) return fail("cannot sync");
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return systemError(path, "cannot write", err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return systemError(path, "cannot replace", err);
  }
  // The new file is in place: a folder that cannot be made durable is said,
  // and the write is not told as failed for it.
  if (auto unsynced = syncFolder(dir))
    std::fprintf(stderr, "zuruv-valdoran: %s is written, but %s\n", path.c_str(), unsynced->c_str());
  return std::nullopt;
}

std::optional<std::string> appendToFile(const std::string& path, const std::string& text) {
  const std::string dir = parentOf(path);
  if (auto failed = makeFolders(dir)) return failed;
  struct stat st {};
  const bool existed = ::stat(path.c_str(), &st) == 0;
  // Not blocking: a pipe put in the file's place must not hold the writer.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return systemError(path, "cannot write", errno);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return path + ": is not a regular file";
  }
  const off_t before = st.st_size;
  const auto fail = [&](const char* what) {
    const int err = errno;
    // What made it to the file is taken off again: no line is left cut short.
    if (::ftruncate(fd, before) == 0) ::fdatasync(fd);
    ::close(fd);
    return systemError(path, what, err);
  };
  if (!writeAll(fd, text)) return fail("cannot write");
  if (store::syncRetrying(fd, true) != 0) return fail("cannot sync");
  if (::close(fd) != 0) return systemError(path, "cannot write", errno);
  // A new file is there for good once its folder is.
  return existed ? std::nullopt : syncFolder(dir);
}

DiskGameFiles::DiskGameFiles()
    : configDir_(posix::userFolder(posix::UserFolder::Config).value_or("") + kGameFolder),
      dataDir_(posix::userFolder(posix::UserFolder::Data).value_or("") + kGameFolder),
      worker_([this] { work(); }) {
  // A game that ended while it wrote a file whole left the file it was
  // writing beside it; only one copy of the game runs, so none is being
  // written now.
  std::lock_guard lock(mutex_);
  queue_.push_back(Job{Job::Kind::Sweep, configDir_, {}});
  queue_.push_back(Job{Job::Kind::Sweep, dataDir_ + "/history", {}});
  wake_.notify_one();
}

DiskGameFiles::~DiskGameFiles() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

std::string DiskGameFiles::pathOf(Folder folder, std::string_view name) {
  return (folder == Folder::Config ? configDir_ : dataDir_) + "/" + std::string(name);
}

bool DiskGameFiles::pending(const std::string& path) const {
  if (current_ && current_->path == path) return true;
  for (const Job& job : queue_)
    if (job.path == path) return true;
  return false;
}

GameFiles::Text DiskGameFiles::read(Folder folder, std::string_view name) {
  const std::string path = pathOf(folder, name);
  {
    // What was handed over and not yet written is what the file will hold:
    // the newest whole text or removal, and what was added after it.
    std::unique_lock lock(mutex_);
    std::vector<const Job*> jobs;
    if (current_ && current_->path == path) jobs.push_back(&*current_);
    for (const Job& job : queue_)
      if (job.path == path) jobs.push_back(&job);
    std::optional<std::string> text;
    std::string added;
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) {
      const Job& job = **it;
      if (job.kind == Job::Kind::Append) {
        added.insert(0, job.text);
        continue;
      }
      if (job.kind == Job::Kind::Replace) text = job.text;
      if (text || !added.empty()) return {text.value_or(std::string()) + added, {}};
      return {};
    }
    // Only additions wait: the file is read once they are on it.
    done_.wait(lock, [&] { return !pending(path); });
  }
  // Only a regular file is read: a pipe or a device put in its place would
  // block the game or feed it without end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return {std::nullopt, systemError(path, "cannot read", errno)};
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {std::nullopt, path + ": is not a regular file"};
  }
  if (st.st_size > kMaxReadBytes) {
    ::close(fd);
    return {std::nullopt, path + ": is too large to be the game's"};
  }
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return {std::nullopt, systemError(path, "cannot read", err)};
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (static_cast<long long>(text.size()) > kMaxReadBytes) {
      ::close(fd);
      return {std::nullopt, path + ": is too large to be the game's"};
    }
  }
  ::close(fd);
  return {std::move(text), {}};
}

void DiskGameFiles::replace(Folder folder, std::string_view name, std::string text) {
  const std::string path = pathOf(folder, name);
  {
    std::lock_guard lock(mutex_);
    // A newer text of a file that still waits takes the older job's turn:
    // only the last one needs writing.
    if (!queue_.empty() && queue_.back().path == path)
      queue_.back() = Job{Job::Kind::Replace, path, std::move(text)};
    else
      queue_.push_back(Job{Job::Kind::Replace, path, std::move(text)});
  }
  wake_.notify_one();
}

void DiskGameFiles::append(Folder folder, std::string_view name, std::string text) {
  const std::string path = pathOf(folder, name);
  {
    std::lock_guard lock(mutex_);
    // Added to a text of the same file that still waits, it is written with it.
    if (!queue_.empty() && queue_.back().path == path && queue_.back().kind != Job::Kind::Remove)
      queue_.back().text += text;
    else
      queue_.push_back(Job{Job::Kind::Append, path, std::move(text)});
  }
  wake_.notify_one();
}

void DiskGameFiles::remove(Folder folder, std::string_view name) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Job{Job::Kind::Remove, pathOf(folder, name), {}});
  }
  wake_.notify_one();
}

std::optional<std::string> DiskGameFiles::failure() {
  std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void DiskGameFiles::settle() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return queue_.empty() && !current_; });
}

void DiskGameFiles::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and all is written
    current_ = std::move(queue_.front());
    queue_.pop_front();
    const Job job = *current_;
    lock.unlock();
    std::optional<std::string> failed;
    switch (job.kind) {
      case Job::Kind::Replace:
        failed = replaceFile(job.path, job.text);
        break;
      case Job::Kind::Append:
        failed = appendToFile(job.path, job.text);
        break;
      case Job::Kind::Remove:
        failed = removeFile(job.path);
        break;
      case Job::Kind::Sweep:
        removeLeftovers(job.path);
        break;
    }
    lock.lock();
    if (failed) failure_ = std::move(failed);
    current_.reset();
    done_.notify_all();
  }
  done_.notify_all();
}

std::optional<std::string> DiskGameFiles::replaceFile(const std::string& path,
                                                      const std::string& text) {
  return replaceFileAtomically(path, text);
}

std::optional<std::string> DiskGameFiles::removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return systemError(path, "cannot delete", errno);
  }
  return syncFolder(parentOf(path));
}

}  // namespace zv::qt
