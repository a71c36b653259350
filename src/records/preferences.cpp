// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/preferences.h"

#include <algorithm>

#include "platform/textnum.h"

namespace zv {

namespace {

constexpr const char* kSection = "sound";

std::string trimmed(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// "[name]" gives name; anything else nothing.
std::optional<std::string> sectionOf(const std::string& line) {
  const std::string t = trimmed(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return trimmed(std::string_view(t).substr(1, t.size() - 2));
}

// "key=value": the key, and the value in value.
std::optional<std::string> keyOf(const std::string& line, std::string& value) {
  const std::string t = trimmed(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return std::nullopt;
  const size_t eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  value = trimmed(std::string_view(t).substr(eq + 1));
  return trimmed(std::string_view(t).substr(0, eq));
}

}  // namespace

SoundPreferences Preferences::soundFrom(const std::string& text) {
  SoundPreferences s;
  std::string section;
  for (const std::string& line : splitLines(text)) {
    if (auto name = sectionOf(line)) {
      section = *name;
      continue;
    }
    std::string value;
    const auto key = keyOf(line, value);
    if (!key || section != kSection) continue;
    if (*key == "muted") {
      if (value == "true" || value == "1") s.muted = true;
      if (value == "false" || value == "0") s.muted = false;
    } else if (*key == "volume") {
      if (auto v = textTo<int32_t>(value)) s.volume = std::clamp<int32_t>(*v, 0, 100);
    }
  }
  return s;
}

std::string Preferences::withSound(const std::string& text, const SoundPreferences& s) {
  const std::string values[2][2] = {{"muted", s.muted ? "true" : "false"},
                                    {"volume", std::to_string(s.volume)}};
  std::vector<std::string> lines = splitLines(text);
  std::vector<std::string> out;
  bool inSection = false, seenSection = false;
  bool written[2] = {false, false};
  auto writeMissing = [&] {
    for (int k = 0; k < 2; ++k)
      if (!written[k]) {
        out.push_back(values[k][0] + "=" + values[k][1]);
        written[k] = true;
      }
  };
  for (const std::string& line : lines) {
    if (auto name = sectionOf(line)) {
      if (inSection) writeMissing();
      inSection = *name == kSection;
      seenSection = seenSection || inSection;
      out.push_back(line);
      continue;
    }
    std::string value;
    const auto key = keyOf(line, value);
    if (inSection && key) {
      bool replaced = false;
      for (int k = 0; k < 2; ++k)
        if (*key == values[k][0]) {
          if (!written[k]) out.push_back(values[k][0] + "=" + values[k][1]);
          written[k] = true;
          replaced = true;
        }
      if (replaced) continue;
    }
    out.push_back(line);
  }
  if (inSection) writeMissing();
  if (!seenSection) {
    if (!out.empty() && !trimmed(out.back()).empty()) out.push_back("");
    out.push_back(std::string("[") + kSection + "]");
    writeMissing();
  }
  std::string result;
  for (const std::string& l : out) result += l + "\n";
  return result;
}

void Preferences::load() {
  const GameFiles::Text file = files_.read(GameFiles::Folder::Config, kFileName);
  loadError_ = file.error;
  text_ = file.text.value_or("");
  sound_ = soundFrom(text_);
}

void Preferences::setSound(const SoundPreferences& s) {
  sound_ = s;
  // A file that could not be read is not written over: what it holds is not
  // the game's to lose. The change holds until the game ends.
  if (!loadError_.empty()) return;
  text_ = withSound(text_, s);
  files_.replace(GameFiles::Folder::Config, kFileName, text_);
}

}  // namespace zv
