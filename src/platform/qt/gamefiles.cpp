// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/gamefiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zv::qt {

namespace {

constexpr const char* kGameFolder = "/zuruv-valdoran";

std::string systemError(const std::string& path, const char* what, int err) {
  return path + ": " + what + ": " + std::strerror(err);
}

std::string homeDir() {
  // An empty HOME is passed over, and the password entry, then /tmp, stand in.
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

// An XDG folder: the variable when it holds an absolute path, else the default
// under the home folder.
std::string xdgDir(const char* variable, const char* fallback) {
  // A relative value is ignored, as if it were unset.
  if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
  return homeDir() + fallback;
}

std::string parentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A path with no slash, or only a leading one, has "/" as its parent: parentOf("/a") is "/".
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a folder and the folders above it; the game's own are private.
std::optional<std::string> makeFolders(const std::string& dir) {
  struct stat st {};
  // The recursion stops at the first folder that exists, at worst "/". Every folder it makes is
  // mode 0700.
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    return dir + ": is not a folder";
  }
  if (auto failed = makeFolders(parentOf(dir))) return failed;
  // EEXIST: another process made the folder between the stat and the mkdir.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return systemError(dir, "cannot make the folder", errno);
  return std::nullopt;
}

std::optional<std::string> syncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return systemError(dir, "cannot open the folder", errno);
  const int rc = ::fsync(fd);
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

std::optional<std::string> replaceFileAtomically(const std::string& path, const std::string& text) {
  const std::string dir = parentOf(path);
  if (auto failed = makeFolders(dir)) return failed;
  std::string temp = path + ".tmp-XXXXXX";
  // The temporary file lies in the same folder, so the rename below stays on one file system and
  // swaps the whole file at once. mkstemp makes it readable and writable by its owner only.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return systemError(path, "cannot write beside it", errno);
  // The new file keeps the old one's permissions.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  const auto fail = [&](const char* what) {
    // errno is taken before close and unlink can change it.
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return systemError(path, what, err);
  };
  if (!writeAll(fd, text)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot sync");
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
  // Syncing the folder makes the rename itself survive a crash.
  return syncFolder(dir);
}

// worker_ is declared last, so the queue, mutex and condition variables exist before the thread
// starts.
DiskGameFiles::DiskGameFiles()
    : configDir_(xdgDir("XDG_CONFIG_HOME", "/.config") + kGameFolder),
      dataDir_(xdgDir("XDG_DATA_HOME", "/.local/share") + kGameFolder),
      worker_([this] { work(); }) {}

DiskGameFiles::~DiskGameFiles() {
  {
    std::lock_guard lock(mutex_);
    // It is set under the lock, so the worker cannot check its wait condition and miss it.
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker drains every queued job before it ends, so this waits for all writes.
  worker_.join();
}

std::string DiskGameFiles::pathOf(Folder folder, std::string_view name) {
  return (folder == Folder::Config ? configDir_ : dataDir_) + "/" + std::string(name);
}

GameFiles::Text DiskGameFiles::read(Folder folder, std::string_view name) {
  const std::string path = pathOf(folder, name);
  {
    // What was handed over and not yet written is what the file will hold.
    std::lock_guard lock(mutex_);
    // The newest job is checked first, then the job in progress; a removal still waiting gives no
    // text.
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
      if (it->path == path) return {it->text, {}};
    if (current_ && current_->path == path) return {current_->text, {}};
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
    // The size from fstat can be outgrown while reading. The running count keeps the text from
    // growing past 64 MiB and one buffer.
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
    // A newer text of a file that still waits takes the older one's turn:
    // only the last one needs writing.
    bool merged = false;
    // Only the last job is merged: with queue [A, B], a new text of A is queued behind B as [A, B,
    // A], so writes keep their order.
    if (!queue_.empty() && queue_.back().path == path) {
      queue_.back().text = std::move(text);
      merged = true;
    }
    if (!merged) queue_.push_back(Job{path, std::move(text)});
  }
  wake_.notify_one();
}

void DiskGameFiles::remove(Folder folder, std::string_view name) {
  {
    std::lock_guard lock(mutex_);
    // Removals are never merged into a waiting text.
    queue_.push_back(Job{pathOf(folder, name), std::nullopt});
  }
  wake_.notify_one();
}

std::optional<std::string> DiskGameFiles::failure() {
  std::lock_guard lock(mutex_);
  // Only the latest failure since the last call is kept, and taking it clears it.
  return std::exchange(failure_, std::nullopt);
}

void DiskGameFiles::settle() {
  std::unique_lock lock(mutex_);
  // current_ counts too: a job taken off the queue is still being written.
  done_.wait(lock, [this] { return queue_.empty() && !current_; });
}

void DiskGameFiles::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // This is reached only when stopping and the queue is empty, so jobs queued after stopping_
    // still run first.
    if (queue_.empty()) break;  // stopping, and all is written
    current_ = std::move(queue_.front());
    queue_.pop_front();
    // A copy is worked on, so that read can see current_ while the lock is released.
    const Job job = *current_;
    lock.unlock();
    std::optional<std::string> failed =
        job.text ? replaceFile(job.path, *job.text) : removeFile(job.path);
    lock.lock();
    // A later failure replaces an earlier one that was not yet taken.
    if (failed) failure_ = std::move(failed);
    current_.reset();
    // Waiters in settle wake only once the queue is empty; their predicate also checks current_,
    // reset just above.
    if (queue_.empty()) done_.notify_all();
  }
  // Wakes anyone settling when the worker stops.
  done_.notify_all();
}

std::optional<std::string> DiskGameFiles::replaceFile(const std::string& path,
                                                      const std::string& text) {
  return replaceFileAtomically(path, text);
}

std::optional<std::string> DiskGameFiles::removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    // A file that is already gone counts as removed.
    if (errno == ENOENT) return std::nullopt;
    return systemError(path, "cannot delete", errno);
  }
  return syncFolder(parentOf(path));
}

}  // namespace zv::qt
