// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store on disk: one INI file per application name in the
// user's configuration folder, read once and kept in memory, and written
// so that a save that fails (a full disk, a file-size limit, a read-only
// folder) leaves the old file whole and says why.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/initext.h"
#include "platform/services.h"

namespace zv::store {

// What reading a store file found.
struct FileRead {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::string bytes;   // when Read
  std::string reason;  // when Unreadable: the path and why, in plain words
};

// Reads a regular file, or a symbolic link to one, whole. Anything else (a
// FIFO, a device, a folder) is unreadable, found out without opening it
// for long and without ever waiting on it. Files above maxBytes are
// unreadable too.
FileRead readRegularFile(const std::string& path, size_t maxBytes);

// Puts bytes in place of the file at path so that the file holds either
// all of its old bytes or all of the new ones: the new text is written
// beside it, checked, flushed to disk and only then renamed over it (a
// symbolic link is written through, the link kept). Nothing on success;
// otherwise the path and why, and the old file untouched. Once the new file
// is in place the save stands: a folder that cannot then be synced is said
// on the standard error, not returned. A read-only file (by its mode bits,
// for the superuser too) is not replaced. With sync false
// nothing waits for the disk (for measurements only: a power cut could then
// lose the file).
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes,
                                       bool sync = true);

// fsync, or fdatasync for the data alone, again when a signal cut it
// short.
int syncRetrying(int fd, bool dataOnly = false);

// The file a path names once its symbolic links are followed; the path
// itself when it is no link. The file need not exist.
std::string followLinks(const std::string& path);

class IniFileStore : public SettingsStore {
 public:
  // Files above this size are not taken for a player file.
  static constexpr size_t kMaxFileBytes = 64u << 20;

  explicit IniFileStore(std::string folder, bool sync = true)
      : folder_(std::move(folder)), sync_(sync) {}
  ~IniFileStore() override;

  // From now on the files are put on disk by a thread of their own, so that
  // a save never keeps the game waiting for the disk, however large the
  // file: flush() hands the changes over and returns at once, with the outcome of the last write that
  // finished; the outcome of each write is told to onWritten, on the
  // writer's thread. first, when given, runs there before each write: it
  // waits for what must be on disk before the file is.
  void writeInBackground(std::function<void(const std::optional<std::string>&)> onWritten,
                         std::function<void()> first = {});
  // Waits until everything handed over is on disk (or has failed).
  void drain();
  // Drains and ends the writer's thread: from now on a flush writes at once,
  // and nothing more is told to onWritten. The destructor does the same.
  void stopWriting();

  std::string fileFor(std::string_view app) const;

  std::optional<std::string> read(std::string_view app, std::string_view section,
                                  std::string_view key) override;
  bool write(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;
  std::optional<std::string> flush() override;
  std::string where(std::string_view app) override { return fileFor(app); }

 private:
  struct File {
    std::string path;
    bool readable = true;
    std::string reason;    // why it cannot be read, and so is never written
    bool written = false;  // since the last flush
    // Shared with the writer, which reads it to make each new image.
    std::shared_ptr<IniText> text = std::make_shared<IniText>();
  };
  // What the writer is handed: the text as read and the changes to it.
  struct Job {
    std::shared_ptr<IniText> text;
    std::vector<IniText::Change> changes;
  };
  File& file(std::string_view app);

  void writerLoop();

  std::string folder_;
  bool sync_;
  // The background writer: the newest changes of each file still to write.
  std::thread writer_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::map<std::string, Job> queued_;
  bool writing_ = false, stopping_ = false;
  std::optional<std::string> lastOutcome_;
  std::function<void(const std::optional<std::string>&)> onWritten_;
  std::function<void()> first_;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
};

}  // namespace zv::store
