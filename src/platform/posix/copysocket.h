// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running copy's socket: a name in the system's abstract socket
// namespace, made from the player file's lock and the user's id. A name
// there is no file: nobody can delete it, replace it or leave it behind,
// and the system frees it the moment its holder ends. Another user can
// take a name first all the same, so every connection is checked at both
// ends for the peer's user (SO_PEERCRED): a copy talks only to copies of
// its own user.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace zv::posix {

// An activation token as it may travel: printable ASCII, no spaces, at most
// this long.
constexpr size_t kMaxTokenLength = 1024;
bool isActivationToken(std::string_view token);

// What a second copy says when it calls: its activation token (or nothing)
// and a line end. Heard as its bytes come, and never kept beyond what a
// token can be.
class CallMessage {
 public:
  // Takes the bytes that came; true once the message is whole: its line end
  // came, or more than a token and its line end can be.
  bool take(std::string_view bytes);
  bool whole() const { return whole_; }
  // Whether its line end came: a caller that hangs up before said nothing.
  bool ended() const { return ended_; }
  // The token it held, when it is one that may travel; empty otherwise.
  std::string token() const;

 private:
  std::string heard_;
  bool whole_ = false, ended_ = false;
};

// The socket name of the copy that holds the lock at lockPath, without the
// leading NUL byte; the same for every name of the lock's folder.
std::string copySocketName(const std::string& lockPath);

struct CopyName {
  enum class Hold {
    Ours,         // this process holds the name, listening on fd
    OurUsers,     // a process of this user holds it: a copy runs
    OtherUsers,   // a process of another user (or one that does not answer) holds it
    Unavailable,  // no socket could be made (error)
  };
  Hold hold = Hold::Unavailable;
  int fd = -1;  // when Ours: the listening socket, non-blocking, close-on-exec
  std::string error;
};

// Takes the name and listens on it; when it is taken, finds out whose it is.
CopyName claimCopyName(const std::string& name);

// A connection to the holder of the name, when it is a process of this
// user; -1 otherwise (none, another user's, or it did not answer).
int connectToCopy(const std::string& name);

// Whether the process at the other end of a connected local socket runs as uid.
bool peerIsUser(int fd, uid_t uid);

}  // namespace zv::posix
