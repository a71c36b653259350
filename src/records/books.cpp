// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/books.h"

#include "platform/checked.h"

namespace zv {

namespace {
// The bookings, on any record: the live one, or a copy being settled.
bool charge(MachineTotals& t, int16_t stake, int32_t win) {
  return bookTogether({{&t.total, win}, {&t.wager, stake}, {&t.games, 1}, {&t.bank, -stake}});
}

bool payInto(MachineTotals& t, int32_t win) { return bookTogether({{&t.bank, win}}); }

bool take(MachineTotals& t, int32_t atrisk, int32_t stakedwin) {
  return bookTogether({{&t.bank, atrisk}, {&t.total, int64_t{atrisk} - stakedwin}});
}
}  // namespace

bool Books::buyCredits(int32_t amount) {
  return bookTogether({{&t_.bank, amount}, {&t_.amountinvested, amount}});
}

bool Books::chargeSpin(int16_t stake, int32_t win) { return charge(t_, stake, win); }

void Books::undoSpin(int16_t stake, int32_t win) {
  bookTogether({{&t_.wager, -stake}, {&t_.total, -win}, {&t_.bank, stake}, {&t_.games, -1}});
}

bool Books::returnStake(int16_t stake) {
  return bookTogether({{&t_.wager, -stake}, {&t_.games, -1}, {&t_.bank, stake}});
}

void Books::payWin(int32_t& win) {
  if (payInto(t_, win)) return;
  bookTogether({{&t_.total, -win}});
  win = 0;
}

void Books::stakeGamble(int32_t atrisk) { subChecked(t_.bank, atrisk); }

bool Books::takeGamble(int32_t atrisk, int32_t stakedwin) { return take(t_, atrisk, stakedwin); }

MachineTotals Books::settled(const InProgress& now) const {
  MachineTotals s = t_;
  if (now.run) {
    // The run is one game at one stake, charged with its last spin: settled,
    // it is charged now, as the run will when it ends.
    if (now.runstakeowed > 0) charge(s, now.runstakeowed, 0);
    payInto(s, now.runwin);
  }
  if (now.gambleOpen) take(s, now.atrisk, now.stakedwin);
  return s;
}

void Books::load(const MachineTotals& record) {
  const int32_t dpi = t_.screendpi;  // the screen's, not the slot's
  t_ = record;
  t_.screendpi = dpi;
}

int32_t Books::countHistoryEntry() {
  addChecked(t_.sequence, 1);
  return t_.sequence;
}

void Books::resetTotals() {
  t_.amountinvested = t_.wager = t_.total = t_.bank = t_.games = 0;
  // No entry of the history before this counts any more.
  t_.sequence = 0;
}

}  // namespace zv
