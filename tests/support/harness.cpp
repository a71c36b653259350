// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

namespace zv::test {

Game::Game() {
  program = std::make_unique<Program>(tp.platform);
  win = std::make_unique<Valdoran>(*program);
}

bool Game::start() {
  try {
    win->load();
  } catch (const ProgramEnded&) {
    return false;
  }
  return true;
}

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

void storeRecord(MemoryStore& store, int slot, const std::string& machinepay,
                 const std::string& winroll, const std::string& reelspeed,
                 const std::string& amountinvested, const std::string& wager,
                 const std::string& total, const std::string& bank, const std::string& games,
                 const std::string& name) {
  const std::string s = "player" + std::to_string(slot);
  store.set(s, "machinepay", machinepay);
  store.set(s, "winroll", winroll);
  store.set(s, "reelspeed", reelspeed);
  store.set(s, "amountinvested", amountinvested);
  store.set(s, "wager", wager);
  store.set(s, "total", total);
  store.set(s, "bank", bank);
  store.set(s, "games", games);
  store.set(s, "currentplayer", name);
}

}  // namespace zv::test
