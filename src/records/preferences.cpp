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

std::string_view trimmed(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Calls each(line, end) for every line of the text, as a view into it, its
// line end apart: a line ends at a line feed, a carriage return and line
// feed, or a carriage return alone. Nothing is copied, however many lines.
template <class Each>
void forEachLine(std::string_view text, Each each) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      each(text.substr(start), std::string_view());
      return;
    }
    const size_t after = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                             ? end + 2
                             : end + 1;
    each(text.substr(start, end - start), text.substr(end, after - end));
    start = after;
  }
}

// "[name]" gives name; anything else nothing.
std::optional<std::string_view> sectionOf(std::string_view line) {
  const std::string_view t = trimmed(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return trimmed(t.substr(1, t.size() - 2));
}

// "key=value": the key, and the value in value.
std::optional<std::string_view> keyOf(std::string_view line, std::string_view& value) {
  const std::string_view t = trimmed(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return std::nullopt;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  value = trimmed(t.substr(eq + 1));
  return trimmed(t.substr(0, eq));
}

// Calls value(key, value) for each key of the section.
template <class F>
void eachKeyOf(const std::string& text, std::string_view wanted, F value) {
  bool inSection = false;
  forEachLine(text, [&](std::string_view line, std::string_view) {
    if (auto name = sectionOf(line)) {
      inSection = *name == wanted;
      return;
    }
    std::string_view v;
    const auto key = keyOf(line, v);
    if (key && inSection) value(*key, v);
  });
}

// A truth value as the file may hold it; none for anything else.
std::optional<bool> truthOf(std::string_view value) {
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  return std::nullopt;
}

// The text with the keys of one section set to these values: each key's
// first line takes its value, a later line of the same key goes, and keys
// not there yet end the section (or a new one at the end of the file);
// everything else stays as it was, each line with its own line end. Made in
// one pass, without a copy of each line.
std::string withKeys(const std::string& text, std::string_view section,
                     const std::vector<std::pair<std::string, std::string>>& values) {
  std::string out;
  out.reserve(text.size() + 64);
  bool inSection = false, seenSection = false, any = false;
  std::vector<bool> written(values.size(), false);
  // Where the last line that is not blank ends in out, and where the last
  // line written lies.
  size_t afterLastFilled = 0, lastBegin = 0, lastLength = 0;
  auto put = [&](std::string_view line, std::string_view end = {}) {
    if (end.empty()) end = "\n";
    // An empty line ended by a line feed right after a carriage return
    // would join it into one line end, once a key between them is gone: it
    // ends in a carriage return too.
    if (line.empty() && end.front() == '\n' && !out.empty() && out.back() == '\r') end = "\r";
    lastBegin = out.size();
    lastLength = line.size();
    out += line;
    out += end;
    if (!trimmed(line).empty()) afterLastFilled = out.size();
  };
  // Keys not there yet go after the section's last line that is not blank.
  auto writeMissing = [&] {
    std::string missing;
    for (size_t k = 0; k < values.size(); ++k)
      if (!written[k]) {
        missing += values[k].first + "=" + values[k].second + "\n";
        written[k] = true;
      }
    out.insert(afterLastFilled, missing);
    afterLastFilled += missing.size();
  };
  forEachLine(text, [&](std::string_view line, std::string_view end) {
    any = true;
    if (auto name = sectionOf(line)) {
      if (inSection) writeMissing();
      inSection = *name == section;
      seenSection = seenSection || inSection;
      put(line, end);
      return;
    }
    std::string_view value;
    const auto key = keyOf(line, value);
    if (inSection && key) {
      bool replaced = false;
      for (size_t k = 0; k < values.size(); ++k)
        if (*key == values[k].first) {
          if (!written[k]) put(values[k].first + "=" + values[k].second);
          written[k] = true;
          replaced = true;
        }
      if (replaced) return;
    }
    put(line, end);
  });
  if (inSection) writeMissing();
  if (!seenSection) {
    if (any && !trimmed(std::string_view(out).substr(lastBegin, lastLength)).empty()) put("");
    put("[" + std::string(section) + "]");
    writeMissing();
  }
  return out;
}

}  // namespace

SoundPreferences Preferences::soundFrom(const std::string& text) {
  SoundPreferences s;
  eachKeyOf(text, kSection, [&](std::string_view key, std::string_view value) {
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
  eachKeyOf(text, kWindowSection, [&](std::string_view key, std::string_view value) {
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
