// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/playername.h"

#include "platform/utf8.h"

namespace zv {

namespace {

char32_t upperOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return U'I';
  if (c == 0x17F) return U'S';
  // Latin Extended-A pairs capital and small letters side by side.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & 1 ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c : c - 1;
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

}  // namespace

std::string capitals(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const auto b = static_cast<unsigned char>(name[i]);
    // Only one- and two-byte sequences hold letters that change; anything
    // else is copied as it stands.
    if (b < 0x80) {
      appendUtf8(out, upperOf(b));
      ++i;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < name.size() &&
               (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
      const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3F);
      appendUtf8(out, upperOf(c));
      i += 2;
    } else {
      out += name[i];
      ++i;
    }
  }
  return out;
}

std::string playerCaption(const Texts& texts, std::string_view name) {
  //: The main window's title; %1 is the player's name. The spaces stand
  //: between the two on the title bar.
  return fill(texts(ZV_TEXT("MainWindow", "Current Player       %1")), {name});
}

size_t characterCount(std::string_view text) {
  size_t n = 0;
  for (char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace zv
