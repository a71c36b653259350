// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

namespace zv::test {

void Game::spin(int betButton, std::array<int, 5> stops) {
  tp.random.scriptStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
  click("play", betButton);
}

void Game::type(Form& form, const std::string& text) {
  // As the window's binding does: the box gets what the key became once the
  // game has taken it, which may be after the running tick.
  for (char ch : text) {
    form.typeKey(static_cast<int16_t>(static_cast<unsigned char>(ch)), [&form](int16_t k) {
      Control* focused = form.focused();
      if (k >= 32 && focused && focused->kind() == ControlKind::TextBox)
        focused->setCaption(focused->caption() + static_cast<char>(k));
    });
  }
}

std::vector<std::string> Game::sounds() {
  std::vector<std::string> out;
  for (size_t i = soundMark; i < tp.sound.played.size(); ++i) {
    const std::string& r = tp.sound.played[i];
    Snd s;
    out.push_back(soundForResource(r, s) ? std::string(soundName(s)) : r);
  }
  soundMark = tp.sound.played.size();
  return out;
}

}  // namespace zv::test
