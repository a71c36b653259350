// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/filestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace zv::store {

namespace {

std::string why(const std::string& path, int err) { return path + ": " + std::strerror(err); }

std::string parentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// mkdir -p, private to the user as a configuration folder should be.
int makeFolders(const std::string& dir) {
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos != dir.size() && dir[pos] != '/') continue;
    const std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

void tellUnsyncedFolder(const std::string& file, const std::string& reason) {
  static std::mutex mutex;
  static std::vector<std::string> told;
  std::lock_guard lock(mutex);
  if (std::find(told.begin(), told.end(), reason) != told.end()) return;
  told.push_back(reason);
  std::fprintf(stderr,
               "zuruv-valdoran: %s is saved, but its folder could not be made durable (%s): a "
               "power cut before the system writes it out could undo the save\n",
               file.c_str(), reason.c_str());
}

}  // namespace

int syncRetrying(int fd, bool dataOnly) {
  int rc;
  while ((rc = dataOnly ? ::fdatasync(fd) : ::fsync(fd)) != 0 && errno == EINTR) {
  }
  return rc;
}

std::string followLinks(const std::string& path) {
  std::string p = path;
  // As many hops as the system follows; a longer chain is a loop, and the
  // last link then reads as unreadable.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::vector<char> buf(std::max<size_t>(256, static_cast<size_t>(st.st_size) + 1));
    const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return p;
    std::string target(buf.data(), static_cast<size_t>(n));
    p = target.front() == '/' ? target : parentOf(p) + "/" + target;
  }
  return p;
}

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
  FileRead r;
  const std::string target = followLinks(path);
  auto unreadable = [&](std::string reason) {
    r.status = FileRead::Status::Unreadable;
    r.reason = std::move(reason);
    return r;
  };
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return r;  // Missing
    return unreadable(why(target, errno));
  }
  // Checked before opening: opening a FIFO waits for a writer, and opening
  // a device may do something.
  if (!S_ISREG(st.st_mode)) return unreadable(target + ": not a regular file");
  // Non-blocking all the same, in case the file was swapped meanwhile.
  const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT) return r;
    return unreadable(why(target, errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return unreadable(why(target, errno));
  if (!S_ISREG(st.st_mode)) return unreadable(target + ": not a regular file");
  auto tooLarge = [&] {
    return unreadable(target + ": too large for a file of player records (over " +
                      std::to_string(maxBytes >> 20) + " MB)");
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
  // One byte more than its size, so that the end is seen without growing.
  std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() >= maxBytes + 1) return tooLarge();
      bytes.resize(std::min(maxBytes + 1, std::max<size_t>(4096, bytes.size() * 2)));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return unreadable(why(target, errno));
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got > maxBytes) return tooLarge();
  bytes.resize(got);
  r.status = FileRead::Status::Read;
  r.bytes = std::move(bytes);
  return r;
}

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes, bool sync) {
  const std::string target = followLinks(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return why(target, errno);
  if (exists && !S_ISREG(st.st_mode)) return target + ": not a regular file";
  // A file made read-only is left as it is, though its folder would let the
  // rename replace it. The superuser may write any file, so for it the
  // file's own mode says whether it is read-only.
  if (exists && ::access(target.c_str(), W_OK) != 0) return why(target, errno);
  if (exists && ::geteuid() == 0 && (st.st_mode & 0222) == 0) return why(target, EACCES);
  const std::string dir = parentOf(target);
  if (!exists)
    if (const int err = makeFolders(dir)) return why(dir, err);

  // One writer per file (the game holds the lock beside it), so a fixed
  // name does: what is left there was left by a save that was cut off. What
  // is there and is no file of the game's (a folder, say) is cleared when
  // it is empty, and stepped around otherwise.
  std::string temp = target + ".saving";
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) ::rmdir(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                  exists ? (st.st_mode & 0777) : 0600);
  if (fd < 0 && errno == EEXIST) {
    temp = target + ".saving-XXXXXX";
    fd = ::mkstemp(temp.data());
    if (fd >= 0 && !exists) ::fchmod(fd, 0600);
  }
  if (fd < 0) return why(target, errno);
  auto abandon = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return why(target, err);
  };
  if (exists) ::fchmod(fd, st.st_mode & 07777);  // as it was, whatever the umask

  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n =
        ::write(fd, bytes.data() + done, std::min<size_t>(bytes.size() - done, 1u << 30));
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    if (n == 0) return abandon(EIO);
    done += static_cast<size_t>(n);
  }
  if (sync && syncRetrying(fd) != 0) return abandon(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) return abandon(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(errno);

  // The rename itself is on disk once the folder is. The new file is in
  // place either way, and a save is not told as failed for it: a folder
  // that cannot be synced is said on the standard error, once.
  if (sync) {
    const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int synced = d >= 0 ? syncRetrying(d) : -1;
    const int err = errno;
    if (d >= 0) ::close(d);
    // Some file systems cannot sync a folder and say so with EINVAL.
    if (synced != 0 && err != EINVAL) tellUnsyncedFolder(target, why(dir, err));
  }
  return std::nullopt;
}

