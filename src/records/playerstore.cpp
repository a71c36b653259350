// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/playerstore.h"

#include "platform/textnum.h"

namespace zv {

std::string PlayerStore::sectionFor(const std::string& playerslot) {
  if (playerslot.size() == 1 && playerslot[0] >= '1' && playerslot[0] <= '6')
    return "player" + playerslot;
  return "player";
}

std::string PlayerStore::read(const std::string& section, const char* key) {
  // A store that cannot be read reads as missing values.
  return store_.read(kStoreApp, section, key).value_or(std::string());
}

std::optional<std::string> PlayerStore::SaveRecord(const MachineTotals& t) {
  const std::string section = sectionFor(t.playerslot);
  // Each write stands alone: one that fails does not stop the others.
  store_.write(kStoreApp, section, "machinepay", numberText(t.machinepay));
  store_.write(kStoreApp, section, "winroll", numberText(t.winroll));
  store_.write(kStoreApp, section, "reelspeed", numberText(t.reelspeed));
  store_.write(kStoreApp, section, "amountinvested", numberText(t.amountinvested));
  store_.write(kStoreApp, section, "wager", numberText(t.wager));
  store_.write(kStoreApp, section, "total", numberText(t.total));
  store_.write(kStoreApp, section, "bank", numberText(t.bank));
  store_.write(kStoreApp, section, "games", numberText(t.games));
  store_.write(kStoreApp, section, "currentplayer", t.currentplayer);
  auto failure = store_.flush();
  if (onSaved) onSaved(failure);
  return failure;
}

namespace {
template <class T>
bool readInto(T& field, const std::string& text) {
  if (auto v = textTo<T>(text)) {
    field = *v;
    return true;
  }
  return false;
}
}  // namespace

void PlayerStore::LoadPlayerRecordStartup() {
  t_.playerslot = "1";
  const std::string s = "player1";
  readInto(t_.machinepay, read(s, "machinepay"));
  readInto(t_.winroll, read(s, "winroll"));
  readInto(t_.reelspeed, read(s, "reelspeed"));
  readInto(t_.amountinvested, read(s, "amountinvested"));
  readInto(t_.wager, read(s, "wager"));
  readInto(t_.total, read(s, "total"));
  readInto(t_.bank, read(s, "bank"));
  readInto(t_.games, read(s, "games"));
  if (auto name = store_.read(kStoreApp, s, "currentplayer")) t_.currentplayer = *name;
  // The fix-ups of this form (payout 0 to 4, reel speed below 1 to 1) are
  // made by the start-up sequence itself, after the totals are shown.
}

void PlayerStore::LoadPlayerRecordSelection(int slot) {
  t_.playerslot = std::to_string(slot);
  const std::string s = sectionFor(t_.playerslot);
  t_.machinepay = 4;
  t_.winroll = 0;
  t_.reelspeed = 0;
  t_.amountinvested = t_.wager = t_.total = t_.bank = t_.games = 0;
  t_.currentplayer.clear();
  bool failed = false;
  failed |= !readInto(t_.machinepay, read(s, "machinepay"));
  failed |= !readInto(t_.winroll, read(s, "winroll"));
  failed |= !readInto(t_.reelspeed, read(s, "reelspeed"));
  failed |= !readInto(t_.amountinvested, read(s, "amountinvested"));
  failed |= !readInto(t_.wager, read(s, "wager"));
  failed |= !readInto(t_.total, read(s, "total"));
  failed |= !readInto(t_.bank, read(s, "bank"));
  failed |= !readInto(t_.games, read(s, "games"));
  if (auto name = store_.read(kStoreApp, s, "currentplayer"))
    t_.currentplayer = *name;
  else
    failed = true;
  if (failed) t_.reelspeed = 1;
}

void PlayerStore::ResetPlayerTotals() {
  if (t_.machinepay == 0) t_.machinepay = 4;
  t_.amountinvested = t_.wager = t_.total = t_.bank = t_.games = 0;
  SavePlayerRecord();
}

std::string PlayerStore::ReadSlotName(int slot) {
  return read("player" + std::to_string(slot), "currentplayer");
}

}  // namespace zv
