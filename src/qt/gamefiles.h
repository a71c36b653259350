// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own files on disk, in the per-user folders the XDG base
// directory rules name: $XDG_CONFIG_HOME (by default ~/.config) and
// $XDG_DATA_HOME (by default ~/.local/share), each with a folder
// zuruv-valdoran, found by the one rule of platform/posix/homes.h. Writes run in order on a thread of their own, so that the
// game never waits for the disk while it plays. A file is replaced whole
// (written beside itself, made durable, renamed over the old one) or added
// to at its end (made durable; a write cut short is cut off again).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/services.h"

namespace zv::qt {

class DiskGameFiles : public GameFiles {
 public:
  // The folders are read from the environment once, here.
  DiskGameFiles();
  // Finishes what was handed over.
  ~DiskGameFiles() override;
  DiskGameFiles(const DiskGameFiles&) = delete;
  DiskGameFiles& operator=(const DiskGameFiles&) = delete;

  Text read(Folder folder, std::string_view name) override;
  void replace(Folder folder, std::string_view name, std::string text) override;
  void append(Folder folder, std::string_view name, std::string text) override;
  void remove(Folder folder, std::string_view name) override;
  std::optional<std::string> failure() override;
  void settle() override;
  std::string pathOf(Folder folder, std::string_view name) override;

  // Files larger than this are not read (a history file is far smaller).
  static constexpr long long kMaxReadBytes = 64ll << 20;

 private:
  struct Job {
    enum class Kind { Replace, Append, Remove, Sweep };
    Kind kind;
    std::string path;
    std::string text;
  };
  void work();
  // A job for the file at path that waits or is being done.
  bool pending(const std::string& path) const;
  // Done on the worker thread; the failure in words, or nothing.
  static std::optional<std::string> replaceFile(const std::string& path, const std::string& text);
  static std::optional<std::string> removeFile(const std::string& path);

  std::string configDir_, dataDir_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> queue_;
  std::optional<Job> current_;  // the job being done now
  std::optional<std::string> failure_;
  bool stopping_ = false;
  std::thread worker_;
};

// Replaces a file whole (the file a link leads to, the link kept): a
// temporary file beside it, written and made durable, renamed over it, and
// the folder made durable; folders that are
// missing are made first. Nothing on success, else why not, naming the file.
std::optional<std::string> replaceFileAtomically(const std::string& path, const std::string& text);
// Removes what replaceFileAtomically leaves in a folder when the program
// ends in the middle of it (a crash, a kill): the files beside the game's
// own whose names end in ".tmp-" and six characters.
void removeLeftovers(const std::string& dir);
// Adds text at the end of a regular file, made first (with its folders) when
// missing, and makes it durable. A write that fails part way is cut off
// again, so that the file is as it was. Nothing on success, else why not.
std::optional<std::string> appendToFile(const std::string& path, const std::string& text);

}  // namespace zv::qt
