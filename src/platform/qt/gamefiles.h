// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own files on disk, in the per-user folders the XDG base
// directory rules name: $XDG_CONFIG_HOME (by default ~/.config) and
// $XDG_DATA_HOME (by default ~/.local/share), each with a folder
// zuruv-valdoran. Writes run in order on a thread of their own, so that the
// game never waits for the disk while it plays.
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
  void remove(Folder folder, std::string_view name) override;
  std::optional<std::string> failure() override;
  void settle() override;
  std::string pathOf(Folder folder, std::string_view name) override;

  // Files larger than this are not read (a history file is far smaller).
  static constexpr long long kMaxReadBytes = 64ll << 20;

 private:
  struct Job {
    std::string path;
    std::optional<std::string> text;  // nullopt: remove the file
  };
  void work();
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

// Replaces a file whole: a temporary file beside it, written and made
// durable, renamed over it, and the folder made durable; folders that are
// missing are made first. Nothing on success, else why not, naming the file.
std::optional<std::string> replaceFileAtomically(const std::string& path, const std::string& text);

}  // namespace zv::qt