std::string IniFileStore::fileFor(std::string_view app) const {
  return folder_ + "/" + std::string(app) + ".ini";
}

IniFileStore::File& IniFileStore::file(std::string_view app) {
  if (auto it = files_.find(app); it != files_.end()) return *it->second;
  auto f = std::make_unique<File>();
  f->path = fileFor(app);
  FileRead r = readRegularFile(f->path, kMaxFileBytes);
  switch (r.status) {
    case FileRead::Status::Read:
      if (IniText::isBrokenUtf16(r.bytes)) {
        // Whatever it holds, it is not what it says it is: it is never
        // written over.
        f->readable = false;
        f->reason = f->path + ": starts as UTF-16 text but is not UTF-16";
        break;
      }
      f->text->assign(std::move(r.bytes));
      break;
    case FileRead::Status::Missing:
      break;  // empty values; the first save makes it
    case FileRead::Status::Unreadable:
      f->readable = false;
      f->reason = std::move(r.reason);
      break;
  }
  return *files_.emplace(std::string(app), std::move(f)).first->second;
}

std::optional<std::string> IniFileStore::read(std::string_view app, std::string_view section,
                                              std::string_view key) {
  File& f = file(app);
  if (!f.readable) return std::nullopt;
  return f.text->get(section, key).value_or(std::string());
}

bool IniFileStore::write(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view value) {
  File& f = file(app);
  // A file that could not be read is never replaced: what it holds is unknown.
  if (!f.readable) return false;
  f.text->set(section, key, value);
  f.written = true;
  return true;
}

std::optional<std::string> IniFileStore::flush() {
  std::optional<std::string> failed;
  for (auto& [app, f] : files_) {
    std::optional<std::string> why;
    if (!f->readable) {
      why = f->reason;
    } else if (f->written) {
      // A save puts the whole record on disk even when no value changed, so
      // that the file is the live record again whatever became of it. The
      // text read at the start stays as it was read, with every change of
      // this run on top: the file is never read or parsed again.
      if (writer_.joinable()) {
        // The writer makes the new image and puts it on disk: all this
        // thread does is hand over the changes. A failure there is told
        // through onWritten, and the next save writes the whole file again.
        std::lock_guard lock(mutex_);
        queued_[f->path] = Job{f->text, f->text->changes()};
        wake_.notify_one();
        f->written = false;
        why = lastOutcome_;
        if (why && !failed) failed = std::move(why);
        continue;
      }
      why = replaceFile(f->path, f->text->image(), sync_);
      // Kept pending on failure, so that the next save tries again.
      if (!why) f->written = false;
    }
    if (why && !failed) failed = std::move(why);
  }
  return failed;
}

IniFileStore::~IniFileStore() { stopWriting(); }

void IniFileStore::stopWriting() {
  if (!writer_.joinable()) return;
  drain();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
  stopping_ = false;
  onWritten_ = nullptr;
  first_ = nullptr;
}

void IniFileStore::writeInBackground(
    std::function<void(const std::optional<std::string>&)> onWritten, std::function<void()> first) {
  if (writer_.joinable()) return;
  onWritten_ = std::move(onWritten);
  first_ = std::move(first);
  writer_ = std::thread([this] { writerLoop(); });
}

void IniFileStore::drain() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return queued_.empty() && !writing_; });
}

void IniFileStore::writerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping, nothing left
    auto batch = std::move(queued_);
    queued_.clear();
    writing_ = true;
    lock.unlock();
    if (first_) first_();
    std::optional<std::string> outcome;
    for (auto& [path, job] : batch)
      if (auto why = replaceFile(path, job.text->image(job.changes), sync_); why && !outcome)
        outcome = std::move(why);
    if (onWritten_) onWritten_(outcome);
    lock.lock();
    lastOutcome_ = outcome;
    writing_ = false;
    if (queued_.empty()) done_.notify_all();
  }
}

}  // namespace zv::store
