// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live player's totals and settings, and how credits are shown.
#include <cstdint>
#include <string>

namespace zv {

struct MachineTotals {
  int32_t games = 0;
  int32_t wager = 0;
  int32_t total = 0;
  int32_t bank = 0;
  int16_t winroll = 0;
  int16_t reelspeed = 0;
  int16_t machinepay = 0;
  int32_t amountinvested = 0;
  int32_t screendpi = 0;
  // The number of the last game-history entry these totals include, so
  // that the record and the history on disk can be held to each other.
  int32_t sequence = 0;
  std::string playerslot;
  std::string currentplayer;
};

// The decimal separator of the user's locale, set once at start-up.
void setDecimalSeparator(std::string separator);
const std::string& decimalSeparator();

// "$ " and credits / 100 in general number format: no thousands separator,
// no trailing zeros, no decimal point for whole dollars.
std::string moneytext(int64_t credits);

}  // namespace zv
