// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/copysocket.h"

#include <sys/socket.h>
#include <limits.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <optional>

namespace zv::posix {

namespace {

// FNV-1a over the bytes, with the starting value chosen by the caller.
uint64_t fnv1a(const std::string& s, uint64_t h) {
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ULL;
  }
  return h;
}

// The address of an abstract name: a NUL byte, then the name, unterminated.
std::optional<std::pair<sockaddr_un, socklen_t>> addressOf(const std::string& name) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // The leading NUL byte takes one byte of sun_path as well, so the name must leave room for it.
  // An empty name is refused.
  if (name.empty() || name.size() + 1 > sizeof a.sun_path) return std::nullopt;
  std::memcpy(a.sun_path + 1, name.data(), name.size());
  // The length counts only the bytes in use, because in the abstract namespace any trailing byte
  // would become part of the name.
  return std::make_pair(a, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
}

int connectTo(const std::string& name) {
  const auto address = addressOf(name);
  if (!address) return -1;
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  // A copy too busy to take the call within a second is taken for none.
  timeval second{1, 0};
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
  int rc;
  // A connect that a signal interrupts is tried again.
  do {
    rc = ::connect(s, reinterpret_cast<const sockaddr*>(&address->first), address->second);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

}  // namespace

bool isActivationToken(std::string_view token) {
  if (token.empty() || token.size() > kMaxTokenLength) return false;
  for (const char c : token)
    if (c <= ' ' || c >= 127) return false;
  return true;
}

bool CallMessage::take(std::string_view bytes) {
  // Bytes that arrive after the message is whole are ignored.
  if (whole_) return true;
  const size_t end = bytes.find('\n');
  // room is the number of bytes still allowed, up to one past the longest token. For example, with
  // 1020 bytes heard and "abcd\n" arriving, room is 5, "abcd" is kept and the message ends. Six
  // bytes without a line end would instead leave 1025 heard, whole but not ended.
  const size_t room = kMaxTokenLength + 1 - std::min(heard_.size(), kMaxTokenLength + 1);
  heard_.append(bytes.substr(0, std::min({end, bytes.size(), room})));
  if (end != std::string_view::npos && end <= room) {
    ended_ = whole_ = true;
  } else if (heard_.size() > kMaxTokenLength) {
    whole_ = true;  // longer than any token: what follows is not read
  }
  return whole_;
}

// The result is empty unless the line end came and the text is a valid token.
std::string CallMessage::token() const {
  return ended_ && isActivationToken(heard_) ? heard_ : std::string();
}

std::string copySocketName(const std::string& lockPath) {
  // The folder's links resolved, so that every name of the folder gives one
  // socket name.
  std::string path = lockPath;
  // A lock path without a slash, or whose folder cannot be resolved, is hashed exactly as given.
  if (const size_t slash = lockPath.rfind('/'); slash != std::string::npos) {
    const std::string dir = slash == 0 ? "/" : lockPath.substr(0, slash);
    char real[PATH_MAX];
    if (::realpath(dir.c_str(), real)) {
      path = real;
      if (path.back() != '/') path += '/';
      path += lockPath.substr(slash + 1);
    }
  }
  // Two 64-bit hashes of the same path, each with its own starting value, are printed as 32 hex
  // digits. The whole name, at most 15 + 10 + 1 + 32 = 58 bytes, fits the address.
  char hash[40];
  std::snprintf(hash, sizeof hash, "%016llx%016llx",
                static_cast<unsigned long long>(fnv1a(path, 0xCBF29CE484222325ULL)),
                static_cast<unsigned long long>(fnv1a(path, 0x84222325CBF29CE4ULL)));
  return "zuruv-valdoran-" + std::to_string(::getuid()) + "-" + hash;
}

bool peerIsUser(int fd, uid_t uid) {
  ucred cred{};
  socklen_t len = sizeof cred;
  // A short answer is treated as a mismatch, the same as a failed query.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
    return false;
  return cred.uid == uid;
}

CopyName claimCopyName(const std::string& name) {
  CopyName c;
  const auto address = addressOf(name);
  if (!address) {
    c.error = "the socket name is too long";
    return c;
  }
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) {
    c.error = std::string("cannot make a local socket: ") + std::strerror(errno);
    return c;
  }
  // Listening at once: a second copy that calls before the game is ready
  // waits in the queue rather than being refused.
  if (::bind(s, reinterpret_cast<const sockaddr*>(&address->first), address->second) == 0 &&
      ::listen(s, 16) == 0) {
    c.hold = CopyName::Hold::Ours;
    c.fd = s;
    return c;
  }
  // errno is saved here because close may overwrite it.
  const int err = errno;
  ::close(s);
  // Any failure other than the name being taken leaves hold at Unavailable, with a reason given.
  if (err != EADDRINUSE) {
    c.error = std::string("cannot take the local socket name: ") + std::strerror(err);
    return c;
  }
  // The holder is called only to learn whose it is. This caller hangs up at once, which the holder
  // hears as a message that never ended. A holder that does not answer counts as another user's.
  const int peer = connectTo(name);
  c.hold = peer >= 0 && peerIsUser(peer, ::getuid()) ? CopyName::Hold::OurUsers
                                                      : CopyName::Hold::OtherUsers;
  if (peer >= 0) ::close(peer);
  return c;
}

int connectToCopy(const std::string& name) {
  const int s = connectTo(name);
  if (s < 0) return -1;
  // A connection is handed back only when its peer runs as this user. Otherwise it is closed.
  if (!peerIsUser(s, ::getuid())) {
    ::close(s);
    return -1;
  }
  return s;
}

}  // namespace zv::posix
