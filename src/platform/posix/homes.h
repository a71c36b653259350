// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user's files live, by one rule for every file of the game: the
// XDG base directory variable when it holds an absolute path; else under
// $HOME when that is an absolute path to a folder the user may write in;
// else under the home folder the password database gives the account, when
// that is one.
// Nothing when none of them is usable: the game then refuses to start
// rather than write where no one would find its files.
#include <optional>
#include <string>

namespace zv::posix {

enum class UserFolder {
  Config,  // $XDG_CONFIG_HOME, by default ~/.config
  Data,    // $XDG_DATA_HOME, by default ~/.local/share
  Cache,   // $XDG_CACHE_HOME, by default ~/.cache
};

std::optional<std::string> userFolder(UserFolder which);

}  // namespace zv::posix
