// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/homes.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zv::posix {

namespace {

// A home is usable when it is a folder the user can make the game's
// folders in.
bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> home() {
  if (const char* h = std::getenv("HOME"); h && h[0] == '/' && isFolder(h)) return std::string(h);
  // The account's home, from the password database.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/' && isFolder(found->pw_dir))
    return std::string(found->pw_dir);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> userFolder(UserFolder which) {
  const char* variable = which == UserFolder::Config ? "XDG_CONFIG_HOME"
                         : which == UserFolder::Data ? "XDG_DATA_HOME"
                                                     : "XDG_CACHE_HOME";
  if (const char* v = std::getenv(variable); v && v[0] == '/') return std::string(v);
  const auto h = home();
  if (!h) return std::nullopt;
  const std::string base = *h == "/" ? "" : *h;
  switch (which) {
    case UserFolder::Config: return base + "/.config";
    case UserFolder::Data: return base + "/.local/share";
    case UserFolder::Cache: return base + "/.cache";
  }
  return std::nullopt;
}

}  // namespace zv::posix
