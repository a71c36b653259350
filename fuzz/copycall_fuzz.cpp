// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a caller says on the running copy's socket, from any bytes at all,
// in any pieces: the token it yields is one that may travel and stands at
// the start of what was said, up to its line end; nothing is kept beyond
// what a token can be, however much is said.
//
// Input: a byte that sets the size of the pieces, then what is said.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/posix/copysocket.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "copycall_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zv::posix::CallMessage;
  if (size == 0) return 0;
  const size_t piece = data[0] % 32 + 1;
  const std::string_view said(reinterpret_cast<const char*>(data + 1), size - 1);
  CallMessage m;
  size_t given = 0;
  for (; given < said.size(); given += piece)
    if (m.take(said.substr(given, piece))) break;
  const std::string token = m.token();
  const size_t end = said.find('\n');
  if (!token.empty()) {
    check(zv::posix::isActivationToken(token), "a token that may not travel");
    check(end == token.size() && said.substr(0, end) == token, "a token that was not said");
  } else if (end != std::string_view::npos && end <= zv::posix::kMaxTokenLength) {
    check(!zv::posix::isActivationToken(said.substr(0, end)), "a token said and not heard");
  }
  check(m.whole() == (m.ended() || given < said.size() || said.size() > zv::posix::kMaxTokenLength),
        "whole when it is not, or not when it is");
  // Said in one piece, the same.
  CallMessage once;
  once.take(said);
  check(once.token() == token, "the token depends on the pieces");
  return 0;
}
