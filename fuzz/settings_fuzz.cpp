// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings file (settings.ini), from any bytes at all: the sound
// settings read from it are in range; written into it, they read back as
// written, writing them again changes nothing, and every line that is not a
// sound setting stays, in its order.
//
// Input: the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "records/preferences.h"

namespace {

using zv::Preferences;
using zv::SoundPreferences;
using zv::WindowPreferences;

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "settings_fuzz: %s\n", what);
  std::abort();
}

// The lines of a text as the game reads them: a line ends at a line feed,
// a carriage return and line feed, or a carriage return alone.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const SoundPreferences read = Preferences::soundFrom(text);
  check(read.volume >= 0 && read.volume <= 100, "a volume out of range");

  for (const SoundPreferences s : {SoundPreferences{false, 0}, SoundPreferences{true, 100},
                                   SoundPreferences{!read.muted, 37}}) {
    const std::string written = Preferences::withSound(text, s);
    check(Preferences::soundFrom(written) == s, "the sound settings do not read back");
    check(Preferences::withSound(written, s) == written,
          "writing the same settings again changed the file");
    // The lines that are not the game's sound settings, kept in order.
    const std::vector<std::string_view> out = linesOf(written);
    size_t at = 0;
    for (const std::string_view line : linesOf(text)) {
      if (line.find("muted") != std::string_view::npos ||
          line.find("volume") != std::string_view::npos)
        continue;
      while (at < out.size() && out[at] != line) ++at;
      check(at < out.size(), "a line that is not a sound setting was lost");
      ++at;
    }
  }
  // The window's setting beside them: read back, and the sound's untouched.
  for (const bool fullScreen : {false, true}) {
    const std::string written = Preferences::withWindow(text, WindowPreferences{fullScreen});
    check(Preferences::windowFrom(written).fullScreen == fullScreen,
          "the full-screen setting does not read back");
    check(Preferences::soundFrom(written) == read, "writing the window's setting changed the sound's");
  }
  return 0;
}
