// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/playerstore.h"

#include <algorithm>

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

std::vector<std::pair<const char*, std::string>> PlayerStore::recordValues(const MachineTotals& t) {
  return {{"machinepay", numberText(t.machinepay)},
          {"winroll", numberText(t.winroll)},
          {"reelspeed", numberText(t.reelspeed)},
          {"amountinvested", numberText(t.amountinvested)},
          {"wager", numberText(t.wager)},
          {"total", numberText(t.total)},
          {"bank", numberText(t.bank)},
          {"games", numberText(t.games)},
          {"currentplayer", t.currentplayer},
          {"sequence", numberText(t.sequence)}};
}

bool PlayerStore::sameRecord(const MachineTotals& a, const MachineTotals& b) {
  if (a.playerslot != b.playerslot) return false;
  const auto va = recordValues(a), vb = recordValues(b);
  for (size_t k = 0; k < va.size(); ++k)
    if (va[k].second != vb[k].second) return false;
  return true;
}

bool PlayerStore::writeRecord(const MachineTotals& t) {
  const std::string section = sectionFor(t.playerslot);
  // Each write stands alone: one that fails does not stop the others.
  bool taken = false;
  for (const auto& [key, value] : recordValues(t))
    taken |= store_.write(kStoreApp, section, key, value);
  return taken;
}

void PlayerStore::handOver(const MachineTotals& t) {
  // What this flush returns is the outcome of an earlier write, which
  // written() has been or will be told.
  store_.flush();
  onItsWay_ = t;
}

PlayerStore::Outcome PlayerStore::SaveRecord(const MachineTotals& t) {
  const bool taken = writeRecord(t);
  if (!finish_ || !taken) {
    // Written at once; or a store that takes nothing, which says why at once.
    Outcome outcome = store_.flush();
    if (!outcome && !taken && finish_) outcome = "the player file takes no record";
    if (onSaved) onSaved(t, outcome);
    return outcome;
  }
  if (onItsWay_)
    waiting_ = t;  // its values are in the store: they go with the next hand-over
  else
    handOver(t);
  return std::nullopt;
}

PlayerStore::Outcome PlayerStore::SaveNow(const MachineTotals& t) {
  const bool taken = writeRecord(t);
  if (!finish_ || !taken) {
    Outcome outcome = store_.flush();
    if (!outcome && !taken && finish_) outcome = "the player file takes no record";
    return outcome;
  }
  Outcome outcome = finish_();
  // Everything handed over is on disk now, this record last: nothing is on
  // its way, and what is still to be told of the writes so far is old.
  onItsWay_.reset();
  waiting_.reset();
  if (writes_) waitedThrough_ = writes_();
  return outcome;
}

void PlayerStore::written(const Outcome& outcome, uint64_t write) {
  if (write != 0 && write <= waitedThrough_) return;
  if (!onItsWay_) return;
  const MachineTotals done = *std::exchange(onItsWay_, std::nullopt);
  if (waiting_) handOver(*std::exchange(waiting_, std::nullopt));
  if (onSaved) onSaved(done, outcome);
}

void PlayerStore::SaveAtEnd() {
  const bool taken = writeRecord(books_.totals());
  Outcome outcome;
  if (!finish_ || !taken) {
    outcome = store_.flush();
  } else {
    outcome = finish_();
    onItsWay_.reset();
    waiting_.reset();
  }
  if (outcome && onLastSaveFailed) onLastSaveFailed(books_.totals(), *outcome);
}

template <class T>
bool PlayerStore::readNumber(T& field, const std::string& section, const char* key) {
  const std::string text = read(section, key);
  if (auto v = textTo<T>(text)) {
    field = *v;
    return true;
  }
  // A missing value is no fault; one that is there and no number is.
  if (!text.empty()) {
    std::string where = "[" + section + "] " + key;
    if (std::find(told_.begin(), told_.end(), where) == told_.end() &&
        std::find(unreadable_.begin(), unreadable_.end(), where) == unreadable_.end())
      unreadable_.push_back(std::move(where));
  }
  return false;
}

void PlayerStore::tellUnreadable() {
  if (unreadable_.empty()) return;
  std::vector<std::string> keys = std::exchange(unreadable_, {});
  told_.insert(told_.end(), keys.begin(), keys.end());
  if (onUnreadable) onUnreadable(store_.where(kStoreApp), keys);
}

void PlayerStore::readSequence(MachineTotals& t, const std::string& section) {
  loadedSequence_.reset();
  if (auto n = textTo<int32_t>(read(section, "sequence")); n && *n >= 0) {
    t.sequence = *n;
    loadedSequence_ = *n;
  }
}

void PlayerStore::LoadPlayerRecordStartup() {
  MachineTotals t = books_.totals();
  t.playerslot = "1";
  const std::string s = "player1";
  readNumber(t.machinepay, s, "machinepay");
  readNumber(t.winroll, s, "winroll");
  readNumber(t.reelspeed, s, "reelspeed");
  readNumber(t.amountinvested, s, "amountinvested");
  readNumber(t.wager, s, "wager");
  readNumber(t.total, s, "total");
  readNumber(t.bank, s, "bank");
  readNumber(t.games, s, "games");
  if (auto name = store_.read(kStoreApp, s, "currentplayer")) t.currentplayer = *name;
  readSequence(t, s);
  books_.load(t);
  tellUnreadable();
  // The fix-ups of this form (payout 0 to 4, reel speed below 1 to 1) are
  // made by the start-up sequence itself, after the totals are shown.
}

void PlayerStore::LoadPlayerRecordSelection(int slot) {
  MachineTotals t = books_.totals();
  t.playerslot = std::to_string(slot);
  const std::string s = sectionFor(t.playerslot);
  t.machinepay = 4;
  t.winroll = 0;
  t.reelspeed = 0;
  t.amountinvested = t.wager = t.total = t.bank = t.games = 0;
  t.currentplayer.clear();
  bool failed = false;
  failed |= !readNumber(t.machinepay, s, "machinepay");
  failed |= !readNumber(t.winroll, s, "winroll");
  failed |= !readNumber(t.reelspeed, s, "reelspeed");
  failed |= !readNumber(t.amountinvested, s, "amountinvested");
  failed |= !readNumber(t.wager, s, "wager");
  failed |= !readNumber(t.total, s, "total");
  failed |= !readNumber(t.bank, s, "bank");
  failed |= !readNumber(t.games, s, "games");
  if (auto name = store_.read(kStoreApp, s, "currentplayer"))
    t.currentplayer = *name;
  else
    failed = true;
  if (failed) t.reelspeed = 1;
  // Not one of the player's nine values: a record without it is one saved
  // before the history was numbered, and loads as it always did.
  t.sequence = 0;
  readSequence(t, s);
  books_.load(t);
  tellUnreadable();
}

void PlayerStore::ResetPlayerTotals() {
  if (books_.totals().machinepay == 0) books_.setMachinepay(4);
  books_.resetTotals();
  SavePlayerRecord();
}

std::string PlayerStore::ReadSlotName(int slot) {
  return read("player" + std::to_string(slot), "currentplayer");
}

}  // namespace zv
