// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own settings, apart from the player records: the sound
// switch and loudness, and whether the game fills the screen, belong to
// whoever sits at the machine, whatever slot plays. Kept in settings.ini in the game's configuration folder; settings
// the game does not know are kept as they are.
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zv {

// The loudness levels the Sound menu offers, in percent.
inline constexpr int kVolumeLevels[] = {25, 50, 75, 100};

struct SoundPreferences {
  bool muted = false;
  int volume = 100;  // 0 to 100 percent
  bool operator==(const SoundPreferences&) const = default;
};

struct WindowPreferences {
  bool fullScreen = false;
  bool operator==(const WindowPreferences&) const = default;
};

class Preferences {
 public:
  static constexpr const char* kFileName = "settings.ini";
  explicit Preferences(GameFiles& files) : files_(files) {}

  // Reads the file. A missing file gives the defaults; one that cannot be
  // read gives them too, and the reason is kept in loadError.
  void load();
  const SoundPreferences& sound() const { return sound_; }
  // Changes the sound settings and writes the file.
  void setSound(const SoundPreferences& s);
  const WindowPreferences& window() const { return window_; }
  void setWindow(const WindowPreferences& w);
  const std::string& loadError() const { return loadError_; }

  // The file's text with the sound settings in it; other sections and keys
  // stay as they were.
  static std::string withSound(const std::string& text, const SoundPreferences& s);
  static SoundPreferences soundFrom(const std::string& text);
  static std::string withWindow(const std::string& text, const WindowPreferences& w);
  static WindowPreferences windowFrom(const std::string& text);

 private:
  GameFiles& files_;
  std::string text_;
  void write(std::string text);
  SoundPreferences sound_;
  WindowPreferences window_;
  std::string loadError_;
};

}  // namespace zv
