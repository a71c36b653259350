// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/preferences.h"

#include <algorithm>
#include <utility>

#include "platform/textnum.h"

namespace zv {

namespace {

constexpr const char* kSection = "sound";
constexpr const char* kWindowSection = "window";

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

namespace {

// Calls value(key, value) for each key of the section.
template <class F>
void eachKeyOf(const std::string& text, std::string_view wanted, F value) {
  std::string section;
  for (const std::string& line : splitLines(text)) {
    if (auto name = sectionOf(line)) {
      section = *name;
      continue;
    }
    std::string v;
    const auto key = keyOf(line, v);
    if (key && section == wanted) value(*key, v);
  }
}

// A truth value as the file may hold it; none for anything else.
std::optional<bool> truthOf(const std::string& value) {
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  return std::nullopt;
}

// The text with the keys of one section set to these values: each key's
// first line takes its value, a later line of the same key goes, and keys
// not there yet end the section (or a new one at the end of the file);
// everything else stays as it was.
std::string withKeys(const std::string& text, std::string_view section,
                     const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> out;
  bool inSection = false, seenSection = false;
  std::vector<bool> written(values.size(), false);
  // Keys not there yet go after the section's last line that is not blank.
  auto writeMissing = [&] {
    auto at = out.end();
    while (at != out.begin() && trimmed(*(at - 1)).empty()) --at;
    std::vector<std::string> missing;
    for (size_t k = 0; k < values.size(); ++k)
      if (!written[k]) {
        missing.push_back(values[k].first + "=" + values[k].second);
        written[k] = true;
      }
    out.insert(at, missing.begin(), missing.end());
  };
  for (const std::string& line : splitLines(text)) {
    if (auto name = sectionOf(line)) {
      if (inSection) writeMissing();
      inSection = *name == section;
      seenSection = seenSection || inSection;
      out.push_back(line);
      continue;
    }
    std::string value;
    const auto key = keyOf(line, value);
    if (inSection && key) {
      bool replaced = false;
      for (size_t k = 0; k < values.size(); ++k)
        if (*key == values[k].first) {
          if (!written[k]) out.push_back(values[k].first + "=" + values[k].second);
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
    out.push_back("[" + std::string(section) + "]");
    writeMissing();
  }
  std::string result;
  for (const std::string& l : out) result += l + "\n";
  return result;
}

}  // namespace

SoundPreferences Preferences::soundFrom(const std::string& text) {
  SoundPreferences s;
  eachKeyOf(text, kSection, [&](const std::string& key, const std::string& value) {
    if (key == "muted") {
      if (auto t = truthOf(value)) s.muted = *t;
    } else if (key == "volume") {
      if (auto v = textTo<int32_t>(value)) s.volume = std::clamp<int32_t>(*v, 0, 100);
    }
  });
  return s;
}

std::string Preferences::withSound(const std::string& text, const SoundPreferences& s) {
  return withKeys(text, kSection,
                  {{"muted", s.muted ? "true" : "false"}, {"volume", std::to_string(s.volume)}});
}

WindowPreferences Preferences::windowFrom(const std::string& text) {
  WindowPreferences w;
  eachKeyOf(text, kWindowSection, [&](const std::string& key, const std::string& value) {
    if (key == "fullscreen")
      if (auto t = truthOf(value)) w.fullScreen = *t;
  });
  return w;
}

std::string Preferences::withWindow(const std::string& text, const WindowPreferences& w) {
  return withKeys(text, kWindowSection, {{"fullscreen", w.fullScreen ? "true" : "false"}});
}

void Preferences::load() {
  const GameFiles::Text file = files_.read(GameFiles::Folder::Config, kFileName);
  loadError_ = file.error;
  text_ = file.text.value_or("");
  sound_ = soundFrom(text_);
  window_ = windowFrom(text_);
}

void Preferences::setSound(const SoundPreferences& s) {
  sound_ = s;
  write(withSound(text_, s));
}

void Preferences::setWindow(const WindowPreferences& w) {
  window_ = w;
  write(withWindow(text_, w));
}

void Preferences::write(std::string text) {
  // A file that could not be read is not written over: what it holds is not
  // the game's to lose. The change holds until the game ends.
  if (!loadError_.empty()) return;
  text_ = std::move(text);
  files_.replace(GameFiles::Folder::Config, kFileName, text_);
}

}  // namespace zv
